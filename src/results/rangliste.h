#pragma once
// Sorting the player table: random order (kind 1) or standings (kind 2), with places.

#include "core/turnier.h"

enum class SortArt : int { Zufall = 1, Tabelle = 2 };

// Fills the four sort keys of all 150 slots, then sorts with places.
void setSortValue(Turnier& t, SortArt art);
// Stable bubble sort of slots 1..150 by the keys; with mitPlaetzen assigns `platz`.
void sortSpieler(Turnier& t, bool mitPlaetzen);
void swapSort(Turnier& t, int slotA, int slotB);
