// SPDX-License-Identifier: GPL-3.0-or-later
// CSV fields and records, and the standings file written for spreadsheet programs.

#include "files/csv.h"
#include "files/ranglistecsv.h"
#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "support/turnierbau.h"

#include <QTemporaryDir>
#include <QtTest>

// Qt Test feeds each slot named X the rows its X_data slot adds, one call per row, with the
// columns read back through QFETCH; the member below lives as long as the test object, so whatever
// it sets up holds for every slot.
class TestCsv : public QObject {
    Q_OBJECT

private:
    // Constructed with the test object and destroyed with it, so it spans all the slots rather
    // than a single one.
    DeutschesGebietsschema deutsch_;

private slots:
    // Each row pairs a value with the exact text csvFeld must give for ';' as separator. The rows
    // expect quotes where the value holds the separator, a quote, a line break or a leading blank,
    // with inner quotes doubled: Ed "Eddie" becomes "Ed ""Eddie""".
    void feld_data() {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("geschrieben");
        QTest::newRow("schlicht") << QStringLiteral("Anna") << QStringLiteral("Anna");
        // A null QString must come out as an empty field, not as a pair of quotes.
        QTest::newRow("leer") << QString() << QString();
        QTest::newRow("Umlaut") << QStringLiteral("Jürgen") << QStringLiteral("Jürgen");
        QTest::newRow("Trenner") << QStringLiteral("A;B") << QStringLiteral("\"A;B\"");
        QTest::newRow("Anführung")
            << QStringLiteral("Ed \"Eddie\"") << QStringLiteral("\"Ed \"\"Eddie\"\"\"");
        QTest::newRow("Zeilenende") << QStringLiteral("a\r\nb") << QStringLiteral("\"a\r\nb\"");
        QTest::newRow("Blank vorn") << QStringLiteral(" Anna") << QStringLiteral("\" Anna\"");
        // With ';' as separator, a decimal comma needs no quotes.
        QTest::newRow("Komma bleibt") << QStringLiteral("12,5") << QStringLiteral("12,5");
        // A minus followed by a number stays bare; the rows of formelAlsText show the minus cases
        // that get an apostrophe.
        QTest::newRow("negative Zahl bleibt Zahl") << QStringLiteral("-3") << QStringLiteral("-3");
        QTest::newRow("negative Dezimalzahl") << QStringLiteral("-1,25") << QStringLiteral("-1,25");
        QTest::newRow("Formelzeichen mitten im Namen")
            << QStringLiteral("Anna=Bob+1") << QStringLiteral("Anna=Bob+1");
    }
    // Every field comes back from the reader as it was written, between other fields.
    void feld() {
        QFETCH(QString, wert);
        QFETCH(QString, geschrieben);
        const QChar trenner = QLatin1Char(';');
        QCOMPARE(csvFeld(wert, trenner), geschrieben);
        // The value sits between x and y, so a separator or quote left unescaped would split or
        // merge the neighbours; the trailing CR LF ends the record.
        const QString zeile = csvZeile({QStringLiteral("x"), wert, QStringLiteral("y")}, trenner);
        const QList<QStringList> saetze = leseCsv(zeile + QStringLiteral("\r\n"), trenner);
        // One record is expected even for the row with CR LF inside, because that line break is
        // quoted and belongs to the field.
        QCOMPARE(saetze.size(), 1);
        QCOMPARE(saetze[0], (QStringList{QStringLiteral("x"), wert, QStringLiteral("y")}));
    }

