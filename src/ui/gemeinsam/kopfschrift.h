// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Header rows whose texts are wider than the fixed column widths: the header's font is made
// smaller, in half points, until every text fits its column, so the widths stay as they are. The
// font of the cells is not touched.

class QHeaderView;

// Takes the header's font from its grid, then shrinks it as far as needed (not below 6 points).
// Call after the widths or texts changed.
void passeKopfschriftAn(QHeaderView& kopf);
