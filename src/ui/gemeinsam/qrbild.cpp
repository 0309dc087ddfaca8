// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/qrbild.h"

#include <QPainter>
#include <algorithm>

namespace {
constexpr int kRuhezone = 4;  // modules of white on every side
}

void zeichneQrCode(QPainter& maler, const QRectF& feld, const QrCode& code) {
    if (code.istLeer()) return;
    const double seite = std::min(feld.width(), feld.height());
    const int module = code.breite + 2 * kRuhezone;
    const double modul = seite / module;
    const QRectF quadrat(feld.center().x() - seite / 2, feld.center().y() - seite / 2, seite,
                         seite);
    maler.save();
    maler.setPen(Qt::NoPen);
    maler.fillRect(quadrat, Qt::white);
    maler.setBrush(Qt::black);
    // One rectangle per run of dark modules in a row, slightly overlapping the next row, so that
    // no hairline gaps show between the modules on screen or in a PDF viewer.
    for (int y = 0; y < code.breite; ++y) {
        int x = 0;
        while (x < code.breite) {
            if (!code.istDunkel(x, y)) {
                ++x;
                continue;
            }
            const int von = x;
            while (x < code.breite && code.istDunkel(x, y)) ++x;
            maler.drawRect(QRectF(quadrat.left() + (kRuhezone + von) * modul,
                                  quadrat.top() + (kRuhezone + y) * modul, (x - von) * modul,
                                  modul * 1.02));
        }
    }
    maler.restore();
}
