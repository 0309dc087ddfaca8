// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/beamer/qrfeld.h"

#include "ui/gemeinsam/qrbild.h"

#include <QPainter>

// Stores the code and schedules a repaint. paintEvent draws it over the widget's whole rectangle.
void QrFeld::setzeCode(QrCode code) {
    code_ = std::move(code);
    update();
}

void QrFeld::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    zeichneQrCode(maler, QRectF(rect()), code_);
}
