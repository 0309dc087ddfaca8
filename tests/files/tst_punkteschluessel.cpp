// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/punkteschluessel.h"
#include "files/textdatei.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "support/dateihilfen.h"

namespace {

// Expected when neither the mode's own file nor its default file is found, and also when the
// default is asked for but missing.
const QString kKeinSchluessel = QStringLiteral("Keinen gültigen Punkteschlüssel gefunden");
// Expected when the own file exists but is refused; the default file next to it is then not used
// in its place.
const QString kUngueltig = QStringLiteral("Ungültiger oder veralteter Punkteschlüssel");

// Sets rows 2 to 7, places 1 to 7, to wert and leaves every other entry zero. Those 6 × 7 = 42
// cells match the 42 values of dateiMitWerten, so a table loaded from dateiMitWerten(x) should
// equal gefuellt(x).
PunkteTabelle gefuellt(double wert) {
    PunkteTabelle t{};
    for (int s = 2; s <= 7; ++s)
        for (int p = 1; p <= 7; ++p) t[s][p] = wert;
    return t;
}

// A valid file whose 42 values are all the same text.
QByteArray dateiMitWerten(const QByteArray& wert) {
    // The header line, then 42 value lines, each ended by CR LF: 43 lines in all.
    QByteArray bytes = "Punkteschl\xFCsseldatei\r\n";
    for (int i = 0; i < 42; ++i) bytes += wert + "\r\n";
    return bytes;
}

}  // namespace

// Each slot runs in a fresh temporary directory wrapped as the program folder. FakeDialoge records
// the messages that loading and saving would show, so the slots can check their text, symbol and
// title.
class TestPunkteschluessel : public QObject {
    Q_OBJECT

    DeutschesGebietsschema deutsch;
    // Replaced in init before ordner, which is built from its path.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Programmordner> ordner;
    FakeDialoge dialoge;

    // Resolves a name in the program folder, the same place loadPunkteSchlüssel and
    // speicherePunkteSchluessel read and write.
    QString datei(const QString& name) const { return ordner->datei(name); }

