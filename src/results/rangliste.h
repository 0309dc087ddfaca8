// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sorting the player table into random order or standings (`SortArt`), with places.

#include "core/turnier.h"

// Fills the four sort keys of all 150 slots, then sorts with places.
void setSortValue(Turnier& t, SortArt art);
// Stable bubble sort of slots 1..150 by the keys; with mitPlaetzen assigns `platz`.
void sortSpieler(Turnier& t, bool mitPlaetzen);
void swapSort(Turnier& t, int slotA, int slotB);

// A copy of the tournament ranked as "Tabelle neu berechnen" ranks it, with places, for the
// documents handed out mid-round; the tournament itself stays as it is. Players with equal points
// keep their order and no random number is drawn, so the draws to come stay as they were.
Turnier aktuellerStand(const Turnier& t);
