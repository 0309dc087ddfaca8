// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed tables' file beside a save file: its bytes, the way back, the file that goes when no
// fixed table is left, and the files refused whole.

#include "files/festetischedatei.h"
#include "support/dateihilfen.h"
#include "support/turnierbau.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The names hold a tab and non-ASCII text, so escaping and encoding are exercised. The tests rely
// on the IDs 1 to 4 following this order: Bob is 2 and Dörte is 4.
Turnier vierSpieler() {
    Turnier t;
    meldeSpieler(t, {QStringLiteral("Anna"), QStringLiteral("Bob\tB."), QStringLiteral("Carl"),
                     QStringLiteral("Dörte_(SV_Nord)")});
    return t;
}

}  // namespace

// Every slot uses turnier.sav in one temporary folder. The fixed tables live beside it under the
// same name plus .tische, and cleanup removes that file after each slot.
class TestFesteTischeDatei : public QObject {
    Q_OBJECT
    QTemporaryDir ordner_;
    QString sav() const { return ordner_.filePath(QStringLiteral("turnier.sav")); }
    QString tische() const { return ordner_.filePath(QStringLiteral("turnier.sav.tische")); }

private slots:
    void cleanup() { QFile::remove(tische()); }

    // UTF-8 with CR LF, IDs in order, the names escaped; an ID of no player is left out.
    void bytesUndZurueck() {
        const Turnier t = vierSpieler();
        // The map goes from player ID to table. {4,12} and {2,1} come out sorted by ID as 2 and
        // then 4, and ID 99, which has no player, is dropped. The tab in Bob's name is written as
        // a backslash and t, so it cannot split the line.
        QVERIFY(schreibeFesteTische(sav(), t, {{4, 12}, {2, 1}, {99, 3}}));
        QCOMPARE(dateiInhalt(tische()), QByteArray("Kabri-FesteTische\t1\r\n"
                                                   "Spieler\t2\t1\tBob\\tB.\r\n"
                                                   "Spieler\t4\t12\tD\xC3\xB6rte_(SV_Nord)\r\n"
                                                   "Ende\r\n"));
        QString fehler;
        const auto gelesen = leseFesteTische(sav(), t, fehler);
        QVERIFY2(gelesen, qPrintable(fehler));
        // Read back, the map holds only the written entries, and nothing is reported as discarded.
        QCOMPARE(gelesen->tische, (QMap<int, int>{{2, 1}, {4, 12}}));
        QVERIFY(gelesen->verworfen.isEmpty());
    }

    // Without a fixed table there is no file, and a save removes the one an earlier save left.
    void ohneFestenTischKeineDatei() {
        const Turnier t = vierSpieler();
        QVERIFY(schreibeFesteTische(sav(), t, {{1, 2}}));
        QVERIFY(QFile::exists(tische()));
        // An empty map deletes the earlier file rather than writing one with no entries, and so
        // does a map holding only unknown IDs; reading then gives an empty result, not an error.
        QVERIFY(schreibeFesteTische(sav(), t, {}));
        QVERIFY(!QFile::exists(tische()));
        QVERIFY(schreibeFesteTische(sav(), t, {{77, 2}}));  // no such player
        QVERIFY(!QFile::exists(tische()));
        QString fehler;
        const auto gelesen = leseFesteTische(sav(), t, fehler);
        QVERIFY(gelesen && gelesen->tische.isEmpty() && gelesen->verworfen.isEmpty());
    }

    // A file beside another save file's tournament: an entry whose ID is not the named player's
    // is dropped and named, the others stay.
    void fremderSpielerWirdVerworfen() {
        // ID 3 is Carl in vierSpieler, but the file names Zora, so that entry is dropped and Zora
        // is listed; ID 1 matches Anna and stays.
        schreibeDatei(tische(),
                      "Kabri-FesteTische\t1\r\nSpieler\t1\t5\tAnna\r\n"
                      "Spieler\t3\t2\tZora\r\nEnde\r\n");
        QString fehler;
        const auto gelesen = leseFesteTische(sav(), vierSpieler(), fehler);
        QVERIFY(gelesen);
        QCOMPARE(gelesen->tische, (QMap<int, int>{{1, 5}}));
        QCOMPARE(gelesen->verworfen, QStringList{QStringLiteral("Zora")});
    }

