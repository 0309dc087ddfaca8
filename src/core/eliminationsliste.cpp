// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/eliminationsliste.h"

#include "core/zahlen.h"

#include <QStringList>

int getEliminationstischFromTextfeld(const QString& liste, int k) {
    if (liste.isEmpty()) return -1;
    const QStringList teile = liste.split(QLatin1Char(';'));
    // Checks every part but the last: for "2;2;1", k = 1 or 2 returns 2, while k = 3, 9 or -1
    // falls through to the last value 1.
    for (int i = 1; i < teile.size(); ++i) {
        const QString& teil = teile[i - 1];
        if (!istGanzzahl16(teil, 0, 75)) return -1;
        if (i == k) return static_cast<int>(*leseZahl(teil));
    }
    const QString& letzter = teile.last();
    // Only the last value must be at least 1.
    if (!istGanzzahl16(letzter, 1, 75)) return -1;
    return static_cast<int>(*leseZahl(letzter));
}
