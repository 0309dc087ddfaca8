// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/sitzhistorie.h"

#include "planning/begegnungen.h"

#include <algorithm>

namespace {

bool gueltigeId(int id) {
    return id >= 1 && id <= MAX_SPIELER;
}

// The players of a table in seat order, empty chairs left out.
QList<int> besetzt(const QList<int>& tisch) {
    QList<int> ids;
    for (int id : tisch)
        if (id != 0) ids << id;
    return ids;
}

}  // namespace

Sitzhistorie::Sitzhistorie(const Turnier& t, int bisRunde) : bilanz_(MAX_SPIELER + 1) {
    // A negative bisRunde gives no rounds, and rounds not yet drawn are never read.
    const int letzte = std::clamp(bisRunde, 0, std::min(int(t.gespielteRunden), MAX_RUNDEN));
    for (int runde = 1; runde <= letzte; ++runde) {
        QList<QList<int>> tische;
        // Short tables are judged by seated players, not chairs. With tables of 4, 4 and 3
        // players, only the 3-player table counts as short.
        int groesster = 0;
        for (const QList<int>& tisch : tischeDerRunde(t, runde)) {
            tische << besetzt(tisch);
            groesster = std::max(groesster, int(tische.last().size()));
        }
        for (const QList<int>& tisch : tische) {
            const int groesse = int(tisch.size());
            for (int sitz = 1; sitz <= groesse; ++sitz) {
                // IDs outside 1..MAX_SPIELER would index past bilanz_ and are skipped.
                if (!gueltigeId(tisch[sitz - 1])) continue;
                Sitzbilanz& b = bilanz_[tisch[sitz - 1]];
                ++b.spiele;
                // At a table of 4 this adds 105, a quarter game. A table of 3 adds 140.
                b.erwartet += ANTEILE / groesse;
                b.starts += sitz == 1;
                // A lone player at a table counts both as a start and as a last seat.
                b.letzte += sitz == groesse;
                b.kurzeTische += groesse < groesster;
                if (sitz <= MAX_SITZE) ++b.sitze[sitz];
            }
        }
    }
}

const Sitzbilanz& Sitzhistorie::von(int id) const {
    // Index 0 is never filled by the constructor, so it serves as the empty record.
    return bilanz_[gueltigeId(id) ? id : 0];
}

bool imBand(int anzahl, int erwartet) {
    // With erwartet 630 (1.5 games), the band is 1..2. With 840 (exactly 2), both bounds are 2.
    const int unten = erwartet / ANTEILE;
    const int oben = (erwartet + ANTEILE - 1) / ANTEILE;
    return anzahl >= unten && anzahl <= oben;
}
