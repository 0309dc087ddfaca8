// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hauptfenster/form1_geometrie.h"

namespace {

// The platform refuses negative sizes; such a step leaves the control as it was.
void setzeBreite(TwipsRechteck& r, int breite) {
    if (breite >= 0) r.breite = breite;
}
void setzeHoehe(TwipsRechteck& r, int hoehe) {
    if (hoehe >= 0) r.hoehe = hoehe;
}

// All these limits are in twips, like the rectangles they are applied to.
constexpr int RAND_RECHTS = 240;
constexpr int MIN_OBEN_TRENNLINIE = 1200;
constexpr int PLATZ_UNTER_TRENNLINIE = 3600;  // kept free below the divider for the round grid
constexpr int FENSTERRAHMEN = 1080;           // title bar, menu bar, status bar and frame
constexpr int MAX_HOEHE_SPIELPLAN = 2400;
constexpr int ABSTAND_BEIM_VERGROESSERN = 600;

}  // namespace

void platziereTrennlinie(RechteSpalte& s, int fensterHoehe, int y) {
    const int kandidat = s.barTrennlinie.oben + y;
    const int unterGrenze = fensterHoehe - s.txtResultString.hoehe - PLATZ_UNTER_TRENNLINIE;
    // The top limit is tested first, so it wins when the window is too low for both. Example with
    // the initial column and an outer height of 7155: the lower limit is 7155 - 525 - 3600 = 3030,
    // and the candidate 3600 + 0 is at least that, so the bar moves up to 3030.
    if (kandidat <= s.gridSpieler.oben + MIN_OBEN_TRENNLINIE)
        s.barTrennlinie.oben = MIN_OBEN_TRENNLINIE;  // the fixed value, not the grid's top + 1200
    else if (kandidat >= unterGrenze)
        s.barTrennlinie.oben = unterGrenze;
    else
        s.barTrennlinie.oben = kandidat;

    // The player grid always ends at the bar's top; a bar above the grid's top would give a
    // negative height, which is skipped.
    setzeHoehe(s.gridSpieler, s.barTrennlinie.oben - s.gridSpieler.oben);
    s.gridSpielplan.oben = s.barTrennlinie.oben + s.barTrennlinie.hoehe;
    // Continuing the example: the round grid starts at 3030 + 135 = 3165 and gets 7155 - 3165 -
    // 525 - 1080 = 2385.
    setzeHoehe(s.gridSpielplan,
               fensterHoehe - s.gridSpielplan.oben - s.txtResultString.hoehe - FENSTERRAHMEN);
    s.txtResultString.oben = s.gridSpielplan.oben + s.gridSpielplan.hoehe;
}

void passeAnFenstergroesseAn(RechteSpalte& s, int fensterBreite, int fensterHoehe) {
    setzeBreite(s.gridSpieler, fensterBreite - s.gridSpieler.links - RAND_RECHTS);
    setzeBreite(s.gridSpielplan, fensterBreite - s.gridSpielplan.links - RAND_RECHTS);
    setzeBreite(s.barTrennlinie, fensterBreite - s.barTrennlinie.links - RAND_RECHTS);
    // The result box takes its left edge from the bar, which is the same 1560 in the initial
    // geometry.
    setzeBreite(s.txtResultString, fensterBreite - s.barTrennlinie.links - RAND_RECHTS);

    // An offset of 0 keeps the bar where it is, but clamps it again to the new window height.
    platziereTrennlinie(s, fensterHoehe, 0);

    // Example at height 9000 with the bar at 3600: the round grid gets 9000 - 3735 - 1605 = 3660,
    // so the bar goes to 9000 - 525 - 3600 - 600 = 4275 and the grid to 2985.
    if (s.gridSpielplan.hoehe > MAX_HOEHE_SPIELPLAN) {
        s.barTrennlinie.oben = fensterHoehe - s.txtResultString.hoehe - PLATZ_UNTER_TRENNLINIE -
                               ABSTAND_BEIM_VERGROESSERN;
        platziereTrennlinie(s, fensterHoehe, 0);
    }
}
