// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule editor's changes to the newest drawn round: the chair and table commands, which
// change the round's table plan and seating at once, and the rule for typing a player ID digit
// by digit. The commands keep the plan consistent: `maxTischGroesse` is the widest table in use
// after every command, and no command goes beyond 75 tables or 7 chairs.

#include "core/dialoge.h"
#include "core/turnier.h"

#include <QString>
#include <optional>

// The round the editor works on: the newest drawn round, 0 while none is drawn.
int bearbeitungsrunde(const Turnier& t);

// The tables of the editor's round (0..75), and the chairs of one of them (0..7; 0 for a table
// the round does not have).
int editorTische(const Turnier& t);
int editorStuehle(const Turnier& t, int tisch);

// The largest chair count among the tables in use of a round (1..15).
int breitesterTisch(const Turnier& t, int runde);

// Each command returns whether it changed the round. A refused command has shown its message;
// a command without a round or for a table the round does not have does nothing.
//
// "Stuhl an diesen Tisch anhängen": one more chair at the table; the new chair is empty (0).
bool stuhlAnhaengen(Turnier& t, int tisch, Dialoge& dialoge);
// "Letzter Stuhl an diesem Tisch entfernen": the last chair and its player go.
bool letztenStuhlEntfernen(Turnier& t, int tisch, Dialoge& dialoge);
// "Letzer Tisch entfernen": the last table of the round goes with its players, whichever table
// the director pointed at.
bool letztenTischEntfernen(Turnier& t, Dialoge& dialoge);
// "Neuer Tisch hinzufügen": a table without chairs; with 75 tables nothing happens.
bool tischHinzufuegen(Turnier& t);

// The text of a chair cell after the digit is typed into it, or nothing when the digit is
// ignored (the result would be no whole number or above 150). A result of 0 empties the cell.
std::optional<QString> idMitZiffer(const QString& zellText, QChar ziffer);
