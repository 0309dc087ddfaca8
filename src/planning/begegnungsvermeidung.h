// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Wiederholte Begegnungen vermeiden": the Swiss draw of a later round, improved so that players
// who already sat at one table meet again as rarely as possible, each staying near the table the
// standings gave them.

#include "core/turnier.h"

// True when the draw of the round in this modus (the `SortArt::Tabelle` code) is to be improved:
// the option is ticked, the schedule is Swiss and the round is a regular one after the first.
bool begegnungenVermeidenIn(const Turnier& t, int runde, int modus);

// Rearranges the seated players of the round between its tables. First aim: as few pairs at one
// table as possible who met in an earlier round; then each player as near as possible to the
// table of the drawn seating, moving more than one table only where that removes a repeat. Table
// sizes stay; inactive players keep their seats and their pairs do not count (they play no
// games). At each table the players keep the order of the drawn seating. Deterministic.
void vermeideWiederholteBegegnungen(Turnier& t, int runde);
