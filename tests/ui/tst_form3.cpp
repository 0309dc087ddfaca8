// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule editor window: its controls, reading the newest round in, the chair and table
// commands of the pop-up menu, typing IDs, and the check and apply of "Übernehmen".

#include "support/deutsch.h"
#include "ui/form3testfenster.h"
#include "ui/gemeinsam/masse.h"

#include <QLabel>
#include <QMenuBar>
#include <QtTest>

using Plan = QList<QList<int>>;
// Registers the nested list type with Qt's meta-type system, so that befehle_data and
// uebernehmen_data can use it as a column type with QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Plan)

namespace {

// The background every chair cell must have, as checked by pruefeGrids; cells beyond a table's
// size must be SCHWARZ instead.
const QColor GRAU(220, 220, 220);
const QColor SCHWARZ(0, 0, 0);

// Builds a plan with a single table holding the IDs von..bis inclusive, for example reihe(5, 8)
// gives {{5, 6, 7, 8}}; when bis is less than von, the table has no chairs.
Plan reihe(int von, int bis) {
    QList<int> ids;
    for (int id = von; id <= bis; ++id) ids << id;
    return {ids};
}

// Tables of consecutive IDs: tische({4, 4, 4}) seats 1..4, 5..8, 9..12.
Plan tische(const QList<int>& groessen) {
    Plan plan;
    int naechste = 1;
    for (int groesse : groessen) {
        // Each table starts where the previous one ended, so tische({5, 4, 3}) calls reihe(1, 5),
        // reihe(6, 9) and reihe(10, 12); a size of 0 would add a table without chairs.
        plan += reihe(naechste, naechste + groesse - 1);
        naechste += groesse;
    }
    return plan;
}

// Every dialog as one line: a message's text, or "?" + title + "|" + text for the question.
QStringList dialogZeilen(const FakeDialoge& d) {
    QStringList zeilen;
    for (const DialogAufruf& a : d.aufrufe) {
        // An icon adds its own extra line before the dialog's line, so expected lists that hold no
        // "(with icon)" entries assert that no dialog showed an icon.
        if (a.symbol != Symbol::Keines) zeilen << QStringLiteral("(with icon)");
        if (a.art == DialogAufruf::FrageOkAbbrechen)
            zeilen << QStringLiteral("?") + a.titel + QStringLiteral("|") + a.text;
        else
            zeilen << a.text + (a.titel.isEmpty() ? QString() : QStringLiteral(" [title]"));
    }
    return zeilen;
}

}  // namespace

// Qt Test runs each private slot as a test case; a slot named X_data supplies the rows for slot X,
// whose QFETCH lines read one row at a time.
class TestForm3 : public QObject {
    Q_OBJECT

private:
    // As a member, it is constructed before any test slot runs and stays alive until the last one
    // has finished.
    DeutschesGebietsschema deutsch_;

