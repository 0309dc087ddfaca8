// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lengths of the window layout are given in twips (1/1440 inch) and converted at the screen's
// logical resolution.

class QWidget;

// Pixels for a length in twips on the screen of the widget (the primary screen without one).
int twipsZuPixel(int twips, const QWidget* widget = nullptr);
// Twips for a length in pixels; the inverse of twipsZuPixel up to rounding.
int pixelZuTwips(int pixel, const QWidget* widget = nullptr);
// Places a widget at a position and size given in twips.
void setzeGeometrieTwips(QWidget* widget, int links, int oben, int breite, int hoehe);
