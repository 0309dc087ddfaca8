// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/offenetische.h"

#include "core/spielerindex.h"

QList<int> tischeOhneErgebnis(const Turnier& t, int runde) {
    QList<int> tische;
    if (runde < 1 || runde > MAX_RUNDEN) return tische;
    const SpielerIndex index(t);
    for (int tisch = 1; tisch <= tischanzahl(t, runde); ++tisch) {
        bool besetzt = false;
        bool offen = true;
        for (int sitz = 1; sitz <= tischgroesse(t, runde, tisch) && offen; ++sitz) {
            // A chair left empty in the schedule editor holds id 0, as a free slot does.
            const int id = t.sitzplan[runde][tisch][sitz];
            const int pos = id > 0 ? index.pos(id) : -1;
            if (pos < 1) continue;
            besetzt = true;
            offen = t.spieler[pos].spielpunkte[runde] == 0;
        }
        if (besetzt && offen) tische.append(tisch);
    }
    return tische;
}