    // Both grids have the round's shape and colours; black cells are empty, chairs show the
    // seated ID (an added chair is empty until something is typed).
    static void pruefeGrids(Form3Testfenster& w) {
        const Turnier& t = w.turnier();
        for (EditorGrid* grid : {&w.ids(), &w.namen()}) {
            // One row per table plus the header row.
            QCOMPARE(grid->zeilen(), t.tischeProRunde[1] + 1);
            // The grid may have more columns than the widest table, because a column added for an
            // extra chair is kept after that chair is removed (see spalteBleibtNachEntfernen).
            QVERIFY(grid->spalten() - 1 >= t.maxTischGroesse[1]);
            for (int tisch = 1; tisch < grid->zeilen(); ++tisch) {
                for (int stuhl = 1; stuhl < grid->spalten(); ++stuhl) {
                    const bool istStuhl = stuhl <= t.tischGroesse[1][tisch];
                    const QTableWidgetItem* z = grid->item(tisch - 1, stuhl - 1);
                    QCOMPARE(z->background().color(), istStuhl ? GRAU : SCHWARZ);
                    if (!istStuhl) QCOMPARE(z->text(), QString());
                }
            }
        }
        for (int tisch = 1; tisch <= t.tischeProRunde[1]; ++tisch) {
            for (int stuhl = 1; stuhl <= t.tischGroesse[1][tisch]; ++stuhl) {
                const int id = t.sitzplan[1][tisch][stuhl];
                const QString text = w.ids().text(tisch, stuhl);
                // A seat holding ID 0 may show either "0" (as after reading in) or nothing (as for
                // a freshly added chair); any other ID must appear as its number.
                QVERIFY(text == QString::number(id) || (id == 0 && text.isEmpty()));
                // The name grid is checked for every chair, including chairs that hold 0, against
                // the same lookup the editor is expected to use.
                QCOMPARE(w.namen().text(tisch, stuhl), getSpielername(t, id));
            }
        }
    }

private slots:
    void fensterAufbau() {
        Form3Testfenster w;
        Form3& f = w.editor();
        QCOMPARE(f.windowTitle(), QStringLiteral("Spielplaneditor"));
        QVERIFY(f.isWindow());
        QVERIFY(!f.isModal());
        QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Minimum and maximum are both set to the same converted size, so the window must not be
        // resizable.
        const QSize groesse(twipsZuPixel(9795, &f), twipsZuPixel(5445, &f));
        QCOMPARE(f.minimumSize(), groesse);
        QCOMPARE(f.maximumSize(), groesse);

        struct Element {
            const char* name;
            // Position and size in twips as x, y, width and height; each part is converted to
            // pixels against the widget itself before comparing.
            QRect twips;
            const char* text;
            const char* tipp;
        };
        const Element elemente[] = {
            {"Label1", {240, 240, 615, 255}, "Runde:", ""},
            {"txtBearbeitungsrunde", {960, 240, 495, 285}, "", "Zeigt die Eingelesene Runde an"},
            {"cbnSpielplanNeuEinlesen",
             {1680, 120, 1215, 375},
             "Neu Einlesen",
             "Liest den aktuellen Spielplan ein"},
            {"cbnSpielplanÜbernehmen",
             {3000, 120, 1215, 375},
             "Übernehmen",
             "Speichert die Einstellungen, sofern diese Korrekt sind"},
            {"gridSpielplanEditorID", {120, 720, 9615, 2295}, "", ""},
            {"gridSpielplanEditorName", {120, 3120, 9615, 2295}, "", ""},
        };
        for (const Element& e : elemente) {
            // Object names may hold non-ASCII letters (cbnSpielplanÜbernehmen), so they are
            // converted from UTF-8 before the lookup.
            auto* w3 = f.findChild<QWidget*>(QString::fromUtf8(e.name));
            // Ends the test with the widget's name if it is missing, so the lines below never
            // dereference a null pointer.
            QVERIFY2(w3, e.name);
            const QRect erwartet(twipsZuPixel(e.twips.x(), w3), twipsZuPixel(e.twips.y(), w3),
                                 twipsZuPixel(e.twips.width(), w3),
                                 twipsZuPixel(e.twips.height(), w3));
            QCOMPARE(w3->geometry(), erwartet);
            QCOMPARE(w3->toolTip(), QString::fromUtf8(e.tipp));
            QString text;
            // Only labels and buttons report a text; for the line edit and the grids the text
            // stays empty, so the empty expected text in their rows checks nothing about them.
            if (auto* l = qobject_cast<QLabel*>(w3)) text = l->text();
            if (auto* b = qobject_cast<QPushButton*>(w3)) text = b->text();
            QCOMPARE(text, QString::fromUtf8(e.text));
        }
        QVERIFY(f.findChild<QLineEdit*>(QStringLiteral("txtBearbeitungsrunde"))->isReadOnly());

        QStringList eintraege;
        // The actions are compared in their order as objectName=text, so reordering the menu
        // entries or changing their wording by a single character fails the test.
        for (QAction* a : w.menueGrid().actions()) eintraege << a->objectName() + "=" + a->text();
        QCOMPARE(
            eintraege,
            QStringList({QString::fromUtf8("M_AddChair=Stuhl an diesen Tisch anhängen"),
                         QString::fromUtf8("M_DelChair=Letzter Stuhl an diesem Tisch entfernen"),
                         QString::fromUtf8("M_DelTable=Letzer Tisch entfernen"),
                         QString::fromUtf8("M_addTable=Neuer Tisch hinzufügen")}));
        QCOMPARE(w.menueGrid().objectName(), QString::fromUtf8("MenüGrid"));
        // The grid menu must not be attached to any menu of the menu bar; it is only reached as a
        // pop-up.
        for (QAction* a : w.fenster->menuBar()->actions()) QVERIFY(a->menu() != &w.menueGrid());
    }

    // The menu entry acts only while a round is shown; closing hides the window and keeps its
    // contents; every new round is read in, shown or not; "Neu" hides the window.
    void lebenslauf() {
        Form3Testfenster w;
        // Before starte() there is no round, so the menu entry must leave the editor hidden.
        w.menue("M_Spielplaneditor");
        QVERIFY(!w.editor().isVisible());

        w.starte();
        w.menue("M_Spielplaneditor");
        QVERIFY(w.editor().isVisible());
        // The pointer is kept so that, after closing, the check below proves the main window still
        // holds the same Form3 object rather than a new one.
        Form3* editor = &w.editor();
        QCOMPARE(w.element<QLineEdit>("txtBearbeitungsrunde")->text(), QStringLiteral("1"));
        pruefeGrids(w);
        // The typed ID must survive close(), since closing only hides the window.
        w.tippe(1, 1, QStringLiteral("12"));
        w.editor().close();
        QVERIFY(!w.editor().isVisible());
        QCOMPARE(w.fenster->form3(), editor);
        QCOMPARE(w.ids().text(1, 1), QStringLiteral("12"));

        // Entering results and confirming starts round 2; the editor reads it in even though it
        // stays hidden.
        w.trageErgebnisseEin();
        w.bestaetige();
        QVERIFY(!w.editor().isVisible());
        QCOMPARE(w.element<QLineEdit>("txtBearbeitungsrunde")->text(), QStringLiteral("2"));
        QCOMPARE(w.ids().text(1, 1), QString::number(w.turnier().sitzplan[2][1][1]));

        // The editor always works on the newest round, whatever round the main window shows.
        w.klicke("cbnRundeZurück");
        w.menue("M_Spielplaneditor");
        QCOMPARE(w.element<QLineEdit>("txtBearbeitungsrunde")->text(), QStringLiteral("2"));

        // Queues the answer the fake dialog returns for the next OK/Cancel question, which the
        // M_Neu command is expected to ask before resetting.
        w.dialoge.antworten.enqueue(true);
        w.menue("M_Neu");
        QVERIFY(!w.editor().isVisible());
    }

