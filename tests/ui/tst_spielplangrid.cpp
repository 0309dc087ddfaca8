// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/spielplan.h"
#include "planning/tischplan.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "ui/gemeinsam/masse.h"
#include "ui/hauptfenster/spielplangrid.h"

#include <QHeaderView>
#include <QtTest>

namespace {

// Tests that the round's results grid gets its frame, names and points from a tournament built by
// richteEin. generiereSpielplanGrid must run first: it lays out a header row, a label column,
// player columns up to the round's largest table, a separator column and as many result columns,
// all empty. SpielplanAnzeigen then fills the seats, and drawPoints or zeigeTischErgebnisse fill
// the points. Cells are addressed as zelle(row, column), with row 0 and column 0 as the headers,
// while columnWidth takes that column minus one.
const QColor GRAU(220, 220, 220);

// n players "S1".."Sn" (ID = registration number), planned, with round 1 (and further rounds)
// seated in registration order, showing round 1.
void richteEin(Turnier& t, int n, int proTisch, int politik, int gezogeneRunden = 1, int art = 1,
               const QString& liste = QString()) {
    for (int s = 1; s <= n; ++s) {
        t.spieler[s].belegt = t.spieler[s].aktiv = true;
        t.spieler[s].name = QStringLiteral("S%1").arg(s);
    }
    t.spielerAnzahl = static_cast<std::int16_t>(n);
    auto& e = t.einstellungen;
    e.spielerProTisch = static_cast<std::int16_t>(proTisch);
    e.rundenzahl = 1;
    e.unpassendeSpielerzahl = static_cast<std::int16_t>(politik);
    e.spielplanArt = static_cast<std::int16_t>(art);
    e.eliminationsrunden = liste;
    FakeDialoge dialoge;
    QVERIFY(TischplanErstellen(t, dialoge));
    // gespielteRunden is set to r before each SpieltagEintragen call, so rounds 1 to
    // gezogeneRunden are drawn in turn.
    for (int r = 1; r <= gezogeneRunden; ++r) {
        t.gespielteRunden = static_cast<std::int16_t>(r);
        SpieltagEintragen(t, dialoge);
    }
    // Every test starts on round 1; a test that shows another round sets angezeigteRunde itself
    // afterwards.
    t.angezeigteRunde = 1;
}

// Texts of columns 1 to spalten()-1 of row z, leaving out the table label in column 0.
QStringList zeile(const SpielplanGrid& grid, int z) {
    QStringList texte;
    for (int s = 1; s < grid.spalten(); ++s) texte << grid.zelle(z, s)->text();
    return texte;
}

}  // namespace

class TestSpielplanGrid : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;

