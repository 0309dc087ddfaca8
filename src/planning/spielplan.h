// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seating draw: the players are put into one order and the round's tables are filled from it.

#include "core/dialoge.h"
#include "core/turnier.h"

// Opens the next round: counts it, shows it, sorts the players (modus: the code of a `SortArt`,
// another leaves the order) and seats them. Does nothing once 15 rounds are drawn. With
// "Wiederholte Begegnungen vermeiden" a Swiss round after the first is then improved against
// repeated meetings.
void SpielplanErstellen(Turnier& t, int modus, Dialoge& dialoge);

// Seats round `gespielteRunden` from the current slot order, table after table, seat after seat.
// Players beyond the round's seats stay without a seat; with "Schweizer + Elimination" a tie of
// ranks across that cut is reported once.
void SpieltagEintragen(Turnier& t, Dialoge& dialoge);