    void einlesenUndTischLabels_data() {
        // The option's string is parsed into the number of the first table; the rows show that
        // text that is not a number, empty text and values outside the 16-bit range all count as
        // 0, while negative values are accepted.
        QTest::addColumn<QString>("tischNr");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("1") << "1" << QStringList{"T1", "T2", "T3", "T4"};
        QTest::newRow("11") << "11" << QStringList{"T11", "T12", "T13", "T14"};
        // With offset 0, the first table's label is T0; with "11", it is T11 and the following
        // tables are counted up from there.
        QTest::newRow("kein Zahl") << "x" << QStringList{"T0", "T1", "T2", "T3"};
        QTest::newRow("leer") << "" << QStringList{"T0", "T1", "T2", "T3"};
        QTest::newRow("über 16 Bit") << "40000" << QStringList{"T0", "T1", "T2", "T3"};
        QTest::newRow("negativ") << "-5" << QStringList{"T-5", "T-4", "T-3", "T-2"};
        // Labels above 32767 must still count upward (T32768 onward), so the label arithmetic must
        // not wrap at 16 bits.
        QTest::newRow("Höchstwert")
            << "32767" << QStringList{"T32767", "T32768", "T32769", "T32770"};
    }
    // Tables of 5, 4 (one chair holding nobody) and 3 players; the fourth label is that of a
    // table added afterwards.
    void einlesenUndTischLabels() {
        QFETCH(QString, tischNr);
        QFETCH(QStringList, labels);
        Form3Testfenster w;
        w.starte();
        // The option must be set before oeffneMit, because the labels are built when the round is
        // read in.
        w.stelleEin([&](Optionen& o) { o.html.tischnummeroffset = tischNr; });
        // The widest table has five chairs, so five columns are expected; the second table's
        // fourth chair holds ID 0.
        w.oeffneMit({{1, 2, 3, 4, 5}, {6, 7, 8, 0}, {9, 10, 11}});

        for (EditorGrid* grid : {&w.ids(), &w.namen()}) {
            QCOMPARE(grid->columnCount(), 5);
            for (int stuhl = 1; stuhl <= 5; ++stuhl) {
                QCOMPARE(grid->horizontalHeaderItem(stuhl - 1)->text(),
                         QStringLiteral("Spieler %1").arg(stuhl));
                // Every column is 1400 twips wide and the row header 600 twips, both converted for
                // the grid they belong to.
                QCOMPARE(grid->columnWidth(stuhl - 1), twipsZuPixel(1400, grid));
                QCOMPARE(grid->item(0, stuhl - 1)->textAlignment(), int(Qt::AlignCenter));
            }
            QCOMPARE(grid->verticalHeader()->width(), twipsZuPixel(600, grid));
            for (int tisch = 1; tisch <= 3; ++tisch)
                QCOMPARE(grid->verticalHeaderItem(tisch - 1)->text(), labels[tisch - 1]);
        }
        // Chair 5 of table 1 holds ID 5, whose player is Anna in the test tournament.
        QCOMPARE(w.ids().text(1, 5), QStringLiteral("5"));
        QCOMPARE(w.namen().text(1, 5), QStringLiteral("Anna"));
        // A chair holding 0 shows "0" after reading in, but no name.
        QCOMPARE(w.ids().text(2, 4), QStringLiteral("0"));
        QCOMPARE(w.namen().text(2, 4), QString());
        pruefeGrids(w);

        // A table added after reading in takes the next label in sequence, which is the fourth
        // entry of the row's list.
        w.rechtsklick(1, 1);
        w.waehle("M_addTable");
        QCOMPARE(w.ids().verticalHeaderItem(3)->text(), labels[3]);
        QCOMPARE(w.namen().verticalHeaderItem(3)->text(), labels[3]);
    }

