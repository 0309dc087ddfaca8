// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/speicherdatei.h"

#include "files/textdatei.h"
#include "files/zeilendatei.h"

#include <QDir>

namespace {

// Each of the three sections starts with its marker line, and the reader checks them in this
// order.
const QString kMarkerKopf = QStringLiteral("Savefile");
const QString kMarkerSpielplan = QStringLiteral("Spielplan");
const QString kMarkerSpieler = QStringLiteral("Spieler");

const QString kFormatUngueltig = QStringLiteral("Veraltes oder ungültiges Dateiformat");
const QString kLesefehler = QStringLiteral("Fehler beim Daten einlesen");

// The file holds no field names, only values in sequence, so the order here must match `leseKopf`
// value for value; a field added on one side must be added at the same place on the other.
void schreibeKopf(ZeilenSchreiber& z, const TurnierEinstellungen& e) {
    z.text(kMarkerKopf);
    z.text(e.eliminationsrunden);
    z.int16(e.modus);
    z.int16(e.spielerProTisch);
    z.int16(e.spielplanArt);
    z.int16(e.unpassendeSpielerzahl);
    z.zahl(e.quotientenBonus);
    z.int16(e.rundenzahl);
    // The points table is written whole, for every key and for seats 1 to MAX_SITZE, whatever the
    // tournament uses, so the header always has the same number of lines.
    for (int groesse = MIN_TISCHGROESSE_SCHLUESSEL; groesse <= MAX_TISCHGROESSE_SCHLUESSEL;
         ++groesse)
        for (int platz = 1; platz <= MAX_SITZE; ++platz) z.zahl(e.punkteTabelle[groesse][platz]);
}

void schreibeSpielplan(ZeilenSchreiber& z, const Turnier& t) {
    const int runden = t.einstellungen.rundenzahl;
    z.text(kMarkerSpielplan);
    z.int16(t.angezeigteRunde);
    z.int16(t.gespielteRunden);
    z.int16(t.restSpieler);
    z.int16(t.spielerAnzahl);
    // Table counts and sizes are written for all `rundenzahl` rounds, but the seat plan below only
    // for the played ones; `leseSpielplan` reads the same counts.
    for (int r = 1; r <= runden; ++r) z.int16(t.tischeProRunde[r]);
    for (int r = 1; r <= runden; ++r) z.int16(t.maxTischGroesse[r]);
    for (int r = 1; r <= runden; ++r)
        for (int tisch = 1; tisch <= t.tischeProRunde[r]; ++tisch)
            z.int16(t.tischGroesse[r][tisch]);
    // Every table with the round's largest seat count, whatever the seats beyond its size hold.
    for (int r = 1; r <= t.gespielteRunden; ++r)
        for (int tisch = 1; tisch <= t.tischeProRunde[r]; ++tisch)
            for (int sitz = 1; sitz <= t.maxTischGroesse[r]; ++sitz)
                z.int16(t.sitzplan[r][tisch][sitz]);
}

void schreibeSpieler(ZeilenSchreiber& z, const Turnier& t) {
    const int runden = t.gespielteRunden;
    z.text(kMarkerSpieler);
    for (int p = 1; p <= t.spielerAnzahl; ++p) {
        const SpielerDaten& s = t.spieler[p];
        z.flag(s.belegt);
        z.flag(s.aktiv);
        z.int16(s.id);
        z.text(s.name);
        z.int16(s.platz);
        // Mode and game points run from index 0 through the played rounds, and `reserviert` from
        // 1. The reader uses the `gespielteRunden` it read just before, so both sides agree on the
        // count.
        for (int r = 0; r <= runden; ++r) z.zahl(s.moduspunkte[r]);
        for (int r = 0; r <= runden; ++r) z.int32(s.spielpunkte[r]);
        for (int r = 1; r <= runden; ++r) z.int16(s.reserviert[r]);
    }
}

void leseKopf(ZeilenLeser& l, TurnierEinstellungen& e) {
    e.eliminationsrunden = l.text();
    e.modus = l.int16();
    e.spielerProTisch = l.int16();
    e.spielplanArt = l.int16();
    e.unpassendeSpielerzahl = l.int16();
    // The bounds passed to the reader limit what is accepted; a value outside them fails the read.
    e.quotientenBonus = l.zahl(-QUOTIENTEN_BONUS_MAX, QUOTIENTEN_BONUS_MAX);
    // `rundenzahl` is bounded here because it drives the round loops of `leseSpielplan`.
    e.rundenzahl = l.int16(0, MAX_RUNDEN);
    for (int groesse = MIN_TISCHGROESSE_SCHLUESSEL; groesse <= MAX_TISCHGROESSE_SCHLUESSEL;
         ++groesse)
        for (int platz = 1; platz <= MAX_SITZE; ++platz)
            e.punkteTabelle[groesse][platz] = l.zahl(-PUNKTE_SCHLUESSEL_MAX, PUNKTE_SCHLUESSEL_MAX);
}

// Counts and sizes are checked against the array limits, so a damaged file cannot lead the
// loops here or anywhere later outside the round plan.
void leseSpielplan(ZeilenLeser& l, Turnier& t) {
    // The round count comes from the header, so `leseKopf` must run before this.
    const int runden = t.einstellungen.rundenzahl;
    t.angezeigteRunde = l.int16(0, MAX_RUNDEN);
    t.gespielteRunden = l.int16(0, MAX_RUNDEN);
    t.restSpieler = l.int16();
    t.spielerAnzahl = l.int16(0, MAX_SPIELER);
    for (int r = 1; r <= runden; ++r) t.tischeProRunde[r] = l.int16(0, MAX_TISCHE);
    for (int r = 1; r <= runden; ++r) t.maxTischGroesse[r] = l.int16(0, MAX_SITZE);
    for (int r = 1; r <= runden; ++r)
        for (int tisch = 1; tisch <= t.tischeProRunde[r]; ++tisch)
            t.tischGroesse[r][tisch] = l.int16(0, MAX_SITZE);
    // Seats are read only for played rounds, `maxTischGroesse[r]` per table, exactly as
    // `schreibeSpielplan` writes them; both bounds were checked above.
    for (int r = 1; r <= t.gespielteRunden; ++r)
        for (int tisch = 1; tisch <= t.tischeProRunde[r]; ++tisch)
            for (int sitz = 1; sitz <= t.maxTischGroesse[r]; ++sitz)
                t.sitzplan[r][tisch][sitz] = l.int16();
}

void leseSpieler(ZeilenLeser& l, Turnier& t) {
    // The count comes from the `gespielteRunden` that `leseSpielplan` read, so the players section
    // must follow it.
    const int runden = t.gespielteRunden;
    // The loop stops as soon as the reader fails, so that a cut-off file does not go on filling
    // players with failed reads.
    for (int p = 1; p <= t.spielerAnzahl && l.ok(); ++p) {
        SpielerDaten& s = t.spieler[p];
        s.belegt = l.flag();
        s.aktiv = l.flag();
        s.id = l.int16();
        s.name = l.text();
        s.platz = l.int16();
        for (int r = 0; r <= runden; ++r)
            s.moduspunkte[r] = l.zahl(-MODUSPUNKTE_MAX, MODUSPUNKTE_MAX);
        for (int r = 0; r <= runden; ++r) s.spielpunkte[r] = l.int32();
        for (int r = 1; r <= runden; ++r) s.reserviert[r] = l.int16();
    }
}

// The message for a failed read, or an empty text when the file is good.
QString lese(const QStringList& zeilen, Turnier& t) {
    ZeilenLeser l(zeilen);
    // Only a wrong first marker gives the format message; a missing later marker gives the read
    // error. A section that read too many or too few values leaves the reader off the next marker,
    // which this check also catches.
    if (l.text() != kMarkerKopf) return kFormatUngueltig;
    leseKopf(l, t.einstellungen);
    if (l.text() != kMarkerSpielplan || !l.ok()) return kLesefehler;
    leseSpielplan(l, t);
    if (l.text() != kMarkerSpieler || !l.ok()) return kLesefehler;
    leseSpieler(l, t);
    return l.ok() ? QString() : kLesefehler;
}

bool istKopf(const QString& zeile) {
    // The line goes through a ZeilenLeser, so the marker is compared after the same decoding as in
    // a full read.
    return ZeilenLeser(QStringList{zeile}).text() == kMarkerKopf;
}

bool schreibe(const Turnier& t, const QString& pfad) {
    return speicherZeilen(t).schreiben(pfad);
}

void meldeAutoSaveFehler(const QString& pfad, Dialoge& dialoge) {
    dialoge.meldung(
        QStringLiteral("Die automatische Sicherung konnte nicht geschrieben werden:\n") +
        QDir::toNativeSeparators(pfad));
}

}  // namespace

