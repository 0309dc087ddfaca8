// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sorting the player table into random order or standings (`SortArt`), with places.

#include "core/turnier.h"

// Fills the four sort keys of all 150 slots, then sorts with places.
void setSortValue(Turnier& t, SortArt art);
// Stable bubble sort of slots 1..150 by the keys; with mitPlaetzen assigns `platz`.
// The standings order with places of a tournament that is only read (the events of a series):
// as setSortValue(t, SortArt::Tabelle), but tied players keep their table order and the random
// source is not used.
void ordneNachRangliste(Turnier& t);
void sortSpieler(Turnier& t, bool mitPlaetzen);
void swapSort(Turnier& t, int slotA, int slotB);