    void befehle_data() {
        QTest::addColumn<Plan>("plan");
        // 0 opens the menu with no cell at all; -1 right-clicks the empty area of the grid below
        // the last row.
        QTest::addColumn<int>("zeile");  // right-clicked row; 0 none, -1 below the rows
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QList<int>>("groessen");
        QTest::addColumn<int>("spalten");

        // Adding a seventh chair to a table of six also adds a seventh column to both grids.
        QTest::newRow("Stuhl an 6er-Tisch")
            << tische({6, 6}) << 1 << "M_AddChair" << QStringList() << QList<int>{7, 6} << 7;
        // Seven chairs is the limit: the command shows the message and changes nothing.
        QTest::newRow("Stuhl an 7er-Tisch")
            << tische({7, 5}) << 1 << "M_AddChair"
            << QStringList{"Maximale Anzahl an Spieler (7) an einem Tisch erreicht"}
            << QList<int>{7, 5} << 7;
        // A right click outside all rows names no table, so the command does nothing and shows no
        // message.
        QTest::newRow("Stuhl, unter den Zeilen geklickt")
            << tische({4, 4, 4}) << -1 << "M_AddChair" << QStringList() << QList<int>{4, 4, 4} << 4;
        // Removing a chair from the only five-chair table lowers the widest size to 4, but the
        // grids keep 5 columns.
        QTest::newRow("Stuhl vom einzigen breitesten Tisch")
            << tische({5, 4, 3}) << 1 << "M_DelChair" << QStringList() << QList<int>{4, 4, 3} << 5;
        // The third table has no chairs, so removing one shows a message and leaves all sizes
        // unchanged.
        QTest::newRow("Stuhl von Tisch ohne Stühle")
            << (tische({6, 6}) << QList<int>()) << 3 << "M_DelChair"
            << QStringList{QString::fromUtf8(
                   "Alle Stühle sind an diesem Tisch bereits entfernt worden")}
            << QList<int>{6, 6, 0} << 6;
        // The command always removes the last table, whatever row was clicked; here row 1 was
        // clicked and table 3 is removed.
        QTest::newRow("Letzer Tisch, erste Zeile geklickt")
            << tische({4, 4, 4}) << 1 << "M_DelTable" << QStringList() << QList<int>{4, 4} << 4;
        // The menu is opened without a cell on a round without tables, so the message must appear.
        QTest::newRow("Letzer Tisch ohne Tische")
            << Plan() << 0 << "M_DelTable"
            << QStringList{"Alle Tische sind bereits entfernt worden"} << QList<int>() << 0;
        // A new table is appended without chairs, and the column count stays at the widest table.
        QTest::newRow("Neuer Tisch")
            << tische({6, 6}) << 2 << "M_addTable" << QStringList() << QList<int>{6, 6, 0} << 6;
        // Seventy-five tables of two empty chairs; the row expects adding one more to change
        // nothing and show no message.
        const Plan volle(75, QList<int>{0, 0});
        QTest::newRow("76. Tisch")
            << volle << 1 << "M_addTable" << QStringList() << QList<int>(75, 2) << 2;
    }
    void befehle() {
        QFETCH(Plan, plan);
        QFETCH(int, zeile);
        QFETCH(QString, befehl);
        QFETCH(QStringList, meldungen);
        QFETCH(QList<int>, groessen);
        QFETCH(int, spalten);
        Form3Testfenster w;
        w.starte();
        w.oeffneMit(plan);
        // A copy of the seating before the command, needed to check which seats the command may
        // change.
        const Sitzplan vorher = w.turnier().sitzplan;

        // Chooses how the menu is opened from the row's zeile value, following the meaning given
        // in befehle_data.
        if (zeile > 0) w.rechtsklick(zeile, 1);
        if (zeile < 0) w.rechtsklickUnterDenZeilen();
        if (zeile == 0) w.menueGrid().popup(QPoint());
        w.waehle(befehl.toUtf8().constData());

        const Turnier& t = w.turnier();
        QCOMPARE(w.dialoge.meldungen(), meldungen);
        QCOMPARE(int(t.tischeProRunde[1]), groessen.size());
        int breitester = 0;
        for (int tisch = 1; tisch <= groessen.size(); ++tisch) {
            QCOMPARE(int(t.tischGroesse[1][tisch]), groessen[tisch - 1]);
            breitester = std::max(breitester, groessen[tisch - 1]);
            // Chairs that stay keep their players, removed and added ones are empty; seats that
            // were no chair before or after are not touched.
            for (int stuhl = 1; stuhl <= MAX_SITZE; ++stuhl) {
                // value() returns an empty list for tables beyond the original plan, so every seat
                // of an added table counts as "no chair before".
                const bool vorherStuhl = stuhl <= plan.value(tisch - 1).size();
                const bool nachherStuhl = stuhl <= groessen[tisch - 1];
                // For example, adding a chair to table 1 of tische({6, 6}) turns seat 7 from no
                // chair into a chair, so that seat must be 0; seats 1..6 keep their IDs 1..6.
                QCOMPARE(t.sitzplan[1][tisch][stuhl],
                         vorherStuhl == nachherStuhl ? vorher[1][tisch][stuhl] : std::int16_t(0));
            }
        }
        // Seats of removed tables must all be zeroed; after M_DelTable on tische({4, 4, 4}), every
        // seat of table 3 must be 0.
        for (int tisch = groessen.size() + 1; tisch <= plan.size(); ++tisch)
            for (int stuhl = 1; stuhl <= MAX_SITZE; ++stuhl)
                QCOMPARE(t.sitzplan[1][tisch][stuhl], 0);
        // The stored widest size must follow the remaining tables, even when the grids keep more
        // columns.
        QCOMPARE(int(t.maxTischGroesse[1]), breitester);
        QCOMPARE(w.ids().columnCount(), spalten);
        QCOMPARE(w.namen().columnCount(), spalten);
        for (int stuhl = 1; stuhl <= spalten; ++stuhl)
            QCOMPARE(w.ids().horizontalHeaderItem(stuhl - 1)->text(),
                     QStringLiteral("Spieler %1").arg(stuhl));
        pruefeGrids(w);
    }

