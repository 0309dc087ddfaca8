// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/moduspunkte.h"
#include "results/spielpunkte.h"
#include "support/turnierbau.h"

#include <QtTest>
#include <limits>

namespace {

// Point keys for tables of 2, 3 and 4; row 1 holds a marker that must never be read.
void setzeSchluessel(Turnier& t) {
    // The key is indexed [table size][place]; row 1 holds 999 so that any lookup for a table of
    // one shows up.
    auto& s = t.einstellungen.punkteTabelle;
    s[1][1] = 999;
    s[2][1] = 20, s[2][2] = 5;
    s[3][1] = 30, s[3][2] = 20, s[3][3] = 10;
    s[4][1] = 40, s[4][2] = 30, s[4][3] = 20, s[4][4] = 10;
}

// One table in round 1 whose seat k holds player k with the given game points.
Turnier einTisch(const QList<int>& punkte, int modus = 3, double bonus = 0) {
    Turnier t;
    QStringList namen;
    QList<int> ids;
    // The comma operator appends the name "Sk" and the id k in one statement.
    for (int k = 1; k <= punkte.size(); ++k) namen << QStringLiteral("S%1").arg(k), ids << k;
    meldeSpieler(t, namen);
    setzeRunde(t, 1, {ids});
    setzeSchluessel(t);
    t.einstellungen.modus = static_cast<std::int16_t>(modus);
    t.einstellungen.quotientenBonus = bonus;
    for (int k = 1; k <= punkte.size(); ++k) spielerMitId(t, k).spielpunkte[1] = punkte[k - 1];
    return t;
}

QList<double> modusPunkteRunde(Turnier& t, int runde, int anzahl) {
    QList<double> werte;
    for (int id = 1; id <= anzahl; ++id) werte << spielerMitId(t, id).moduspunkte[runde];
    return werte;
}

}  // namespace

class TestModuspunkte : public QObject {
    Q_OBJECT

private slots:
    void plaetzeUndPlatzpunkte_data() {
        QTest::addColumn<QList<int>>("punkte");  // by seat
        QTest::addColumn<QList<int>>("ids");     // sorted
        QTest::addColumn<QList<int>>("plaetze");
        QTest::addColumn<QList<double>>("platzpunkte");

        // By seat 10,40,60,40, the sorted ids are 3, 2, 4, 1, and the tie keeps seat 2 before seat
        // 4. The tied places 2 and 3 share (30+20)/2 = 25, and the next place is 4.
        QTest::newRow("60 40 40 10, ties keep seat order")
            << QList<int>{10, 40, 60, 40} << QList<int>{3, 2, 4, 1} << QList<int>{1, 2, 2, 4}
            << QList<double>{40, 25, 25, 10};
        // Seats 1 and 3 tie for first on (30+20)/2 = 25; seat 2 takes place 3 with 10.
        QTest::newRow("50 50 20") << QList<int>{50, 20, 50} << QList<int>{1, 3, 2}
                                  << QList<int>{1, 1, 3} << QList<double>{25, 25, 10};
        // Seat 2 wins 30; seats 1 and 3 share places 2 and 3, giving (20+10)/2 = 15.
        QTest::newRow("tie for the last places")
            << QList<int>{5, 9, 5} << QList<int>{2, 1, 3} << QList<int>{1, 2, 2}
            << QList<double>{30, 15, 15};
        // All four share (40+30+20+10)/4 = 25.
        QTest::newRow("all equal") << QList<int>{7, 7, 7, 7} << QList<int>{1, 2, 3, 4}
                                   << QList<int>{1, 1, 1, 1} << QList<double>{25, 25, 25, 25};
        QTest::newRow("negative points")
            << QList<int>{-3, 0} << QList<int>{2, 1} << QList<int>{1, 2} << QList<double>{20, 5};
    }

    void plaetzeUndPlatzpunkte() {
        QFETCH(QList<int>, punkte);
        QFETCH(QList<int>, ids);
        QFETCH(QList<int>, plaetze);
        QFETCH(QList<double>, platzpunkte);
        const Turnier t = einTisch(punkte);

        const QList<TischWertung> tabelle = werteTisch(t, 1, 1);
        QCOMPARE(tabelle.size(), punkte.size());
        for (int k = 0; k < tabelle.size(); ++k) {
            QCOMPARE(tabelle[k].id, ids[k]);
            QCOMPARE(tabelle[k].spielpunkte, punkte[ids[k] - 1]);
            QCOMPARE(tabelle[k].platz, plaetze[k]);
            QCOMPARE(tabelle[k].platzpunkte, platzpunkte[k]);
        }
    }

