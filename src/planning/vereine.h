// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Club mates at one table: the clubs of the registered players (core/verein.h) and their meetings.

#include "core/turnier.h"

#include <array>

// The club of every ID (1..150) as a number; players of one club share it, 0 is no club.
using Vereinsnummern = std::array<int, MAX_SPIELER + 1>;
Vereinsnummern vereineDerSpieler(const Turnier& t);

// Pairs at one table of the round who are of one club.
int vereinsbegegnungen(const Turnier& t, int runde);
