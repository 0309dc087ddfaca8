// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check and apply of a seating edited in the schedule editor: the typed player IDs of the
// newest round are tested as a whole and, when they pass, written into the round's seating.

#include "core/dialoge.h"
#include "core/turnier.h"

#include <QList>
#include <QStringList>

// The texts of the editor's chair cells: zellen[t - 1][s - 1] is chair s of table t. A cell the
// list does not hold counts as empty.
using EditorZellen = QList<QStringList>;

// Tests the cells against the round's chairs and the registered players and shows the first
// fault found (a table with fewer than 2 chairs, an empty chair, a player seated twice, an ID
// that is no player in use); asks whether to go on when a registered player has no chair.
// True only when the seating may be applied.
bool CheckDaten(const Turnier& t, const EditorZellen& zellen, Dialoge& dialoge);

// Runs the check and, when it passes, writes the value of every chair cell into the round's
// seating. Returns whether it wrote; a refused seating leaves the round as it was.
bool SpielplanÜbernehmen(Turnier& t, const EditorZellen& zellen, Dialoge& dialoge);