    // A round without tables: header rows only; a new table is a black row; a right click on its
    // label and "Stuhl an diesen Tisch anhängen" give it its first chair, an empty one even where
    // the seating still held a player of the old plan.
    void rundeOhneTische() {
        Form3Testfenster w;
        w.starte();
        w.oeffneMit({});
        // Only the header row and header column remain when there are no tables.
        QCOMPARE(w.ids().zeilen(), 1);
        QCOMPARE(w.ids().spalten(), 1);
        QCOMPARE(w.namen().zeilen(), 1);
        // The new plan has no tables, but the seating array still holds the IDs of the round drawn
        // by starte().
        QVERIFY(w.turnier().sitzplan[1][1][1] != 0);  // left over from the drawn round

        w.rechtsklickUnterDenZeilen();
        w.waehle("M_addTable");
        QCOMPARE(w.ids().zeilen(), 2);
        // A new table only adds a row; with no chairs anywhere, no data column exists.
        QCOMPARE(w.ids().columnCount(), 0);
        // Column 0 is the row header, so this right-clicks the new table's label.
        w.rechtsklick(1, 0);
        w.waehle("M_AddChair");
        QCOMPARE(w.turnier().tischGroesse[1][1], 1);
        QCOMPARE(w.turnier().maxTischGroesse[1], 1);
        // The first chair must be empty even though the seating array still held a player for that
        // seat.
        QCOMPARE(w.turnier().sitzplan[1][1][1], 0);
        QCOMPARE(w.ids().columnCount(), 1);
        QCOMPARE(w.ids().text(1, 1), QString());
        pruefeGrids(w);
        QVERIFY(w.dialoge.aufrufe.isEmpty());
    }

    // The column added for a 7th chair stays, black, when the chair goes again; what the
    // commands changed survives "Neu Einlesen".
    void spalteBleibtNachEntfernen() {
        Form3Testfenster w;
        w.starte();
        w.oeffneMit(tische({6, 6}));
        // Any cell of table 2 selects the table; the chair is added at its end as the seventh
        // chair.
        w.rechtsklick(2, 3);
        w.waehle("M_AddChair");
        QCOMPARE(w.ids().columnCount(), 7);
        w.rechtsklick(2, 7);
        w.waehle("M_DelChair");
        QCOMPARE(w.turnier().maxTischGroesse[1], 6);
        QCOMPARE(w.ids().columnCount(), 7);
        // Item (1, 6) is table 2, chair 7 in 0-based indices; the removed chair's cell turns black
        // but its column stays.
        QCOMPARE(w.ids().item(1, 6)->background().color(), SCHWARZ);
        pruefeGrids(w);

        w.rechtsklick(1, 1);
        w.waehle("M_DelChair");
        // Reading in again rebuilds the grids from the round, which now has a widest table of 6,
        // so the kept seventh column disappears while table 1's removed chair stays removed.
        w.klickeImEditor("cbnSpielplanNeuEinlesen");
        QCOMPARE(w.turnier().tischGroesse[1][1], 5);
        QCOMPARE(w.ids().columnCount(), 6);
        pruefeGrids(w);
    }

    // The pop-up menu from the right button (the cell becomes current) and from the keyboard
    // (the current cell's table).
    void kontextmenue_data() {
        // 0 right click, 1 context-menu key, 2 Shift+F10, 3 the entry triggered on its own,
        // 4 a context-menu event of the mouse without a button press before it
        QTest::addColumn<int>("weg");
        QTest::newRow("rechte Maustaste") << 0;
        QTest::newRow("Menütaste") << 1;
        QTest::newRow("Umschalt+F10") << 2;
        QTest::newRow("Eintrag ohne Öffnen des Menüs") << 3;
        QTest::newRow("Kontextmenü-Ereignis der Maus") << 4;
    }
    void kontextmenue() {
        QFETCH(int, weg);
        Form3Testfenster w;
        w.starte();
        w.oeffneMit(tische({4, 4, 4}));
        // The current cell starts on table 1, so a menu that acted on a stale current cell would
        // grow table 1 and fail the checks below.
        w.ids().setzeAktuelleZelle(1, 1);
        if (weg == 0) w.rechtsklick(2, 3);
        // The keyboard ways and the direct trigger rely on the current cell, so it is moved to
        // table 2 by hand.
        if (weg >= 1 && weg <= 3) w.ids().setzeAktuelleZelle(2, 3);
        if (weg == 1) w.taste(Qt::Key_Menu);
        if (weg == 2) w.taste(Qt::Key_F10, Qt::ShiftModifier);
        if (weg == 4) {
            // Model index (1, 2) is table 2, chair 3 in 0-based indices; the event is sent without
            // a preceding button press.
            const QPoint ort = w.ids().visualRect(w.ids().model()->index(1, 2)).center();
            QContextMenuEvent maus(QContextMenuEvent::Mouse, ort,
                                   w.ids().viewport()->mapToGlobal(ort));
            QCoreApplication::sendEvent(w.ids().viewport(), &maus);
        }
        // Every way except triggering the entry directly must open the menu.
        QCOMPARE(w.menueGrid().isVisible(), weg != 3);
        // The mouse ways must make the clicked cell current, and the keyboard ways must leave it
        // where it was set.
        QCOMPARE(w.ids().aktuelleZeile(), 2);
        QCOMPARE(w.ids().aktuelleSpalte(), 3);
        w.menueGrid().show();
        w.waehle("M_AddChair");
        QCOMPARE(w.turnier().tischGroesse[1][2], 5);
        QCOMPARE(w.turnier().tischGroesse[1][1], 4);
    }

