// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The draw of a round, improved by swaps between neighbouring tables: players who already met,
// club mates and the short tables are spread, each player staying within one table of the table
// the plain draw gave, so the Swiss order holds.

#include "core/turnier.h"
#include "planning/auslosungsoptionen.h"

// What the draw of a round is improved for, and how far a player may move.
struct Vermeidungsziele {
    bool wiederholungen = false;  // pairs who met in an earlier round
    bool vereine = false;         // pairs of one club
    bool kurzeTische = false;     // short tables to those who sat at one least often
    // Tables a player may move from the plain draw's table. The draw keeps 1; a larger bound is
    // the unbounded search of earlier versions, which the benchmark compares.
    int weitesteVerschiebung = 1;

    bool etwas() const { return wiederholungen || vereine || kurzeTische; }
};

// The aims of the draw of the round in this modus (a `SortArt` code). Repeats with "Wiederholte
// Begegnungen vermeiden" in a Swiss round after the first drawn by standings; clubs and short
// tables with their options in every round of any schedule kind. Elimination rounds stay as drawn:
// the standings alone decide who plays on.
Vermeidungsziele vermeidungsziele(const Turnier& t, int runde, int modus,
                                  const Auslosungsoptionen& optionen);

// Rearranges the seated players of the round between its tables by swaps that lower, in this
// order of weight: repeated pairs; pairs of one club; at the short tables, the short-table rounds
// the players there already had; the players moved from their drawn table. Each weight outweighs
// everything a swap can change below it. Table sizes stay; inactive players keep their seats and
// count in no aim (they play no games). At each table the players keep the order of the drawn
// seating. Deterministic.
void verbessereAuslosung(Turnier& t, int runde, const Vermeidungsziele& ziele);

// How far the draw's improvement moved the players, in places of the plain draw.
struct Verschiebung {
    int groesste = 0;
    double mittlere = 0;  // over the seated players
};

// The plain draw is the slot order, as long as the players were not sorted again since; each
// table gives its players its places of the plain draw in drawn order, and a player's move is
// the distance between that place and the player's own.
Verschiebung verschiebungInPlaetzen(const Turnier& t, int runde);
