// SPDX-License-Identifier: GPL-3.0-or-later
// The round clock on the fixed clock: a script of steps ("start", "pause", "reset", "+90" seconds
// or "+400ms" passing) and what the clock shows after it.

#include "core/rundenuhr.h"
#include "core/uhr.h"

#include <QtTest>

using Zustand = Rundenuhr::Zustand;
// Registers Zustand as a metatype so that it can serve as a test column type and be read with
// QFETCH.
Q_DECLARE_METATYPE(Rundenuhr::Zustand)

class TestRundenuhr : public QObject {
    Q_OBJECT

private:
    // The moment the fixed clock shows; each test starts from the same moment and every time step
    // moves it forward.
    QDateTime zeit_;

    // Steps are separated by spaces; apart from the three words, a step is a time: mid(1) drops
    // the leading sign and chopped(2) drops "ms", so "+400ms" adds 400 ms and "+90" adds 90
    // seconds.
    void fuehreAus(Rundenuhr& uhr, const QString& schritte) {
        for (const QString& schritt : schritte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (schritt == QLatin1String("start"))
                uhr.starte();
            else if (schritt == QLatin1String("pause"))
                uhr.halteAn();
            else if (schritt == QLatin1String("reset"))
                uhr.setzeZurueck();
            else if (schritt.endsWith(QLatin1String("ms")))
                zeit_ = zeit_.addMSecs(schritt.mid(1).chopped(2).toLongLong());
            else
                zeit_ = zeit_.addSecs(schritt.mid(1).toLongLong());
            // The fixed clock is set after every step, commands included, so the clock always
            // reads the current value of zeit_.
            uhrFestlegen(zeit_);
        }
    }

private slots:
    void init() {
        zeit_ = QDateTime(QDate(2027, 3, 6), QTime(19, 0));
        uhrFestlegen(zeit_);
    }
    // After each test uhrFestlegen gets an invalid QDateTime.
    void cleanup() { uhrFestlegen(QDateTime()); }

    void ablauf_data() {
        QTest::addColumn<int>("minuten");
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<Zustand>("zustand");
        QTest::addColumn<QString>("anzeige");
        QTest::addColumn<bool>("warnung");

        QTest::newRow("new clock") << 60 << "" << Zustand::Gestoppt << "60:00" << false;
        QTest::newRow("time passes while stopped")
            << 60 << "+600" << Zustand::Gestoppt << "60:00" << false;
        // After 0.4 s the rest is 3599.6 s, and the row expects it shown as 60:00, so part-seconds
        // round up.
        QTest::newRow("first part-second shows the full time")
            << 60 << "start +400ms" << Zustand::Laeuft << "60:00" << false;
        QTest::newRow("running") << 60 << "start +90" << Zustand::Laeuft << "58:30" << false;
        // The warning begins at exactly five minutes left: 3600 - 3299 = 301 s shows 05:01 without
        // it, and 3600 - 3300 = 300 s shows 05:00 with it.
        QTest::newRow("one second before the warning")
            << 60 << "start +3299" << Zustand::Laeuft << "05:01" << false;
        QTest::newRow("warning from five minutes left")
            << 60 << "start +3300" << Zustand::Laeuft << "05:00" << true;
        // Only the 600 s running count: 3600 - 600 = 3000 s, shown as 50:00.
        QTest::newRow("paused time does not count")
            << 60 << "start +600 pause +1800" << Zustand::Angehalten << "50:00" << false;
        QTest::newRow("paused at once is still started")
            << 60 << "start pause" << Zustand::Angehalten << "60:00" << false;
        // 600 + 60 s running leave 3600 - 660 = 2940 s, that is 49:00.
        QTest::newRow("resumed after a pause")
            << 60 << "start +600 pause +1800 start +60" << Zustand::Laeuft << "49:00" << false;
        QTest::newRow("pause in the warning keeps it")
            << 10 << "start +420 pause +60" << Zustand::Angehalten << "03:00" << true;
        QTest::newRow("expired") << 10 << "start +600" << Zustand::Abgelaufen << "00:00" << true;
        // 300 + 301 s running exceed the 600 s of ten minutes, so the clock expires although a
        // pause lay between.
        QTest::newRow("expired across pauses")
            << 10 << "start +300 pause +999 start +301" << Zustand::Abgelaufen << "00:00" << true;
        QTest::newRow("start after expiry changes nothing")
            << 10 << "start +700 start +5" << Zustand::Abgelaufen << "00:00" << true;
        // The second start is ignored: 120 + 60 s since the first start leave 420 s, shown as
        // 07:00.
        QTest::newRow("second start keeps the first start")
            << 10 << "start +120 start +60" << Zustand::Laeuft << "07:00" << false;
        QTest::newRow("reset after expiry")
            << 10 << "start +700 reset" << Zustand::Gestoppt << "10:00" << false;
        // Minutes are not limited to two digits: 600 minutes less one second show as 599:59.
        QTest::newRow("longest duration")
            << 600 << "start +1" << Zustand::Laeuft << "599:59" << false;
    }
    // Each row sets a duration, runs its script on the fixed clock, then checks the state, the
    // shown rest and the warning.
    void ablauf() {
        QFETCH(int, minuten);
        QFETCH(QString, schritte);
        QFETCH(Zustand, zustand);
        QFETCH(QString, anzeige);
        QFETCH(bool, warnung);

        Rundenuhr uhr;
        QVERIFY(uhr.setzeDauer(minuten));
        fuehreAus(uhr, schritte);

        QCOMPARE(uhr.zustand(), zustand);
        QCOMPARE(Rundenuhr::alsText(uhr.restSekunden()), anzeige);
        QCOMPARE(uhr.warnung(), warnung);
    }

    // A duration is taken only in range and then restarts the clock from it; a refused one
    // leaves a running clock running.
    void dauer_data() {
        QTest::addColumn<int>("minuten");
        QTest::addColumn<bool>("genommen");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("600") << 600 << true;
        QTest::newRow("601") << 601 << false;
        QTest::newRow("-5") << -5 << false;
    }
    // The clock runs for 60 s first; a taken duration stops it with its full time left, while a
    // refused one keeps the default and leaves 59*60 s, so the default here runs 60 minutes.
    void dauer() {
        QFETCH(int, minuten);
        QFETCH(bool, genommen);
        Rundenuhr uhr;
        fuehreAus(uhr, QStringLiteral("start +60"));

        QCOMPARE(uhr.setzeDauer(minuten), genommen);

        QCOMPARE(uhr.dauerMinuten(), genommen ? minuten : Rundenuhr::STANDARD_MINUTEN);
        QCOMPARE(uhr.zustand(), genommen ? Zustand::Gestoppt : Zustand::Laeuft);
        QCOMPARE(uhr.restSekunden(), genommen ? minuten * 60 : 59 * 60);
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestRundenuhr)
#include "tst_rundenuhr.moc"
