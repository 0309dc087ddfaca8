// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Storing a player's game points for the round shown.

#include "core/turnier.h"

#include <QList>
#include <cstdint>

// Stores `punkte` as the player's game points of `angezeigteRunde`, recomputes his total over the
// drawn rounds and the mode points of his whole table. Returns the IDs whose player rows must be
// refreshed (the player first); empty when no player has this ID or no round is shown.
QList<int> updateSpielpunkte(Turnier& t, int id, std::int32_t punkte);
