// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table plan: how many tables every round has and how many seats each table has.

#include "core/dialoge.h"
#include "core/turnier.h"

// Plans every round once at the start, from the player count and `t.einstellungen`. Raises
// `rundenzahl` by the elimination rounds and resolves policy 4 into 2 or 3. On a refusal it shows
// the reason, leaves an empty round plan behind and returns false.
bool TischplanErstellen(Turnier& t, Dialoge& dialoge);
