// SPDX-License-Identifier: GPL-3.0-or-later
// The seating beyond the rules: the fixed tables as steps, the draw with the options taken over
// at the start, the figures of each draw, and the fixed tables' file beside every save file.

#include "core/zahlen.h"
#include "files/festetischedatei.h"
#include "files/speicherdatei.h"
#include "planning/auslosungstexte.h"
#include "sitzung/turniersitzung.h"

#include <QFileInfo>

namespace {

// True when any of the three seating options beyond the rules is on. begegnungenVermeiden is not
// among them, so with it alone loseAus adds no hint after a draw.
bool sitzoptionenAn(const TurnierEinstellungen& e) {
    return e.startplaetzeAusgleichen || e.vereineTrennen || e.kurzeTischeReihum;
}

}  // namespace

// The shown number of table 1, taken from the HTML options' offset. Fixed tables are stored
// counting from 1 and shown shifted by this number minus one.
int Turniersitzung::ersteNummer() const {
    return ersteTischnummer(optionen().html.tischnummeroffset);
}

// Asks for a shown table number and stores it counting from 1. For example, with a first number of
// 101 and the input 103, the stored table is 103 - 101 + 1 = 3, and a stored 3 is offered as 103
// next time. Returns false for an unregistered player, a cancelled dialog or an input that is not
// in range.
bool Turniersitzung::frageFestenTisch(int id) {
    if (!istAngemeldet(turnier_, id)) return false;
    const QString name = getSpielername(turnier_, id);
    const int erste = ersteNummer();
    // value() gives 0 for a player without a fixed table, so the dialog then opens empty.
    const int bisher = festeTische_.value(id);
    const auto antwort = dialoge_.eingabe(
        QStringLiteral("Tischnummer für %1 in jeder Runde (leer: kein fester Tisch):").arg(name),
        QStringLiteral("Fester Tisch"),
        bisher > 0 ? QString::number(bisher + erste - 1) : QString());
    if (!antwort) return false;
    const QString text = antwort->trimmed();
    if (text.isEmpty()) return setzeFestenTisch(id, 0);
    bool zahl = false;
    const int nummer = text.toInt(&zahl);
    // The highest table a player can be given, as the user sees it. With a first number of 1 it is
    // MAX_TISCHE.
    const int letzte = erste + MAX_TISCHE - 1;
    if (!zahl || nummer < erste || nummer > letzte) {
        dialoge_.meldung(QStringLiteral("„%1“ ist keine Tischnummer. Bitte eine Zahl von %2 bis "
                                        "%3 eingeben, oder nichts, um den festen Tisch zu "
                                        "entfernen.")
                             .arg(text)
                             .arg(erste)
                             .arg(letzte),
                         Symbol::Warnung);
        return false;
    }
    return setzeFestenTisch(id, nummer - erste + 1);
}

// Takes tisch counting from 1, with 0 removing the fixed table, and runs the change as a named
// step through fuehreAus. The lambda returns false when the table already stands as asked, so such
// a call reports no change.
bool Turniersitzung::setzeFestenTisch(int id, int tisch) {
    if (!istAngemeldet(turnier_, id) || tisch < 0 || tisch > MAX_TISCHE) return false;
    // The step's name shows the table as the user sees it, or "keiner" when the fixed table is
    // removed.
    const QString wert =
        tisch > 0 ? QString::number(tisch + ersteNummer() - 1) : QStringLiteral("keiner");
    return fuehreAus(QStringLiteral("Fester Tisch %1: %2").arg(getSpielername(turnier_, id), wert),
                     [this, id, tisch] {
                         if (festeTische_.value(id) == tisch) return false;
                         if (tisch > 0)
                             festeTische_.insert(id, tisch);
                         else
                             festeTische_.remove(id);
                         return true;
                     });
}

// Returns the draw kept for the round, or none when the session holds no draw for it.
std::optional<Auslosung> Turniersitzung::auslosung(int runde) const {
    const auto it = auslosungen_.constFind(runde);
    if (it == auslosungen_.constEnd()) return std::nullopt;
    return *it;
}

Auslosungsbericht Turniersitzung::auslosungsbericht(int runde) const {
    // A round without a kept draw is reported with an empty Auslosung.
    return ::auslosungsbericht(turnier_, runde, auslosung(runde).value_or(Auslosung{}));
}

