#include "files/einstellungsdatei.h"
#include "files/passwort.h"
#include "files/textdatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kSchluessel = QStringLiteral("ABCDEFGHIJ");  // codes 65..74

QString ausCodes(std::initializer_list<int> codes) {
    QByteArray bytes;
    for (int c : codes) bytes.append(static_cast<char>(c));
    return ausWindows1252(bytes);
}

}  // namespace

class TestPasswort : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Saves the password in a settings file with "Passwort speichern" ticked and reads it back.
    QString ueberDatei(const QString& passwort) {
        const QString pfad = dir.filePath(QStringLiteral("Kabri.ini"));
        Optionen dialog;
        dialog.ftp.passwortSpeichern = true;
        dialog.ftp.passwort = passwort;
        if (!saveEinstellungen(pfad, TurnierEinstellungen(), dialog))
            return QStringLiteral("<nicht geschrieben>");
        QFile datei(pfad);
        datei.open(QIODevice::ReadOnly);
        const QByteArray bytes = datei.readAll();
        if (passwort.size() > 2 && bytes.contains(zuWindows1252(passwort)))
            return QStringLiteral("<im Klartext>");
        return ladeEinstellungen(pfad).ftp.passwort;
    }

private slots:
    void verwuerfeln_data() {
        QTest::addColumn<QString>("klartext");
        QTest::addColumn<QString>("verwuerfelt");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("code above key") << "a" << ausCodes({97 - 65});
        QTest::newRow("code equal to key gives 0") << "AB" << ausCodes({0, 0});
        QTest::newRow("code below key wraps") << ausCodes({1}) << ausCodes({1 - 65 + 255});
        QTest::newRow("code 255") << ausCodes({255}) << ausCodes({255 - 65});
        QTest::newRow("euro sign is code 128") << QStringLiteral("€") << ausCodes({128 - 65});
        QTest::newRow("key used cyclically")
            << "AAAAAAAAAAAA" << ausCodes({0, 254, 253, 252, 251, 250, 249, 248, 247, 246, 0, 254});
    }

    void verwuerfeln() {
        QFETCH(QString, klartext);
        QFETCH(QString, verwuerfelt);
        QCOMPARE(codierePasswort(klartext, kSchluessel), verwuerfelt);
        QCOMPARE(decodierePasswort(verwuerfelt, kSchluessel), klartext);
    }

    void schluesselCodeZyklisch() {
        QCOMPARE(schluesselCode(1, kSchluessel), 65);
        QCOMPARE(schluesselCode(10, kSchluessel), 74);
        QCOMPARE(schluesselCode(11, kSchluessel), 65);
        QCOMPARE(schluesselCode(1, QStringLiteral("€bcdefghij")), 128);
    }

    void eingebauterSchluesselHatZehnWindows1252Zeichen() {
        const QString schluessel = passwortSchluessel();
        QCOMPARE(schluessel.size(), 10);
        QCOMPARE(ausWindows1252(zuWindows1252(schluessel)), schluessel);
    }

    // Each code at every key position, so that every code meets every key character.
    void jederCodeUeberstehtDieDatei() {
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
};

QTEST_GUILESS_MAIN(TestPasswort)
#include "tst_passwort.moc"
