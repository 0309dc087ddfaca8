// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The geometry of the main window's right-hand elements, in twips (1/1440 inch),
// without any widget: the resize handler and the divider placement compute here and the window
// only converts the result to pixels. The window's size is its outer size (frame, title bar and
// menu bar included); the elements' positions are relative to the client area.

struct TwipsRechteck {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;
};

// The four stacked elements right of the control column, with their initial geometry.
struct RechteSpalte {
    TwipsRechteck gridSpieler{1560, 120, 6975, 3495};
    TwipsRechteck barTrennlinie{1560, 3600, 6975, 135};
    TwipsRechteck gridSpielplan{1560, 3720, 6975, 2295};
    TwipsRechteck txtResultString{1560, 6120, 6975, 525};
};

// The main window's initial outer size.
constexpr int FENSTER_BREITE_ANFANG = 10275;
constexpr int FENSTER_HOEHE_ANFANG = 7155;

// Divider placement with the vertical offset y of the pointer from the
// bar's top edge. A step that would make a width or height negative is skipped and leaves that
// value as it was.
void platziereTrennlinie(RechteSpalte& spalte, int fensterHoehe, int y);

// Window resize: widths follow the window, then the divider is placed
// with y = 0, and moved down again when the round grid would be taller than 2400.
void passeAnFenstergroesseAn(RechteSpalte& spalte, int fensterBreite, int fensterHoehe);
