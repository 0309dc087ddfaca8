// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/deutsch.h"
#include "ui/optionen/punkteschluesselgrid.h"

#include <QtTest>

namespace {
// The background expected for cells whose place exceeds the table size. It is compared by exact
// QColor equality, so a slightly different shade fails.
const QColor GRAU(210, 210, 210);
}

class TestPunkteSchluesselGrid : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;
    // Shared with every grid a test builds. The tests read typed values back from it, so each grid
    // must write into this very object. The first index is the table size and the second the
    // place, as in tabelle[4][3] for zelle(4, 3).
    PunkteTabelle tabelle{};

    // Types a key sequence; "\b" stands for Backspace.
    static void tippe(QWidget* grid, const QString& tasten) {
        // Sends each character as its own key event: "\b" as Key_Backspace, and anything else
        // through keyClicks of a one-character string. The grid thus gets the same events a
        // keyboard would send.
        for (const QChar c : tasten) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(grid, Qt::Key_Backspace);
            else
                QTest::keyClicks(grid, QString(c));
        }
    }

private slots:
    // Runs before every test function and every data row, so values typed in one row never leak
    // into the next.
    void init() { tabelle = PunkteTabelle{}; }

    void aufbau() {
        PunkteSchluesselGrid grid(tabelle);
        // The grid has no headers or cells until initGridPunkteschlüssel builds them.
        grid.initGridPunkteschlüssel();

        QCOMPARE(grid.objectName(), QStringLiteral("gridPunkteschlüssel"));
        // Six columns for tables of 2 to 7 players, and seven rows for places 1 to 7.
        QCOMPARE(grid.columnCount(), 6);
        QCOMPARE(grid.rowCount(), 7);
        QCOMPARE(grid.horizontalHeaderItem(0)->text(), QStringLiteral("2 Spieler"));
        QCOMPARE(grid.horizontalHeaderItem(5)->text(), QStringLiteral("7 Spieler"));
        QCOMPARE(grid.verticalHeaderItem(0)->text(), QStringLiteral("1. Platz"));
        QCOMPARE(grid.verticalHeaderItem(6)->text(), QStringLiteral("7. Platz"));
        int grau = 0;
        for (int groesse = 2; groesse <= 7; ++groesse) {
            for (int platz = 1; platz <= 7; ++platz) {
                // zelle is addressed by table size and place, not by row and column.
                const QTableWidgetItem* zelle = grid.zelle(groesse, platz);
                QVERIFY(zelle->text().isEmpty());
                const bool istGrau = zelle->background().color() == GRAU;
                // A cell is grey exactly when its place exceeds the table size, e.g. place 3 at a
                // table of 2.
                QCOMPARE(istGrau, platz > groesse);
                grau += istGrau;
            }
        }
        // For sizes 2 to 7, the places beyond the size number 5+4+3+2+1+0 = 15.
        QCOMPARE(grau, 15);
    }

    // Typed values land in the table by the hidden size and place of the cell.
    void tippen_data() {
        // Each row gives the cell's starting text, the keys typed, and the cell text and table
        // value expected afterwards.
        QTest::addColumn<QString>("anfang");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        QTest::newRow("digit replaces 0") << "0"
                                          << "5"
                                          << "5" << 5.0;
        QTest::newRow("digit appended to 10") << "10"
                                              << "5"
                                              << "105" << 105.0;
        QTest::newRow("empty cell") << ""
                                    << "7"
                                    << "7" << 7.0;
        // Input is capped at 1000: 100 followed by 0 gives 1000. A digit onto 1000, or one that
        // would make 999 into 9995, is dropped.
        QTest::newRow("up to 1000") << "100"
                                    << "0"
                                    << "1000" << 1000.0;
        QTest::newRow("1 onto 1000 ignored") << "1000"
                                             << "1"
                                             << "1000" << 1000.0;
        QTest::newRow("5 onto 999 ignored") << "999"
                                            << "5"
                                            << "999" << 999.0;
        // The comma is the decimal separator, both when typing and when showing a value, and only
        // the first comma counts.
        QTest::newRow("1 comma 5") << "0"
                                   << "1,5"
                                   << "1,5" << 1.5;
        QTest::newRow("comma after 0 keeps it") << "0"
                                                << ",5"
                                                << "0,5" << 0.5;
        QTest::newRow("second comma ignored") << "0"
                                              << "1,,5,"
                                              << "1,5" << 1.5;
        // A point is not taken as a separator, so the digits join up: 1.5 becomes 15.
        QTest::newRow("point ignored") << "0"
                                       << "1.5"
                                       << "15" << 15.0;
        QTest::newRow("letters and blanks ignored") << "7"
                                                    << "a -"
                                                    << "7" << 7.0;
        // Backspace does not delete one character; it sets the whole cell to 0.
        QTest::newRow("backspace clears the whole cell") << "12,5"
                                                         << "\b"
                                                         << "0" << 0.0;
        // Values a file may hold beyond what typing takes: digits and commas are ignored, until
        // Backspace has set the cell to 0.
        QTest::newRow("out-of-range value only after backspace") << "2000"
                                                                 << "5\b3"
                                                                 << "3" << 3.0;
        QTest::newRow("-2 takes no digit or comma") << "-2"
                                                    << "5,0"
                                                    << "-2" << -2.0;
        QTest::newRow("1500 takes no digit or comma") << "1500"
                                                      << "0,5"
                                                      << "1500" << 1500.0;
        // After Backspace has set the cell to 0, the next digit replaces that 0, as in the first
        // row.
        QTest::newRow("-2 after backspace") << "-2"
                                            << "\b5"
                                            << "5" << 5.0;
        QTest::newRow("1000000 after backspace") << "1000000"
                                                 << "7\b12"
                                                 << "12" << 12.0;
    }

    void tippen() {
        QFETCH(QString, anfang);
        QFETCH(QString, tasten);
        PunkteSchluesselGrid grid(tabelle);
        grid.initGridPunkteschlüssel();
        // The target cell is made current, and the starting text is set on it before any key is
        // typed.
        grid.setCurrentItem(grid.zelle(4, 3));
        grid.setPunkteSchlüsselWert(anfang);

        tippe(&grid, tasten);

        QTEST(grid.zelle(4, 3)->text(), "text");
        // The value must land at size 4, place 3, and the transposed cell checked next must stay
        // at its zero default.
        QTEST(tabelle[4][3], "wert");
        QCOMPARE(tabelle[3][4], 0.0);  // never the transposed cell
    }

    // Size 2, place 3 is a grey cell: digits, comma and Backspace leave both its empty text and
    // the table value unchanged.
    void grauerZelleNimmtNichts() {
        PunkteSchluesselGrid grid(tabelle);
        grid.initGridPunkteschlüssel();
        // The 9 is set after the grid is built and never shown, so the cell is still empty while
        // the table holds 9.
        tabelle[2][3] = 9;
        grid.setCurrentItem(grid.zelle(2, 3));

        tippe(&grid, QStringLiteral("5,\b"));

        QVERIFY(grid.zelle(2, 3)->text().isEmpty());
        QCOMPARE(tabelle[2][3], 9.0);
    }

    void zeigtNurBenutzteWerte() {
        PunkteSchluesselGrid grid(tabelle);
        grid.initGridPunkteschlüssel();
        tabelle[2][1] = 10;
        tabelle[4][3] = 0.5;
        tabelle[7][7] = -2.25;
        tabelle[2][3] = 99;  // beyond a table of two: kept, never shown

        // zeigeTabelle fills the cells from the table. Values appear in German format with a
        // comma, and unset usable cells show 0. Places beyond a table's size stay empty even when
        // the table holds a value for them.
        grid.zeigeTabelle();

        QCOMPARE(grid.zelle(2, 1)->text(), QStringLiteral("10"));
        // Never set, so it shows the table's zero default as "0".
        QCOMPARE(grid.zelle(2, 2)->text(), QStringLiteral("0"));
        QCOMPARE(grid.zelle(4, 3)->text(), QStringLiteral("0,5"));
        QCOMPARE(grid.zelle(7, 7)->text(), QStringLiteral("-2,25"));
        QVERIFY(grid.zelle(2, 3)->text().isEmpty());
    }
};

QTEST_MAIN(TestPunkteSchluesselGrid)
#include "tst_punkteschluesselgrid.moc"
