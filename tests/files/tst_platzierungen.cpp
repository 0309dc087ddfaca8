// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/platzierungen.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "support/dateihilfen.h"
#include "support/fakedialoge.h"

// Tests the placement export: its exact bytes, replacing an old file, and the message when it
// cannot be written.
class TestPlatzierungen : public QObject {
    Q_OBJECT

private slots:
    void exportieren_data() {
        QTest::addColumn<int>("spieler");
        QTest::addColumn<QByteArray>("bytes");
        // With no players, only the quoted header and the count 0 are written.
        QTest::newRow("no players") << 0 << QByteArray("\"Platzierungsfile V1\"\r\n0\r\n");
        // Each player gives a placement line and a quoted name line, in slot order. The ids are
        // not written, the inactive third player is still listed, and ü and ö are single
        // Windows-1252 bytes.
        QTest::newRow("three players in slot order")
            << 3
            << QByteArray(
                   "\"Platzierungsfile V1\"\r\n3\r\n1\r\n\"M\xFCller, Anna\"\r\n2\r\n"
                   "\"Ben\"\r\n2\r\n\"J\xF6rg\"\r\n");
    }
    void exportieren() {
        QFETCH(int, spieler);
        QFETCH(QByteArray, bytes);
        Turnier t;
        // Ranked slots hold ids 2, 3, 1; slot 4 is not exported. The third player is inactive.
        const QStringList namen = {"Müller, Anna", "Ben", "Jörg", "Weg"};
        const std::int16_t ids[] = {2, 3, 1, 4};
        const std::int16_t plaetze[] = {1, 2, 2, 4};
        for (int s = 1; s <= 4; ++s) {
            t.spieler[s].id = ids[s - 1];
            t.spieler[s].name = namen[s - 1];
            t.spieler[s].platz = plaetze[s - 1];
            t.spieler[s].belegt = true;
            t.spieler[s].aktiv = s != 3;
        }
        // spielerAnzahl limits how many slots are exported: 0 writes none, and 3 leaves out slot
        // 4.
        t.spielerAnzahl = spieler;

        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("Plätze.dat"));
        QFile alt(pfad);  // an earlier export is replaced without asking
        QVERIFY(alt.open(QIODevice::WriteOnly));
        // The old file is longer than any new export, so the exact comparison also shows that
        // nothing of it is left over.
        alt.write("alt\r\nalt\r\nalt\r\nalt\r\nalt\r\nalt\r\nalt\r\nalt\r\nalt\r\n");
        alt.close();

        FakeDialoge dialoge;
        QVERIFY(PlatzierungenExportieren(t, Programmordner(dir.path()), dialoge));
        QCOMPARE(dateiInhalt(pfad), bytes);
        // Replacing the old export opens no dialog.
        QVERIFY(dialoge.aufrufe.isEmpty());
    }

    // Run as root, permissions would not stop the write; a folder that is a regular file does.
    void nichtSchreibbar() {
        QTemporaryDir dir;
        // A regular file named like the program folder makes the export path impossible to open.
        const QString keinOrdner = dir.filePath(QStringLiteral("kabri"));
        QFile f(keinOrdner);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        FakeDialoge dialoge;
        QVERIFY(!PlatzierungenExportieren(Turnier(), Programmordner(keinOrdner), dialoge));
        // The failure is reported once, with the native path of Plätze.dat inside that folder.
        QCOMPARE(
            dialoge.meldungen(),
            QStringList{QStringLiteral("Die Platzierungen konnten nicht exportiert werden:\n") +
                        QDir::toNativeSeparators(keinOrdner + QStringLiteral("/Plätze.dat"))});
    }
};

QTEST_GUILESS_MAIN(TestPlatzierungen)
#include "tst_platzierungen.moc"
