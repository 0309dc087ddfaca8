// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spielerindex.h"

#include <QtTest>

#include "support/turnierbau.h"

// The index must answer exactly as the search of the player table, including the ids of empty
// slots (0), an id held twice after a damaged file, and ids nobody holds.
class TestSpielerIndex : public QObject {
    Q_OBJECT

private slots:
    void wieDieSucheInDerTabelle() {
        Turnier t;
        meldeSpieler(t, {"Anna", "Bob", "Carl", "Dora", "Emil"});
        t.spieler[2].id = 40;  // a gap in the ids
        t.spieler[4].id = 3;   // id 3 twice: the first slot wins
        t.spieler[MAX_SPIELER].id = 300;
        t.spieler[MAX_SPIELER].name = QStringLiteral("Letzter");

        const SpielerIndex index(t);
        for (int id = -2; id <= 305; ++id) {
            QCOMPARE(index.pos(id), getSpielerPos(t, id));
            QCOMPARE(index.name(id), getSpielername(t, id));
        }
        QCOMPARE(index.pos(3), 3);
        QCOMPARE(index.name(300), QStringLiteral("Letzter"));
        QCOMPARE(index.pos(301), -1);
    }
};

QTEST_GUILESS_MAIN(TestSpielerIndex)
#include "tst_spielerindex.moc"
