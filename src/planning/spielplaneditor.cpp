// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/spielplaneditor.h"

#include "core/zahlen.h"

#include <algorithm>

namespace {

// IDs typed in the editor above this value are refused.
constexpr int HOECHSTE_ID = MAX_SPIELER;

// The table of the editor's round that a chair command acts on; 0 when there is none.
int tischDerRunde(const Turnier& t, int runde, int tisch) {
    // Runde 0 means no round, so every table is refused then.
    return runde && tisch >= 1 && tisch <= tischanzahl(t, runde) ? tisch : 0;
}

void passeBreiteAn(Turnier& t, int runde) {
    // maxTischGroesse is recomputed from the tables in use after every command, so it also shrinks
    // when the widest table loses a chair.
    t.maxTischGroesse[runde] = static_cast<std::int16_t>(breitesterTisch(t, runde));
}

}  // namespace

int bearbeitungsrunde(const Turnier& t) {
    const int r = t.gespielteRunden;
    // Values outside 1..MAX_RUNDEN count as no round drawn.
    return r >= 1 && r <= MAX_RUNDEN ? r : 0;
}

int editorTische(const Turnier& t) {
    const int runde = bearbeitungsrunde(t);
    return runde ? tischanzahl(t, runde) : 0;
}

int editorStuehle(const Turnier& t, int tisch) {
    const int runde = bearbeitungsrunde(t);
    return tischDerRunde(t, runde, tisch) ? tischgroesse(t, runde, tisch) : 0;
}

int breitesterTisch(const Turnier& t, int runde) {
    int breitester = 0;
    // A round with no tables gives 0.
    for (int tisch = 1; tisch <= tischanzahl(t, runde); ++tisch)
        breitester = std::max(breitester, tischgroesse(t, runde, tisch));
    return breitester;
}

bool stuhlAnhaengen(Turnier& t, int tisch, Dialoge& dialoge) {
    const int runde = bearbeitungsrunde(t);
    if (!tischDerRunde(t, runde, tisch)) return false;
    const int n = tischgroesse(t, runde, tisch);
    // The refusal shows a message and changes nothing.
    if (n >= MAX_SITZE) {
        dialoge.meldung(QStringLiteral("Maximale Anzahl an Spieler (") +
                        QString::number(MAX_SITZE) + QStringLiteral(") an einem Tisch erreicht"));
        return false;
    }
    // A seat beyond the chairs may still hold an old ID; the new chair's cell shows it empty.
    t.sitzplan[runde][tisch][n + 1] = 0;
    t.tischGroesse[runde][tisch] = static_cast<std::int16_t>(n + 1);
    passeBreiteAn(t, runde);
    return true;
}

bool letztenStuhlEntfernen(Turnier& t, int tisch, Dialoge& dialoge) {
    const int runde = bearbeitungsrunde(t);
    if (!tischDerRunde(t, runde, tisch)) return false;
    const int n = tischgroesse(t, runde, tisch);
    // A table already at 0 chairs is refused with a message.
    if (n < 1) {
        dialoge.meldung(
            QString::fromUtf8("Alle Stühle sind an diesem Tisch bereits entfernt worden"));
        return false;
    }
    // Only the seating loses the player's ID; the player stays registered.
    t.sitzplan[runde][tisch][n] = 0;
    t.tischGroesse[runde][tisch] = static_cast<std::int16_t>(n - 1);
    passeBreiteAn(t, runde);
    return true;
}

bool letztenTischEntfernen(Turnier& t, Dialoge& dialoge) {
    const int runde = bearbeitungsrunde(t);
    if (!runde) return false;
    const int letzter = tischanzahl(t, runde);
    if (letzter < 1) {
        dialoge.meldung(QStringLiteral("Alle Tische sind bereits entfernt worden"));
        return false;
    }
    // The table's chairs are emptied, so its players no longer count as seated in the round.
    for (int stuhl = 1; stuhl <= tischgroesse(t, runde, letzter); ++stuhl)
        t.sitzplan[runde][letzter][stuhl] = 0;
    t.tischGroesse[runde][letzter] = 0;
    // This is always the highest-numbered table, whichever one the director pointed at.
    t.tischeProRunde[runde] = static_cast<std::int16_t>(letzter - 1);
    passeBreiteAn(t, runde);
    return true;
}

bool tischHinzufuegen(Turnier& t) {
    const int runde = bearbeitungsrunde(t);
    if (!runde) return false;
    const int tische = tischanzahl(t, runde);
    // At MAX_TISCHE the command does nothing and shows no message.
    if (tische >= MAX_TISCHE) return false;
    t.tischeProRunde[runde] = static_cast<std::int16_t>(tische + 1);
    // The new table starts with 0 chairs, and chairs come through stuhlAnhaengen.
    t.tischGroesse[runde][tische + 1] = 0;
    passeBreiteAn(t, runde);
    return true;
}

std::optional<QString> idMitZiffer(const QString& zellText, QChar ziffer) {
    // The digit is appended to what the cell shows, as when typing.
    const QString kandidat = zellText + ziffer;
    // Anything istGanzzahl16 does not accept as a whole number leaves the cell unchanged.
    if (!istGanzzahl16(kandidat, 0, 0)) return std::nullopt;
    const double wert = *leseZahl(kandidat);
    // With MAX_SPIELER at 150, "15" followed by "1" gives 151 and is ignored.
    if (wert > HOECHSTE_ID) return std::nullopt;
    // A value of 0 gives an empty cell. For example, "0" typed into an empty cell empties it, so a
    // leading zero never stays.
    return wert == 0 ? QString() : kandidat;
}
