// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ergebniszellen.h"
#include "support/turnierbau.h"

#include <QtTest>

namespace {

// Round 1: table 1 Anna, Bob, Carl; table 2 Dora, Emil. Three seats at most, so the result cells
// are the columns 5, 6 and 7; table 2 has no seat 3 (column 7). Every result starts at 11.
Turnier turnier() {
    Turnier t;
    meldeSpieler(t, {"Anna", "Bob", "Carl", "Dora", "Emil"});
    // Round 1 seats Anna, Bob and Carl at table 1 (grid row 1) and Dora and Emil at table 2 (row
    // 2).
    setzeRunde(t, 1, {{1, 2, 3}, {4, 5}});
    t.einstellungen.modus = 1;
    // A start of 11 lets the tests tell "unchanged" apart from a cleared value of 0; only the game
    // points are preset.
    for (int id = 1; id <= 5; ++id) spielerMitId(t, id).spielpunkte[1] = 11;
    return t;
}

QList<int> punkteRunde1(Turnier& t) {
    QList<int> punkte;
    for (int id = 1; id <= 5; ++id) punkte << spielerMitId(t, id).spielpunkte[1];
    return punkte;
}

}  // namespace

class TestErgebniseingabe : public QObject {
    Q_OBJECT

private slots:
    void eingabeInZelle0Bis45UndZurueck() {
        Turnier t = turnier();
        // Row 1 and column 5 are table 1, seat 1, which is Anna.
        const GridZelle anna{1, 5};
        struct Schritt {
            int taste;
            QString text;
            int gespeichert;
        };
        // The digits append; minus puts a sign in front; backspace empties the cell, and an empty
        // cell stores 0.
        const QList<Schritt> schritte{{Qt::Key_4, "4", 4},
                                      {Qt::Key_5, "45", 45},
                                      {Qt::Key_Minus, "-45", -45},
                                      {Qt::Key_Backspace, "", 0}};
        // A lone "0" is replaced by the first digit, so typing 4 gives "4", not "04".
        QString zelle = QStringLiteral("0");
        for (const Schritt& s : schritte) {
            const GridTastenFolge folge = tasteImSpielplan(t, anna, zelle, s.taste);
            QVERIFY(folge.neuerText.has_value());
            // Each new text is fed back as the cell text of the next key, as the grid would do.
            zelle = *folge.neuerText;
            QCOMPARE(zelle, s.text);
            QCOMPARE(spielerMitId(t, 1).spielpunkte[1], s.gespeichert);
            // Mode 1 keeps the mode points equal to the stored game points at each step.
            QCOMPARE(spielerMitId(t, 1).moduspunkte[1], double(s.gespeichert));
            QCOMPARE(folge.geaenderteSpieler.first(), 1);
            // All three players of table 1 are reported, starting with the changed one.
            QCOMPARE(folge.geaenderteSpieler.size(), 3);  // the whole table
            QVERIFY(!folge.neueZelle);
        }
    }

    void taste_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("zellText");
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("textGeaendert");
        QTest::addColumn<QString>("text");
        // A target row of 0 means the result must not ask for a move.
        QTest::addColumn<int>("zielZeile");  // 0: the current cell stays
        QTest::addColumn<int>("zielSpalte");
        QTest::addColumn<QList<int>>("punkte");