ZeilenSchreiber speicherZeilen(const Turnier& t) {
    ZeilenSchreiber z;
    // The sections are put together in the order `lese` expects them.
    schreibeKopf(z, t.einstellungen);
    schreibeSpielplan(z, t);
    schreibeSpieler(z, t);
    return z;
}

bool DatenSpeichern(const Turnier& t, const QString& pfad, Dialoge& dialoge) {
    if (schreibe(t, pfad)) return true;
    dialoge.meldung(QStringLiteral("Das Turnier konnte nicht gespeichert werden:\n") +
                    QDir::toNativeSeparators(pfad));
    return false;
}

QString ladeSpeicherdatei(Turnier& t, const QString& pfad) {
    // The record is emptied first, so that on any failure `t` is left as `leereTurnier` leaves it.
    leereTurnier(t);
    // A file of another kind is refused on its first line, before the rest is read.
    Lesefehler lesefehler = Lesefehler::NichtLesbar;
    const auto zeilen = leseTextdatei(pfad, istKopf, &lesefehler);
    if (!zeilen) {
        return lesefehler == Lesefehler::FalschesFormat
                   ? kFormatUngueltig
                   : QStringLiteral("Die Datei konnte nicht geöffnet werden:\n") +
                         QDir::toNativeSeparators(pfad);
    }
    // The scratch copy starts from the emptied record, so fields the file does not hold keep the
    // values `leereTurnier` gave. `t` takes the copy only when the whole file was read.
    Turnier gelesen = t;
    const QString fehler = lese(*zeilen, gelesen);
    if (fehler.isEmpty()) t = gelesen;
    return fehler;
}

