// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/masse.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {
// The widget's own screen is used first, then the primary screen, then 96 dots per inch when there
// is no screen.
double punkteProZoll(const QWidget* widget) {
    const QScreen* screen =
        widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}
}  // namespace

int twipsZuPixel(int twips, const QWidget* widget) {
    // Rounded to the nearest pixel. Example at 96 dots per inch: 1440 twips give 96 px, and 15
    // twips give 1 px.
    return static_cast<int>(std::lround(twips * punkteProZoll(widget) / 1440.0));
}

int pixelZuTwips(int pixel, const QWidget* widget) {
    return static_cast<int>(std::lround(pixel * 1440.0 / punkteProZoll(widget)));
}

void setzeGeometrieTwips(QWidget* widget, int links, int oben, int breite, int hoehe) {
    widget->setGeometry(twipsZuPixel(links, widget), twipsZuPixel(oben, widget),
                        twipsZuPixel(breite, widget), twipsZuPixel(hoehe, widget));
}
