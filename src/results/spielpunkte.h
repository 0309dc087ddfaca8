// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Storing game points: a player's for the round shown, or a table's for a round.

#include "core/turnier.h"

#include <QList>
#include <cstdint>

// Stores `punkte` as the player's game points of `angezeigteRunde`, recomputes his total over the
// drawn rounds and the mode points of his whole table. Returns the IDs whose player rows must be
// refreshed (the player first); empty when no player has this ID or no round is shown.
QList<int> updateSpielpunkte(Turnier& t, int id, std::int32_t punkte);
// The same for round `runde` (1..MAX_RUNDEN); empty for another round.
QList<int> updateSpielpunkte(Turnier& t, int id, std::int32_t punkte, int runde);

// One player's game points in a table's result.
struct SpielerPunkte {
    int id = 0;
    std::int32_t punkte = 0;
};
// Stores the entries in their order for round `runde` (a later entry for the same player wins).
// Returns the IDs whose player rows must be refreshed, each once, in the order they first changed.
QList<int> speichereSpielpunkte(Turnier& t, int runde, const QList<SpielerPunkte>& punkte);