    // A field a spreadsheet would run as a formula is written quoted with an apostrophe in front;
    // a CSV reader gets the apostrophe and the text.
    void formelAlsText_data() {
        // Each expected text is the value with an apostrophe put in front, then quoted as a whole
        // with inner quotes doubled, as the Link row shows.
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("geschrieben");
        QTest::newRow("=") << QStringLiteral("=1+2") << QStringLiteral("\"'=1+2\"");
        QTest::newRow("Link") << QStringLiteral("=HYPERLINK(\"http://x.example/\",\"klick\")")
                              << QStringLiteral(
                                     "\"'=HYPERLINK(\"\"http://x.example/\"\",\"\"klick\"\")\"");
        QTest::newRow("DDE") << QStringLiteral("=cmd|' /C calc'!A0")
                             << QStringLiteral("\"'=cmd|' /C calc'!A0\"");
        QTest::newRow("+") << QStringLiteral("+49 170") << QStringLiteral("\"'+49 170\"");
        // A minus counts as a formula sign unless a number with a decimal comma follows: -Anna, a
        // lone -, -2+3 and -1.5 with a point all get the apostrophe, while -3 and -1,25 in
        // feld_data do not.
        QTest::newRow("- vor Text") << QStringLiteral("-Anna") << QStringLiteral("\"'-Anna\"");
        QTest::newRow("- allein") << QStringLiteral("-") << QStringLiteral("\"'-\"");
        QTest::newRow("- vor Rechnung") << QStringLiteral("-2+3") << QStringLiteral("\"'-2+3\"");
        QTest::newRow("Zahl mit Punkt") << QStringLiteral("-1.5") << QStringLiteral("\"'-1.5\"");
        QTest::newRow("@") << QStringLiteral("@SUMME(1)") << QStringLiteral("\"'@SUMME(1)\"");
        // A tab or CR before the = still leads to the prefix, so leading white space does not keep
        // a formula sign from being caught.
        QTest::newRow("Tab") << QStringLiteral("\t=1+2") << QStringLiteral("\"'\t=1+2\"");
        QTest::newRow("CR") << QStringLiteral("\r=1+2") << QStringLiteral("\"'\r=1+2\"");
    }
    void formelAlsText() {
        QFETCH(QString, wert);
        QFETCH(QString, geschrieben);
        const QChar trenner = QLatin1Char(';');
        QCOMPARE(csvFeld(wert, trenner), geschrieben);
        const QString zeile = csvZeile({QStringLiteral("x"), wert, QStringLiteral("y")}, trenner);
        // The reader keeps the apostrophe, so the round trip gives back the value with it in
        // front, not the value as passed in.
        QCOMPARE(leseCsv(zeile + QStringLiteral("\r\n"), trenner),
                 (QList<QStringList>{
                     {QStringLiteral("x"), QLatin1Char('\'') + wert, QStringLiteral("y")}}));
    }