    void tippen_data() {
        QTest::addColumn<int>("tisch");
        QTest::addColumn<int>("stuhl");
        QTest::addColumn<QString>("folge");
        QTest::addColumn<QStringList>("idTexte");  // after each key
        QTest::addColumn<QStringList>("namenTexte");

        // 'B' stands for Backspace (see the last row). After 1 the cell shows Jan; 15 has no name;
        // 150 is accepted, but a further 1 is refused and 150 stays.
        QTest::newRow("1 5 0, dann zu groß")
            << 1 << 1 << "B1501" << QStringList{"", "1", "15", "150", "150"}
            << QStringList{"", "Jan", "", "", ""};
        // 160 is refused after 16, so the typed ID has an upper limit between 150 and 160.
        QTest::newRow("1 6 0") << 1 << 1 << "B160" << QStringList{"", "1", "16", "16"}
                               << QStringList{"", "Jan", "", ""};
        // A 0 typed into an empty cell is not taken.
        QTest::newRow("0 in leerer Zelle")
            << 1 << 1 << "B0" << QStringList{"", ""} << QStringList{"", ""};
        QTest::newRow("ID eines Spielers")
            << 2 << 2 << "B5" << QStringList{"", "5"} << QStringList{"", "Anna"};
        // 17 is accepted as text but no player's name appears for it.
        QTest::newRow("nicht belegter Datensatz")
            << 1 << 1 << "B17" << QStringList{"", "1", "17"} << QStringList{"", "Jan", ""};
        // Table 2 has four chairs, so chair 5 is black and ignores typing.
        QTest::newRow("schwarze Zelle") << 2 << 5 << "3" << QStringList{""} << QStringList{""};
        // A letter neither changes the ID nor clears Kai's name.
        QTest::newRow("Buchstabe") << 1 << 2 << "x" << QStringList{"2"} << QStringList{"Kai"};
        QTest::newRow("Backspace leert beide")
            << 1 << 5 << "B" << QStringList{""} << QStringList{""};
    }
    void tippen() {
        QFETCH(int, tisch);
        QFETCH(int, stuhl);
        QFETCH(QString, folge);
        QFETCH(QStringList, idTexte);
        QFETCH(QStringList, namenTexte);
        Form3Testfenster w;
        w.starte();
        w.oeffneMit(tische({5, 4, 3}));
        const Sitzplan vorher = w.turnier().sitzplan;
        w.ids().setzeAktuelleZelle(tisch, stuhl);
        for (int i = 0; i < folge.size(); ++i) {
            // Turns each character of the sequence into the key to press.
            w.taste(Form3Testfenster::tasteFuer(folge[i]));
            QCOMPARE(w.ids().text(tisch, stuhl), idTexte[i]);
            QCOMPARE(w.namen().text(tisch, stuhl), namenTexte[i]);
        }
        // Typing must not move the current cell.
        QCOMPARE(w.ids().aktuelleZeile(), tisch);
        QCOMPARE(w.ids().aktuelleSpalte(), stuhl);
        // Typing never reaches the round before "Übernehmen".
        QVERIFY(w.turnier().sitzplan == vorher);
    }

