// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/festetische.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The registered players with a fixed table, first in the standings first.
QList<int> inTabellenfolge(const Turnier& t, const QMap<int, int>& festeTische) {
    // Only occupied slots whose player ID has an entry in the map are taken, in slot order, so an
    // ID that is not registered never shows up in the results.
    QList<int> positionen;
    for (int s = 1; s <= MAX_SPIELER; ++s)
        if (t.spieler[s].belegt && festeTische.contains(t.spieler[s].id)) positionen << s;
    // The sort is stable, so players level on both mode points and game points keep their slot
    // order. Both counts sort descending.
    std::stable_sort(positionen.begin(), positionen.end(), [&](int a, int b) {
        const SpielerDaten& x = t.spieler[a];
        const SpielerDaten& y = t.spieler[b];
        if (x.moduspunkte[0] != y.moduspunkte[0]) return x.moduspunkte[0] > y.moduspunkte[0];
        return x.spielpunkte[0] > y.spielpunkte[0];
    });
    QList<int> ids;
    for (int s : positionen) ids << t.spieler[s].id;
    return ids;
}

// The table of the round nearest to the number `wunsch` with `groesse` seats; the lower of two.
int naechsterTisch(const Turnier& t, int runde, int wunsch, int groesse) {
    // Some table always has the asked size, because callers pass the size of the player's own
    // table, which counts too. So the result is never 0 for them.
    int bester = 0;
    for (int tisch = 1; tisch <= tischanzahl(t, runde); ++tisch) {
        if (tischgroesse(t, runde, tisch) != groesse) continue;
        // The comparison is strict, so the first of two equally near tables wins. For example,
        // with wish 5 and tables 4 and 6 of the size, 4 is found first, 6 is not nearer, and 4
        // stays.
        if (bester == 0 || std::abs(tisch - wunsch) < std::abs(bester - wunsch)) bester = tisch;
    }
    return bester;
}

// Callers only pass tables of equal size, so every seat of both tables changes over. The players
// at each table stay together, so nobody's opponents change.
void tauscheTische(Turnier& t, int runde, int a, int b) {
    for (int sitz = 1; sitz <= tischgroesse(t, runde, a); ++sitz)
        std::swap(t.sitzplan[runde][a][sitz], t.sitzplan[runde][b][sitz]);
}

}  // namespace

QList<FesterTischErgebnis> setzeFesteTische(Turnier& t, int runde,
                                            const QMap<int, int>& festeTische) {
    QList<FesterTischErgebnis> ergebnisse;
    if (runde < 1 || runde > MAX_RUNDEN) return ergebnisse;
    // Indexed by table number; 0 means no fixed-table player has placed that table yet.
    std::vector<int> platziertVon(MAX_TISCHE + 1, 0);  // by table: the player who placed it
    for (int id : inTabellenfolge(t, festeTische)) {
        FesterTischErgebnis e;
        e.id = id;
        e.wunsch = festeTische.value(id);
        const int eigener = getTischNrBySpielerID(t, id, runde);
        // With no seat, the player touches no table and is reported unplaced.
        if (eigener < 1) {
            e.stand = FesterTischStand::NichtGesetzt;
            ergebnisse << e;
            continue;
        }
        const int ziel = naechsterTisch(t, runde, e.wunsch, tischgroesse(t, runde, eigener));
        // The target table is checked first, then the player's own table, which an earlier player
        // may have moved here.
        const int besetzt = platziertVon[ziel] != 0 ? platziertVon[ziel] : platziertVon[eigener];
        // When the target is the player's own table, nothing moves, so an earlier claim on it is
        // no collision.
        if (besetzt != 0 && ziel != eigener) {
            e.stand = FesterTischStand::Kollision;
            e.vorrang = besetzt;
            e.tisch = eigener;
        } else {
            // When ziel equals eigener the swap changes nothing. Otherwise the target's former
            // players take over this player's drawn table number.
            tauscheTische(t, runde, eigener, ziel);
            // Only the first player to place a table is recorded, so later collisions name that
            // player.
            if (platziertVon[ziel] == 0) platziertVon[ziel] = id;
            e.stand = ziel == e.wunsch ? FesterTischStand::Gehalten : FesterTischStand::Ausgewichen;
            e.tisch = ziel;
        }
        ergebnisse << e;
    }
    return ergebnisse;
}
