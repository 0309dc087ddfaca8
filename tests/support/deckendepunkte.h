// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts the fully opaque points of a drawing: none when an icon drew nothing.

#include <QImage>

inline int deckendePunkte(const QImage& bild) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) anzahl += qAlpha(bild.pixel(x, y)) == 255;
    return anzahl;
}
