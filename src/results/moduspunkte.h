// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places, place points and mode points of one table of one round.

#include "core/turnier.h"

#include <QList>
#include <cstdint>

// One seat of the table being scored.
struct TischWertung {
    std::int16_t id = 0;
    std::int32_t spielpunkte = 0;
    double platzpunkte = 0;
    std::int16_t platz = 0;
};

// Sorts the seats by game points (highest first, ties in seat order) and gives them standard
// competition places (1, 2, 2, 4); the place points are left alone.
void platziereNachSpielpunkten(QList<TischWertung>& tabelle);

// The seated players of table `tisch` in round `runde`, sorted by game points (highest first,
// ties in seat order), with standard competition places (1, 2, 2, 4) and place points.
QList<TischWertung> werteTisch(const Turnier& t, int runde, int tisch);

// Recomputes the mode points of round `runde` and the totals of every player at the table where
// player `id` sits in that round. Returns the IDs whose player rows must be refreshed; empty when
// the player has no seat in the round.
QList<int> berechneModusPunkte(Turnier& t, int id, int runde);