        const QList<int> unveraendert{11, 11, 11, 11, 11};
        // Column 6 of row 1 is Bob; a digit after a lone minus gives -3.
        QTest::newRow("digit after a lone minus") << 1 << 6 << "-" << int(Qt::Key_3) << true << "-3"
                                                  << 0 << 0 << QList<int>{11, -3, 11, 11, 11};
        // Row 2, column 6 is seat 2 of table 2, which is Emil (id 5).
        QTest::newRow("minus after digits") << 2 << 6 << "12" << int(Qt::Key_Minus) << true << "-12"
                                            << 0 << 0 << QList<int>{11, 11, 11, 11, -12};
        // A minus on a text that already starts with one removes it, so Carl gets +12.
        QTest::newRow("minus taken away") << 1 << 7 << "-12" << int(Qt::Key_Minus) << true << "12"
                                          << 0 << 0 << QList<int>{11, 11, 12, 11, 11};
        // A lone minus is shown but stores nothing, so Anna keeps 11.
        QTest::newRow("lone minus stores nothing")
            << 1 << 5 << "" << int(Qt::Key_Minus) << true << "-" << 0 << 0 << unveraendert;
        QTest::newRow("largest 32-bit value")
            << 1 << 5 << "214748364" << int(Qt::Key_7) << true << "2147483647" << 0 << 0
            << QList<int>{2147483647, 11, 11, 11, 11};
        // 2147483647 followed by 0 would overflow, so the key is refused and no text comes back.
        QTest::newRow("digit beyond 32 bits ignored")
            << 1 << 5 << "2147483647" << int(Qt::Key_0) << false << "" << 0 << 0 << unveraendert;
        // Negating -2147483648 has no 32-bit result, so the key is refused.
        QTest::newRow("sign change beyond 32 bits ignored")
            << 1 << 5 << "-2147483648" << int(Qt::Key_Minus) << false << "" << 0 << 0
            << unveraendert;
        // Table 2 has no seat 3: a digit still empties the cell, but nothing is stored.
        QTest::newRow("digit in a seat the table does not have")
            << 2 << 7 << "" << int(Qt::Key_4) << true << "" << 0 << 0 << unveraendert;
        QTest::newRow("minus in a seat the table does not have")
            << 2 << 7 << "" << int(Qt::Key_Minus) << false << "" << 0 << 0 << unveraendert;
        // Backspace also empties the missing seat's cell.
        QTest::newRow("backspace in a seat the table does not have")
            << 2 << 7 << "5" << int(Qt::Key_Backspace) << true << "" << 0 << 0 << unveraendert;
        // Columns 2 and 4 are not result columns, so digits there are refused.
        QTest::newRow("digit in a name column")
            << 1 << 2 << "Bob" << int(Qt::Key_4) << false << "" << 0 << 0 << unveraendert;
        QTest::newRow("digit in the = column")
            << 1 << 4 << "=" << int(Qt::Key_4) << false << "" << 0 << 0 << unveraendert;
        QTest::newRow("row below the last table")
            << 3 << 5 << "" << int(Qt::Key_4) << false << "" << 0 << 0 << unveraendert;
        QTest::newRow("other key")
            << 1 << 5 << "4" << int(Qt::Key_A) << false << "" << 0 << 0 << unveraendert;
        // Enter and Tab move one column to the right and store nothing, even into a seat the table
        // lacks.
        QTest::newRow("Enter moves right")
            << 1 << 5 << "4" << int(Qt::Key_Return) << false << "" << 1 << 6 << unveraendert;
        QTest::newRow("Tab moves right")
            << 2 << 6 << "" << int(Qt::Key_Tab) << false << "" << 2 << 7 << unveraendert;
        // From the last result column, Enter moves to column 5 of the next row.
        QTest::newRow("Enter at the end of a row")
            << 1 << 7 << "" << int(Qt::Key_Enter) << false << "" << 2 << 5 << unveraendert;
        // There is no row after the last table, so no move is offered.
        QTest::newRow("Enter at the end of the grid")
            << 2 << 7 << "" << int(Qt::Key_Return) << false << "" << 0 << 0 << unveraendert;
    }

    void taste() {
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(QString, zellText);
        QFETCH(int, taste);
        QFETCH(bool, textGeaendert);
        QFETCH(QString, text);
        QFETCH(int, zielZeile);
        QFETCH(int, zielSpalte);
        QFETCH(QList<int>, punkte);
        Turnier t = turnier();

        const GridTastenFolge folge = tasteImSpielplan(t, {zeile, spalte}, zellText, taste);

        QCOMPARE(folge.neuerText.has_value(), textGeaendert);
        if (textGeaendert) QCOMPARE(*folge.neuerText, text);
        QCOMPARE(folge.neueZelle.has_value(), zielZeile > 0);
        if (folge.neueZelle) {
            QCOMPARE(folge.neueZelle->zeile, zielZeile);
            QCOMPARE(folge.neueZelle->spalte, zielSpalte);
        }
        QCOMPARE(punkteRunde1(t), punkte);
        // A changed-players list comes back exactly when some stored points changed.
        QCOMPARE(folge.geaenderteSpieler.isEmpty(), (punkte == QList<int>{11, 11, 11, 11, 11}));
    }

    void ohneAngezeigteRundeNichts() {
        Turnier t = turnier();
        t.angezeigteRunde = 0;
        const GridTastenFolge folge = tasteImSpielplan(t, {1, 5}, "", Qt::Key_4);
        QVERIFY(!folge.neuerText && !folge.neueZelle);
        QCOMPARE(punkteRunde1(t), (QList<int>{11, 11, 11, 11, 11}));
    }

    // In both calls below, the first result column equals the largest table size plus 2: 5 for
    // three seats and 4 for two.
    void ergebniszellenEinesTisches() {
        Turnier t = turnier();
        // Table 2 of round 2 keeps player 4 and one empty chair.
        setzeRunde(t, 2, {{1, 2}, {4, 0}});  // round 2 has two seats at most; one seat emptied
        spielerMitId(t, 4).spielpunkte[2] = -7;

        const auto zellen = tischErgebnisZellen(t, 2, 2);
        QCOMPARE(zellen.size(), 2);
        QCOMPARE(zellen[0].zelle.zeile, 2);
        QCOMPARE(zellen[0].zelle.spalte, 4);
        QCOMPARE(zellen[0].text, QStringLiteral("-7"));
        QCOMPARE(zellen[1].zelle.spalte, 5);
        // An empty chair gives an empty text, not "0".
        QCOMPARE(zellen[1].text, QString());

        const auto runde1 = tischErgebnisZellen(t, 1, 1);
        QCOMPARE(runde1.size(), 3);
        QCOMPARE(runde1[2].zelle.spalte, 7);
        QCOMPARE(runde1[2].text, QStringLiteral("11"));
    }
};

QTEST_GUILESS_MAIN(TestErgebniseingabe)
#include "tst_ergebniszellen.moc"
