// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/steuerelemente.h"

#include <QPushButton>

QPushButton* knopf(QWidget* eltern, const char* name, const char* text, const char* tipp) {
    // Owned by `eltern` through Qt's parent; all texts are read as UTF-8, so umlauts in names and
    // captions are kept.
    auto* k = new QPushButton(QString::fromUtf8(text), eltern);
    k->setObjectName(QString::fromUtf8(name));
    if (tipp) k->setToolTip(QString::fromUtf8(tipp));
    return k;
}

void setzeDialogschrift(QWidget* fenster) {
    // Only the size changes; family and other attributes stay from the window's current font.
    QFont schrift = fenster->font();
    schrift.setPointSizeF(8.25);
    fenster->setFont(schrift);
}
