// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitzung/einstellungen.h"

#include "core/optionenpruefung.h"
#include "files/einstellungsdatei.h"
#include "files/punkteschluessel.h"

#include <QDir>

namespace {

const QString EINSTELLUNGSDATEI = QStringLiteral("Kabri.ini");

// Both bounds are included.
bool istCode(int code, int erster, int letzter) {
    return code >= erster && code <= letzter;
}

// What the options are before the settings file is read: no option of a group chosen.
Optionen nichtsGewaehlt() {
    Optionen o;
    TurnierOptionen& t = o.turnier;
    t.spielplanArt = t.modus = t.spielerProTisch = t.unpassendeSpielerzahl = 0;
    return o;
}

}  // namespace

Einstellungen::Einstellungen(PunkteTabelle& punkteTabelle, Programmordner ordner, Dialoge& dialoge,
                             QObject* eltern)
    : QObject(eltern),
      punkteTabelle_(punkteTabelle),
      ordner_(std::move(ordner)),
      dialoge_(dialoge),
      optionen_(nichtsGewaehlt()) {}

template <typename T>
void Einstellungen::setze(T& feld, const T& wert) {
    // An unchanged value announces nothing; T needs an equality operator.
    if (feld == wert) return;
    feld = wert;
    meldeAenderung();
}

void Einstellungen::meldeAenderung() {
    // During setzeOptionen, changes only set a flag and the signal comes once at its end.
    if (sammeln_)
        gesammelt_ = true;
    else
        emit geaendert();
}

void Einstellungen::loadEinstellungen() {
    setzeOptionen(ladeEinstellungen(ordner_.datei(EINSTELLUNGSDATEI)));
}

void Einstellungen::setzeOptionen(const Optionen& neu) {
    // A copy keeps `neu` whole when it is this object's own record.
    const Optionen werte = neu;
    const TurnierOptionen& t = werte.turnier;
    // One announcement for all values.
    sammeln_ = true;
    gesammelt_ = false;
    waehleSpielplanArt(t.spielplanArt);
    // The mode's keys load here on every call, even when the mode is unchanged, so reading the
    // file loads them.
    waehleModus(t.modus);
    waehleSpielerProTisch(t.spielerProTisch);
    waehleUnpassendeSpielerzahl(t.unpassendeSpielerzahl);
    setzeRundenzahl(t.rundenzahl);
    setzeEliminationsrunden(t.eliminationsrunden);
    setzeQuotientBonus(t.quotientBonus);
    setzeBegegnungenVermeiden(t.begegnungenVermeiden);
    setzeStartplaetzeAusgleichen(t.startplaetzeAusgleichen);
    setzeVereineTrennen(t.vereineTrennen);
    setzeKurzeTischeReihum(t.kurzeTischeReihum);
    setzeHtml(werte.html);
    setzeFtp(werte.ftp);
    setzeHandy(werte.handy);
    sammeln_ = false;
    // geaendert fires only when a value really changed; eingelesen fires every time.
    if (gesammelt_) emit geaendert();
    emit eingelesen();
}

bool Einstellungen::saveEinstellungen(const TurnierEinstellungen& uebernommen) {
    const QString pfad = ordner_.datei(EINSTELLUNGSDATEI);
    Optionen werte = optionen_;
    // Only this written copy carries the options the start took over; optionen_ itself stays as
    // the pages set it.
    werte.turnier = uebernommeneOptionen(uebernommen);
    if (::saveEinstellungen(pfad, werte)) return true;
    dialoge_.meldung(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden, "
                                    "die Datei \"%1\" lässt sich nicht schreiben.")
                         .arg(QDir::toNativeSeparators(pfad)));
    return false;
}

void Einstellungen::waehleSpielplanArt(int code) {
    // A code outside the range returns at once: the group keeps its value and nothing is
    // announced.
    if (!istCode(code, kennzahl(SpielplanArt::Schweizer), kennzahl(SpielplanArt::Zufall))) return;
    setze(optionen_.turnier.spielplanArt, code);
}

