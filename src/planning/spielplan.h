// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seating draw: the players are put into one order and the round's tables are filled from it.

#include "core/dialoge.h"
#include "core/turnier.h"
#include "planning/auslosungsoptionen.h"
#include "planning/begegnungsvermeidung.h"
#include "planning/festetische.h"

#include <QList>

// What a draw did beyond the plain seating, for the round report.
struct Auslosung {
    Verschiebung verschiebung;               // of the improved draw against the plain one
    QList<FesterTischErgebnis> festeTische;  // one per registered player with a fixed table
};

// Opens the next round: counts it, shows it, sorts the players (modus: the code of a `SortArt`,
// another leaves the order) and seats them. Does nothing once 15 rounds are drawn. Then, in turn:
// the draw is improved by swaps between neighbouring tables (begegnungsvermeidung.h: repeats with
// "Wiederholte Begegnungen vermeiden", club mates and short tables with their options), the fixed
// tables move their tables, and with "Startplätze ausgleichen" each table's seat order is chosen.
// With every option off and no fixed table the draw is the plain one.
Auslosung SpielplanErstellen(Turnier& t, int modus, Dialoge& dialoge,
                             const Auslosungsoptionen& optionen = {});

// Seats round `gespielteRunden` from the current slot order, table after table, seat after seat.
// Players beyond the round's seats stay without a seat; with "Schweizer + Elimination" a tie of
// ranks across that cut is reported once.
void SpieltagEintragen(Turnier& t, Dialoge& dialoge);
