// The rules of a tournament's course on the counters.

#include "core/turnierablauf.h"

#include <QtTest>

class TestTurnierablauf : public QObject {
    Q_OBJECT

private slots:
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
        QCOMPARE(rundenGespielt(t), gespielt > 0);
    }

    void auslosungNachDerErstenRunde_data() {
        QTest::addColumn<int>("spielplanArt");
        QTest::addColumn<int>("modus");
        QTest::newRow("Schweizer: Tabelle") << 1 << 2;
        QTest::newRow("Schweizer + Elimination: Tabelle") << 2 << 2;
        QTest::newRow("Zufälliger Spielplan: Zufall") << 3 << 1;
    }
    void auslosungNachDerErstenRunde() {
        QFETCH(int, spielplanArt);
        Turnier t;
        t.einstellungen.spielplanArt = static_cast<std::int16_t>(spielplanArt);
        QTEST(auslosungsModus(t), "modus");
    }
};

QTEST_GUILESS_MAIN(TestTurnierablauf)
#include "tst_turnierablauf.moc"
