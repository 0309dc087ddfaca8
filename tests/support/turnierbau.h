// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small tournaments built by hand for the result tests.

#include "core/turnier.h"

#include <QList>
#include <QStringList>
#include <algorithm>

// Registers the names in slots 1..n, so the players get the IDs 1..n.
inline void meldeSpieler(Turnier& t, const QStringList& namen) {
    for (int i = 0; i < namen.size(); ++i) {
        SpielerDaten& sp = t.spieler[i + 1];
        sp.name = namen[i];
        sp.belegt = true;
        sp.aktiv = true;
    }
    t.spielerAnzahl = static_cast<std::int16_t>(namen.size());
}

// Seats round `runde`, one list of player IDs per table (0 = empty seat), and makes it the
// newest drawn round and the round shown.
inline void setzeRunde(Turnier& t, int runde, const QList<QList<int>>& tische) {
    t.tischeProRunde[runde] = static_cast<std::int16_t>(tische.size());
    int groessterTisch = 0;
    for (int tisch = 1; tisch <= tische.size(); ++tisch) {
        const QList<int>& ids = tische[tisch - 1];
        t.tischGroesse[runde][tisch] = static_cast<std::int16_t>(ids.size());
        groessterTisch = std::max(groessterTisch, int(ids.size()));
        for (int sitz = 1; sitz <= ids.size(); ++sitz)
            t.sitzplan[runde][tisch][sitz] = static_cast<std::int16_t>(ids[sitz - 1]);
    }
    t.maxTischGroesse[runde] = static_cast<std::int16_t>(groessterTisch);
    t.gespielteRunden = static_cast<std::int16_t>(std::max(int(t.gespielteRunden), runde));
    t.angezeigteRunde = static_cast<std::int16_t>(runde);
}

inline SpielerDaten& spielerMitId(Turnier& t, int id) {
    return t.spieler[getSpielerPos(t, id)];
}
