// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one uniform random source in [0, 1). Seeded once at start-up from the clock;
// tests seed it with a fixed value.

#include <cstdint>

void zufallSaeen(std::uint64_t saat);
void zufallAusUhrSaeen();
double zufall();
