// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/tischplan.h"

#include "core/eliminationsliste.h"

#include <algorithm>

namespace {

const QString ZEILENUMBRUCH = QStringLiteral("\r\n");

// Refusal when the policy forbids a player count that does not divide evenly by the seats per
// table.
QString unpassendVerboten() {
    return QStringLiteral("Unpassende Spieleranzahl kann nicht verarbeitet werden.") +
           ZEILENUMBRUCH +
           QStringLiteral(
               "Spieleranzahl anpassen oder Option \"Unpassende "
               "Spieleranzahlverbieten\" deaktivieren");
}

// Refusal when a round has fewer tables than the remainder needs to change in size.
QString unpassendNichtMachbar() {
    return QStringLiteral("Unpassende Spieleranzahl kann nicht verarbeitet werden.") +
           ZEILENUMBRUCH +
           QStringLiteral(
               "Entwer Spielerzahl oder Option für \"Unpassende Spieleranzahl\" "
               "anpassen");
}

// Refusal when the elimination rounds still leave tables in the last round there is room for.
QString zuVieleRunden() {
    return QStringLiteral("Durch die Eliminationsoption, sind mehr als ") +
           QString::number(MAX_RUNDEN) + QStringLiteral("Runden nötig");
}

// The last `anzahl` tables of round j get `groesse` seats; false when the round has fewer tables.
bool setzeLetzteTische(Turnier& t, int j, int anzahl, int groesse) {
    // Counts from the last table back: with 5 tables and anzahl 2, tables 5 and 4 are set; sizes
    // set before a false return stay written.
    for (int i = 1; i <= anzahl; ++i) {
        if (t.tischeProRunde[j] < i) return false;
        t.tischGroesse[j][t.tischeProRunde[j] - i + 1] = static_cast<std::int16_t>(groesse);
    }
    return true;
}

// Appends the elimination rounds after the regular ones; each has the first tables of round 1.
void planeEliminationsrunden(Turnier& t, int regulaereRunden) {
    TurnierEinstellungen& e = t.einstellungen;
    t.ersteEliminationsrunde = static_cast<std::int16_t>(regulaereRunden + 1);
    const int ersteTische = t.tischeProRunde[1];
    // Tables removed so far, summed over the elimination rounds; k is the position in the
    // elimination list for round j.
    int ausgeschieden = 0;
    int k = 1;
    for (int j = regulaereRunden + 1; j <= MAX_RUNDEN; ++j, ++k) {
        // An invalid list value (-1) removes no table, so the count never grows past round 1's.
        ausgeschieden += std::max(0, getEliminationstischFromTextfeld(e.eliminationsrunden, k));
        if (ausgeschieden < ersteTische) {
            const int tische = ersteTische - ausgeschieden;
            t.tischeProRunde[j] = static_cast<std::int16_t>(tische);
            for (int tisch = 1; tisch <= tische; ++tisch)
                t.tischGroesse[j][tisch] = t.tischGroesse[1][tisch];
            // Only rounds that still have tables raise the round count; the rounds after them get
            // 0 tables.
            ++e.rundenzahl;
        } else {
            t.tischeProRunde[j] = 0;
        }
    }
}

bool ablehnen(Turnier& t, Dialoge& dialoge, const QString& text, Symbol symbol) {
    // The plan is cleared before the message, so tables written by earlier steps do not survive a
    // refusal.
    resetSpielplan(t);
    dialoge.meldung(text, symbol);
    return false;
}

}  // namespace

bool TischplanErstellen(Turnier& t, Dialoge& dialoge) {
    TurnierEinstellungen& e = t.einstellungen;
    const int n = t.spielerAnzahl;
    const int p = e.spielerProTisch;
    // Refusing p < 1 here also keeps the division and remainder below from dividing by zero.
    if (n < p || p < 1)
        return ablehnen(t, dialoge,
                        QStringLiteral("Weniger Spieler als gewünschte Spielerzahl vorhanden"),
                        Symbol::Keines);

    // 23 players at 4 per table: rest 3 and 5 full tables.
    const int rest = n % p;
    t.restSpieler = static_cast<std::int16_t>(rest);
    if (e.unpassendeSpielerzahl == kennzahl(UnpassendeSpielerzahl::Verbieten) && rest != 0)
        return ablehnen(t, dialoge, unpassendVerboten(), Symbol::Fehler);

    const int regulaereRunden = std::clamp(int(e.rundenzahl), 0, MAX_RUNDEN);
    const int tische = std::min(n / p, MAX_TISCHE);
    for (int j = 1; j <= regulaereRunden; ++j) {
        t.tischeProRunde[j] = static_cast<std::int16_t>(tische);
        for (int tisch = 1; tisch <= tische; ++tisch)
            t.tischGroesse[j][tisch] = static_cast<std::int16_t>(p);
    }

    if (e.unpassendeSpielerzahl == kennzahl(UnpassendeSpielerzahl::Automatisch))
        e.unpassendeSpielerzahl =
            kennzahl(double(rest) / p >= 0.5 ? UnpassendeSpielerzahl::WenigerSpieler
                                             : UnpassendeSpielerzahl::MehrSpieler);

    if (rest != 0) {
        for (int j = 1; j <= regulaereRunden; ++j) {
            bool machbar = true;
            if (e.unpassendeSpielerzahl == kennzahl(UnpassendeSpielerzahl::MehrSpieler)) {
                // 23 players at 4: the last 3 of 5 tables get 5 seats, 2*4 + 3*5 = 23.
                machbar = setzeLetzteTische(t, j, rest, p + 1);
            } else if (e.unpassendeSpielerzahl == kennzahl(UnpassendeSpielerzahl::WenigerSpieler)) {
                // 23 players at 4: a sixth table, and the last 4 - 3 = 1 table gets 3 seats, 5*4 +
                // 3 = 23.
                ++t.tischeProRunde[j];
                machbar = setzeLetzteTische(t, j, p - rest, p - 1);
            }
            // False when the remainder needs more tables than the round has, e.g. 11 players at 4
            // with more players per table: rest 3, but only 2 tables.
            if (!machbar) return ablehnen(t, dialoge, unpassendNichtMachbar(), Symbol::Fehler);
        }
    }

    if (e.spielplanArt == kennzahl(SpielplanArt::SchweizerElimination)) {
        planeEliminationsrunden(t, regulaereRunden);
        if (t.tischeProRunde[MAX_RUNDEN] != 0)
            return ablehnen(t, dialoge, zuVieleRunden(), Symbol::Fehler);
    }

    // rundenzahl now includes the elimination rounds; each round keeps the size of its largest
    // table.
    const int runden = std::min(int(e.rundenzahl), MAX_RUNDEN);
    for (int j = 1; j <= runden; ++j) {
        std::int16_t groesste = 0;
        for (int tisch = 1; tisch <= t.tischeProRunde[j]; ++tisch)
            groesste = std::max(groesste, t.tischGroesse[j][tisch]);
        t.maxTischGroesse[j] = groesste;
    }
    return true;
}
