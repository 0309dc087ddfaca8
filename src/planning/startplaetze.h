// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Startplätze ausgleichen": the order of the players at each table of a round, so that over the
// tournament everyone starts (seat 1) and sits last about as often as the table sizes promise.

#include "core/turnier.h"

#include <QList>

// Orders the active players at every table of the round among all orders of them, choosing by,
// in turn:
//  1. seat 1 goes to the player most owed a start (expected starts minus starts, where a game at
//     a table of n players promises 1/n start);
//  2. the last seat goes to the player most owed the last seat in the same sense, that is the
//     one who sat last least often against that expectation;
//  3. the least sum over the table of (games of the player in that seat + 1)^2;
// and among orders equal in all three by the random source (drawn only when there is a choice).
// The history is that of the rounds before. Who sits at which table never changes; inactive
// players and empty chairs keep the seats after the active players.
void ordneStartplaetze(Turnier& t, int runde);
