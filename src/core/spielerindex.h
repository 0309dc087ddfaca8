// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The slot of every player id of a tournament, looked up in constant time: for the loops over
// every seat (the page, the round grid), where a search of the player table per seat adds up.
// A snapshot: valid while the player table stays as it was when it was taken.

#include "core/turnier.h"

#include <QHash>

class SpielerIndex {
public:
    explicit SpielerIndex(const Turnier& t) : t_(t) {
        // From the back, so that of equal ids the first slot wins, as in getSpielerPos.
        for (int s = MAX_SPIELER; s >= 1; --s) slot_.insert(t.spieler[s].id, s);
    }

    // The same answer as getSpielerPos: the first slot with the id, -1 if none.
    int pos(int id) const { return slot_.value(id, -1); }
    // The same answer as getSpielername.
    QString name(int id) const {
        const int p = pos(id);
        return p < 0 ? QString() : t_.spieler[p].name;
    }

private:
    const Turnier& t_;
    QHash<int, int> slot_;
};
