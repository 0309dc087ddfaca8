// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of a round's draw, for its printed report and the status bar.

#include "core/turnier.h"
#include "planning/spielplan.h"

struct Auslosungsbericht {
    int runde = 0;
    int wiederholungen = 0;      // pairs at one table who met in an earlier round
    int vereinsbegegnungen = 0;  // pairs at one table of one club
    // Players whose starts (seat 1) up to the round lie within floor(E)..ceil(E) of the expected
    // starts E, of the players with a game.
    int startsImBand = 0;
    int spielerMitSpiel = 0;
    // Rounds at a short table up to the round: the most of any player, and the fewest possible,
    // ceil(short seats of all rounds / registered players).
    int kurzeTischeHoechstens = 0;
    int kurzeTischeMindestens = 0;
    int groessteVerschiebung = 0;  // in places, of the improved draw against the plain one
    int festeTische = 0;           // players with a fixed table
    int festeTischeGehalten = 0;   // of them at the wished table
};

// The figures of round `runde` from its seating and what its draw reported; a default
// `Auslosung` (the round was not drawn in this run) gives no move and no fixed table.
Auslosungsbericht auslosungsbericht(const Turnier& t, int runde, const Auslosung& auslosung);