    // Exactly one recorded message with this text, shown with no symbol and an empty title.
    void pruefeEineMeldung(const QString& text) {
        QCOMPARE(dialoge.meldungen(), QStringList{text});
        QCOMPARE(dialoge.aufrufe.first().symbol, Symbol::Keines);
        QCOMPARE(dialoge.aufrufe.first().titel, QString());
    }

private slots:
    // QtTest calls init before each slot and each data row. A new directory and an emptied
    // FakeDialoge keep files and messages from one row out of the next.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        ordner = std::make_unique<Programmordner>(dir->path());
        dialoge = FakeDialoge();
    }

    // The text form a value is saved in: decimal comma, no digit grouping, minus zero as "0", at
    // most 15 significant digits. 0.1 + 0.2 is not exactly 0.3 as a double, but it prints as "0,3"
    // at 15 digits.
    void wertText_data() {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 10.0 << "10";
        QTest::newRow("half") << 0.5 << "0,5";
        QTest::newRow("negative") << -2.5 << "-2,5";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("no group separator") << 1234567.25 << "1234567,25";
        QTest::newRow("15 significant digits") << 1.0 / 3 << "0,333333333333333";
        QTest::newRow("binary noise rounded away") << 0.1 + 0.2 << "0,3";
    }

    void wertText() {
        QFETCH(double, wert);
        QFETCH(QString, text);
        QCOMPARE(punkteWertText(wert), text);
    }

    void speichernUndLaden() {
        PunkteTabelle t{};
        t[2][1] = 10;
        t[2][2] = 0.5;
        t[2][3] = 99;  // a grey cell is written and read like the others
        t[3][1] = -2.5;
        t[4][4] = 1500;  // values a director's file may hold beyond what typing takes
        t[7][1] = -1000000;
        t[7][7] = 1.0 / 3;
        QVERIFY(speicherePunkteSchluessel(*ordner, 2, t, dialoge));
        // Saving writes only the own file, never the default next to it.
        QVERIFY(!QFile::exists(datei("bonus_default.pks")));

        const QList<QByteArray> zeilen = dateiInhalt(datei("bonus.pks")).split('\n');
        // Splitting 43 CR LF lines at LF gives 44 parts; the last is empty and the others keep
        // their CR.
        QCOMPARE(zeilen.size(), 44);  // 43 lines, each ended by CR LF
        QVERIFY(zeilen.last().isEmpty());
        QCOMPARE(zeilen.at(0), QByteArray("Punkteschl\xFCsseldatei\r"));
        // A value that is not negative is written with a leading blank where a minus would stand,
        // and every value ends with a blank.
        QCOMPARE(zeilen.at(1), QByteArray(" 10 \r"));
        QCOMPARE(zeilen.at(2), QByteArray(" 0,5 \r"));
        QCOMPARE(zeilen.at(3), QByteArray(" 99 \r"));
        // t[2][4] was never set, so it is written as 0.
        QCOMPARE(zeilen.at(4), QByteArray(" 0 \r"));
        QCOMPARE(zeilen.at(8), QByteArray("-2,5 \r"));
        QCOMPARE(zeilen.at(18), QByteArray(" 1500 \r"));
        QCOMPARE(zeilen.at(36), QByteArray("-1000000 \r"));
        QCOMPARE(zeilen.at(42), QByteArray(" 0,333333333333333 \r"));

        const auto gelesen = loadPunkteSchlüssel(*ordner, 2, false, dialoge);
        QVERIFY(gelesen);
        // The file holds 1/3 to 15 significant digits, so the table read back holds that shorter
        // value, not 1/3.
        t[7][7] = 0.333333333333333;
        QCOMPARE(*gelesen, t);
        QVERIFY(dialoge.aufrufe.isEmpty());
    }

    // erwartet is also the fill value: the own file holds 1s and the default 2s, so
    // gefuellt(erwartet) shows which file was read. Mode 3 uses platz.pks and platz_default.pks.
    void dateiwahl_data() {
        QTest::addColumn<bool>("eigene");
        QTest::addColumn<bool>("vorgabe");
        QTest::addColumn<bool>("useDefault");
        QTest::addColumn<double>("erwartet");  // 1 own file, 2 default file, 0 message
        QTest::newRow("own before default") << true << true << false << 1.0;
        QTest::newRow("own alone") << true << false << false << 1.0;
        QTest::newRow("default when own is missing") << false << true << false << 2.0;
        QTest::newRow("default asked for") << true << true << true << 2.0;
        // With useDefault the own file is passed over even when present, so a missing default
        // gives the message.
        QTest::newRow("default asked for but missing") << true << false << true << 0.0;
        QTest::newRow("no file") << false << false << false << 0.0;
    }

    void dateiwahl() {
        QFETCH(bool, eigene);
        QFETCH(bool, vorgabe);
        QFETCH(bool, useDefault);
        QFETCH(double, erwartet);
        if (eigene) schreibeDatei(datei("platz.pks"), dateiMitWerten(" 1 "));
        if (vorgabe) schreibeDatei(datei("platz_default.pks"), dateiMitWerten(" 2 "));
        const auto tabelle = loadPunkteSchlüssel(*ordner, 3, useDefault, dialoge);
        if (erwartet == 0) {
            QVERIFY(!tabelle);
            pruefeEineMeldung(kKeinSchluessel);
        } else {
            QVERIFY(tabelle);
            QCOMPARE(*tabelle, gefuellt(erwartet));
            QVERIFY(dialoge.aufrufe.isEmpty());
        }
    }

    // A directory named like the own file is not taken for it, and the loader falls back to the
    // default file of mode 4.
    void ordnerStattDateiZaehltNicht() {
        QVERIFY(QDir(dir->path()).mkdir("quotienten.pks"));
        schreibeDatei(datei("quotienten_default.pks"), dateiMitWerten("3"));
        const auto tabelle = loadPunkteSchlüssel(*ordner, 4, false, dialoge);
        QVERIFY(tabelle);
        QCOMPARE(*tabelle, gefuellt(3));
    }

    // A refused own file is never replaced by the default. In gut the last value line " 1 \r\n" is
    // 5 bytes: gut.left(gut.size() - 5) leaves 42 lines, and replace(gut.size() - 5, 3, …) swaps
    // the last value's " 1 ".
    void ungueltigeDatei_data() {
        QTest::addColumn<QByteArray>("inhalt");
        const QByteArray gut = dateiMitWerten(" 1 ");
        QTest::newRow("other header") << QByteArray(gut).replace("\xFC", "ue");
        QTest::newRow("header in lower case") << QByteArray(gut).replace("P", "p");
        // A blank after the header word refuses the file, while a quote or a comma after it is
        // accepted (see gueltigeSchreibweisen).
        QTest::newRow("blank after header") << QByteArray(gut).replace("datei\r", "datei \r");
        QTest::newRow("42 lines") << gut.left(gut.size() - 5);
        QTest::newRow("header only") << QByteArray("Punkteschl\xFCsseldatei\r\n");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("value is a word") << QByteArray(gut).replace(gut.size() - 5, 3, " x ");
        // Removes " 1 " and leaves an empty last value line.
        QTest::newRow("value line empty") << QByteArray(gut).replace(gut.size() - 5, 3, "");
        // Values the mode points could not hold: beyond a million, 1e308 or 400 digits would
        // overflow them to "inf" over 15 rounds at the largest quotient bonus.
        const auto letzterWert = [&gut](const QByteArray& wert) {
            return QByteArray(gut).replace(gut.size() - 5, 3, wert);
        };
        // The bound is a million either way, also after the fraction: -1000000,5 is refused.
        QTest::newRow("1000001") << letzterWert(" 1000001 ");
        QTest::newRow("-1000000,5") << letzterWert("-1000000,5 ");
        // Here the 1 is the 15th significant digit (7 before the comma, 8 after), so rounding
        // keeps it and the value stays above a million.
        QTest::newRow("a million and 1e-8") << letzterWert(" 1000000,00000001 ");
        QTest::newRow("1e308") << letzterWert(" 1e308 ");
        QTest::newRow("400 digits") << letzterWert(" " + QByteArray(400, '9') + " ");
        QTest::newRow("inf") << letzterWert(" inf ");
        QTest::newRow("nan") << letzterWert(" nan ");
        // Padded with LF bytes to one byte over GROESSTE_TEXTDATEI while its first 43 lines stay
        // valid, so only its size can cause the refusal.
        QTest::newRow("grown past 10 MB")
            << gut + QByteArray(GROESSTE_TEXTDATEI + 1 - gut.size(), '\n');
    }

    // A bad own file is not replaced by the default, and the caller's table stays as it was.
    void ungueltigeDatei() {
        QFETCH(QByteArray, inhalt);
        schreibeDatei(datei("bonus.pks"), inhalt);
        schreibeDatei(datei("bonus_default.pks"), dateiMitWerten(" 2 "));
        // Returns no table even though a valid default with 2s lies next to it.
        QVERIFY(!loadPunkteSchlüssel(*ordner, 2, false, dialoge));
        pruefeEineMeldung(kUngueltig);
    }

    // Accepted forms: a quoted header with further fields after a comma, LF line ends, lines after
    // the 43rd, and blanks or tabs around a value.
    void gueltigeSchreibweisen_data() {
        QTest::addColumn<QByteArray>("inhalt");
        const QByteArray gut = dateiMitWerten(" 1 ");
        QTest::newRow("header in quotes") << QByteArray(gut)
                                                 .replace("Punkte", "  \"Punkte")
                                                 .replace("datei\r", "datei\",\"x\"\r");
        QTest::newRow("header ends at a comma") << QByteArray(gut).replace("datei\r", "datei,2\r");
        // The 44th line "kein Wert" is not a number and is still ignored.
        QTest::newRow("LF line ends, lines beyond 43")
            << QByteArray(gut).replace("\r\n", "\n") + "kein Wert\n";
        QTest::newRow("values without blanks") << dateiMitWerten("1");
        QTest::newRow("values with many blanks") << dateiMitWerten("   1\t ");
    }

    void gueltigeSchreibweisen() {
        QFETCH(QByteArray, inhalt);
        schreibeDatei(datei("bonus.pks"), inhalt);
        const auto tabelle = loadPunkteSchlüssel(*ordner, 2, false, dialoge);
        QVERIFY(tabelle);
        QCOMPARE(*tabelle, gefuellt(1));
        QVERIFY(dialoge.aufrufe.isEmpty());
    }

    // Every finite value within a million either way is read, also those that typing does not
    // take (below 0, above 1000); a value is kept to the 15 significant digits that a saved
    // tournament gives back, and the bound applies to the value kept.
    void wertebereich_data() {
        // Each row fills all 42 cells with wert, and gelesen is what every cell must hold.
        QTest::addColumn<QByteArray>("wert");
        QTest::addColumn<double>("gelesen");
        QTest::newRow("0") << QByteArray(" 0 ") << 0.0;
        QTest::newRow("1000") << QByteArray(" 1000 ") << 1000.0;
        QTest::newRow("-2") << QByteArray("-2 ") << -2.0;
        QTest::newRow("1500") << QByteArray(" 1500 ") << 1500.0;
        QTest::newRow("1000000") << QByteArray(" 1000000 ") << 1000000.0;
        QTest::newRow("-1000000") << QByteArray("-1000000 ") << -1000000.0;
        // Twenty decimals are rounded to 15 significant digits: 0,12345678901234567891 becomes
        // 0.123456789012346.
        QTest::newRow("20 digits") << QByteArray(" 0,12345678901234567891 ") << 0.123456789012346;
        // Rounding to 15 significant digits carries 999,99999999999999999 up to exactly 1000.
        QTest::newRow("1000 with 20 digits") << QByteArray(" 999,99999999999999999 ") << 1000.0;
        // The 1 sits in the 16th significant digit and is rounded away, so the value kept is
        // exactly a million and within the bound, unlike "a million and 1e-8" above.
        QTest::newRow("a million in the 16th digit")
            << QByteArray(" 1000000,000000001 ") << 1000000.0;
    }
    void wertebereich() {
        QFETCH(QByteArray, wert);
        QFETCH(double, gelesen);
        schreibeDatei(datei("bonus.pks"), dateiMitWerten(wert));
        const auto tabelle = loadPunkteSchlüssel(*ordner, 2, false, dialoge);
        QVERIFY(tabelle);
        // The last cell is checked on its own first, then the whole table.
        QCOMPARE((*tabelle)[7][7], gelesen);
        QCOMPARE(*tabelle, gefuellt(gelesen));
    }

    // Modes with no points key, also -1 and one past the known modes: loading and saving both give
    // false with no message, and the folder stays empty.
    void andereModiTunNichts_data() {
        QTest::addColumn<int>("modus");
        QTest::newRow("Nur Punkte") << 1;
        QTest::newRow("none chosen") << -1;
        QTest::newRow("mode 5") << 5;
    }

    void andereModiTunNichts() {
        QFETCH(int, modus);
        QVERIFY(!loadPunkteSchlüssel(*ordner, modus, false, dialoge));
        QVERIFY(!speicherePunkteSchluessel(*ordner, modus, gefuellt(1), dialoge));
        QVERIFY(dialoge.aufrufe.isEmpty());
        QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    // A directory named like mode 3's file makes the write fail. The one message names the file
    // and carries the error symbol.
    void schreibfehlerWirdGemeldet() {
        QVERIFY(QDir(dir->path()).mkdir("platz.pks"));
        QVERIFY(!speicherePunkteSchluessel(*ordner, 3, gefuellt(1), dialoge));
        QCOMPARE(dialoge.meldungen().size(), 1);
        QVERIFY(dialoge.meldungen().first().contains("platz.pks"));
        QCOMPARE(dialoge.aufrufe.first().symbol, Symbol::Fehler);
    }

    // groesse is the table row that is checked; werte are its points for places 1 to groesse.
    void mitgelieferteVorgaben_data() {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<QList<double>>("werte");
        QTest::newRow("bonus") << 2 << "bonus" << 4 << QList<double>{10, 6.5, 3.5, 0};
        QTest::newRow("places") << 3 << "platz" << 7 << QList<double>{6, 5, 4, 3, 2, 1, 0};
        QTest::newRow("quotients") << 4 << "quotienten" << 3 << QList<double>{4, 2, 0};
    }

    // The shipped files load, and saving them again gives the same bytes.
    void mitgelieferteVorgaben() {
        QFETCH(int, modus);
        QFETCH(QString, name);
        QFETCH(int, groesse);
        QFETCH(QList<double>, werte);
        const QString vorgabe = datei(name + "_default.pks");
        // KABRI_DATA names the folder of the shipped files. The file is copied in as the default
        // and loaded with useDefault set.
        QVERIFY(QFile::copy(QStringLiteral(KABRI_DATA "/") + name + "_default.pks", vorgabe));
        const auto tabelle = loadPunkteSchlüssel(*ordner, modus, true, dialoge);
        QVERIFY(tabelle);
        for (int platz = 1; platz <= groesse; ++platz)
            QCOMPARE((*tabelle)[groesse][platz], werte.at(platz - 1));
        QVERIFY(speicherePunkteSchluessel(*ordner, modus, *tabelle, dialoge));
        // Equal bytes mean the shipped file is already in the exact form speicherePunkteSchluessel
        // writes.
        QCOMPARE(dateiInhalt(datei(name + ".pks")), dateiInhalt(vorgabe));
    }
};

QTEST_GUILESS_MAIN(TestPunkteschluessel)
#include "tst_punkteschluessel.moc"
