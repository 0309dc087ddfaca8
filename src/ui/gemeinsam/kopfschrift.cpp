// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/kopfschrift.h"

#include <QHeaderView>
#include <QStyle>

namespace {

constexpr qreal KLEINSTE_PUNKTGROESSE = 6;

// The style draws a header's text inside its section less a margin on either side.
bool allesPasst(const QHeaderView& kopf) {
    // The header margin is counted on both sides of the text.
    const int rand = 2 * kopf.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &kopf);
    const QFontMetrics masse = kopf.fontMetrics();
    for (int i = 0; i < kopf.count(); ++i) {
        if (kopf.isSectionHidden(i)) continue;
        const QString text = kopf.model()->headerData(i, kopf.orientation()).toString();
        // A vertical header gives each label the whole header width.
        const int platz = kopf.orientation() == Qt::Horizontal ? kopf.sectionSize(i) : kopf.width();
        if (!text.isEmpty() && masse.horizontalAdvance(text) + rand > platz) return false;
    }
    return true;
}

}  // namespace

void passeKopfschriftAn(QHeaderView& kopf) {
    if (!kopf.model()) return;
    const QWidget* grid = kopf.parentWidget();
    // Each call starts again from the grid's font, so a header shrunk earlier can grow back when
    // its columns widen.
    QFont schrift = grid ? grid->font() : kopf.font();
    kopf.setFont(schrift);
    // The font shrinks in steps of half a point: 9, 8.5, 8 and so on. The step to 5.5 is never
    // taken, so 6 points is the least.
    while (!allesPasst(kopf) && schrift.pointSizeF() - 0.5 >= KLEINSTE_PUNKTGROESSE) {
        schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
        kopf.setFont(schrift);
    }
}
