// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a round's draw, from a hand-made tournament whose figures are counted by hand.

#include "planning/auslosungsbericht.h"
#include "support/turnierbau.h"

#include <QtTest>
#include <memory>

class TestAuslosungsbericht : public QObject {
    Q_OBJECT

private slots:
    void zahlenDerRunde() {
        auto t = std::make_unique<Turnier>();
        meldeSpieler(*t, {"A (Nord)", "B (Nord)", "C", "D", "E (Süd)", "F (Süd)", "G", "H"});
        setzeRunde(*t, 1, {{1, 2, 3, 4}, {5, 6, 7, 8}});
        setzeRunde(*t, 2, {{1, 5, 2, 6, 3}, {4, 7, 8}});
        setzeRunde(*t, 3, {{6, 1, 4, 7, 2}, {3, 5, 8}});
        Auslosung auslosung;
        auslosung.verschiebung = {3, 0.5};
        auslosung.festeTische = {{1, 1, 1, FesterTischStand::Gehalten, 0},
                                 {4, 2, 1, FesterTischStand::Ausgewichen, 0},
                                 {3, 1, 2, FesterTischStand::Kollision, 1}};

        const Auslosungsbericht b = auslosungsbericht(*t, 3, auslosung);

        QCOMPARE(b.runde, 3);
        // 6-1, 6-7, 6-2, 1-4, 1-2, 4-7, 4-2 at table 1; 3-5 and 5-8 at table 2.
        QCOMPARE(b.wiederholungen, 9);
        QCOMPARE(b.vereinsbegegnungen, 1);  // A and B; E and F sit apart
        // A started in rounds 1 and 2 against 1/4 + 1/5 + 1/5 = 0.65 expected.
        QCOMPARE(b.spielerMitSpiel, 8);
        QCOMPARE(b.startsImBand, 7);
        // H sat at the table of three in rounds 2 and 3; 6 short seats for 8 players.
        QCOMPARE(b.kurzeTischeHoechstens, 2);
        QCOMPARE(b.kurzeTischeMindestens, 1);
        QCOMPARE(b.groessteVerschiebung, 3);
        QCOMPARE(b.festeTische, 3);
        QCOMPARE(b.festeTischeGehalten, 1);

        // A round not drawn in this run: its seating gives the counts, the draw nothing.
        const Auslosungsbericht ohne = auslosungsbericht(*t, 1, Auslosung{});
        QCOMPARE(ohne.wiederholungen, 0);
        QCOMPARE(ohne.vereinsbegegnungen, 2);
        QCOMPARE(ohne.startsImBand, 8);
        QCOMPARE(ohne.kurzeTischeHoechstens, 0);
        QCOMPARE(ohne.groessteVerschiebung, 0);
        QCOMPARE(ohne.festeTische, 0);
    }
};

QTEST_GUILESS_MAIN(TestAuslosungsbericht)
#include "tst_auslosungsbericht.moc"
