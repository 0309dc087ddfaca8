// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/inidatei.h"
#include "files/textdatei.h"
#include "support/deutsch.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "support/dateihilfen.h"

namespace {

// A hand-edited file: comments, blank lines, odd spacing and case, bytes beyond ASCII.
const QByteArray kHandgeschrieben =
    "; Einstellungen\r\n"
    "vorher=ohne Abschnitt\r\n"
    "[optionen]\r\n"
    "  SPIELERZAHL =  6  \r\n"
    "Leer=\r\n"
    "Runden=7\r\n"
    "\r\n"
    "[HTML]\r\n"
    "Tischbezeichnung=Gr\xFCn \x80 \x81\r\n"
    "kein Eintrag\r\n"
    "\r\n"
    "[Optionen]\r\n"
    "Modus=3\r\n";

}  // namespace

// Tests of iniLesen, iniLesenZahl and iniSchreiben on one Kabri.ini inside a temporary folder that
// all slots share. Folders made by one slot, such as ordner.ini, stay in that folder for the later
// slots.
class TestIniDatei : public QObject {
    Q_OBJECT

    DeutschesGebietsschema deutsch;
    QTemporaryDir dir;
    QString pfad;

private slots:
    // QtTest calls init before every test function. Deleting the file means each slot starts with
    // no Kabri.ini, which fehlendeDateiGibtVorgabe and neueDatei depend on.
    void init() {
        pfad = dir.filePath(QStringLiteral("Kabri.ini"));
        QFile::remove(pfad);
    }

    void lesen_data() {
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("erwartet");
        // The section "Optionen" matches "[optionen]" and the key matches "  SPIELERZAHL ", so
        // case does not count. Blanks around the key and the value are dropped, so "  6  " reads
        // as "6".
        QTest::newRow("case and blanks ignored") << "Optionen"
                                                 << "Spielerzahl"
                                                 << "6";
        // A key that is present but has nothing after "=" gives the empty string, not the default.
        QTest::newRow("present but empty") << "OPTIONEN"
                                           << "leer"
                                           << "";
        // The bytes 0xFC, 0x80 and 0x81 are read as Windows-1252 and become ü, € and U+0081,
        // because 0x81 has no character in that code page.
        QTest::newRow("Windows-1252 text") << "html"
                                           << "Tischbezeichnung" << QStringLiteral("Grün € \u0081");
        // Modus=3 stands in a second [Optionen] section further down, yet the default comes back.
        // Only the first section with a matching name is searched.
        QTest::newRow("missing key") << "Optionen"
                                     << "Modus"
                                     << "vorgabe";
        // Runden exists only under [optionen], so a key is found only in its own section.
        QTest::newRow("key of another section") << "HTML"
                                                << "Runden"
                                                << "vorgabe";
        QTest::newRow("missing section") << "FTP"
                                         << "Server"
                                         << "vorgabe";
        // Lines before the first section header belong to no section, not even the one with an
        // empty name.
        QTest::newRow("line before any section") << ""
                                                 << "vorher"
                                                 << "vorgabe";
        // A line without "=" is never a key, even when its whole text equals the key asked for.
        QTest::newRow("line without equals sign") << "HTML"
                                                  << "kein Eintrag"
                                                  << "vorgabe";
    }

    void lesen() {
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(QString, erwartet);
        schreibeDatei(pfad, kHandgeschrieben);
        // The same file is written again for every row, because init deletes it first.
        QCOMPARE(iniLesen(abschnitt, schluessel, QStringLiteral("vorgabe"), pfad), erwartet);
    }

    void fehlendeDateiGibtVorgabe() {
        // iniLesenZahl turns the default "5" into the number 5 when the file is missing.
        QCOMPARE(iniLesen("Optionen", "Runden", "5", pfad), QStringLiteral("5"));
        QCOMPARE(iniLesenZahl(1, 15, "Optionen", "Runden", "5", pfad), 5);
    }

    // A hand-made file with long comments is read; one beyond what any text file of the program may
    // be is not: its keys give their defaults, and a write leaves it as it is.
    void grosseDatei_data() {
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<bool>("gelesen");
        // One byte over 64 KB is still read and written.
        QTest::newRow("64 KB and more") << qint64(64 * 1024 + 1) << true;
        // A file of exactly GROESSTE_TEXTDATEI bytes is still accepted, so the limit is inclusive.
        QTest::newRow("at the limit") << GROESSTE_TEXTDATEI << true;
        // At one byte more, reading gives the default, iniSchreiben returns false and the file
        // keeps its size.
        QTest::newRow("one byte over") << GROESSTE_TEXTDATEI + 1 << false;
    }
    void grosseDatei() {
        QFETCH(qint64, groesse);
        QFETCH(bool, gelesen);
        // Pads with one comment line of ';' so the file is exactly groesse bytes long. The 2
        // subtracted make room for the closing CRLF.
        schreibeDatei(pfad, kHandgeschrieben +
                                QByteArray(groesse - kHandgeschrieben.size() - 2, ';') + "\r\n");
        QCOMPARE(QFileInfo(pfad).size(), groesse);
        QCOMPARE(iniLesen("Optionen", "Spielerzahl", "vorgabe", pfad),
                 gelesen ? QStringLiteral("6") : QStringLiteral("vorgabe"));
        QCOMPARE(iniSchreiben("HTML", "Neu", "Tisch", pfad), gelesen);
        // The file grows only when the write was accepted. A rejected oversize file is left as it
        // is.
        QCOMPARE(QFileInfo(pfad).size() > groesse, gelesen);
    }

