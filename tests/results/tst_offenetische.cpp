// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of a round that still wait for their result.

#include "results/offenetische.h"
#include "support/turnierbau.h"

#include <QtTest>

using Punkte = QMap<int, int>;  // game points of round 1 by player id

class TestOffeneTische : public QObject {
    Q_OBJECT

private slots:
    // Round 1: T1 players 1..3, T2 players 4 and 5, T3 player 6, an empty chair and player 7,
    // T4 only empty chairs. A table is open while every seated player has 0 points of the round.
    void tische_data() {
        QTest::addColumn<Punkte>("punkte");
        QTest::addColumn<int>("andereRunde");  // a player with points in round 2 only, 0 = none
        QTest::addColumn<QList<int>>("offen");
        QTest::newRow("kein Ergebnis") << Punkte() << 0 << QList<int>{1, 2, 3};
        QTest::newRow("ein Spieler mit Punkten") << Punkte{{2, 40}} << 0 << QList<int>{2, 3};
        QTest::newRow("negative Punkte") << Punkte{{4, -5}} << 0 << QList<int>{1, 3};
        QTest::newRow("hinter dem leeren Stuhl") << Punkte{{7, 12}} << 0 << QList<int>{1, 2};
        QTest::newRow("alle") << Punkte{{1, 1}, {5, 2}, {6, 3}} << 0 << QList<int>();
        QTest::newRow("Punkte einer anderen Runde") << Punkte() << 1 << QList<int>{1, 2, 3};
    }
    void tische() {
        QFETCH(Punkte, punkte);
        QFETCH(int, andereRunde);
        QFETCH(QList<int>, offen);
        Turnier t;
        meldeSpieler(t, {"A", "B", "C", "D", "E", "F", "G"});
        setzeRunde(t, 1, {{1, 2, 3}, {4, 5}, {6, 0, 7}, {0, 0}});
        for (auto p = punkte.begin(); p != punkte.end(); ++p)
            spielerMitId(t, p.key()).spielpunkte[1] = p.value();
        if (andereRunde) spielerMitId(t, andereRunde).spielpunkte[2] = 50;

        QCOMPARE(tischeOhneErgebnis(t, 1), offen);
    }

    void keineRunde() {
        Turnier t;
        meldeSpieler(t, {"A", "B"});
        setzeRunde(t, 1, {{1, 2}});
        QCOMPARE(tischeOhneErgebnis(t, 0), QList<int>());
        QCOMPARE(tischeOhneErgebnis(t, 2), QList<int>());
        QCOMPARE(tischeOhneErgebnis(t, MAX_RUNDEN + 1), QList<int>());
    }
};

QTEST_GUILESS_MAIN(TestOffeneTische)
#include "tst_offenetische.moc"
