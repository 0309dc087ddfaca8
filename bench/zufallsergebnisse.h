// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random results for the draw's benchmarks: they depend on the random source alone, not on the
// seating, so every variant of a draw played from one seed sees the same standings.

#include "core/turnier.h"
#include "core/zufall.h"

// Random game points 0..99 of the round just drawn; in mode "Nur Punkte" they are the mode points.
inline void spieleZufallsrunde(Turnier& t) {
    const int r = t.gespielteRunden;
    for (int s = 1; s <= t.spielerAnzahl; ++s) {
        SpielerDaten& sp = t.spieler[s];
        sp.spielpunkte[r] = static_cast<std::int32_t>(zufall() * 100);
        sp.moduspunkte[r] = sp.spielpunkte[r];
        sp.spielpunkte[0] += sp.spielpunkte[r];
        sp.moduspunkte[0] += sp.moduspunkte[r];
    }
}