    void modi_data() {
        QTest::addColumn<int>("modus");
        // The quotient bonus is 10 in every row.
        QTest::addColumn<QList<double>>("erwartet");  // by seat, game points 60 40 40 -10

        QTest::newRow("1 game points") << 1 << QList<double>{60, 40, 40, -10};
        // Game points plus place points: 60+40 = 100, 40+25 = 65, and -10+10 = 0.
        QTest::newRow("2 game points + place points") << 2 << QList<double>{100, 65, 65, 0};
        QTest::newRow("3 place points") << 3 << QList<double>{40, 25, 25, 10};
        // The winner adds the full bonus, 40+10 = 50. Second place adds 10·40/60, and the -10
        // player adds nothing.
        QTest::newRow("4 place points + quotient bonus")
            << 4 << QList<double>{50, 25 + 40.0 / 60 * 10, 25 + 40.0 / 60 * 10, 10};
    }

    void modi() {
        QFETCH(int, modus);
        QFETCH(QList<double>, erwartet);
        Turnier t = einTisch({60, 40, 40, -10}, modus, 10);
        // Round 2 repeats round 1's table and points, and the loop presets round 1 to 3 mode
        // points each.
        setzeRunde(t, 2, {{1, 2, 3, 4}});  // round 1 was scored before: 3 mode points each
        for (int id = 1; id <= 4; ++id) {
            spielerMitId(t, id).moduspunkte[1] = 3;
            spielerMitId(t, id).spielpunkte[2] = spielerMitId(t, id).spielpunkte[1];
        }

        // The second argument is a player id; the call returns the ids of that player's table,
        // ranked.
        QCOMPARE(berechneModusPunkte(t, 3, 2), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(modusPunkteRunde(t, 2, 4), erwartet);
        // The total in slot 0 is round 1's 3 plus the new round 2 value.
        for (int id = 1; id <= 4; ++id)
            QCOMPARE(spielerMitId(t, id).moduspunkte[0], 3 + erwartet[id - 1]);
    }

    void quotientenBonus_data() {
        QTest::addColumn<QList<int>>("punkte");
        QTest::addColumn<QList<double>>("bonus");

        // The bonus is 10·points/best: 80 gives 10, 40 gives 5, and 0 or negative gives 0.
        QTest::newRow("80 40 0 -20") << QList<int>{80, 40, 0, -20} << QList<double>{10, 5, 0, 0};
        QTest::newRow("best at 0") << QList<int>{0, -5, -10} << QList<double>{0, 0, 0};
        // With only negative points the ratio is still taken: -5/-5 gives 10, and -10/-5 gives 20.
        QTest::newRow("all negative") << QList<int>{-5, -10} << QList<double>{10, 20};
    }

    void quotientenBonus() {
        QFETCH(QList<int>, punkte);
        QFETCH(QList<double>, bonus);
        Turnier t = einTisch(punkte, 4, 10);
        // An empty key leaves only the bonus in mode 4.
        t.einstellungen.punkteTabelle = PunkteTabelle{};  // only the bonus is left

        berechneModusPunkte(t, 1, 1);
        QCOMPARE(modusPunkteRunde(t, 1, punkte.size()), bonus);
    }

    // A lone player is scored as the winner of a table of two; the key has no row for one seat.
    void einzelnerSpielerAmTisch_data() {
        QTest::addColumn<int>("modus");
        QTest::addColumn<double>("erwartet");
        // The two-seat key gives the winner 20, so mode 2 is 12+20, mode 3 is 20 and mode 4 is
        // 20+10; the 999 marker is never used.
        QTest::newRow("1") << 1 << 12.0;
        QTest::newRow("2") << 2 << 32.0;
        QTest::newRow("3") << 3 << 20.0;
        QTest::newRow("4") << 4 << 30.0;
    }

    void einzelnerSpielerAmTisch() {
        QFETCH(int, modus);
        QFETCH(double, erwartet);
        Turnier t = einTisch({12}, modus, 10);

        QCOMPARE(berechneModusPunkte(t, 1, 1), QList<int>{1});
        QCOMPARE(spielerMitId(t, 1).moduspunkte[1], erwartet);
    }

    void leererSitzWirdUebergangen() {
        Turnier t;
        meldeSpieler(t, {"A", "B", "C", "D", "E"});
        // The empty chair is skipped, so the three players use the key for 3: B 30, A 20, C 10.
        setzeRunde(t, 1, {{1, 0, 2, 3}, {4, 5}});  // seat 2 emptied by hand, D and E elsewhere
        setzeSchluessel(t);
        t.einstellungen.modus = 3;
        spielerMitId(t, 1).spielpunkte[1] = 30;
        spielerMitId(t, 2).spielpunkte[1] = 50;
        spielerMitId(t, 3).spielpunkte[1] = 10;

        QCOMPARE(berechneModusPunkte(t, 3, 1), (QList<int>{2, 1, 3}));
        QCOMPARE(modusPunkteRunde(t, 1, 5), (QList<double>{20, 30, 10, 0, 0}));
    }

    void spielerOhneSitzAendertNichts() {
        Turnier t = einTisch({60, 40});
        meldeSpieler(t, {"S1", "S2", "Ohne"});

        // Player 3 has no seat, so his table is empty and nothing is written.
        QVERIFY(berechneModusPunkte(t, 3, 1).isEmpty());
        QVERIFY(berechneModusPunkte(t, 1, 2).isEmpty());  // a round not drawn
        QCOMPARE(modusPunkteRunde(t, 1, 3), (QList<double>{0, 0, 0}));
    }

    void korrekturEinerFruehenRundeNachSpaeterenRunden() {
        Turnier t;
        meldeSpieler(t, {"A", "B"});
        setzeSchluessel(t);
        t.einstellungen.modus = 3;
        // Each round scores A 10 and B 0, so the two-seat key gives A 20 and B 5 every time.
        for (int r = 1; r <= 4; ++r) {
            setzeRunde(t, r, {{1, 2}});
            updateSpielpunkte(t, 1, 10);
            updateSpielpunkte(t, 2, 0);
        }
        // Slot 5 lies beyond the drawn rounds, so A's total stays 40, not 1040.
        spielerMitId(t, 1).spielpunkte[5] = 1000;  // beyond the drawn rounds: not counted

        t.angezeigteRunde = 2;
        // Correcting round 2 makes B the winner there: B gets 20 and A gets 5. The totals become A
        // 3·20+5 = 65 and B 3·5+20 = 35.
        QCOMPARE(updateSpielpunkte(t, 2, 30), (QList<int>{2, 1}));

        const SpielerDaten& a = spielerMitId(t, 1);
        const SpielerDaten& b = spielerMitId(t, 2);
        QCOMPARE(a.spielpunkte[0], 40);
        QCOMPARE(b.spielpunkte[0], 30);
        QCOMPARE(b.spielpunkte[2], 30);
        QCOMPARE(modusPunkteRunde(t, 2, 2), (QList<double>{5, 20}));
        for (int r : {1, 3, 4}) QCOMPARE(modusPunkteRunde(t, r, 2), (QList<double>{20, 5}));
        QCOMPARE(a.moduspunkte[0], 65.0);
        QCOMPARE(b.moduspunkte[0], 35.0);
    }

    void spielpunkteOhneSpielerOderRunde() {
        Turnier t = einTisch({1, 2});
        // Id 0 and shown round 0 both return nothing and leave the stored points as they were.
        QVERIFY(updateSpielpunkte(t, 0, 5).isEmpty());
        t.angezeigteRunde = 0;
        QVERIFY(updateSpielpunkte(t, 1, 5).isEmpty());
        QCOMPARE(spielerMitId(t, 1).spielpunkte[1], 1);
    }

    void summeBleibtIm32BitBereich() {
        Turnier t = einTisch({0, 0});
        setzeRunde(t, 2, {{1, 2}});
        const std::int32_t groesste = std::numeric_limits<std::int32_t>::max();
        spielerMitId(t, 1).spielpunkte[1] = groesste;
        // Two rounds of the largest value would overflow the sum; the total stays at the largest
        // value instead.
        updateSpielpunkte(t, 1, groesste);
        QCOMPARE(spielerMitId(t, 1).spielpunkte[0], groesste);
    }
};

QTEST_GUILESS_MAIN(TestModuspunkte)
#include "tst_moduspunkte.moc"
