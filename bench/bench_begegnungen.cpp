// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how well "Wiederholte Begegnungen vermeiden" keeps players apart: 200 Swiss tournaments
// of 16, 40 and 150 players, 4 per table, 7 rounds, random results from fixed seeds, each played
// with the option off and on. Prints per size the average repeated pairs per tournament, and with
// the option on the average distance (in tables) a player sat from the table of the drawn seating
// and the share of players moved more than one table.

#include "bench/stilledialoge.h"
#include "bench/zufallsergebnisse.h"
#include "core/zufall.h"
#include "planning/begegnungen.h"
#include "planning/spielplan.h"
#include "planning/tischplan.h"

#include <QTextStream>
#include <cstdlib>
#include <memory>

namespace {

constexpr int TURNIERE = 200;
constexpr int RUNDEN = 7;

struct Ergebnis {
    long wiederholungen = 0;
    long weg = 0;            // tables between drawn and final seat, over players and rounds
    long weitWeg = 0;        // players moved more than one table
    long platzierungen = 0;  // players seated in rounds 2..7
};

// The table of each slot when the round's tables are filled in slot order.
QList<int> gezogeneTische(const Turnier& t, int runde) {
    QList<int> tischVonSlot(MAX_SPIELER + 1, 0);
    int slot = 1;
    for (int tisch = 1; tisch <= t.tischeProRunde[runde]; ++tisch)
        for (int sitz = 1; sitz <= t.tischGroesse[runde][tisch]; ++sitz)
            if (slot <= t.spielerAnzahl) tischVonSlot[slot++] = tisch;
    return tischVonSlot;
}

void spieleTurnier(int spieler, bool vermeiden, std::uint64_t saat, Ergebnis& e) {
    zufallSaeen(saat);
    auto t = std::make_unique<Turnier>();
    for (int s = 1; s <= spieler; ++s) {
        t->spieler[s].belegt = t->spieler[s].aktiv = true;
        t->spieler[s].name = QStringLiteral("Spieler %1").arg(s);
    }
    t->spielerAnzahl = static_cast<std::int16_t>(spieler);
    TurnierEinstellungen& einstellungen = t->einstellungen;
    einstellungen.spielerProTisch = 4;
    einstellungen.rundenzahl = RUNDEN;
    einstellungen.unpassendeSpielerzahl = kennzahl(UnpassendeSpielerzahl::Automatisch);
    einstellungen.spielplanArt = kennzahl(SpielplanArt::Schweizer);
    einstellungen.modus = kennzahl(Spielmodus::NurPunkte);
    einstellungen.begegnungenVermeiden = vermeiden;
    StilleDialoge dialoge;
    if (!TischplanErstellen(*t, dialoge)) std::exit(2);

    for (int runde = 1; runde <= RUNDEN; ++runde) {
        SpielplanErstellen(*t, kennzahl(runde == 1 ? SortArt::Zufall : SortArt::Tabelle), dialoge);
        if (runde > 1) {
            e.wiederholungen += wiederholteBegegnungen(*t, runde);
            const QList<int> gezogen = gezogeneTische(*t, runde);
            for (int slot = 1; slot <= spieler; ++slot) {
                const int weg =
                    std::abs(getTischNrBySpielerID(*t, t->spieler[slot].id, runde) - gezogen[slot]);
                e.weg += weg;
                e.weitWeg += weg > 1;
                ++e.platzierungen;
            }
        }
        spieleZufallsrunde(*t);
    }
}

}  // namespace

int main() {
    QTextStream aus(stdout);
    aus << "Spieler | Wiederholungen aus | an | weniger | Weg (Tische) | >1 Tisch\n";
    for (int spieler : {16, 40, 150}) {
        Ergebnis ohneOption, mitOption;
        for (int i = 0; i < TURNIERE; ++i) {
            spieleTurnier(spieler, false, 1000 + i, ohneOption);
            spieleTurnier(spieler, true, 1000 + i, mitOption);
        }
        const double ohne = double(ohneOption.wiederholungen) / TURNIERE;
        const double mit = double(mitOption.wiederholungen) / TURNIERE;
        aus << spieler << " | " << QString::number(ohne, 'f', 2) << " | "
            << QString::number(mit, 'f', 2) << " | "
            << QString::number(ohne > 0 ? 100 * (1 - mit / ohne) : 0, 'f', 1) << " % | "
            << QString::number(double(mitOption.weg) / mitOption.platzierungen, 'f', 3) << " | "
            << QString::number(100.0 * mitOption.weitWeg / mitOption.platzierungen, 'f', 2)
            << " %\n";
        aus.flush();
    }
    return 0;
}
