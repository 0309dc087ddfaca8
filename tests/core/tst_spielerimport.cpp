// SPDX-License-Identifier: GPL-3.0-or-later
// The summary after a list import: counts, refused names and names registered more than once.

#include "core/spielerimport.h"
#include "support/turnierbau.h"

#include <QtTest>

class TestSpielerimport : public QObject {
    Q_OBJECT

private slots:
    void mehrfach() {
        Turnier t;
        meldeSpieler(t, {"Anna", "Bob", "Anna", "Carl", "Carl", "Dora", "Bob"});
        t.spieler[7].belegt = false;  // a deleted Bob does not count
        QCOMPARE(mehrfachAngemeldet(t, {"Carl", "Bob", "Anna", "Carl", "Emil"}),
                 (QStringList{"Carl", "Anna"}));
    }

    void bericht_data() {
        QTest::addColumn<int>("uebernommen");
        QTest::addColumn<QStringList>("ohnePlatz");
        QTest::addColumn<QStringList>("mehrfach");
        QTest::addColumn<QString>("text");
        QTest::newRow("alles übernommen")
            << 23 << QStringList() << QStringList()
            << QStringLiteral("23 Spieler übernommen, 0 übersprungen.");
        QTest::newRow("voll und doppelt")
            << 1 << QStringList{"Emil", "Franz"} << QStringList{"Anna"}
            << QStringLiteral(
                   "1 Spieler übernommen, 2 übersprungen.\n\n"
                   "Übersprungen (Maximale Spielerzahl erreicht): Emil, Franz\n\n"
                   "Achtung, diese Namen sind jetzt mehrfach angemeldet; Ergebnisstrings können "
                   "diese Spieler nicht unterscheiden: Anna");
        QStringList zwoelf;
        for (int i = 1; i <= 12; ++i) zwoelf << QStringLiteral("S%1").arg(i);
        QTest::newRow("lange Liste gekürzt")
            << 0 << zwoelf << QStringList()
            << QStringLiteral(
                   "0 Spieler übernommen, 12 übersprungen.\n\n"
                   "Übersprungen (Maximale Spielerzahl erreicht): S1, S2, S3, S4, S5, S6, S7, S8, "
                   "S9, S10 und 2 weitere");
    }
    void bericht() {
        QFETCH(int, uebernommen);
        QFETCH(QStringList, ohnePlatz);
        QFETCH(QStringList, mehrfach);
        QFETCH(QString, text);
        QCOMPARE(importBericht({uebernommen, ohnePlatz}, mehrfach), text);
    }
};

QTEST_GUILESS_MAIN(TestSpielerimport)
#include "tst_spielerimport.moc"