bool DatenLaden(Turnier& t, const QString& pfad, Dialoge& dialoge) {
    const QString fehler = ladeSpeicherdatei(t, pfad);
    if (fehler.isEmpty()) return true;
    dialoge.meldung(fehler);
    return false;
}

std::optional<Turnier> leseTurnier(const QString& pfad) {
    // Every kind of failure gives the same nullopt here; no reason is kept.
    const auto zeilen = leseTextdatei(pfad, istKopf);
    if (!zeilen) return std::nullopt;
    Turnier gelesen;
    leereTurnier(gelesen);
    if (!lese(*zeilen, gelesen).isEmpty()) return std::nullopt;
    return gelesen;
}

QString autoSavePfad(const Turnier& t, const Programmordner& ordner) {
    // There is one file per played-round count: the autosave after round 3 leaves that of round 2
    // in place, while a second save at the same count replaces it.
    return ordner.dataDatei(QStringLiteral("AutosaveRunde%1.sav").arg(t.gespielteRunden));
}

bool AutoSave(const Turnier& t, const Programmordner& ordner, Dialoge& dialoge) {
    const QString pfad = autoSavePfad(t, ordner);
    if (schreibe(t, pfad)) return true;
    meldeAutoSaveFehler(pfad, dialoge);
    return false;
}

AutoSaveImHintergrund::AutoSaveImHintergrund(const Turnier& t, const Programmordner& ordner)
    : pfad_(autoSavePfad(t, ordner)), zeilen_(speicherZeilen(t)) {
    // Only the finished bytes (shared, not copied) and the path go to the worker; the tournament
    // stays here.
    geschrieben_ =
        std::async(std::launch::async, [z = zeilen_, pfad = pfad_] { return z.schreiben(pfad); });
}

AutoSaveImHintergrund::~AutoSaveImHintergrund() {
    // `get()` in `abschliessen` leaves the future invalid, so this waits only when the result was
    // never collected; the worker is never left running past the object.
    if (geschrieben_.valid()) geschrieben_.wait();
}

bool AutoSaveImHintergrund::abschliessen(Dialoge& dialoge) {
    // `get()` may be taken once only, so `abschliessen` is to be called at most once per object.
    if (geschrieben_.get()) return true;
    meldeAutoSaveFehler(pfad_, dialoge);
    return false;
}
