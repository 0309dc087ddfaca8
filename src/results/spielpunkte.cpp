// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/spielpunkte.h"

#include "results/moduspunkte.h"

#include <limits>

QList<int> updateSpielpunkte(Turnier& t, int id, std::int32_t punkte) {
    // A round of 0 shown is outside 1..MAX_RUNDEN, so nothing is stored.
    return updateSpielpunkte(t, id, punkte, t.angezeigteRunde);
}

QList<int> updateSpielpunkte(Turnier& t, int id, std::int32_t punkte, int runde) {
    const int pos = getSpielerPos(t, id);
    // An unknown ID or a round out of range stores nothing and returns an empty list.
    if (runde < 1 || runde > MAX_RUNDEN || pos < 0) return {};

    SpielerDaten& sp = t.spieler[pos];
    sp.spielpunkte[runde] = punkte;
    // Summed wide and held at the 32-bit limits, so extreme round values cannot overflow.
    qint64 summe = 0;
    // Element 0 holds the total of rounds 1 up to the played rounds (at most MAX_RUNDEN); points
    // stored for a later round do not enter it until that round is played.
    for (int r = 1; r <= qBound(0, int(t.gespielteRunden), MAX_RUNDEN); ++r)
        summe += sp.spielpunkte[r];
    constexpr qint64 kleinste = std::numeric_limits<std::int32_t>::min();
    constexpr qint64 groesste = std::numeric_limits<std::int32_t>::max();
    // Two rounds of 2147483647 sum to 4294967294 in 64 bits and are held at 2147483647.
    sp.spielpunkte[0] = static_cast<std::int32_t>(qBound(kleinste, summe, groesste));

    QList<int> geaendert{id};
    // The player stays first; his ID is not repeated when the mode points return it too.
    for (int andere : berechneModusPunkte(t, id, runde))
        if (andere != id) geaendert.append(andere);
    return geaendert;
}

QList<int> speichereSpielpunkte(Turnier& t, int runde, const QList<SpielerPunkte>& punkte) {
    QList<int> geaendert;
    for (const SpielerPunkte& p : punkte)
        for (int id : updateSpielpunkte(t, p.id, p.punkte, runde))
            if (!geaendert.contains(id)) geaendert.append(id);
    return geaendert;
}
