// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitzung/turniersitzung.h"

#include "core/dateien.h"
#include "core/zahlen.h"
#include "files/einstellungsdatei.h"
#include "files/speicherdatei.h"
#include "planning/spielplaneditor.h"
#include "planning/tischnummer.h"
#include "planning/tischplan.h"
#include "publication/htmlseite.h"
#include "results/rangliste.h"

#include <QDir>

namespace {

QString rundenName(const char* was, int runde) {
    return QStringLiteral("Runde %1 ").arg(runde) + QString::fromUtf8(was);
}

}  // namespace

Turniersitzung::Turniersitzung(Programmordner ordner, Dialoge& dialoge, QObject* eltern)
    : QObject(eltern),
      ordner_(std::move(ordner)),
      dialoge_(dialoge),
      einstellungen_(turnier_.einstellungen.punkteTabelle, ordner_, dialoge) {
    connect(&einstellungen_, &Einstellungen::geaendert, this, &Turniersitzung::optionenGeaendert);
}

void Turniersitzung::setzeRundeOk(bool ok) {
    if (rundeOk_ == ok) return;
    rundeOk_ = ok;
    emit rundeOkGeaendert(ok);
}

void Turniersitzung::starteProgramm() {
    // Autosaves and prize-money profiles go there.
    if (!ordnerExistiert(ordner_.dataOrdner())) QDir().mkpath(ordner_.dataOrdner());
    einstellungen_.loadEinstellungen();
    leere();
    emit bereit();
}

void Turniersitzung::leere() {
    leereTurnier(turnier_);
    festeTische_.clear();
    auslosungen_.clear();
    einstellungen_.initOptionen(turnier_.einstellungen);
    einstellungen_.loadPunkteSchlüssel(false);
    setzeRundeOk(false);
    emit phaseGeaendert(turnier_.phase);
    emit geleert();
}

// The tournament's course.

Startschritt Turniersitzung::drueckeStart() {
    const Startschritt schritt = startSchritt(turnier_, rundeOk_);
    switch (schritt) {
        case Startschritt::TurnierStarten:
            starteTurnier();
            break;
        case Startschritt::NaechsteRunde:
            loseNaechsteRundeAus();
            break;
        case Startschritt::Endstand:
            zeigeEndstand();
            break;
        case Startschritt::Keiner:
            break;
    }
    return schritt;
}

bool Turniersitzung::starteTurnier() {
    if (!einstellungen_.prüfeEinstellungen()) {
        dialoge_.meldung(QStringLiteral("Fehlerhafte Einstellungen"));
        return false;
    }
    // The settings file is written next; a password it would cut is refused before anything
    // changes.
    if (!ftpPasswortPasst(optionen().ftp)) {
        dialoge_.meldung(passwortZuLangMeldung(), Symbol::Warnung);
        return false;
    }
    Schritt schritt(*this, rundenName("ausgelost", 1));
    einstellungen_.OptionenÜbernehmen(turnier_.einstellungen);
    // A failure has been shown; the tournament starts all the same.
    einstellungen_.saveEinstellungen(turnier_.einstellungen);
    resetSpielplan(turnier_);
    // A refused plan leaves the settings unlocked, so Start can be pressed again after a fix.
    if (!TischplanErstellen(turnier_, dialoge_)) {
        schritt.ohneAenderung();
        return false;
    }
    einstellungen_.sperreEinstellungen(false);
    emit gestartet();
    loseAus(kennzahl(SortArt::Zufall));
    sichereRunde();
    setzeLaufend(turnier_);
    emit phaseGeaendert(turnier_.phase);
    setzeRundeOk(false);
    return true;
}

void Turniersitzung::loseNaechsteRundeAus() {
    Schritt schritt(*this, rundenName("ausgelost", turnier_.gespielteRunden + 1));
    loseAus(kennzahl(auslosungsModus(turnier_)));
    emit rangfolgeGeaendert();
    sichereRunde();
    setzeRundeOk(false);
}

// "Runde Ok?" stays ticked, so every further press repeats the final standings.
void Turniersitzung::zeigeEndstand() {
    Schritt schritt(*this, QStringLiteral("Endstand"));
    setzeEndstand(turnier_);
    emit phaseGeaendert(turnier_.phase);
    setSortValue(turnier_, SortArt::Tabelle);
    emit rangfolgeGeaendert();
    sichereRunde();
}

bool Turniersitzung::loseLetzteRundeNeuAus() {
    if (!turnierLaeuft(turnier_)) return false;
    Schritt schritt(*this, rundenName("neu ausgelost", turnier_.gespielteRunden));
    nimmLetzteRundeZurueck(turnier_);
    setzeRundeOk(true);
    drueckeStart();
    return true;
}

bool Turniersitzung::zeigeVorherigeRunde() {
    if (!rundeZurueckMoeglich(turnier_)) return false;
    Schritt schritt(*this, rundenName("angezeigt", turnier_.angezeigteRunde - 1));
    ::zeigeVorherigeRunde(turnier_);
    emit rundeGezeigt(turnier_.angezeigteRunde);
    return true;
}

bool Turniersitzung::zeigeNaechsteRunde() {
    if (!rundeVorMoeglich(turnier_)) return false;
    Schritt schritt(*this, rundenName("angezeigt", turnier_.angezeigteRunde + 1));
    ::zeigeNaechsteRunde(turnier_);
    emit rundeGezeigt(turnier_.angezeigteRunde);
    return true;
}

