// SPDX-License-Identifier: GPL-3.0-or-later
// Prize-money profiles: the written bytes, reading back, wrong, short and oversized input.

#include "files/preisgeldprofil.h"
#include "files/textdatei.h"
#include "support/dateihilfen.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using Status = PreisgeldProfil::Status;
// Registers Status so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Status)

namespace {

// The header line: quoted text ending in CRLF.
const QByteArray MARKE = "\"Preisgeld Savefile V1\"\r\n";

// Rows written as "platz|prozent".
QStringList texte(const QList<PreisgeldEintrag>& zeilen) {
    QStringList ergebnis;
    // Joins place and percent with '|' so the rows can be compared as one string list.
    for (const PreisgeldEintrag& z : zeilen) ergebnis << z.platz + QLatin1Char('|') + z.prozent;
    return ergebnis;
}

}  // namespace

class TestPreisgeldProfil : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;

    // Every file of this test lives in the one temporary folder the object owns.
    QString datei(const QString& name) const { return QDir(ordner.path()).filePath(name); }

private slots:
    void dreiZeilenAchtZeilenUndZurueck() {
        const QList<PreisgeldEintrag> zeilen = {{"1", "50"}, {"?", "12,5"}, {"", ""}};
        QVERIFY(speicherePreisgeldProfil(datei("drei.pgf"), zeilen));
        // The file holds the count, then each field on its own quoted line. Empty fields are
        // written as "".
        QCOMPARE(dateiInhalt(datei("drei.pgf")), MARKE +
                                                     "3\r\n"
                                                     "\"1\"\r\n\"50\"\r\n"
                                                     "\"?\"\r\n\"12,5\"\r\n"
                                                     "\"\"\r\n\"\"\r\n");

        const PreisgeldProfil gelesen = ladePreisgeldProfil(datei("drei.pgf"));
        QCOMPARE(gelesen.status, Status::Gelesen);
        QCOMPARE(texte(gelesen.zeilen), (QStringList{"1|50", "?|12,5", "|"}));
    }

    void ueberschreibtVorhandenesProfil() {
        schreibeDatei(datei("alt.pgf"), MARKE + "5\r\n" + QByteArray(200, 'x'));
        // Saving an empty list over an old profile leaves only the header and "0".
        QVERIFY(speicherePreisgeldProfil(datei("alt.pgf"), {}));
        QCOMPARE(dateiInhalt(datei("alt.pgf")), MARKE + "0\r\n");
    }

    void nichtSchreibbarMitGrund() {
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("ordner.pgf")));
        QString grund;
        // A folder in the file's place fails and fills in a reason. A missing parent folder also
        // fails when no reason is asked for.
        QVERIFY(!speicherePreisgeldProfil(datei("ordner.pgf"), {{"1", "10"}}, &grund));
        QVERIFY(!grund.isEmpty());
        QVERIFY(!speicherePreisgeldProfil(datei("fehlt/neu.pgf"), {{"1", "10"}}));
    }

    void fehlendeDateiIstUnlesbar() {
        const PreisgeldProfil profil = ladePreisgeldProfil(datei("gibtsnicht.pgf"));
        // A file that does not exist gives Unlesbar and no rows.
        QCOMPARE(profil.status, Status::Unlesbar);
        QVERIFY(profil.zeilen.isEmpty());
    }

    void lesen_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QStringList>("zeilen");

        QTest::newRow("vollständig") << MARKE + "2\r\n\"1\"\r\n\"60\"\r\n\"2\"\r\n\"40\"\r\n"
                                     << Status::Gelesen << QStringList{"1|60", "2|40"};
        QTest::newRow("keine Zeilen") << MARKE + "0\r\n" << Status::Gelesen << QStringList{};
        // Lines ending in LF alone, and a last line with no line end, are accepted.
        QTest::newRow("nur LF, letzte Zeile ohne Ende")
            << QByteArray("\"Preisgeld Savefile V1\"\n1\n\"3\"\n\"10\"") << Status::Gelesen
            << QStringList{"3|10"};
        // Fields are read as a sequential reader reads them. The unquoted header counts up to its
        // comma, quoted text runs to its closing quote and the rest of the line is dropped, and
        // "7,8" gives 7.
        QTest::newRow("Felder wie ein sequentieller Leser")
            << QByteArray("  Preisgeld Savefile V1,egal\r\n \"1\"\r\n  \"a,b\" rest\r\n7,8\r\n")
            << Status::Gelesen << QStringList{"a,b|7"};
        // 0xE4 and 0x80 are read as Windows-1252 and become ä and €.
        QTest::newRow("Windows-1252") << MARKE + "1\r\n\"\xE4\"\r\n\"\x80\"\r\n"
                                      << Status::Gelesen << QStringList{QString::fromUtf8("ä|€")};
        // Rows after the counted ones are ignored.
        QTest::newRow("Zeilen nach der letzten zählen nicht")
            << MARKE + "1\r\n\"1\"\r\n\"10\"\r\n\"2\"\r\n\"20\"\r\n"
            << Status::Gelesen << QStringList{"1|10"};

        // The header must match exactly, including case; anything else is FalschesFormat.
        QTest::newRow("falsche erste Zeile") << QByteArray("\"Preisgeld Savefile V2\"\r\n0\r\n")
                                             << Status::FalschesFormat << QStringList{};
        QTest::newRow("Groß- und Kleinschreibung zählt")
            << QByteArray("\"preisgeld savefile v1\"\r\n0\r\n") << Status::FalschesFormat
            << QStringList{};
        // Input with no usable count gives Unlesbar and no rows, even when rows follow. This
        // covers empty input, a missing count, a word, a negative number and 40000, which is over
        // 32767.
        QTest::newRow("leer") << QByteArray() << Status::Unlesbar << QStringList{};
        QTest::newRow("ohne Anzahl") << MARKE << Status::Unlesbar << QStringList{};
        QTest::newRow("Anzahl keine Zahl") << MARKE + "zwei\r\n\"1\"\r\n\"10\"\r\n"
                                           << Status::Unlesbar << QStringList{};
        QTest::newRow("Anzahl negativ") << MARKE + "-1\r\n" << Status::Unlesbar << QStringList{};
        QTest::newRow("Anzahl über 16 Bit") << MARKE + "40000\r\n\"1\"\r\n\"10\"\r\n"
                                            << Status::Unlesbar << QStringList{};

        // A count of 3 with only one and a half rows gives Unvollstaendig. Rows read so far are
        // kept, and the missing percent is empty.
        QTest::newRow("mitten in einer Zeile abgeschnitten")
            << MARKE + "3\r\n\"1\"\r\n\"50\"\r\n\"2\"\r\n"
            << Status::Unvollstaendig << QStringList{"1|50", "2|"};
        // A last text without its closing quote is not kept, so the second row still ends with an
        // empty percent.
        QTest::newRow("im letzten Text abgeschnitten")
            << MARKE + "2\r\n\"1\"\r\n\"50\"\r\n\"2\"\r\n\"2" << Status::Unvollstaendig
            << QStringList{"1|50", "2|"};
        // 32767 is the largest count accepted. With only one row present, the profile is
        // Unvollstaendig and holds that row.
        QTest::newRow("riesige Anzahl, eine Zeile")
            << MARKE + "32767\r\n\"1\"\r\n\"100\"\r\n"
            << Status::Unvollstaendig << QStringList{"1|100"};
    }

    void lesen() {
        QFETCH(QByteArray, inhalt);
        const PreisgeldProfil profil = lesePreisgeldProfil(inhalt);
        QTEST(profil.status, "status");
        QTEST(texte(profil.zeilen), "zeilen");
    }

    // Reading stops right after the line that settles the outcome.
    void liestNichtWeiterAlsNoetig() {
        const QByteArray rest(1024 * 1024, 'x');
        for (const QByteArray& kopf :
             {QByteArray("\"Falsch\"\r\n"), MARKE + "1\r\n\"1\"\r\n\"9\"\r\n"}) {
            QBuffer puffer;
            puffer.setData(kopf + rest);
            QVERIFY(puffer.open(QIODevice::ReadOnly));
            lesePreisgeldProfil(puffer);
            // After 1 MB of trailing 'x', the buffer position equals the header length. Reading
            // stops at a wrong header, or right after the last counted row.
            QCOMPARE(puffer.pos(), qint64(kopf.size()));
        }
    }

    void zuGrosseDateiIstUngueltigOhneLesen() {
        const QString pfad = datei("riesig.pgf");
        schreibeDatei(pfad, MARKE + "0\r\n");
        QFile f(pfad);
        // One byte over GROESSTE_TEXTDATEI is FalschesFormat.
        QVERIFY(f.resize(GROESSTE_TEXTDATEI + 1));
        QCOMPARE(ladePreisgeldProfil(pfad).status, Status::FalschesFormat);

        // At exactly the limit the profile reads as Gelesen. The zero bytes added by resize come
        // after the counted rows, so they are ignored.
        QVERIFY(f.resize(GROESSTE_TEXTDATEI));
        QCOMPARE(ladePreisgeldProfil(pfad).status, Status::Gelesen);
    }
};

QTEST_GUILESS_MAIN(TestPreisgeldProfil)
#include "tst_preisgeldprofil.moc"
