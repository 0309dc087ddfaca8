// SPDX-License-Identifier: GPL-3.0-or-later
// The count of open connections: the limits in total and per address, idle connections making
// room, and closing.

#include "handy/verbindungsregister.h"

#include <QtTest>
#include <atomic>
#include <thread>

class TestVerbindungsregister : public QObject {
    Q_OBJECT

private slots:
    void grenzenUndLeerlauf() {
        Verbindungsregister r(3, 2);
        QStringList beendet;
        const auto melde = [&](const QString& adresse, const QString& name) {
            return r.melde(adresse, [&beendet, name] { beendet << name; });
        };
        const quint64 a1 = melde("a", "a1");
        const quint64 a2 = melde("a", "a2");
        QVERIFY(a1 && a2);
        QCOMPARE(melde("a", "a3"), quint64(0));  // the address's limit, nothing idle
        const quint64 b1 = melde("b", "b1");
        QVERIFY(b1);
        QCOMPARE(melde("c", "c1"), quint64(0));  // the total limit
        QCOMPARE(r.anzahl(), 3);

        // An idle connection of the address makes room for a new one of the same address.
        QVERIFY(r.setLeerlauf(a1, true));
        QVERIFY(melde("a", "a3"));
        QCOMPARE(beendet, QStringList{"a1"});
        QVERIFY(!r.setLeerlauf(a1, false));  // it learns that it was ended
        r.meldeAb(a1);
        QCOMPARE(r.anzahl("a"), 2);
        QCOMPARE(r.anzahl(), 3);

        // An idle one of another address makes room in total; a busy one never does.
        QVERIFY(r.setLeerlauf(b1, true));
        QVERIFY(r.setLeerlauf(b1, false));
        QCOMPARE(melde("c", "c1"), quint64(0));
        QVERIFY(r.setLeerlauf(b1, true));
        QVERIFY(melde("c", "c1"));
        QCOMPARE(beendet, QStringList({"a1", "b1"}));
        r.meldeAb(b1);
        QCOMPARE(r.anzahl("b"), 0);

        r.meldeAb(a2);
        QCOMPARE(r.anzahl(), 2);
        r.schliesse();
        QCOMPARE(beendet.size(), 4);
        QCOMPARE(r.anzahl(), 0);
        QCOMPARE(melde("d", "d1"), quint64(0));
        r.oeffne();
        QVERIFY(melde("d", "d1"));
    }

    // At the total limit a connection waits for a place up to its time; one over its address's
    // limit never waits.
    void wartenAufPlatz() {
        Verbindungsregister r(1, 1, std::chrono::milliseconds(2000));
        const quint64 erste = r.melde("a", [] {});
        QVERIFY(erste);
        QElapsedTimer uhr;
        uhr.start();
        QCOMPARE(r.melde("a", [] {}), quint64(0));
        QVERIFY(uhr.elapsed() < 1000);

        std::atomic<quint64> zweite{0};
        std::thread wartend([&] { zweite = r.melde("b", [] {}); });
        QThread::msleep(100);
        QCOMPARE(zweite.load(), quint64(0));
        r.meldeAb(erste);
        wartend.join();
        QVERIFY(zweite.load() != 0);

        Verbindungsregister kurz(1, 1, std::chrono::milliseconds(100));
        QVERIFY(kurz.melde("a", [] {}));
        uhr.restart();
        QCOMPARE(kurz.melde("b", [] {}), quint64(0));
        QVERIFY(uhr.elapsed() >= 90);
    }
};

QTEST_GUILESS_MAIN(TestVerbindungsregister)
#include "tst_verbindungsregister.moc"
