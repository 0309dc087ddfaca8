// SPDX-License-Identifier: GPL-3.0-or-later
// The player grid widget.

#include "core/spielerregister.h"
#include "support/deutsch.h"
#include "support/malzaehler.h"
#include "ui/gemeinsam/masse.h"
#include "ui/hauptfenster/spielergrid.h"

#include <QHeaderView>
#include <QtTest>

namespace {

// Texts of one column for every player row. Grid row 0 is the header row, so player rows run from
// 1 to zeilen()-1.
QStringList spalte(const SpielerGrid& g, int spalte) {
    QStringList texte;
    for (int zeile = 1; zeile < g.zeilen(); ++zeile) texte << g.zellText(zeile, spalte);
    return texte;
}

// Reads grid row 0, which zellText treats as the header row.
QStringList kopfzeile(const SpielerGrid& g) {
    QStringList texte;
    for (int s = 0; s < g.columnCount(); ++s) texte << g.zellText(0, s);
    return texte;
}

// Asks the model directly. zuQtZeile turns a grid row (1 = first player) into a model row (0), as
// zeilenUebersetzung checks.
QVariant zellDaten(const SpielerGrid& g, int zeile, int spalte, int rolle) {
    return g.model()->index(SpielerGrid::zuQtZeile(zeile), spalte).data(rolle);
}
QColor hintergrund(const SpielerGrid& g, int zeile, int spalte) {
    return zellDaten(g, zeile, spalte, Qt::BackgroundRole).value<QBrush>().color();
}
// A cell counts as grey only if its brush has a style and the round grey colour. A cell without a
// background yields a default QBrush with NoBrush, which is not grey.
bool istGrau(const SpielerGrid& g, int zeile, int spalte) {
    const QBrush pinsel = zellDaten(g, zeile, spalte, Qt::BackgroundRole).value<QBrush>();
    return pinsel.style() != Qt::NoBrush && pinsel.color() == SpielerTabellenModell::rundenGrau();
}
Qt::Alignment ausrichtung(const SpielerGrid& g, int zeile, int spalte) {
    // TextAlignmentRole data is read back as an int and cast to alignment flags.
    return Qt::Alignment(zellDaten(g, zeile, spalte, Qt::TextAlignmentRole).toInt());
}

// A cell's centre in the viewport.
QPoint mitte(const SpielerGrid& g, int zeile, int spalte) {
    // visualRect is in viewport coordinates, which is why the mouse events below are sent to
    // g.viewport().
    return g.visualRect(g.model()->index(SpielerGrid::zuQtZeile(zeile), spalte)).center();
}

}  // namespace

class TestSpielerGrid : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;

    // A running tournament of five rounds with three players after round 2.
    static void turnierNachRunde2(Turnier& t) {
        // IDs follow the order of addition: Anna 1, Bob 2, Carl 3, which are also their indices in
        // t.spieler.
        addSpieler(t, "Anna");
        addSpieler(t, "Bob");
        addSpieler(t, "Carl");
        t.einstellungen.rundenzahl = 5;
        t.gespielteRunden = 2;
        t.angezeigteRunde = 2;
        // Index 0 of each list is the total, and indices 1 and 2 are rounds 1 and 2: Anna has 10 +
        // 20 = 30 game points.
        t.spieler[1].spielpunkte = {30, 10, 20};
        t.spieler[1].moduspunkte = {12.5, 4.5, 8};
        t.spieler[2].spielpunkte = {5, 2, 3};
        t.spieler[2].moduspunkte = {12, 6, 6};
        t.spieler[3].spielpunkte = {100, 60, 40};
        t.spieler[3].moduspunkte = {40000, 20000, 20000};
        t.spieler[1].platz = 2;
        t.spieler[2].platz = 3;
        t.spieler[3].platz = 1;
    }

