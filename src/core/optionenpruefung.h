// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tournament options of the options dialog on their way into the settings record: the check
// before a start, the copy at the start and the clearing at a reset.

#include "core/optionen.h"
#include "core/turnier.h"

#include <QString>

// True when the options may start a tournament. Checks the first table number (1..10000), the
// regular rounds (1..15), the elimination list for "Schweizer + Elimination" and the quotient bonus
// in mode 4 (a number within +-QUOTIENTEN_BONUS_MAX). Shows nothing; the caller reports a refusal.
bool prüfeEinstellungen(const TurnierOptionen& optionen, const QString& tischnummeroffset);

// Copies checked options into the record. An option group without a selection (0) leaves its
// field alone; the point-key table is not touched.
void OptionenÜbernehmen(TurnierEinstellungen& e, const TurnierOptionen& optionen);

// Clears the record: every number 0, the elimination list "", all point-key values 0, the
// avoiding of repeated meetings off.
void initOptionen(TurnierEinstellungen& e);