    void wertWirdAuf254ZeichenGekuerzt() {
        const QString lang = QString(300, QLatin1Char('x'));
        QVERIFY(iniSchreiben("HTML", "Turniername", lang, pfad));
        // A 300-character value is stored as its first 254 characters. Writing exactly 254
        // characters keeps all of them.
        QCOMPARE(iniLesen("HTML", "Turniername", "", pfad), lang.left(254));
        QVERIFY(iniSchreiben("HTML", "Turniername", lang.left(254), pfad));
        QCOMPARE(iniLesen("HTML", "Turniername", "", pfad).size(), 254);
    }

    void lesenZahl_data() {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("in range") << "7" << 7;
        // The value is written with its blanks and still reads as 7, because blanks around the
        // value are dropped on reading.
        QTest::newRow("blanks around") << "  7 " << 7;
        QTest::newRow("lower bound") << "1" << 1;
        QTest::newRow("upper bound") << "15" << 15;
        // Any value outside 1..15, and anything that is not a plain whole number, gives the
        // default 5. This includes "1,5", "7.0" and "1e1", which are numbers in another notation.
        QTest::newRow("above range") << "16" << 5;
        QTest::newRow("below range") << "0" << 5;
        QTest::newRow("decimal comma") << "1,5" << 5;
        QTest::newRow("decimal point") << "7.0" << 5;
        QTest::newRow("exponent") << "1e1" << 5;
        QTest::newRow("word") << "sieben" << 5;
        QTest::newRow("empty") << "" << 5;
    }

    void lesenZahl() {
        QFETCH(QString, wert);
        QFETCH(int, erwartet);
        QVERIFY(iniSchreiben("Optionen", "Runden", wert, pfad));
        QCOMPARE(iniLesenZahl(1, 15, "Optionen", "Runden", "5", pfad), erwartet);
    }

    void schreibenAendertNurEineZeile_data() {
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QByteArray>("erwartet");
        QByteArray ersetzt = kHandgeschrieben;
        // The existing line is replaced whole. The key keeps the spelling from the file even
        // though it is asked as "spielerzahl", the blanks around "=" disappear, and every other
        // byte stays the same.
        ersetzt.replace("  SPIELERZAHL =  6  \r\n", "SPIELERZAHL=x y\r\n");
        QTest::newRow("existing key keeps its spelling") << "Optionen"
                                                         << "spielerzahl" << ersetzt;
        QByteArray eingefuegt = kHandgeschrieben;
        // A new key in an existing section goes right after the section's last entry line, "kein
        // Eintrag", ahead of the blank line that ends [HTML].
        eingefuegt.replace("kein Eintrag\r\n", "kein Eintrag\r\nFarbe=x y\r\n");
        QTest::newRow("new key ends its section") << "Html"
                                                  << "Farbe" << eingefuegt;
        // A section that does not exist is added at the end of the file, with its header and the
        // key.
        QTest::newRow("new section at the end")
            << "FTP"
            << "Server" << kHandgeschrieben + "[FTP]\r\nServer=x y\r\n";
    }

    void schreibenAendertNurEineZeile() {
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(QByteArray, erwartet);
        schreibeDatei(pfad, kHandgeschrieben);
        QVERIFY(iniSchreiben(abschnitt, schluessel, QStringLiteral("x y"), pfad));
        QCOMPARE(dateiInhalt(pfad), erwartet);
        // The inner blank of "x y" survives the round trip.
        QCOMPARE(iniLesen(abschnitt, schluessel, "", pfad), QStringLiteral("x y"));
    }

    void neueDatei() {
        // Starting from no file, sections appear in the order they are first written, lines end in
        // CRLF, an empty value is written as "Modus=", and "Tür" is stored as byte 0xFC.
        QVERIFY(iniSchreiben("Optionen", "Spielplan", "1", pfad));
        QVERIFY(iniSchreiben("Optionen", "Modus", "", pfad));
        QVERIFY(iniSchreiben("HTML", "Tischbezeichnung", QStringLiteral("Tür"), pfad));
        QCOMPARE(
            dateiInhalt(pfad),
            QByteArray(
                "[Optionen]\r\nSpielplan=1\r\nModus=\r\n[HTML]\r\nTischbezeichnung=T\xFCr\r\n"));
    }

    void schreibfehlerWirdGemeldet() {
        // A write into a folder that does not exist fails; the folder is not created.
        QVERIFY(!iniSchreiben("Optionen", "Runden", "5", dir.filePath("fehlt/Kabri.ini")));
        // A folder in the file's place cannot be read or replaced.
        QVERIFY(QDir(dir.path()).mkdir("ordner.ini"));
        QVERIFY(!iniSchreiben("Optionen", "Runden", "5", dir.filePath("ordner.ini")));
    }

#ifdef Q_OS_UNIX
    // The file holds the FTP password: only its owner may read it, also after a file that
    // everyone could read was replaced. (Windows keeps the rights of the folder.)
    void nurFuerDenBesitzer() {
        schreibeDatei(pfad, kHandgeschrieben);
        // Opens the file to group and others so the test can see that the write takes those rights
        // away.
        QVERIFY(QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(iniSchreiben("FTP", "Passwort", "x", pfad));
        // ReadUser and WriteUser are masked out because Qt sets them from the running user's own
        // access. What remains must be exactly read and write for the owner.
        QCOMPARE(QFileInfo(pfad).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
#endif
};

QTEST_GUILESS_MAIN(TestIniDatei)
#include "tst_inidatei.moc"