void Turniersitzung::sichereRunde(bool hochladen) {
    // The autosave's flush to disk, and its fixed tables', run while the page is written.
    AutoSaveImHintergrund autoSave(turnier_, ordner_);
    std::future<bool> festeTische = sichereFesteTische(autoSave.pfad());
    schreibeSeite(hochladen);
    if (!festeTische.get()) meldeFesteTischeFehler(autoSave.pfad());
    // Every round step ends here, so the autosave holds the step's result.
    if (autoSave.abschliessen(dialoge_)) {
        schrittGesichert_ = true;
        verpassteAutosaves_.remove(autoSave.pfad());
    } else {
        verpassteAutosaves_.insert(autoSave.pfad(), autoSave.zeilen());
    }
}

QStringList Turniersitzung::holeAutosavesNach() {
    QStringList geschrieben;
    for (auto it = verpassteAutosaves_.begin(); it != verpassteAutosaves_.end();) {
        if (it.value().schreiben(it.key())) {
            geschrieben << it.key();
            it = verpassteAutosaves_.erase(it);
        } else {
            ++it;
        }
    }
    return geschrieben;
}

void Turniersitzung::schreibeSeite(bool hochladen) {
    const HtmlErgebnis ergebnis = generiereHTML(turnier_, optionen().html, ordner_, dialoge_);
    if (ergebnis.ziel.dateinameLeeren) einstellungen_.leereHtmlDateiname();
    // A page that could not be written is not sent: the server keeps the last good one.
    if (ergebnis.geschrieben && hochladen) emit seiteGeschrieben();
}

bool Turniersitzung::erstelleSeiteNeu() {
    if (!turnierLaeuft(turnier_)) return false;
    schreibeSeite();
    return true;
}

bool Turniersitzung::uebernimmSitzplan(const EditorZellen& zellen) {
    Schritt schritt(*this, QStringLiteral("Sitzplan übernommen"));
    if (!SpielplanÜbernehmen(turnier_, zellen, dialoge_)) {
        schritt.ohneAenderung();
        return false;
    }
    // The figures of the draw no longer describe the seating.
    auslosungen_.remove(turnier_.gespielteRunden);
    emit rundeGezeigt(turnier_.angezeigteRunde);
    schreibeSeite();
    return true;
}

QString Turniersitzung::tischName(int tisch) const {
    return tischLabel(tisch, ersteNummer());
}

bool Turniersitzung::haengeStuhlAn(int tisch) {
    return fuehreAus(QStringLiteral("Stuhl an %1 angehängt").arg(tischName(tisch)),
                     [this, tisch] { return stuhlAnhaengen(turnier_, tisch, dialoge_); });
}

bool Turniersitzung::entferneLetztenStuhl(int tisch) {
    return fuehreAus(QStringLiteral("Stuhl an %1 entfernt").arg(tischName(tisch)),
                     [this, tisch] { return letztenStuhlEntfernen(turnier_, tisch, dialoge_); });
}

bool Turniersitzung::entferneLetztenTisch() {
    return fuehreAus(QStringLiteral("Tisch entfernt"),
                     [this] { return letztenTischEntfernen(turnier_, dialoge_); });
}

bool Turniersitzung::fuegeTischHinzu() {
    return fuehreAus(QStringLiteral("Tisch hinzugefügt"),
                     [this] { return tischHinzufuegen(turnier_); });
}

bool Turniersitzung::neu() {
    if (turnierLaeuft(turnier_) &&
        !dialoge_.frageJaNein(QStringLiteral("Neues Turnier starten und alte Daten verwerfen?")))
        return false;
    emit wirdVerworfen();
    emit beendet();
    leere();
    return true;
}

bool Turniersitzung::oeffne(const QString& pfad) {
    emit wirdVerworfen();
    leere();
    // A file that fails to load clears the settings record; the point keys the reset loaded
    // stay, so a tournament started next scores as after "Neu". The same for a registration:
    // the start takes the settings from the options.
    const TurnierEinstellungen optionenStand = turnier_.einstellungen;
    const bool gelesen = DatenLaden(turnier_, pfad, dialoge_);
    if (gelesen) leseFesteTische(pfad);
    if (gelesen && !rundenGespielt(turnier_)) {
        turnier_.einstellungen = optionenStand;
        emit rangfolgeGeaendert();
        emit geladen();
    } else if (gelesen) {
        // The save file has no place for these options; the tournament goes on as the options
        // say now.
        uebernimmSitzoptionen();
        setzeLaufend(turnier_);
        emit phaseGeaendert(turnier_.phase);
        emit rundeGezeigt(turnier_.angezeigteRunde);
        emit rangfolgeGeaendert();
        emit geladen();
    } else {
        turnier_.einstellungen.punkteTabelle = optionenStand.punkteTabelle;
    }
    // The copy follows the loaded tournament, or the empty one a failed read leaves.
    emit geaendert();
    if (gelesen) emit gesichert();
    return gelesen;
}

bool Turniersitzung::beende() {
    if (turnierLaeuft(turnier_) && !dialoge_.frageJaNein(QStringLiteral("Beenden?"))) return false;
    emit verlassen();
    return true;
}
