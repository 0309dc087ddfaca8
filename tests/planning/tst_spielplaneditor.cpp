// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule editor's rules without a window: the chair and table commands keep the round's
// plan consistent whatever the director does, and the check of an edited seating where no
// player is registered.

#include "planning/spielplaneditor.h"
#include "planning/spielplanpruefung.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "support/turnierbau.h"

#include <QtTest>
#include <random>

class TestSpielplaneditor : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;

    // The plan of the round agrees with itself and with its seating: the table count and chair
    // counts within their limits, the widest table as `maxTischGroesse`, no chair at a table the
    // round does not have, and no player on a seat that is no chair.
    static void pruefeStimmig(const Turnier& t, int r) {
        QVERIFY(t.tischeProRunde[r] >= 0 && t.tischeProRunde[r] <= MAX_TISCHE);
        int breitester = 0;
        for (int tisch = 1; tisch <= MAX_TISCHE; ++tisch) {
            const int groesse = t.tischGroesse[r][tisch];
            if (tisch > t.tischeProRunde[r]) QCOMPARE(groesse, 0);
            QVERIFY(groesse >= 0 && groesse <= MAX_SITZE);
            breitester = std::max(breitester, groesse);
            for (int sitz = groesse + 1; sitz <= MAX_SITZE; ++sitz)
                QCOMPARE(t.sitzplan[r][tisch][sitz], 0);
        }
        QCOMPARE(int(t.maxTischGroesse[r]), breitester);
    }

private slots:
    // Thousands of commands at random tables, refused ones included, from a full round of 75
    // tables of 2.
    void befehleHaltenDenPlanStimmig() {
        Turnier t;
        QList<QList<int>> tische;
        for (int tisch = 0; tisch < MAX_TISCHE; ++tisch)
            tische << QList<int>{2 * tisch + 1, 2 * tisch + 2};
        setzeRunde(t, 2, tische);
        FakeDialoge dialoge;
        std::mt19937 zufall(20240611);
        std::uniform_int_distribution<int> befehl(0, 3);
        std::uniform_int_distribution<int> tisch(-1, MAX_TISCHE + 1);
        int geaendert = 0;
        for (int schritt = 0; schritt < 5000; ++schritt) {
            switch (befehl(zufall)) {
                case 0:
                    geaendert += stuhlAnhaengen(t, tisch(zufall), dialoge);
                    break;
                case 1:
                    geaendert += letztenStuhlEntfernen(t, tisch(zufall), dialoge);
                    break;
                case 2:
                    geaendert += letztenTischEntfernen(t, dialoge);
                    break;
                case 3:
                    geaendert += tischHinzufuegen(t);
                    break;
            }
            pruefeStimmig(t, 2);
            if (QTest::currentTestFailed()) QFAIL(qPrintable(QString::number(schritt)));
        }
        QVERIFY(geaendert > 1000);
        QVERIFY(!dialoge.meldungen().isEmpty());
        for (int r : {1, 3}) QCOMPARE(t.tischeProRunde[r], 0);  // only the newest round changes
    }

    void ohneGemeldeteSpieler_data() {
        QTest::addColumn<QStringList>("zellen");  // the two chairs of the one table
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<bool>("uebernommen");
        QTest::newRow("freier Stuhl")
            << QStringList{"0", ""}
            << QStringList{QString::fromUtf8(
                   "Freier Stuhl vorhanden bitte diesen beseitigen oder füllen")}
            << false;
        QTest::newRow("Stühle mit 0") << QStringList{"0", "0"} << QStringList() << true;
        QTest::newRow("ID ohne Spieler")
            << QStringList{"0", "3"}
            << QStringList{QString::fromUtf8(
                   "Nicht alle angegeben ID\u00b4s (z.B. 3) spiegeln einen aktiven Spieler dar")}
            << false;
    }
    // With nobody registered no chair is compared with a player; an empty chair is still refused,
    // so only whole numbers are ever seated.
    void ohneGemeldeteSpieler() {
        QFETCH(QStringList, zellen);
        QFETCH(QStringList, meldungen);
        QFETCH(bool, uebernommen);
        Turnier t;
        setzeRunde(t, 1, {{7, 8}});
        FakeDialoge dialoge;
        QCOMPARE(SpielplanÜbernehmen(t, {zellen}, dialoge), uebernommen);
        QCOMPARE(dialoge.meldungen(), meldungen);
        QCOMPARE(t.sitzplan[1][1][1], uebernommen ? 0 : 7);
        QCOMPARE(t.sitzplan[1][1][2], uebernommen ? 0 : 8);
    }
};

QTEST_GUILESS_MAIN(TestSpielplaneditor)
#include "tst_spielplaneditor.moc"