    void enter_data() {
        QTest::addColumn<int>("tisch");
        QTest::addColumn<int>("stuhl");
        QTest::addColumn<int>("neuerTisch");
        QTest::addColumn<int>("neuerStuhl");
        QTest::newRow("nach rechts") << 1 << 1 << 1 << 2;
        // Return also moves into a black cell of the same table.
        QTest::newRow("in schwarze Zelle") << 3 << 3 << 3 << 4;
        // From the last column, Return moves to the first chair of the next table.
        QTest::newRow("Zeilenende") << 1 << 5 << 2 << 1;
        // Return on the very last cell leaves the current cell where it is.
        QTest::newRow("letzte Zelle") << 3 << 5 << 3 << 5;
    }
    void enter() {
        QFETCH(int, tisch);
        QFETCH(int, stuhl);
        QFETCH(int, neuerTisch);
        QFETCH(int, neuerStuhl);
        Form3Testfenster w;
        w.starte();
        w.oeffneMit(tische({5, 4, 3}));
        w.ids().setzeAktuelleZelle(tisch, stuhl);
        w.taste(Qt::Key_Return);
        QCOMPARE(w.ids().aktuelleZeile(), neuerTisch);
        QCOMPARE(w.ids().aktuelleSpalte(), neuerStuhl);
        // Return only moves the current cell and leaves both grids' contents unchanged.
        pruefeGrids(w);
    }

