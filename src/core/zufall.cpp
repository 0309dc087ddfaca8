// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zufall.h"

#include <chrono>
#include <random>

namespace {
std::mt19937_64& generator() {
    static std::mt19937_64 g(0);
    return g;
}
}  // namespace

void zufallSaeen(std::uint64_t saat) {
    generator().seed(saat);
}

void zufallAusUhrSaeen() {
    zufallSaeen(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double zufall() {
    // 53 random bits give every double in [0, 1) on the grid 2^-53; never 1.0.
    return static_cast<double>(generator()() >> 11) * (1.0 / 9007199254740992.0);
}