private slots:
    void rahmen_data() {
        QTest::addColumn<int>("spieler");
        QTest::addColumn<int>("proTisch");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QStringList>("kopf");
        QTest::addColumn<QList<int>>("grau");
        QTest::addColumn<QStringList>("beschriftung");

        // Nine players at tables of 4 give one table of 4 and one of 5, so five player columns and
        // five result columns sit around a blank separator. The grey columns alternate inside each
        // block, starting at its first column.
        QTest::newRow("tables of 4 and one of 5")
            << 9 << 4 << "1"
            << QStringList{"Spieler 1", "Spieler 2", "Spieler 3", "Spieler 4", "Spieler 5", "",
                           "Erg 1",     "Erg 2",     "Erg 3",     "Erg 4",     "Erg 5"}
            << QList<int>{1, 3, 5, 7, 9, 11} << QStringList{"T1", "T2"};
        // With three tables of 2, the labels count on from the offset: T11, T12, T13.
        QTest::newRow("tables of 2, offset 11")
            << 6 << 2 << "11" << QStringList{"Spieler 1", "Spieler 2", "", "Erg 1", "Erg 2"}
            << QList<int>{1, 4} << QStringList{"T11", "T12", "T13"};
        const QStringList vierer{"Spieler 1", "Spieler 2", "Spieler 3", "Spieler 4", "",
                                 "Erg 1",     "Erg 2",     "Erg 3",     "Erg 4"};
        // An offset that is not a whole number, whether text or a German decimal, counts as 0, so
        // the labels start at T0.
        QTest::newRow("offset not a number")
            << 8 << 4 << "elf" << vierer << QList<int>{1, 3, 6, 8} << QStringList{"T0", "T1"};
        QTest::newRow("offset with decimals")
            << 8 << 4 << "2,5" << vierer << QList<int>{1, 3, 6, 8} << QStringList{"T0", "T1"};
    }
    void rahmen() {
        QFETCH(QString, offset);
        QFETCH(QStringList, kopf);
        QFETCH(QList<int>, grau);
        QFETCH(QStringList, beschriftung);
        Turnier t;
        QFETCH(int, spieler);
        QFETCH(int, proTisch);
        richteEin(t, spieler, proTisch, 3);
        SpielplanGrid grid;

        grid.generiereSpielplanGrid(t, offset);

        QCOMPARE(grid.objectName(), QStringLiteral("gridSpielplan"));
        QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(grid.updatesEnabled());
        // There is one row per table plus the header row, and one column per heading plus the
        // label column; the corner cell has no item.
        QCOMPARE(grid.zeilen(), beschriftung.size() + 1);
        QCOMPARE(grid.spalten(), kopf.size() + 1);
        QCOMPARE(grid.zelle(0, 0), nullptr);
        const int m = t.maxTischGroesse[1];
        QCOMPARE(grid.verticalHeader()->width(), twipsZuPixel(600, &grid));
        for (int s = 1; s < grid.spalten(); ++s) {
            QCOMPARE(grid.zelle(0, s)->text(), kopf[s - 1]);
            // Player columns are 1400 twips wide, the separator 200 and result columns 600. With m
            // = 5 that means columns 1–5, column 6 and columns 7–11.
            const int twips = s <= m ? 1400 : s == m + 1 ? 200 : 600;
            QCOMPARE(grid.columnWidth(s - 1), twipsZuPixel(twips, &grid));
        }
        for (int z = 1; z < grid.zeilen(); ++z) {
            QCOMPARE(grid.zelle(z, 0)->text(), beschriftung[z - 1]);
            for (int s = 1; s < grid.spalten(); ++s) {
                const QTableWidgetItem* zelle = grid.zelle(z, s);
                QVERIFY(zelle->text().isEmpty());
                const bool istGrau = zelle->background() == QBrush(GRAU);
                QVERIFY2(istGrau == grau.contains(s),
                         qPrintable(QStringLiteral("column %1").arg(s)));
            }
        }
    }

    void namenUndPunkte() {
        Turnier t;
        richteEin(t, 9, 4, 3);  // a table of 4 and one of 5
        SpielplanGrid grid;
        grid.generiereSpielplanGrid(t, QStringLiteral("1"));

        grid.SpielplanAnzeigen(t);
        // The fifth seat of the table of 4 stays empty and the separator shows "="; results stay
        // empty until points are drawn.
        QCOMPARE(zeile(grid, 1),
                 (QStringList{"S1", "S2", "S3", "S4", "", "=", "", "", "", "", ""}));
        QCOMPARE(zeile(grid, 2),
                 (QStringList{"S5", "S6", "S7", "S8", "S9", "=", "", "", "", "", ""}));

        // Points are stored at the player's array position, which getSpielerPos finds from the ID,
        // under round 1.
        auto punkte = [&](int id) -> std::int32_t& {
            return t.spieler[getSpielerPos(t, id)].spielpunkte[1];
        };
        punkte(2) = 61;
        punkte(7) = -5;
        punkte(9) = 12345;
        grid.drawPoints(t);
        // Unset points show as "0" and the empty seat as "". Negative and five-digit values appear
        // unchanged.
        QCOMPARE(zeile(grid, 1).mid(6), (QStringList{"0", "61", "0", "0", ""}));
        QCOMPARE(zeile(grid, 2).mid(6), (QStringList{"0", "0", "-5", "0", "12345"}));

        punkte(3) = 40;
        punkte(6) = 7;
        // Only table 1 is redrawn, so S3's 40 appears. S6's 7 still shows "0" in column 8 of table
        // 2: the separator is column 6, Erg 1 is column 7, and S6 sits at seat 2.
        grid.zeigeTischErgebnisse(t, 1);
        QCOMPARE(zeile(grid, 1).mid(6), (QStringList{"0", "61", "40", "0", ""}));
        QCOMPARE(grid.zelle(2, 8)->text(), QStringLiteral("0"));
        QVERIFY(grid.updatesEnabled());
    }

    void eliminationsrundeZeigtNurIhreTische() {
        Turnier t;
        richteEin(t, 20, 4, 1, 2, 2, QStringLiteral("3"));  // round 2: 2 of 5 tables
        t.angezeigteRunde = 2;
        SpielplanGrid grid;
        grid.generiereSpielplanGrid(t, QStringLiteral("1"));
        grid.SpielplanAnzeigen(t);
        grid.drawPoints(t);

        // Only the round's two tables make rows after the header. Row 2 holds S5–S8 with four
        // result columns, all "0", since no points were set.
        QCOMPARE(grid.zeilen(), 3);
        QCOMPARE(zeile(grid, 2), (QStringList{"S5", "S6", "S7", "S8", "=", "0", "0", "0", "0"}));
    }

    void ohneRundeBleibtEineLeereZelle() {
        Turnier t;
        richteEin(t, 9, 4, 3);
        SpielplanGrid grid;
        grid.generiereSpielplanGrid(t, QStringLiteral("1"));
        grid.SpielplanAnzeigen(t);
        grid.drawPoints(t);

        // Round 0 shrinks the filled grid to a single empty, unpainted cell with empty headers, so
        // nothing of the earlier round is left.
        t.angezeigteRunde = 0;
        grid.generiereSpielplanGrid(t, QStringLiteral("1"));

        QCOMPARE(grid.zeilen(), 2);
        QCOMPARE(grid.spalten(), 2);
        QVERIFY(grid.zelle(1, 1)->text().isEmpty());
        QCOMPARE(grid.zelle(1, 1)->background().style(), Qt::NoBrush);
        QVERIFY(grid.zelle(0, 1)->text().isEmpty());
        QVERIFY(grid.zelle(1, 0)->text().isEmpty());
    }
};

QTEST_MAIN(TestSpielplanGrid)
#include "tst_spielplangrid.moc"
