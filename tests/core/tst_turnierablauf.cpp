// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of a tournament's course on the counters.

#include "core/turnierablauf.h"

#include <QtTest>

// QTest data columns need a registered metatype, so the three enums are declared before they
// appear in addColumn.
Q_DECLARE_METATYPE(SortArt)
Q_DECLARE_METATYPE(Startschritt)
Q_DECLARE_METATYPE(Turnierphase)

class TestTurnierablauf : public QObject {
    Q_OBJECT

private slots:
    // The rows show these rules. Going back needs a shown round above 1, and going forward needs a
    // shown round below the played count. Endstand holds once the played count equals rundenzahl,
    // whatever round is shown.
    void rundenschritte_data() {
        QTest::addColumn<int>("angezeigt");
        QTest::addColumn<int>("gespielt");
        QTest::addColumn<int>("rundenzahl");
        QTest::addColumn<bool>("laeuft");
        QTest::addColumn<bool>("zurueck");
        QTest::addColumn<bool>("vor");
        QTest::addColumn<bool>("endstand");
        QTest::newRow("vor dem Start") << 0 << 0 << 3 << false << false << false << false;
        QTest::newRow("erste Runde") << 1 << 1 << 3 << true << false << false << false;
        QTest::newRow("neueste Runde gezeigt") << 2 << 2 << 3 << true << true << false << false;
        QTest::newRow("fruehere Runde gezeigt") << 1 << 2 << 3 << true << false << true << false;
        QTest::newRow("letzte Runde gezogen") << 3 << 3 << 3 << true << true << false << true;
        QTest::newRow("mittlere Runde") << 2 << 3 << 3 << true << true << true << true;
    }
    void rundenschritte() {
        QFETCH(int, angezeigt);
        QFETCH(int, gespielt);
        QFETCH(int, rundenzahl);
        Turnier t;
        t.angezeigteRunde = static_cast<std::int16_t>(angezeigt);
        t.gespielteRunden = static_cast<std::int16_t>(gespielt);
        t.einstellungen.rundenzahl = static_cast<std::int16_t>(rundenzahl);
        QTEST(turnierLaeuft(t), "laeuft");
        QTEST(rundeZurueckMoeglich(t), "zurueck");
        QTEST(rundeVorMoeglich(t), "vor");
        QTEST(alleRundenGespielt(t), "endstand");
        // In every row rundenGespielt is true exactly when at least one round has been played.
        QCOMPARE(rundenGespielt(t), gespielt > 0);
    }

    // Plan types 1 and 2 draw the next round from the standings and type 3 draws it at random.
    void auslosungNachDerErstenRunde_data() {
        QTest::addColumn<int>("spielplanArt");
        QTest::addColumn<SortArt>("modus");
        QTest::newRow("Schweizer: Tabelle") << 1 << SortArt::Tabelle;
        QTest::newRow("Schweizer + Elimination: Tabelle") << 2 << SortArt::Tabelle;
        QTest::newRow("Zufälliger Spielplan: Zufall") << 3 << SortArt::Zufall;
    }
    void auslosungNachDerErstenRunde() {
        QFETCH(int, spielplanArt);
        Turnier t;
        t.einstellungen.spielplanArt = static_cast<std::int16_t>(spielplanArt);
        QTEST(auslosungsModus(t), "modus");
    }

    // The start button's step from the phase, "Runde Ok?" and the rounds drawn so far.
    void startSchritte_data() {
        QTest::addColumn<Turnierphase>("phase");
        QTest::addColumn<bool>("bestaetigt");
        QTest::addColumn<int>("gespielt");
        QTest::addColumn<Startschritt>("schritt");
        QTest::newRow("nicht gestartet")
            << Turnierphase::NichtGestartet << false << 0 << Startschritt::TurnierStarten;
        QTest::newRow("laeuft, Runde nicht bestaetigt")
            << Turnierphase::Laeuft << false << 1 << Startschritt::Keiner;
        QTest::newRow("laeuft, bestaetigt")
            << Turnierphase::Laeuft << true << 1 << Startschritt::NaechsteRunde;
        // Once all 3 rounds are drawn, a confirmed round leads to the final standings. In the
        // Endstand phase with only 2 rounds left after a take-back, the next round is offered
        // again. Without confirmation neither phase offers a step.
        QTest::newRow("letzte Runde bestaetigt")
            << Turnierphase::Laeuft << true << 3 << Startschritt::Endstand;
        QTest::newRow("Endstand wiederholt")
            << Turnierphase::Endstand << true << 3 << Startschritt::Endstand;
        QTest::newRow("Endstand, letzte Runde zurueckgenommen")
            << Turnierphase::Endstand << true << 2 << Startschritt::NaechsteRunde;
        QTest::newRow("Endstand, nicht bestaetigt")
            << Turnierphase::Endstand << false << 3 << Startschritt::Keiner;
    }
    void startSchritte() {
        QFETCH(Turnierphase, phase);
        QFETCH(bool, bestaetigt);
        QFETCH(int, gespielt);
        Turnier t;
        t.phase = phase;
        t.gespielteRunden = static_cast<std::int16_t>(gespielt);
        // The shown round is set to the newest one, so every row starts from the latest draw.
        t.angezeigteRunde = t.gespielteRunden;
        t.einstellungen.rundenzahl = 3;
        QTEST(startSchritt(t, bestaetigt), "schritt");
    }

    // "-", "+" and the redraw's step back change the counters only where the guards allow it.
    void rundenWechsel() {
        Turnier t;
        // With no round played there is nothing to take back. From 3 of 3, forward is refused and
        // back works twice down to 1. Taking back then lowers the played count from 3 to 2, and
        // the shown round, already 2, stays 2.
        QVERIFY(!nimmLetzteRundeZurueck(t));
        QCOMPARE(t.gespielteRunden, 0);
        t.gespielteRunden = 3;
        t.angezeigteRunde = 3;
        QVERIFY(!zeigeNaechsteRunde(t));
        QVERIFY(zeigeVorherigeRunde(t));
        QVERIFY(zeigeVorherigeRunde(t));
        QVERIFY(!zeigeVorherigeRunde(t));
        QCOMPARE(t.angezeigteRunde, 1);
        QVERIFY(zeigeNaechsteRunde(t));
        QCOMPARE(t.angezeigteRunde, 2);
        QVERIFY(nimmLetzteRundeZurueck(t));
        QCOMPARE(t.gespielteRunden, 2);
        QCOMPARE(t.angezeigteRunde, 2);
    }

    void sortRichtungWechselt() {
        Turnier t;
        // The direction starts at 0, and the result tells whether the new direction is 1.
        QVERIFY(wechsleSortRichtung(t));
        QCOMPARE(t.sortRichtung, 1);
        QVERIFY(!wechsleSortRichtung(t));
        QCOMPARE(t.sortRichtung, 0);
    }

    void leeresTurnierIstNichtGestartet() {
        Turnier t;
        // Emptying sets the phase back from Endstand to NichtGestartet.
        setzeEndstand(t);
        leereTurnier(t);
        QCOMPARE(t.phase, Turnierphase::NichtGestartet);
    }
};

QTEST_GUILESS_MAIN(TestTurnierablauf)
#include "tst_turnierablauf.moc"