private slots:
    // Runs before every test, so numbers are formatted with the German decimal comma.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void anfangsZustand() {
        Turnier t;
        SpielerGrid g(t);
        QCOMPARE(g.objectName(), QStringLiteral("gridSpieler"));
        // The vertical header is hidden and grid row 0 serves as the header. zeilen() counts that
        // row but rowCount() does not, so an empty grid gives 1 versus 0.
        QVERIFY(g.verticalHeader()->isHidden());
        QVERIFY(!g.horizontalHeader()->isHidden());
        QCOMPARE(g.zeilen(), 1);
        QCOMPARE(g.rowCount(), 0);
        QCOMPARE(kopfzeile(g), QStringList({"Platz", "Name", "ID", "Aktiv"}));
        QCOMPARE(g.zeilenDatum(0), -1);
        // Widths are given in twips and converted for this widget by twipsZuPixel.
        QCOMPARE(g.columnWidth(0), twipsZuPixel(500, &g));
        QCOMPARE(g.columnWidth(1), twipsZuPixel(1700, &g));
        QCOMPARE(g.columnWidth(2), twipsZuPixel(400, &g));
        QCOMPARE(g.columnWidth(3), twipsZuPixel(500, &g));
        QCOMPARE(g.aktuelleZeile(), 0);
        // -1 means there is no row for that ID; the grid holds no players yet.
        QCOMPARE(g.getSpielerGridpos(1), -1);
        // Cells cannot be edited in the grid.
        QCOMPARE(g.editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void zeilenUebersetzung() {
        QCOMPARE(SpielerGrid::zuQtZeile(1), 0);
        QCOMPARE(SpielerGrid::ausQtZeile(0), 1);
        QCOMPARE(SpielerGrid::ausQtZeile(-1), 0);  // no current row reads as the header row
    }

    void neueSpielerZeilen() {
        Turnier t;
        SpielerGrid g(t);
        // neuerSpielerZeile takes the ID that addSpieler returns and appends one row for that
        // player.
        g.neuerSpielerZeile(addSpieler(t, "Anna"));
        g.neuerSpielerZeile(addSpieler(t, "Bob"));
        QCOMPARE(g.zeilen(), 3);
        // Each new player shows place 1. The ID sits in column 2, and Aktiv reads "Ja".
        QCOMPARE(spalte(g, 0), QStringList({"1", "1"}));
        QCOMPARE(spalte(g, 1), QStringList({"Anna", "Bob"}));
        QCOMPARE(spalte(g, 2), QStringList({"1", "2"}));
        QCOMPARE(spalte(g, 3), QStringList({"Ja", "Ja"}));
        // zeilenDatum maps a grid row to a player ID; getSpielerGridpos maps an ID back to its
        // grid row.
        QCOMPARE(g.zeilenDatum(1), 1);
        QCOMPARE(g.zeilenDatum(2), 2);
        QCOMPARE(g.getSpielerGridpos(2), 2);
        QCOMPARE(g.getSpielerGridpos(3), -1);
        const auto mitte = Qt::AlignCenter;
        const auto links = Qt::AlignLeft | Qt::AlignVCenter;
        // Name is left-aligned and vertically centred; the other register columns are centred.
        QCOMPARE(ausrichtung(g, 1, 0), mitte);
        QCOMPARE(ausrichtung(g, 1, 1), links);
        QCOMPARE(ausrichtung(g, 1, 2), mitte);
        QCOMPARE(ausrichtung(g, 1, 3), mitte);

        // Removing grid row 1 moves Bob up, and his lookup follows him from row 2 to row 1.
        g.entferneZeile(1);
        QCOMPARE(spalte(g, 1), QStringList({"Bob"}));
        QCOMPARE(g.getSpielerGridpos(2), 1);
        g.entferneZeile(0);  // the header row stays
        // There is no row 5, so nothing is removed and the count stays at 2.
        g.entferneZeile(5);
        QCOMPARE(g.zeilen(), 2);

        // initGridSpieler resets the grid to the header row and the four register columns.
        g.initGridSpieler();
        QCOMPARE(g.zeilen(), 1);
        QCOMPARE(g.columnCount(), 4);
    }

    void rundenSpalten() {
        Turnier t;
        turnierNachRunde2(t);
        SpielerGrid g(t);
        for (int s = 1; s <= 3; ++s) g.neuerSpielerZeile(s);
        // 16 columns: 4 register columns, 2 totals, and 2 columns for each of the 5 rounds in the
        // settings.
        g.initGridSpielerRunden();
        QCOMPARE(g.columnCount(), 16);
        QCOMPARE(kopfzeile(g),
                 QStringList({"Platz", "Name", "ID", "Aktiv", "Spielpkt.", "Moduspkt.", "Runde 1",
                              "Modus 1", "Runde 2", "Modus 2", "Runde 3", "Modus 3", "Runde 4",
                              "Modus 4", "Runde 5", "Modus 5"}));
        QCOMPARE(g.columnWidth(4), twipsZuPixel(700, &g));
        QCOMPARE(g.columnWidth(5), twipsZuPixel(700, &g));
        // Columns 6 to 15 hold the 5 rounds, 2 columns each.
        for (int s = 6; s < 16; ++s) QCOMPARE(g.columnWidth(s), twipsZuPixel(800, &g));
        // Rounds 1, 3, 5 are grey in every player row; everything else keeps the default.
        for (int zeile = 1; zeile <= 3; ++zeile) {
            for (int s = 0; s < 16; ++s) {
                // Round r takes columns 4+2r and 5+2r: round 1 uses 6 and 7, round 3 uses 10 and
                // 11, and round 5 uses 14 and 15.
                const bool grau = s == 6 || s == 7 || s == 10 || s == 11 || s == 14 || s == 15;
                QVERIFY2(istGrau(g, zeile, s) == grau, qPrintable(QString::number(s)));
            }
        }
        QCOMPARE(hintergrund(g, 1, 6), QColor(210, 210, 210));
    }

    void punkteDerZeile() {
        Turnier t;
        turnierNachRunde2(t);
        SpielerGrid g(t);
        // One call builds rows for all three players together with the round columns: 4 grid rows,
        // counting the header.
        g.redrawGridSpieler();
        QCOMPARE(g.zeilen(), 4);
        // Rows are looked up by ID rather than assumed, because the table decides their order.
        const int anna = g.getSpielerGridpos(1);
        QCOMPARE(g.zellText(anna, 4), QStringLiteral("30"));
        // Anna's mode total 12.5 is shown as 12,50. Her round values are 4.5, shown as 4,50, and
        // 8, shown as 8.
        QCOMPARE(g.zellText(anna, 5), QStringLiteral("12,50"));
        QCOMPARE(g.zellText(anna, 6), QStringLiteral("10"));
        QCOMPARE(g.zellText(anna, 7), QStringLiteral("4,50"));
        QCOMPARE(g.zellText(anna, 8), QStringLiteral("20"));
        QCOMPARE(g.zellText(anna, 9), QStringLiteral("8"));
        // Round 3 is not drawn yet: its columns stay empty (and grey).
        QCOMPARE(g.zellText(anna, 10), QString());
        QCOMPARE(g.zellText(anna, 11), QString());
        QVERIFY(istGrau(g, anna, 10));
        const int bob = g.getSpielerGridpos(2);
        QCOMPARE(g.zellText(bob, 5), QStringLiteral("12"));
        const int carl = g.getSpielerGridpos(3);
        QCOMPARE(g.zellText(carl, 5), QStringLiteral("40000,00"));
        QCOMPARE(g.zellText(carl, 7), QStringLiteral("20000"));
        // The point columns are right-aligned.
        QCOMPARE(ausrichtung(g, 1, 4), Qt::AlignRight | Qt::AlignVCenter);
    }

    void updateSchreibtNurPunkte() {
        Turnier t;
        turnierNachRunde2(t);
        SpielerGrid g(t);
        g.redrawGridSpieler();
        const int anna = g.getSpielerGridpos(1);
        t.spieler[1].name = "Umbenannt";
        t.spieler[1].platz = 99;
        t.spieler[1].aktiv = false;
        t.spieler[1].spielpunkte[0] = 31;
        t.spieler[1].spielpunkte[2] = 21;
        // The refresh rewrites only the point columns. The new total 31 and round 2's 21 appear,
        // while name, place and Aktiv keep the values the redraw wrote.
        g.updateGridSpieler(1);
        QCOMPARE(g.zellText(anna, 4), QStringLiteral("31"));
        QCOMPARE(g.zellText(anna, 8), QStringLiteral("21"));
        QCOMPARE(g.zellText(anna, 0), QStringLiteral("2"));
        QCOMPARE(g.zellText(anna, 1), QStringLiteral("Anna"));
        QCOMPARE(g.zellText(anna, 3), QStringLiteral("Ja"));
        g.updateGridSpieler(77);  // no row: nothing happens
        QCOMPARE(g.zeilen(), 4);
    }

    void updateVorDenRundenspalten() {
        // Before the round columns exist, the refresh writes nothing beyond the grid.
        Turnier t;
        addSpieler(t, "Anna");
        t.gespielteRunden = 1;
        SpielerGrid g(t);
        g.neuerSpielerZeile(1);
        // With only the 4 register columns in place, the refresh adds no columns and leaves the
        // name alone.
        g.updateGridSpieler(1);
        QCOMPARE(g.columnCount(), 4);
        QCOMPARE(g.zellText(1, 1), QStringLiteral("Anna"));
    }

    void redrawFolgtDerTabellenReihenfolge() {
        Turnier t;
        turnierNachRunde2(t);
        // Swapping the table entries gives the order Carl (ID 3, place 1), Bob, Anna; the ID moves
        // with the data. Anna is then set inactive.
        std::swap(t.spieler[1], t.spieler[3]);  // Carl, Bob, Anna
        t.spieler[3].aktiv = false;
        SpielerGrid g(t);
        // This row is dropped by the rebuild, which shows exactly the table's three players.
        g.neuerSpielerZeile(2);
        // The rebuild reaches the view in one step, while its drawing is suspended.
        QList<bool> zeichnetBeimNeuaufbau;
        // Records updatesEnabled at each modelReset. The test expects exactly one reset, received
        // while updates were off.
        connect(g.model(), &QAbstractItemModel::modelReset, &g,
                [&] { zeichnetBeimNeuaufbau << g.updatesEnabled(); });
        g.redrawGridSpieler();
        QCOMPARE(zeichnetBeimNeuaufbau, QList<bool>({false}));
        // Updates must be switched back on once the rebuild is done.
        QVERIFY(g.updatesEnabled());
        QCOMPARE(spalte(g, 1), QStringList({"Carl", "Bob", "Anna"}));
        QCOMPARE(spalte(g, 0), QStringList({"1", "3", "2"}));
        QCOMPARE(spalte(g, 2), QStringList({"3", "2", "1"}));
        QCOMPARE(spalte(g, 3), QStringList({"Ja", "Ja", "Nein"}));
        // Grid row 1 holds Carl's ID 3, and row 3 holds Anna's ID 1.
        QCOMPARE(g.zeilenDatum(1), 3);
        QCOMPARE(g.zeilenDatum(3), 1);
    }

    void redrawZeichnetEinmal() {
        Turnier t;
        turnierNachRunde2(t);
        SpielerGrid g(t);
        g.resize(600, 300);
        g.show();
        // Waits until the window is exposed so the viewport can really paint.
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.redrawGridSpieler();
        QCoreApplication::processEvents();
        Malzaehler maler;
        g.viewport()->installEventFilter(&maler);
        // The filter goes in after a first redraw and its events, so only later activity counts. A
        // second redraw must add exactly 1, and the refresh exactly 1 more.
        g.redrawGridSpieler();
        QCoreApplication::processEvents();
        QCOMPARE(maler.anzahl, 1);
        t.spieler[1].spielpunkte[0] = 31;
        g.updateGridSpieler(1);
        QCoreApplication::processEvents();
        QCOMPARE(maler.anzahl, 2);
        QCOMPARE(g.zellText(g.getSpielerGridpos(1), 4), QStringLiteral("31"));
    }

    void redrawVorDemStart() {
        // Before the start the settings hold no rounds: the grid gets only the two total columns.
        Turnier t;
        addSpieler(t, "Anna");
        SpielerGrid g(t);
        g.redrawGridSpieler();
        // The 4 register columns plus the 2 totals, with no round columns; both totals show 0.
        QCOMPARE(g.columnCount(), 6);
        QCOMPARE(spalte(g, 4), QStringList({"0"}));
        QCOMPARE(spalte(g, 5), QStringList({"0"}));
    }

    void doppelklickSortiertNachName() {
        Turnier t;
        turnierNachRunde2(t);
        SpielerGrid g(t);
        g.resize(600, 300);
        g.show();
        g.redrawGridSpieler();  // Anna, Bob, Carl
        // sortRichtung starts at 0. Each sort toggles it, and a first sort goes to 1, which is
        // descending.
        QCOMPARE(t.sortRichtung, 0);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, mitte(g, 1, 1));
        QCOMPARE(t.sortRichtung, 1);
        QCOMPARE(spalte(g, 1), QStringList({"Carl", "Bob", "Anna"}));
        // Clicking row 2 has the same effect as row 1: the column decides the sort, not the row.
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, mitte(g, 2, 1));
        QCOMPARE(t.sortRichtung, 0);
        QCOMPARE(spalte(g, 1), QStringList({"Anna", "Bob", "Carl"}));
        // Row data, places and grey cells move with their rows; the player table stays.
        QCOMPARE(g.zeilenDatum(1), 1);
        QCOMPARE(spalte(g, 0), QStringList({"2", "3", "1"}));
        QCOMPARE(t.spieler[1].name, QStringLiteral("Anna"));
        QCOMPARE(t.spieler[3].name, QStringLiteral("Carl"));
        // Round 1 stays grey in every row after the move.
        for (int zeile = 1; zeile <= 3; ++zeile) QVERIFY(istGrau(g, zeile, 6));

        // A later result still reaches the player's row.
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, mitte(g, 1, 1));
        QCOMPARE(spalte(g, 1), QStringList({"Carl", "Bob", "Anna"}));
        t.spieler[1].spielpunkte[0] = 77;
        g.updateGridSpieler(1);
        // After the descending sort Anna is in grid row 3, so her new total 77 lands there while
        // Carl's 100 in row 1 stays.
        QCOMPARE(g.zellText(3, 4), QStringLiteral("77"));
        QCOMPARE(g.zellText(1, 4), QStringLiteral("100"));
    }

    void doppelklickVergleichtZahlenAlsZahlen() {
        Turnier t;
        for (int i = 1; i <= 12; ++i) addSpieler(t, QStringLiteral("S%1").arg(i));
        SpielerGrid g(t);
        g.resize(600, 600);
        g.show();
        for (int s = 1; s <= 12; ++s) g.neuerSpielerZeile(s);
        // Sort by ID: descending first, 12 before 9 (as text "9" would come first).
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, mitte(g, 1, 2));
        QCOMPARE(g.zellText(1, 2), QStringLiteral("12"));
        QCOMPARE(g.zellText(2, 2), QStringLiteral("11"));
        QCOMPARE(g.zellText(12, 2), QStringLiteral("1"));
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, mitte(g, 1, 2));
        QCOMPARE(g.zellText(1, 2), QStringLiteral("1"));
        // In ascending numeric order, ID 10 sits in row 10.
        QCOMPARE(g.zellText(10, 2), QStringLiteral("10"));
    }

    void gleicheWerteBehaltenIhreReihenfolge() {
        Turnier t;
        for (const char* name : {"Dora", "Anna", "Bob"}) addSpieler(t, name);
        SpielerGrid g(t);
        for (int s = 1; s <= 3; ++s) g.neuerSpielerZeile(s);
        // The current column is Aktiv, where all rows read "Ja". Both sort directions keep Dora,
        // Anna, Bob, so equal values keep their order.
        g.setCurrentCell(0, 3);  // "Aktiv": all "Ja"
        g.anzeigeSortieren();
        QCOMPARE(spalte(g, 1), QStringList({"Dora", "Anna", "Bob"}));
        g.anzeigeSortieren();
        QCOMPARE(spalte(g, 1), QStringList({"Dora", "Anna", "Bob"}));
    }

    void doppelklickAufDieKopfzeile() {
        Turnier t;
        for (const char* name : {"Bob", "Anna", "Carl"}) addSpieler(t, name);
        SpielerGrid g(t);
        g.resize(600, 300);
        g.show();
        for (int s = 1; s <= 3; ++s) g.neuerSpielerZeile(s);
        QHeaderView* kopf = g.horizontalHeader();
        // The centre of the Name section in the header viewport's coordinates; the double click
        // goes to the header's viewport, not the grid's.
        const QPoint nameKopf(kopf->sectionViewportPosition(1) + kopf->sectionSize(1) / 2,
                              kopf->height() / 2);
        QTest::mouseDClick(kopf->viewport(), Qt::LeftButton, {}, nameKopf);
        QCOMPARE(t.sortRichtung, 1);
        QCOMPARE(spalte(g, 1), QStringList({"Carl", "Bob", "Anna"}));
    }

    void doppelklickAufLeeresGrid() {
        Turnier t;
        SpielerGrid g(t);
        // On an empty grid the direction still toggles, and no rows appear.
        g.anzeigeSortieren();
        QCOMPARE(t.sortRichtung, 1);
        g.anzeigeSortieren();
        QCOMPARE(t.sortRichtung, 0);
        QCOMPARE(g.zeilen(), 1);
    }

    void rechteMaustasteAendertDieAktuelleZeileNicht() {
        Turnier t;
        addSpieler(t, "Anna");
        addSpieler(t, "Bob");
        SpielerGrid g(t);
        g.resize(600, 300);
        g.show();
        g.neuerSpielerZeile(1);
        g.neuerSpielerZeile(2);
        // Makes grid row 1 (Anna) current; model row 0 corresponds to grid row 1.
        g.setCurrentCell(0, 1);
        QSignalSpy spion(&g, &SpielerGrid::rechteMaustaste);
        // A right click on row 2 emits rechteMaustaste once, with the click point as its first
        // argument, and leaves the current row at 1.
        QTest::mouseClick(g.viewport(), Qt::RightButton, {}, mitte(g, 2, 1));
        QCOMPARE(spion.count(), 1);
        QCOMPARE(g.aktuelleZeile(), 1);
        QCOMPARE(g.zeileBei(spion.at(0).at(0).toPoint()), 2);
        // Points above the viewport (y = -3) or below the last row give -1.
        QCOMPARE(g.zeileBei(QPoint(5, -3)), -1);
        QCOMPARE(g.zeileBei(QPoint(5, 290)), -1);  // below the last row
        // A left click does move the current row.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, mitte(g, 2, 1));
        QCOMPARE(g.aktuelleZeile(), 2);
    }
};

QTEST_MAIN(TestSpielerGrid)
#include "tst_spielergrid.moc"