// The three seating options are read from the tournament's settings, where uebernimmSitzoptionen
// put them, and not from the program's options. So a draw keeps what was taken over even after the
// options change.
void Turniersitzung::loseAus(int modus) {
    const TurnierEinstellungen& e = turnier_.einstellungen;
    Auslosungsoptionen optionen;
    optionen.startplaetzeAusgleichen = e.startplaetzeAusgleichen;
    optionen.vereineTrennen = e.vereineTrennen;
    optionen.kurzeTischeReihum = e.kurzeTischeReihum;
    optionen.festeTische = festeTische_;
    const Auslosung auslosung = SpielplanErstellen(turnier_, modus, dialoge_, optionen);
    // The round is read only after SpielplanErstellen has run, so the draw is kept under the count
    // that the draw leaves.
    const int runde = turnier_.gespielteRunden;
    auslosungen_.insert(runde, auslosung);
    // The draw is stored before the signal, so any slot that asks auslosungsbericht for this round
    // already finds it.
    emit rundeAusgelost(turnier_.angezeigteRunde);
    // With every option beyond the rules off and no fixed table the status bar stays as it was.
    if (sitzoptionenAn(e) || !festeTische_.isEmpty())
        emit hinweis(auslosungsHinweis(turnier_, auslosungsbericht(runde), auslosung.festeTische,
                                       ersteNummer()));
}

void Turniersitzung::uebernimmSitzoptionen() {
    const TurnierOptionen& o = optionen().turnier;
    TurnierEinstellungen& e = turnier_.einstellungen;
    e.begegnungenVermeiden = o.begegnungenVermeiden;
    e.startplaetzeAusgleichen = o.startplaetzeAusgleichen;
    e.vereineTrennen = o.vereineTrennen;
    e.kurzeTischeReihum = o.kurzeTischeReihum;
}

// On failure festeTische_ is left as it was and only a warning is shown. On success the tables
// read replace the current ones entirely, and entries without a matching player are named in a
// hint.
void Turniersitzung::leseFesteTische(const QString& pfad) {
    QString fehler;
    const auto gelesen = ::leseFesteTische(pfad, turnier_, fehler);
    if (!gelesen) {
        dialoge_.meldung(fehler + QStringLiteral("\nDas Turnier geht ohne feste Tische weiter."),
                         Symbol::Warnung);
        return;
    }
    festeTische_ = gelesen->tische;
    if (!gelesen->verworfen.isEmpty())
        emit hinweis(QStringLiteral("Feste Tische ohne passenden Spieler verworfen: ") +
                     gelesen->verworfen.join(QStringLiteral(", ")));
}

// The lines are built from turnier_ and festeTische_ in the calling thread when the lambda
// captures them. Only the writing runs on another thread, so later changes do not reach this file.
// A false result from the future is meant for meldeFesteTischeFehler.
std::future<bool> Turniersitzung::sichereFesteTische(const QString& speicherPfad) const {
    return std::async(std::launch::async,
                      [speicherPfad, zeilen = festeTischeZeilen(turnier_, festeTische_)] {
                          return schreibeFesteTischeZeilen(speicherPfad, zeilen);
                      });
}

void Turniersitzung::meldeFesteTischeFehler(const QString& speicherPfad) {
    emit hinweis(QStringLiteral("Die festen Tische konnten nicht neben \"%1\" gespeichert "
                                "werden")
                     .arg(QFileInfo(speicherPfad).fileName()));
}

// The save file comes first; if it fails, no fixed tables are written. If the fixed tables fail,
// the result is false although the save file is already written. gesichert is sent only when both
// succeed.
bool Turniersitzung::speichere(const QString& pfad) {
    if (!DatenSpeichern(turnier_, pfad, dialoge_)) return false;
    QString fehler;
    if (!schreibeFesteTische(pfad, turnier_, festeTische_, &fehler)) {
        dialoge_.meldung(
            QStringLiteral("Die festen Tische konnten nicht gespeichert werden: ") + fehler,
            Symbol::Warnung);
        return false;
    }
    emit gesichert();  // the save file and its fixed tables hold the tournament
    return true;
}