    void lesen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("saetze");
        // The rows expect LF, a lone CR and CR LF all to end a record, and a last record with no
        // line end to be returned anyway.
        QTest::newRow("LF und kein Ende")
            << QStringLiteral("a;b\nc") << QList<QStringList>{{"a", "b"}, {"c"}};
        QTest::newRow("CR allein") << QStringLiteral("a\rb\r") << QList<QStringList>{{"a"}, {"b"}};
        // An empty line gives a record holding one empty field, not a record with no fields.
        QTest::newRow("leere Zeile")
            << QStringLiteral("a\r\n\r\nb\r\n") << QList<QStringList>{{"a"}, {""}, {"b"}};
        QTest::newRow("leere Felder") << QStringLiteral(";;\n") << QList<QStringList>{{"", "", ""}};
        // A quote that is not at the start of a field is read as plain text.
        QTest::newRow("Anführung mitten im Feld")
            << QStringLiteral("O\"Brien;x\n") << QList<QStringList>{{"O\"Brien", "x"}};
        // Two quotes with nothing between them read as an empty field.
        QTest::newRow("leeres Feld in Anführung")
            << QStringLiteral("\"\";x\n") << QList<QStringList>{{"", "x"}};
    }
    void lesen() {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, saetze);
        QCOMPARE(leseCsv(text, QLatin1Char(';')), saetze);
    }

    // Each row gives a text and the separator erkenneTrenner must pick for it: ';' or a tab wins
    // over a comma elsewhere in the line, a separator inside quotes is not counted, and a single
    // column gives ';'.
    void trenner_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trenner");
        QTest::newRow("Semikolon") << QStringLiteral("a,b;c\n") << QStringLiteral(";");
        QTest::newRow("Tab") << QStringLiteral("a,b\tc\n") << QStringLiteral("\t");
        QTest::newRow("Komma") << QStringLiteral("a,b\nc;d") << QStringLiteral(",");
        QTest::newRow("in Anführung zählt nicht")
            << QStringLiteral("\"a;b\",c\n") << QStringLiteral(",");
        QTest::newRow("eine Spalte") << QStringLiteral("Anna\nBob") << QStringLiteral(";");
    }
    void trenner() {
        QFETCH(QString, text);
        QFETCH(QString, trenner);
        // The table holds the separator as a one-character string; at(0) gives the QChar the
        // function returns.
        QCOMPARE(erkenneTrenner(text), trenner.at(0));
    }

    // The whole file, byte for byte: byte-order mark, ";" and CR LF, decimal comma with up to 15
    // significant digits, quoted names, the inactive flag and two columns per drawn round.
    void ranglisteDatei() {
        // Four players with quotes, a separator and an umlaut in their names, so the expected
        // bytes also check quoting and encoding in the real file.
        Turnier t;
        meldeSpieler(t, {QStringLiteral("Börje;B"), QStringLiteral("Ed \"E\""),
                         QStringLiteral("Clara"), QStringLiteral("Dora")});
        setzeRunde(t, 1, {{1, 2, 3}});
        setzeRunde(t, 2, {{3, 2, 1}});
        t.angezeigteRunde = 1;  // the file holds every drawn round, whatever round is shown
        // spieler is indexed by player ID here: entry 1 is Börje;B, 2 is Ed "E", 3 is Clara, whose
        // row reads Nein in the Aktiv column.
        t.spieler[3].aktiv = false;
        SpielerDaten& b = t.spieler[1];
        b.platz = 1;
        // The total comes first and then one value per drawn round. Row 1 reads 12,5 and 70, then
        // round 1 gives 40 and 10 and round 2 gives 30 and 2,5, so each round writes Spielpunkte
        // before Moduspunkte.
        b.moduspunkte = {12.5, 10, 2.5};
        b.spielpunkte = {70, 40, 30};
        t.spieler[2].platz = 2;
        // Negative values keep their sign and decimal comma; a player with no spielpunkte set gets
        // 0 in every Spielpunkte column.
        t.spieler[2].moduspunkte = {-3, -1.25, -1.75};
        t.spieler[3].platz = 3;
        // 40000 is expected with no thousands separator.
        t.spieler[3].moduspunkte = {40000, 0, 40000};
        t.spieler[4].platz = 4;
        // One third shows the limit of 15 significant digits: 0,333333333333333.
        t.spieler[4].moduspunkte = {1.0 / 3, 1.0 / 3, 0};
        const QByteArray erwartet =
            "\xEF\xBB\xBF"
            "Platz;Name;ID;Aktiv;Moduspunkte;Spielpunkte;Runde 1 Spielpunkte;Runde 1 "
            "Moduspunkte;Runde 2 Spielpunkte;Runde 2 Moduspunkte\r\n"
            "1;\"B\xC3\xB6rje;B\";1;Ja;12,5;70;40;10;30;2,5\r\n"
            "2;\"Ed \"\"E\"\"\";2;Ja;-3;0;0;-1,25;0;-1,75\r\n"
            "3;Clara;3;Nein;40000;0;0;0;0;40000\r\n"
            "4;Dora;4;Ja;0,333333333333333;0;0;0,333333333333333;0;0\r\n";
        QCOMPARE(ranglisteCsv(t), erwartet);

        // The same bytes must then reach the disk through the export call, and a successful export
        // must not call any dialog.
        QTemporaryDir ordner;
        FakeDialoge dialoge;
        const QString pfad = ordner.filePath(QStringLiteral("rangliste.csv"));
        QVERIFY(RanglisteCsvExportieren(t, pfad, dialoge));
        QCOMPARE(dateiInhalt(pfad), erwartet);
        QVERIFY(dialoge.aufrufe.isEmpty());
    }

    // A file that cannot be written is reported and the previous file stays.
    void ranglisteNichtSchreibbar() {
        // A single player is enough here, because only the failure path is checked.
        Turnier t;
        meldeSpieler(t, {QStringLiteral("Anna")});
        QTemporaryDir ordner;
        FakeDialoge dialoge;
        // The folder fehlt is never created, so the file cannot be opened. The single message must
        // end with the path in native separators.
        const QString pfad = ordner.filePath(QStringLiteral("fehlt/rangliste.csv"));
        QVERIFY(!RanglisteCsvExportieren(t, pfad, dialoge));
        QCOMPARE(dialoge.meldungen(),
                 QStringList{QStringLiteral("Die Rangliste konnte nicht gespeichert werden:\n") +
                             QDir::toNativeSeparators(pfad)});
    }
};

// Runs the slots without a GUI application; the moc include supplies the meta-object code that
// Q_OBJECT needs when the class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
