// SPDX-License-Identifier: GPL-3.0-or-later
// Times the prize-money calculation of a full-size tournament (150 players): a list of 20 places,
// and 150 "?" rows and one more, which finds no free name. Each is timed ten times and the
// fastest run counts, so that other load on the machine does not count. Exits with 1 when one
// takes 16 ms or more.

#include "core/zufall.h"
#include "results/preisgeld.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <limits>
#include <memory>

namespace {

qint64 dauer(Turnier& t, const QList<PreisgeldZeile>& zeilen) {
    qint64 schnellste = std::numeric_limits<qint64>::max();
    for (int lauf = 0; lauf < 10; ++lauf) {
        QList<PreisgeldZeile> kopie = zeilen;
        QElapsedTimer uhr;
        uhr.start();
        berechnePreisgeld(t, kopie);
        schnellste = std::min(schnellste, uhr.nsecsElapsed());
    }
    return schnellste;
}

}  // namespace

int main() {
    zufallSaeen(1);
    auto t = std::make_unique<Turnier>();
    for (int s = 1; s <= MAX_SPIELER; ++s) {
        SpielerDaten& sp = t->spieler[s];
        sp.belegt = sp.aktiv = true;
        sp.name = QStringLiteral("Spieler %1").arg(s);
        sp.moduspunkte[0] = s % 17;
        sp.spielpunkte[0] = s % 5;
    }
    t->spielerAnzahl = MAX_SPIELER;

    QList<PreisgeldZeile> plaetze;
    for (int platz = 1; platz <= 20; ++platz)
        plaetze.append({QString::number(platz), QStringLiteral("5"), {}, {}});
    const PreisgeldZeile los{QStringLiteral("?"), QStringLiteral("1"), {}, {}};
    const QList<PreisgeldZeile> lose(MAX_SPIELER + 1, los);

    QTextStream aus(stdout);
    qint64 langsamste = 0;
    for (const auto& [name, zeilen] : {std::pair{"20 Plätze", plaetze}, {"151 Lose", lose}}) {
        const qint64 ns = dauer(*t, zeilen);
        aus << QString::fromUtf8(name) << ": " << ns / 1000 << " µs\n";
        langsamste = std::max(langsamste, ns);
    }
    return langsamste < 16'000'000 ? 0 : 1;
}
