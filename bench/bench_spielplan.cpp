// SPDX-License-Identifier: GPL-3.0-or-later
// Times the seating draw of a full-size tournament: 150 players, 15 Swiss rounds, at tables of 2,
// and at tables of 4 with "Wiederholte Begegnungen vermeiden" ticked.
// Exits with 1 when a draw of round 15 takes 100 ms or more.

#include "bench/stilledialoge.h"
#include "core/zufall.h"
#include "planning/spielplan.h"
#include "planning/tischplan.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int NEUZIEHUNGEN = 21;

// Random results of the round just drawn, added to every player's totals.
void spieleRunde(Turnier& t) {
    const int r = t.gespielteRunden;
    for (int s = 1; s <= t.spielerAnzahl; ++s) {
        SpielerDaten& sp = t.spieler[s];
        sp.spielpunkte[r] = static_cast<std::int32_t>(zufall() * 100);
        sp.moduspunkte[r] = sp.spielpunkte[r] > 50 ? 1 : 0;
        sp.spielpunkte[0] += sp.spielpunkte[r];
        sp.moduspunkte[0] += sp.moduspunkte[r];
    }
}

// Plays the 15 rounds and prints the time of each draw; returns the time of the last one in ns,
// or -1 when the table plan is refused.
qint64 spieleTurnier(int proTisch, bool vermeiden, QTextStream& aus) {
    zufallSaeen(1);
    auto t = std::make_unique<Turnier>();
    for (int s = 1; s <= MAX_SPIELER; ++s) {
        t->spieler[s].belegt = t->spieler[s].aktiv = true;
        t->spieler[s].name = QStringLiteral("Spieler %1").arg(s);
    }
    t->spielerAnzahl = MAX_SPIELER;
    t->einstellungen.spielerProTisch = static_cast<std::int16_t>(proTisch);
    t->einstellungen.rundenzahl = MAX_RUNDEN;
    t->einstellungen.unpassendeSpielerzahl = kennzahl(UnpassendeSpielerzahl::Automatisch);
    t->einstellungen.spielplanArt = kennzahl(SpielplanArt::Schweizer);
    t->einstellungen.begegnungenVermeiden = vermeiden;
    StilleDialoge dialoge;
    if (!TischplanErstellen(*t, dialoge)) return -1;

    aus << proTisch << " pro Tisch" << (vermeiden ? ", Begegnungen vermeiden" : "") << "\n";
    qint64 letzte = 0;
    for (int runde = 1; runde <= MAX_RUNDEN; ++runde) {
        QElapsedTimer uhr;
        uhr.start();
        SpielplanErstellen(*t, kennzahl(runde == 1 ? SortArt::Zufall : SortArt::Tabelle), dialoge);
        letzte = uhr.nsecsElapsed();
        aus << "Runde " << runde << ": " << letzte / 1000 << " µs\n";
        spieleRunde(*t);
    }
    // On a shared machine one draw may be interrupted; the median of redraws of round 15 (as
    // "Letzte Spielrunde neu erstellen" does them) shows the draw's own time.
    std::vector<qint64> zeiten;
    for (int i = 0; i < NEUZIEHUNGEN; ++i) {
        --t->gespielteRunden;
        QElapsedTimer uhr;
        uhr.start();
        SpielplanErstellen(*t, kennzahl(SortArt::Tabelle), dialoge);
        zeiten.push_back(uhr.nsecsElapsed());
    }
    std::nth_element(zeiten.begin(), zeiten.begin() + NEUZIEHUNGEN / 2, zeiten.end());
    aus << "Runde " << MAX_RUNDEN << " neu gezogen, Median aus " << NEUZIEHUNGEN << ": "
        << zeiten[NEUZIEHUNGEN / 2] / 1000 << " µs\n";
    return letzte;
}

}  // namespace

int main() {
    QTextStream aus(stdout);
    const qint64 zweier = spieleTurnier(2, false, aus);
    const qint64 vermieden = spieleTurnier(4, true, aus);
    if (zweier < 0 || vermieden < 0) return 2;
    return std::max(zweier, vermieden) < 100'000'000 ? 0 : 1;
}
