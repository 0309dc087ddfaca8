// SPDX-License-Identifier: GPL-3.0-or-later
// The summary after a list import: counts, refused names and names registered more than once.

#include "core/spielerimport.h"
#include "support/turnierbau.h"

#include <QtTest>

// Tests the report shown after a list import and the check that finds which imported names now
// occur more than once among the occupied players.
class TestSpielerimport : public QObject {
    Q_OBJECT

private slots:
    // The expected list follows the order of the imported names. It names Carl once although he is
    // imported twice, and leaves out Bob because only one occupied Bob is left. Emil is left out
    // because he is not registered at all.
    void mehrfach() {
        Turnier t;
        meldeSpieler(t, {"Anna", "Bob", "Anna", "Carl", "Carl", "Dora", "Bob"});
        t.spieler[7].belegt = false;  // a deleted Bob does not count
        QCOMPARE(mehrfachAngemeldet(t, {"Carl", "Bob", "Anna", "Carl", "Emil"}),
                 (QStringList{"Carl", "Anna"}));
    }

    // Each row gives the number of players taken over, the names skipped because the table was
    // full, the names now registered twice, and the exact report text.
    void bericht_data() {
        QTest::addColumn<int>("uebernommen");
        QTest::addColumn<QStringList>("ohnePlatz");
        QTest::addColumn<QStringList>("mehrfach");
        QTest::addColumn<QString>("text");
        QTest::newRow("alles übernommen")
            << 23 << QStringList() << QStringList()
            << QStringLiteral("23 Spieler übernommen, 0 übersprungen.");
        // The skipped count in the first sentence, 2, is the size of the ohnePlatz list. Each
        // section after the first sentence is separated from the next by an empty line.
        QTest::newRow("voll und doppelt")
            << 1 << QStringList{"Emil", "Franz"} << QStringList{"Anna"}
            << QStringLiteral(
                   "1 Spieler übernommen, 2 übersprungen.\n\n"
                   "Übersprungen (Maximale Spielerzahl erreicht): Emil, Franz\n\n"
                   "Achtung, diese Namen sind jetzt mehrfach angemeldet; Ergebnisstrings können "
                   "diese Spieler nicht unterscheiden: Anna");
        // Twelve names S1 to S12 show that the report lists only the first ten and sums up the
        // rest: 12 - 10 gives "und 2 weitere".
        QStringList zwoelf;
        for (int i = 1; i <= 12; ++i) zwoelf << QStringLiteral("S%1").arg(i);
        QTest::newRow("lange Liste gekürzt")
            << 0 << zwoelf << QStringList()
            << QStringLiteral(
                   "0 Spieler übernommen, 12 übersprungen.\n\n"
                   "Übersprungen (Maximale Spielerzahl erreicht): S1, S2, S3, S4, S5, S6, S7, S8, "
                   "S9, S10 und 2 weitere");
    }
    // Only uebernommen and ohnePlatz are set. The other fields keep their defaults, so these rows
    // never show the sections for refused names, nameless rows or an aborted list.
    void bericht() {
        QFETCH(int, uebernommen);
        QFETCH(QStringList, ohnePlatz);
        QFETCH(QStringList, mehrfach);
        QFETCH(QString, text);
        SpielerImport ergebnis;
        ergebnis.uebernommen = uebernommen;
        ergebnis.ohnePlatz = ohnePlatz;
        QCOMPARE(importBericht(ergebnis, mehrfach), text);
    }

    // Every name and row not registered is counted and named with its reason.
    void berichtMitAbgelehntenUndLeerenZeilen() {
        // The skipped total 4003 is 1 name in ohnePlatz plus abgelehntAnzahl 2 plus
        // ohneNamenAnzahl 4000. The line list shows its ten entries and "und 3990 weitere" (4000 -
        // 10). Refused names are joined with "; " rather than ", ". The sections follow this
        // order: full table, refused names, nameless rows, the 150-name notice for abgebrochen,
        // and duplicates.
        SpielerImport ergebnis;
        ergebnis.uebernommen = 3;
        ergebnis.ohnePlatz = QStringList{"Emil"};
        ergebnis.abgelehnt = QStringList{"„Şahin“ enthält das Zeichen „Ş“", "„xx…“ ist zu lang"};
        ergebnis.abgelehntAnzahl = 2;
        ergebnis.ohneNamen = QList<int>{3, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        ergebnis.ohneNamenAnzahl = 4000;
        ergebnis.abgebrochen = true;
        QCOMPARE(importBericht(ergebnis, QStringList{"Anna"}),
                 QStringLiteral(
                     "3 Spieler übernommen, 4003 übersprungen.\n\n"
                     "Übersprungen (Maximale Spielerzahl erreicht): Emil\n\n"
                     "Übersprungen (Name nicht speicherbar): „Şahin“ enthält das Zeichen „Ş“; "
                     "„xx…“ ist zu lang\n\n"
                     "Übersprungen (ohne Namen): Zeile 3, Zeile 7, Zeile 8, Zeile 9, Zeile 10, "
                     "Zeile 11, Zeile 12, Zeile 13, Zeile 14, Zeile 15 und 3990 weitere\n\n"
                     "Die Liste enthält mehr als 150 Namen; gelesen wurden nur die ersten 150.\n\n"
                     "Achtung, diese Namen sind jetzt mehrfach angemeldet; Ergebnisstrings können "
                     "diese Spieler nicht unterscheiden: Anna"));
    }
};

QTEST_GUILESS_MAIN(TestSpielerimport)
#include "tst_spielerimport.moc"
