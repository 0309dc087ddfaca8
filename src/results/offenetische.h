// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables of a round whose result has not come in yet.

#include "core/turnier.h"

#include <QList>

// The tables of round `runde` (1..MAX_RUNDEN) in order at which every seated player still has 0
// game points of that round: a result line or a typed cell stores at least one other number for
// a table that has played. A table without a seated player is not listed; another round gives
// none.
QList<int> tischeOhneErgebnis(const Turnier& t, int runde);
