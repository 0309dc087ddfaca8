// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/rangliste.h"

#include "core/zufall.h"

#include <cmath>
#include <utility>

namespace {

// floor(10000 * zufall() + 1), an integer 1..10000 if zufall returns values in [0, 1).
double zufallsZahl() {
    return std::floor(10000.0 * zufall() + 1.0);
}

// Sort class, sorted descending by key 1: active players first, then inactive ones, then empty
// slots.
double klasse(const SpielerDaten& s) {
    if (!s.belegt) return 1;
    return s.aktiv ? 3 : 2;
}

// True when slot a must come after slot b.
bool mussTauschen(const SpielerDaten& a, const SpielerDaten& b) {
    for (int k = 1; k <= 4; ++k) {
        if (a.sortWert[k] == b.sortWert[k]) continue;
        // Sort kind 2 sorts descending, kind 1 ascending; a key of any other kind is skipped. When
        // all four keys match, no swap happens, which keeps the order stable.
        if (a.sortArt[k] == 2) return a.sortWert[k] < b.sortWert[k];
        if (a.sortArt[k] == 1) return a.sortWert[k] > b.sortWert[k];
    }
    return false;
}

// The standings keys: mode points, then game points, both descending, then the tie-break.
void setzeTabellenWerte(SpielerDaten& sp, double losWert) {
    sp.sortWert[2] = sp.moduspunkte[0];
    sp.sortArt[2] = 2;
    sp.sortWert[3] = sp.spielpunkte[0];
    sp.sortArt[3] = 2;
    sp.sortWert[4] = losWert;
    sp.sortArt[4] = 1;
}

}  // namespace

void setSortValue(Turnier& t, SortArt art) {
    for (int s = 1; s <= MAX_SPIELER; ++s) {
        SpielerDaten& sp = t.spieler[s];
        sp.sortArt[1] = 2;
        sp.sortWert[1] = klasse(sp);
        // Within each class only the random number decides; keys 3 and 4 are zero for every slot.
        if (art == SortArt::Zufall) {
            sp.sortWert[2] = zufallsZahl();
            sp.sortArt[2] = 1;
            sp.sortWert[3] = 0;
            sp.sortArt[3] = 1;
            sp.sortWert[4] = 0;
            sp.sortArt[4] = 1;
        } else {
            // Each slot draws a fresh random number as the last, ascending tie-break.
            setzeTabellenWerte(sp, zufallsZahl());
        }
    }
    sortSpieler(t, true);
}

Turnier aktuellerStand(const Turnier& t) {
    Turnier kopie = t;
    for (int s = 1; s <= MAX_SPIELER; ++s) {
        SpielerDaten& sp = kopie.spieler[s];
        sp.sortArt[1] = 2;
        sp.sortWert[1] = klasse(sp);
        // Tie-break 0 for every slot, so equal players keep their current order and zufall is
        // never called.
        setzeTabellenWerte(sp, 0);
    }
    sortSpieler(kopie, true);
    return kopie;
}

void sortSpieler(Turnier& t, bool mitPlaetzen) {
    bool getauscht = true;
    while (getauscht) {
        getauscht = false;
        // Passes repeat until one makes no swap; only adjacent pairs strictly out of order are
        // swapped.
        for (int s = 1; s < MAX_SPIELER; ++s) {
            if (mussTauschen(t.spieler[s], t.spieler[s + 1])) {
                swapSort(t, s, s + 1);
                getauscht = true;
            }
        }
    }
    if (!mitPlaetzen) return;
    // Places go only to the first spielerAnzahl slots; players equal in both mode and game points
    // share the earlier place (1, 2, 2, 4).
    const int anzahl = qBound(0, int(t.spielerAnzahl), MAX_SPIELER);
    for (int s = 1; s <= anzahl; ++s) {
        const SpielerDaten& vorher = t.spieler[s - 1];
        SpielerDaten& sp = t.spieler[s];
        const bool gleich = s > 1 && sp.moduspunkte[0] == vorher.moduspunkte[0] &&
                            sp.spielpunkte[0] == vorher.spielpunkte[0];
        sp.platz = gleich ? vorher.platz : static_cast<std::int16_t>(s);
    }
}

void swapSort(Turnier& t, int slotA, int slotB) {
    // Swaps the whole player records, keys and results included.
    std::swap(t.spieler[slotA], t.spieler[slotB]);
}
