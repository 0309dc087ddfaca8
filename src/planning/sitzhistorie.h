// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each player sat in the rounds so far: games, starts, last seats, seats by position and
// rounds at a short table. Taken from the stored seating, so an opened save file gives the same.

#include "core/turnier.h"

#include <array>
#include <vector>

// Expected counts are sums of 1 / table size; in units of 1/ANTEILE (the least common multiple
// of the table sizes 1..7) they are whole numbers and compare exactly.
constexpr int ANTEILE = 420;

struct Sitzbilanz {
    int spiele = 0;
    int erwartet = 0;     // sum over the games of 1 / table size, in 1/ANTEILE
    int starts = 0;       // games in seat 1
    int letzte = 0;       // games in the last occupied seat of the table
    int kurzeTische = 0;  // games at a table with fewer players than the round's largest
    std::array<int, MAX_SITZE + 1> sitze{};  // [seat 1..7]: games in that seat
};

class Sitzhistorie {
public:
    // Rounds 1..bisRunde (clamped to the drawn rounds; 0 gives none).
    Sitzhistorie(const Turnier& t, int bisRunde);

    // The record of an ID; an empty one outside 1..150.
    const Sitzbilanz& von(int id) const;

private:
    std::vector<Sitzbilanz> bilanz_;  // by ID
};

// True when a count lies within floor(E)..ceil(E) of its expectation E (in 1/ANTEILE).
bool imBand(int anzahl, int erwartet);