    void uebernehmen_data() {
        QTest::addColumn<Plan>("plan");
        // The order of the player slots decides which player a message names when several qualify.
        QTest::addColumn<QList<int>>("slotOrdnung");  // IDs in slot order; empty: 1..12
        QTest::addColumn<QStringList>("eingaben");    // "table,chair,digits"
        QTest::addColumn<QList<bool>>("antworten");   // to the OK/Cancel question
        QTest::addColumn<QStringList>("dialoge");
        QTest::addColumn<bool>("uebernommen");

        // %1 is the player's name and %2 their ID; the text holds a carriage return and line feed.
        const QString frage = QStringLiteral(
            "?Fortfahren?|Nicht alle Spieler sind einem Platz zugewiesen. Z.B.: %1 (%2).\r\n"
            "Trotzdem Fortfahren?");
        const QString freierStuhl =
            QString::fromUtf8("Freier Stuhl vorhanden bitte diesen beseitigen oder füllen");
        const QString zuWenigStuehle =
            QString::fromUtf8("Nicht alle Tische sind mit mindestens 2 Stühlen bestückt");
        const QString id17 = QString::fromUtf8(
            "Nicht alle angegeben ID\u00b4s (z.B. 17) spiegeln einen aktiven Spieler dar");
        // Slots 3 and 7 are swapped, so player 7 (Carl) comes before player 3 in slot order.
        const QList<int> vertauscht{1, 2, 7, 4, 5, 6, 3, 8, 9, 10, 11, 12};

        // Player 5 goes to table 1 chair 4 and player 4 to table 2 chair 1, so the seating stays
        // complete and is applied without any dialog.
        QTest::newRow("zwei Spieler getauscht")
            << tische({4, 4, 4}) << QList<int>() << QStringList{"1,4,5", "2,1,4"} << QList<bool>()
            << QStringList() << true;
        // An empty digit field clears the seat. The too-small table's message ends the check
        // before any question, so the queued answer is never used.
        QTest::newRow("Tisch mit einem Stuhl")
            << tische({4, 4, 1}) << QList<int>() << QStringList{"1,1,"} << QList<bool>{true}
            << QStringList{zuWenigStuehle} << false;
        QTest::newRow("Tisch ohne Stuhl")
            << (tische({4, 4, 4}) << QList<int>()) << QList<int>() << QStringList()
            << QList<bool>{true} << QStringList{zuWenigStuehle} << false;
        // The free-chair message does not stop the check: the question about the first missing
        // player still follows, and even with OK nothing is applied.
        QTest::newRow("zwei freie Stühle, OK")
            << tische({4, 4, 4}) << QList<int>() << QStringList{"1,1,", "2,2,"} << QList<bool>{true}
            << QStringList{freierStuhl, frage.arg("Jan").arg(1)} << false;
        QTest::newRow("zwei freie Stühle, Abbrechen")
            << tische({4, 4, 4}) << QList<int>() << QStringList{"3,3,", "3,4,"}
            << QList<bool>{false} << QStringList{freierStuhl, frage.arg("Gabi").arg(11)} << false;
        QTest::newRow("Anna doppelt")
            << tische({4, 4, 4}) << QList<int>() << QStringList{"3,1,5"} << QList<bool>{true}
            << QStringList{"Spieler mit der ID 5 (Anna) ist doppelt platziert!"} << false;
        // Typing 3 and 7 into table 3 duplicates both; Carl is named because slot order puts 7
        // before 3.
        QTest::newRow("von mehreren Doppelten der erste der Spielertabelle")
            << tische({4, 4, 4}) << vertauscht << QStringList{"3,1,3", "3,2,7"} << QList<bool>{true}
            << QStringList{"Spieler mit der ID 7 (Carl) ist doppelt platziert!"} << false;
        QTest::newRow("freier Stuhl vor doppeltem Spieler")
            << tische({4, 4, 4}) << QList<int>() << QStringList{"2,1,", "3,4,1"}
            << QList<bool>{true}
            << QStringList{freierStuhl, "Spieler mit der ID 1 (Jan) ist doppelt platziert!"}
            << false;
        // Table 3 has three chairs, so player 12 (Hans) is left out; answering OK applies the
        // plan, answering Cancel does not.
        QTest::newRow("fehlender Spieler, OK")
            << tische({4, 4, 3}) << QList<int>() << QStringList() << QList<bool>{true}
            << QStringList{frage.arg("Hans").arg(12)} << true;
        QTest::newRow("fehlender Spieler, Abbrechen")
            << tische({4, 4, 3}) << QList<int>() << QStringList() << QList<bool>{false}
            << QStringList{frage.arg("Hans").arg(12)} << false;
        // Players 3 and 7 are missing; Carl is named, being first in slot order.
        QTest::newRow("fehlende Spieler in Reihenfolge der Spielertabelle")
            << Plan{{1, 2, 4, 5}, {6, 8, 9, 10}, {11, 12}} << vertauscht << QStringList()
            << QList<bool>{true} << QStringList{frage.arg("Carl").arg(7)} << true;
        // The fifth chair of table 3 is free and holds 17, which has no player; the seating is
        // otherwise complete, so no question comes, only the ID message.
        QTest::newRow("ID 17 nicht belegt")
            << Plan{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12, 0}} << QList<int>()
            << QStringList{"3,5,17"} << QList<bool>() << QStringList{id17} << false;
        // Typing 17 over player 12 asks about Hans first; the unknown ID is reported only after
        // OK, and nothing is applied.
        QTest::newRow("ID 17 erst nach der Frage")
            << tische({4, 4, 4}) << QList<int>() << QStringList{"3,4,17"} << QList<bool>{true}
            << QStringList{frage.arg("Hans").arg(12), id17} << false;
        // A chair holding 0 is not counted as free: the plan is applied without any dialog.
        QTest::newRow("Stuhl mit 0")
            << Plan{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12, 0}} << QList<int>() << QStringList()
            << QList<bool>() << QStringList() << true;
        // With no tables every player is missing; the question names the first one, and OK applies
        // the empty plan.
        QTest::newRow("keine Tische")
            << Plan() << QList<int>() << QStringList() << QList<bool>{true}
            << QStringList{frage.arg("Jan").arg(1)} << true;
    }
    void uebernehmen() {
        QFETCH(Plan, plan);
        QFETCH(QList<int>, slotOrdnung);
        QFETCH(QStringList, eingaben);
        QFETCH(QList<bool>, antworten);
        QFETCH(QStringList, dialoge);
        QFETCH(bool, uebernommen);
        Form3Testfenster w;
        w.starte();
        w.ordneSlots(slotOrdnung.isEmpty() ? QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
                                           : slotOrdnung);
        w.oeffneMit(plan);
        for (const QString& e : eingaben) {
            const QStringList teile = e.split(QLatin1Char(','));
            // Splitting "1,1," gives an empty third part, so tippe clears that seat.
            w.tippe(teile[0].toInt(), teile[1].toInt(), teile[2]);
        }
        const Sitzplan vorher = w.turnier().sitzplan;
        // The page file is deleted first, so its existence afterwards shows whether applying wrote
        // it.
        QFile::remove(w.seite());
        for (bool a : antworten) w.dialoge.antworten.enqueue(a);

        w.klickeImEditor("cbnSpielplanÜbernehmen");
        QCOMPARE(dialogZeilen(w.dialoge), dialoge);
        // The window closes only when the plan is applied.
        QCOMPARE(w.editor().isVisible(), !uebernommen);
        QCOMPARE(QFile::exists(w.seite()), uebernommen);
        const Turnier& t = w.turnier();
        for (int tisch = 1; tisch <= MAX_TISCHE; ++tisch) {
            for (int stuhl = 1; stuhl <= MAX_SITZE; ++stuhl) {
                const bool istStuhl =
                    tisch <= t.tischeProRunde[1] && stuhl <= t.tischGroesse[1][tisch];
                // When applied, every chair must hold the number shown in the grid (empty text
                // gives 0 through toInt); all other seats, and every seat after a refusal, must be
                // unchanged.
                const std::int16_t erwartet = uebernommen && istStuhl
                                                  ? std::int16_t(w.ids().text(tisch, stuhl).toInt())
                                                  : vorher[1][tisch][stuhl];
                QCOMPARE(t.sitzplan[1][tisch][stuhl], erwartet);
            }
        }
        if (!uebernommen) return;
        // The round grid shows the applied seating.
        SpielplanGrid& runde = w.rundenGrid();
        // Applying must also rebuild the main window's round grid from the new seating.
        QCOMPARE(runde.zeilen(), t.tischeProRunde[1] + 1);
        for (int tisch = 1; tisch <= t.tischeProRunde[1]; ++tisch)
            for (int stuhl = 1; stuhl <= t.tischGroesse[1][tisch]; ++stuhl)
                QCOMPARE(runde.zelle(tisch, stuhl)->text(),
                         getSpielername(t, t.sitzplan[1][tisch][stuhl]));
        // Reopened, the editor reads the round afresh.
        w.menue("M_Spielplaneditor");
        pruefeGrids(w);
    }
};

// Creates the application object and runs every test slot of TestForm3.
QTEST_MAIN(TestForm3)
#include "tst_form3.moc"
