// SPDX-License-Identifier: GPL-3.0-or-later
// The round grid's marks of repeated meetings; the names are written into the marked cells after.

#include "planning/begegnungen.h"
#include "ui/hauptfenster/spielplangrid.h"

namespace {

// Dark enough to read on white and on the grey columns; the shading stays as it is.
const QColor WIEDERHOLUNG(170, 60, 0);

}  // namespace

void SpielplanGrid::markiereWiederholteBegegnungen(const Turnier& t, int runde) {
    const Begegnungen vorher(t, runde - 1);
    const QList<QList<int>> tische = tischeDerRunde(t, runde);
    const int spielerSpalten = t.maxTischGroesse[runde];
    int wiederholungen = 0;
    for (int tisch = 1; tisch <= tische.size(); ++tisch) {
        const QList<int>& ids = tische[tisch - 1];
        for (int sitz = 1; sitz <= ids.size(); ++sitz) {
            const QList<FruehereBegegnung> begegnungen =
                fruehereBegegnungen(vorher, ids, ids[sitz - 1]);
            wiederholungen += begegnungen.size();
            QTableWidgetItem* z = sitz <= spielerSpalten ? zelle(tisch, sitz) : nullptr;
            if (begegnungen.isEmpty() || !z) continue;
            z->setToolTip(begegnungsText(t, begegnungen));
            z->setForeground(WIEDERHOLUNG);
        }
    }
    // Each repeated pair was counted from both of its players.
    emit wiederholteBegegnungenGezeigt(runde, wiederholungen / 2);
}
