// Times the seating draw of a full-size tournament: 150 players at tables of 2, 15 Swiss rounds.
// Exits with 1 when the draw of round 15 takes 100 ms or more.

#include "bench/stilledialoge.h"
#include "core/zufall.h"
#include "planning/spielplan.h"
#include "planning/tischplan.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <memory>

namespace {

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

}  // namespace

int main() {
    zufallSaeen(1);
    auto t = std::make_unique<Turnier>();
    for (int s = 1; s <= MAX_SPIELER; ++s) {
        t->spieler[s].belegt = t->spieler[s].aktiv = true;
        t->spieler[s].name = QStringLiteral("Spieler %1").arg(s);
    }
    t->spielerAnzahl = MAX_SPIELER;
    t->einstellungen.spielerProTisch = 2;
    t->einstellungen.rundenzahl = MAX_RUNDEN;
    t->einstellungen.unpassendeSpielerzahl = 1;
    t->einstellungen.spielplanArt = 1;
    StilleDialoge dialoge;
    if (!TischplanErstellen(*t, dialoge)) return 2;

    QTextStream aus(stdout);
    qint64 letzte = 0;
    for (int runde = 1; runde <= MAX_RUNDEN; ++runde) {
        QElapsedTimer uhr;
        uhr.start();
        SpielplanErstellen(*t, runde == 1 ? 1 : 2, dialoge);
        letzte = uhr.nsecsElapsed();
        aus << "Runde " << runde << ": " << letzte / 1000 << " µs\n";
        spieleRunde(*t);
    }
    return letzte < 100'000'000 ? 0 : 1;
}