void Einstellungen::waehleModus(int code) {
    if (!istCode(code, kennzahl(Spielmodus::NurPunkte), kennzahl(Spielmodus::PlatzQuotientenBonus)))
        return;
    // The point-key frame shows the mode chosen last before its keys load (a click's missing file
    // is reported under the new frame).
    const auto modus = static_cast<Spielmodus>(code);
    // Both the chosen mode and the loaded-key mode are compared, since the latter is empty before
    // the first choice.
    if (punkteSchluesselModus_ != modus || optionen_.turnier.modus != code) {
        punkteSchluesselModus_ = modus;
        optionen_.turnier.modus = code;
        meldeAenderung();
    }
    // false asks for the mode's own file.
    loadPunkteSchlüssel(false);
}

void Einstellungen::waehleSpielerProTisch(int anzahl) {
    // Table sizes from 2 to 6 are accepted; any other number is ignored.
    if (istCode(anzahl, 2, 6)) setze(optionen_.turnier.spielerProTisch, anzahl);
}

void Einstellungen::waehleUnpassendeSpielerzahl(int code) {
    if (istCode(code, kennzahl(UnpassendeSpielerzahl::Verbieten),
                kennzahl(UnpassendeSpielerzahl::Automatisch)))
        setze(optionen_.turnier.unpassendeSpielerzahl, code);
}

void Einstellungen::setzeRundenzahl(const QString& text) {
    setze(optionen_.turnier.rundenzahl, text);
}

void Einstellungen::setzeEliminationsrunden(const QString& text) {
    setze(optionen_.turnier.eliminationsrunden, text);
}

void Einstellungen::setzeQuotientBonus(const QString& text) {
    setze(optionen_.turnier.quotientBonus, text);
}

void Einstellungen::setzeBegegnungenVermeiden(bool vermeiden) {
    setze(optionen_.turnier.begegnungenVermeiden, vermeiden);
}

void Einstellungen::setzeStartplaetzeAusgleichen(bool ausgleichen) {
    setze(optionen_.turnier.startplaetzeAusgleichen, ausgleichen);
}

void Einstellungen::setzeVereineTrennen(bool trennen) {
    setze(optionen_.turnier.vereineTrennen, trennen);
}

void Einstellungen::setzeKurzeTischeReihum(bool reihum) {
    setze(optionen_.turnier.kurzeTischeReihum, reihum);
}

void Einstellungen::setzeHtml(const HtmlOptionen& werte) {
    setze(optionen_.html, werte);
}

void Einstellungen::setzeFtp(const FtpOptionen& werte) {
    setze(optionen_.ftp, werte);
}

void Einstellungen::setzeHandy(const HandyOptionen& werte) {
    setze(optionen_.handy, werte);
}

void Einstellungen::leereHtmlDateiname() {
    HtmlOptionen werte = optionen_.html;
    werte.dateiname.clear();
    // Going through setzeHtml announces the change like an edit on the page.
    setzeHtml(werte);
}

void Einstellungen::loadPunkteSchlüssel(bool useDefault) {
    // Before any mode is chosen there is no file to read, so the table stays as it is.
    if (!punkteSchluesselModus_) return;
    const auto tabelle =
        ::loadPunkteSchlüssel(ordner_, kennzahl(*punkteSchluesselModus_), useDefault, dialoge_);
    // A failed load leaves the table as it was and emits nothing.
    if (!tabelle) return;
    punkteTabelle_ = *tabelle;
    emit punkteSchluesselGeladen();
}

void Einstellungen::speicherePunkteSchluessel() {
    // Before a mode is chosen there is no file to write, so nothing is saved.
    if (punkteSchluesselModus_)
        ::speicherePunkteSchluessel(ordner_, kennzahl(*punkteSchluesselModus_), punkteTabelle_,
                                    dialoge_);
}

bool Einstellungen::prüfeEinstellungen() const {
    return ::prüfeEinstellungen(optionen_.turnier, optionen_.html.tischnummeroffset);
}

void Einstellungen::OptionenÜbernehmen(TurnierEinstellungen& e) const {
    ::OptionenÜbernehmen(e, optionen_.turnier);
}

void Einstellungen::sperreEinstellungen(bool freigeben) {
    // freigeben true means unlocked; a call that keeps the state emits nothing.
    if (gesperrt_ == !freigeben) return;
    gesperrt_ = !freigeben;
    emit gesperrtGeaendert(gesperrt_);
}

void Einstellungen::initOptionen(TurnierEinstellungen& e) {
    // Unlocks first, so the new tournament's options can be edited.
    sperreEinstellungen(true);
    ::initOptionen(e);
}