    // Copied or renamed, the file follows its save file; none beside the first removes the one
    // beside the second.
    void folgtDerSpeicherdatei_data() {
        QTest::addColumn<bool>("umbenennen");
        QTest::newRow("kopiert") << false;
        QTest::newRow("umbenannt") << true;
    }
    void folgtDerSpeicherdatei() {
        QFETCH(bool, umbenennen);
        // Both functions take the source and the target save file. After ersetzeFesteTische no
        // file is left at the source, while kopiereFesteTische keeps it.
        const auto folge = umbenennen ? ersetzeFesteTische : kopiereFesteTische;
        const QString andere = ordner_.filePath(QStringLiteral("kopie.bak"));
        QVERIFY(schreibeFesteTische(sav(), vierSpieler(), {{1, 5}}));
        const QByteArray inhalt = dateiInhalt(tische());
        QVERIFY(folge(sav(), andere));
        QCOMPARE(dateiInhalt(andere + QStringLiteral(".tische")), inhalt);
        QCOMPARE(QFile::exists(tische()), !umbenennen);
        // With the source's file gone, the second call must remove the target's file, so that no
        // stale fixed tables stay beside the other save file.
        QFile::remove(tische());
        QVERIFY(folge(sav(), andere));
        QVERIFY(!QFile::exists(andere + QStringLiteral(".tische")));
    }

    void abgelehnt_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("anfang");
        const QByteArray kopf("Kabri-FesteTische\t1\r\n");
        const QString zeile2 = QStringLiteral("Zeile 2 der festen Tische ist ungültig");
        QTest::newRow("fremde Datei") << QByteArray("Kabri-Handymeldungen\t1\r\nEnde\r\n")
                                      << "Die Datei enthält keine festen Tische von Kabri";
        QTest::newRow("neuere Version") << QByteArray("Kabri-FesteTische\t2\r\nEnde\r\n")
                                        << "Die festen Tische stammen von einer neueren Version";
        QTest::newRow("Version keine Zahl") << QByteArray("Kabri-FesteTische\tx\r\nEnde\r\n")
                                            << "Zeile 1 der festen Tische ist ungültig";
        // A file without the Ende line counts as incomplete, even though each of its lines is
        // valid.
        QTest::newRow("abgeschnitten") << kopf + "Spieler\t1\t5\tAnna\r\n"
                                       << "Die festen Tische sind unvollständig";
        // Tables run from 1 to 75, so 0 and 76 are refused, and so is an ID with a sign, a line
        // without a name, or an unknown line type.
        QTest::newRow("Tisch 0") << kopf + "Spieler\t1\t0\tAnna\r\nEnde\r\n" << zeile2;
        QTest::newRow("Tisch über 75") << kopf + "Spieler\t1\t76\tAnna\r\nEnde\r\n" << zeile2;
        QTest::newRow("ID mit Vorzeichen") << kopf + "Spieler\t+1\t5\tAnna\r\nEnde\r\n" << zeile2;
        QTest::newRow("ohne Namen") << kopf + "Spieler\t1\t5\r\nEnde\r\n" << zeile2;
        QTest::newRow("unbekannte Zeile") << kopf + "Tisch\t1\t5\tAnna\r\nEnde\r\n" << zeile2;
        QTest::newRow("ID zweimal")
            << kopf + "Spieler\t1\t5\tAnna\r\nSpieler\t1\t6\tAnna\r\nEnde\r\n"
            << "Zeile 3 der festen Tische ist ungültig";
        QTest::newRow("etwas nach dem Ende") << kopf + "Ende\r\nSpieler\t1\t5\tAnna\r\n"
                                             << "Zeile 3 der festen Tische ist ungültig";
        // A name that is not valid UTF-8 makes the whole file unreadable, not just its own line.
        QTest::newRow("kein UTF-8") << kopf + "Spieler\t1\t5\tD\xF6rte\r\nEnde\r\n"
                                    << "Die festen Tische konnten nicht gelesen werden";
    }
    void abgelehnt() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, anfang);
        schreibeDatei(tische(), inhalt);
        QString fehler;
        // A refused file gives no result at all, not a partial map.
        QVERIFY(!leseFesteTische(sav(), vierSpieler(), fehler));
        QVERIFY2(fehler.startsWith(anfang), qPrintable(fehler));
        QVERIFY(fehler.endsWith(QDir::toNativeSeparators(tische())));
    }
};

// Runs the slots without a GUI application and pulls in the meta-object code for the class in this
// file.
QTEST_GUILESS_MAIN(TestFesteTischeDatei)
#include "tst_festetischedatei.moc"
