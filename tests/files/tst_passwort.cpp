// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/einstellungsdatei.h"
#include "files/passwort.h"
#include "files/textdatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Each scrambled code in the rows below is the plain code minus the key code at its position, so
// this key makes the numbers easy to follow.
const QString kSchluessel = QStringLiteral("ABCDEFGHIJ");  // codes 65..74

// Builds a string from Windows-1252 byte codes, so rows can name characters by their code.
QString ausCodes(std::initializer_list<int> codes) {
    QByteArray bytes;
    for (int c : codes) bytes.append(static_cast<char>(c));
    return ausWindows1252(bytes);
}

}  // namespace

// Tests the scrambling rule, the key code lookup and the round trip of the FTP password through
// the settings file.
class TestPasswort : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Saves the password in a settings file with "Passwort speichern" ticked and reads it back.
    QString ueberDatei(const QString& passwort) {
        const QString pfad = dir.filePath(QStringLiteral("Kabri.ini"));
        Optionen dialog;
        dialog.ftp.passwortSpeichern = true;
        dialog.ftp.passwort = passwort;
        // Returns a marker text instead of the password, so the caller's comparison fails and
        // shows the reason.
        if (!saveEinstellungen(pfad, TurnierEinstellungen(), dialog))
            return QStringLiteral("<nicht geschrieben>");
        QFile datei(pfad);
        datei.open(QIODevice::ReadOnly);
        const QByteArray bytes = datei.readAll();
        // Only passwords longer than two characters are checked for standing in the file as their
        // Windows-1252 bytes.
        if (passwort.size() > 2 && bytes.contains(zuWindows1252(passwort)))
            return QStringLiteral("<im Klartext>");
        return ladeEinstellungen(pfad).ftp.passwort;
    }

private slots:
    void verwuerfeln_data() {
        QTest::addColumn<QString>("klartext");
        QTest::addColumn<QString>("verwuerfelt");
        QTest::newRow("empty") << QString() << QString();
        // 'a' is 97 and the key 'A' is 65, so the result is code 32.
        QTest::newRow("code above key") << "a" << ausCodes({97 - 65});
        QTest::newRow("code equal to key gives 0") << "AB" << ausCodes({0, 0});
        // Below the key the result wraps by adding 255, not 256: 1 - 65 + 255 = 191.
        QTest::newRow("code below key wraps") << ausCodes({1}) << ausCodes({1 - 65 + 255});
        QTest::newRow("code 255") << ausCodes({255}) << ausCodes({255 - 65});
        QTest::newRow("euro sign is code 128") << QStringLiteral("€") << ausCodes({128 - 65});
        // Against ABCDEFGHIJ, position 1 gives 65 - 65 = 0 and position 2 gives 65 - 66 + 255 =
        // 254, down to 246 at position 10. Position 11 uses 'A' again and gives 0.
        QTest::newRow("key used cyclically")
            << "AAAAAAAAAAAA" << ausCodes({0, 254, 253, 252, 251, 250, 249, 248, 247, 246, 0, 254});
    }

    void verwuerfeln() {
        QFETCH(QString, klartext);
        QFETCH(QString, verwuerfelt);
        QCOMPARE(codierePasswort(klartext, kSchluessel), verwuerfelt);
        // Every row is checked both ways: scrambling, and unscrambling back to the plain text.
        QCOMPARE(decodierePasswort(verwuerfelt, kSchluessel), klartext);
    }

    void schluesselCodeZyklisch() {
        // Positions count from 1. Position 11 wraps back to the first key character.
        QCOMPARE(schluesselCode(1, kSchluessel), 65);
        QCOMPARE(schluesselCode(10, kSchluessel), 74);
        QCOMPARE(schluesselCode(11, kSchluessel), 65);
        // '€' gives its Windows-1252 code 128, not its Unicode value.
        QCOMPARE(schluesselCode(1, QStringLiteral("€bcdefghij")), 128);
    }

    void eingebauterSchluesselHatZehnWindows1252Zeichen() {
        const QString schluessel = passwortSchluessel();
        QCOMPARE(schluessel.size(), 10);
        // All ten characters of the built-in key survive a trip through Windows-1252.
        QCOMPARE(ausWindows1252(zuWindows1252(schluessel)), schluessel);
    }

    // Each code at every key position, so that every code meets every key character.
    void jederCodeUeberstehtDieDatei() {
        // Code 0 is left out. Ten copies of a code put it against each of the ten key positions.
        for (int code = 1; code <= 255; ++code) {
            const QString passwort(10, ausCodes({code}).at(0));
            QCOMPARE(ueberDatei(passwort), passwort);
        }
    }

    void randfaelleUeberstehenDieDatei_data() {
        QTest::addColumn<QString>("passwort");
        QTest::newRow("blanks at both ends") << "  geheim  ";
        QTest::newRow("only blanks") << "   ";
        QTest::newRow("percent signs") << "%41%%";
        QTest::newRow("line breaks and tabs") << "a\r\nb\tc";
        QTest::newRow("84 characters that all scramble to 0")
            << passwortSchluessel().repeated(8) + passwortSchluessel().left(4);
    }

    void randfaelleUeberstehenDieDatei() {
        QFETCH(QString, passwort);
        QCOMPARE(ueberDatei(passwort), passwort);
    }

    // A start stores only passwords that come back whole; the check agrees with the file.
    void gespeichertWirdNurWasGanzZurueckkommt_data() {
        QTest::addColumn<QString>("passwort");
        QTest::addColumn<bool>("passt");
        // Nine copies of the key make 90 characters, enough for the 84 and 85 rows.
        const QString nullen = passwortSchluessel().repeated(9);  // all scramble to code 0
        QTest::newRow("84 characters of three each") << nullen.left(84) << true;
        // 84 such characters are stored and 85 are not, so this is the exact boundary.
        QTest::newRow("85 characters of three each") << nullen.left(85) << false;
        QTest::newRow("255 letters") << QString(255, QLatin1Char('x')) << false;
        QTest::newRow("empty") << QString() << true;
        for (int laenge : {100, 120, 142, 180, 254}) {
            QString gemischt;
            // Codes run over 33..254 in steps of 7 modulo 222. The trip through Windows-1252 turns
            // the string into what that code page gives back.
            for (int i = 0; i < laenge; ++i) gemischt += QChar(33 + (i * 7) % 222);
            gemischt = ausWindows1252(zuWindows1252(gemischt));
            QTest::newRow(qPrintable(QStringLiteral("%1 mixed").arg(laenge)))
                << gemischt << (ueberDatei(gemischt) == gemischt);
        }
    }

    void gespeichertWirdNurWasGanzZurueckkommt() {
        QFETCH(QString, passwort);
        QFETCH(bool, passt);
        FtpOptionen ftp;
        ftp.passwortSpeichern = true;
        ftp.passwort = passwort;
        QCOMPARE(ftpPasswortPasst(ftp), passt);
        QCOMPARE(ueberDatei(passwort) == passwort, passt);
        ftp.passwortSpeichern = false;
        QVERIFY(ftpPasswortPasst(ftp));  // not stored at all
    }
};

QTEST_GUILESS_MAIN(TestPasswort)
#include "tst_passwort.moc"
