// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spielplaneditor/editorgrid.h"

#include "core/zahlen.h"
#include "planning/spielplaneditor.h"
#include "planning/tischnummer.h"
#include "ui/gemeinsam/masse.h"
#include "ui/gemeinsam/zeichenpause.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace {

// Light grey marks a chair the table has in the edited round, black a cell beyond its chair count.
const QColor GRAU(220, 220, 220);
const QColor SCHWARZ(0, 0, 0);
// Width of the vertical header that holds the table labels; twipsZuPixel converts it for this
// widget.
constexpr int BREITE_BESCHRIFTUNG = 600;  // twips
constexpr int BREITE_STUHL = 1400;

// Every cell in the grid gets one of these centred items, so zelle() never returns null for a
// position inside the grid.
QTableWidgetItem* neueZelle() {
    auto* z = new QTableWidgetItem;
    z->setTextAlignment(Qt::AlignCenter);
    return z;
}

}  // namespace

// The label depends only on the table number and the first table number read from the offset text.
QString editorTischLabel(int tisch, const QString& tischnummerOffsetText) {
    return tischLabel(tisch, ersteTischnummer(tischnummerOffsetText));
}

// In-place editing is switched off, so cell texts change only through setzeText.
EditorGrid::EditorGrid(const QString& name, QWidget* eltern) : QTableWidget(eltern) {
    setObjectName(name);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setFixedWidth(twipsZuPixel(BREITE_BESCHRIFTUNG, this));
    // Right clicks on a row label arrive at the vertical header's viewport, not at this widget;
    // the filter routes them to eventFilter below.
    verticalHeader()->viewport()->installEventFilter(this);
}

// Valid positions are 1..rowCount() and 1..columnCount(); for 4 tables zeilen() is 5, so tisch
// 1..4 maps to Qt rows 0..3.
QTableWidgetItem* EditorGrid::zelle(int tisch, int stuhl) const {
    if (tisch < 1 || stuhl < 1 || tisch >= zeilen() || stuhl >= spalten()) return nullptr;
    return item(tisch - 1, stuhl - 1);
}

QString EditorGrid::text(int tisch, int stuhl) const {
    const QTableWidgetItem* z = zelle(tisch, stuhl);
    return z ? z->text() : QString();
}

void EditorGrid::setzeText(int tisch, int stuhl, const QString& text) {
    if (QTableWidgetItem* z = zelle(tisch, stuhl)) z->setText(text);
}

// clear() alone keeps the row and column counts, so both are set to 0 and the helpers below build
// every header and cell anew. Columns come first while there are no rows; setzeZeilenzahl then
// gives each new row a cell in every column. Without an edited round (runde 0) the grid stays
// empty and colouring has nothing to do.
void EditorGrid::initEditorGrid(const Turnier& t, const QString& tischnummerOffsetText) {
    clear();
    setRowCount(0);
    setColumnCount(0);
    menueZeile_ = 0;
    const int runde = bearbeitungsrunde(t);
    if (runde) {
        ergaenzeSpalten(groessterTisch(t, runde));
        setzeZeilenzahl(tischanzahl(t, runde), tischnummerOffsetText);
    }
    colorEditorGrid(t);
}

// Rows are adjusted before columns: new rows get cells in the old columns, then new columns get
// cells in all rows, so every cell has an item before colorEditorGrid dereferences it.
void EditorGrid::passeAnTischplanAn(const Turnier& t, const QString& tischnummerOffsetText) {
    const int runde = bearbeitungsrunde(t);
    if (!runde) return;
    setzeZeilenzahl(tischanzahl(t, runde), tischnummerOffsetText);
    ergaenzeSpalten(breitesterTisch(t, runde));
    colorEditorGrid(t);
}

// Shrinking drops rows at the bottom; only rows added beyond the old count get a label and fresh
// empty cells, while existing rows keep their labels and texts.
void EditorGrid::setzeZeilenzahl(int zeilenzahl, const QString& tischnummerOffsetText) {
    const int bisher = rowCount();
    setRowCount(zeilenzahl);
    for (int qtZeile = bisher; qtZeile < zeilenzahl; ++qtZeile) {
        setVerticalHeaderItem(
            qtZeile, new QTableWidgetItem(editorTischLabel(qtZeile + 1, tischnummerOffsetText)));
        for (int qtSpalte = 0; qtSpalte < columnCount(); ++qtSpalte)
            setItem(qtZeile, qtSpalte, neueZelle());
    }
}

// A smaller or equal count returns at once, so columns are only ever added.
void EditorGrid::ergaenzeSpalten(int spaltenzahl) {
    const int bisher = columnCount();
    if (spaltenzahl <= bisher) return;
    setColumnCount(spaltenzahl);
    for (int qtSpalte = bisher; qtSpalte < spaltenzahl; ++qtSpalte) {
        setHorizontalHeaderItem(qtSpalte, new QTableWidgetItem(QStringLiteral("Spieler ") +
                                                               QString::number(qtSpalte + 1)));
        setColumnWidth(qtSpalte, twipsZuPixel(BREITE_STUHL, this));
        for (int qtZeile = 0; qtZeile < rowCount(); ++qtZeile)
            setItem(qtZeile, qtSpalte, neueZelle());
    }
}

// zelle() is used without a null check, which holds because every row and column is filled with
// items when created. Example: a table with 3 chairs in a 5-column grid gets grey chairs 1..3 and
// black chairs 4..5.
void EditorGrid::colorEditorGrid(const Turnier& t) {
    const int runde = bearbeitungsrunde(t);
    // The pause object lives until the function returns, so it spans every background change in
    // the loop.
    Zeichenpause pause(*this);
    for (int tisch = 1; tisch < zeilen(); ++tisch) {
        const int stuehle = runde ? int(t.tischGroesse[runde][tisch]) : 0;
        for (int stuhl = 1; stuhl < spalten(); ++stuhl)
            zelle(tisch, stuhl)->setBackground(stuhl <= stuehle ? GRAU : SCHWARZ);
    }
}

// A right click where no cell is leaves no current cell, so the chair commands have no table.
void EditorGrid::mousePressEvent(QMouseEvent* ereignis) {
    // The right button does not reach the base class; rechtsklick sets the current cell itself.
    if (ereignis->button() != Qt::RightButton) {
        QTableWidget::mousePressEvent(ereignis);
        return;
    }
    ereignis->accept();
    rechtsklick(ereignis->position().toPoint(), ereignis->globalPosition().toPoint());
}

void EditorGrid::rechtsklick(const QPoint& imViewport, const QPoint& global) {
    const QModelIndex index = indexAt(imViewport);
    // -1 for both clears the current cell, so aktuelleZeile() becomes 0.
    setCurrentCell(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1);
    // The menu row is the grid row (Qt row + 1), or 0 outside any cell.
    fordereMenueAn(index.isValid() ? index.row() + 1 : 0, global);
}

// A right click on a row label: the row's first cell becomes current, when the row has cells.
bool EditorGrid::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt != verticalHeader()->viewport() || ereignis->type() != QEvent::MouseButtonPress)
        return QTableWidget::eventFilter(objekt, ereignis);
    const auto* maus = static_cast<QMouseEvent*>(ereignis);
    if (maus->button() != Qt::RightButton) return QTableWidget::eventFilter(objekt, ereignis);
    // logicalIndexAt gives -1 below the last label, which leads to menu row 0.
    const int qtZeile = verticalHeader()->logicalIndexAt(maus->position().toPoint());
    // Without chair columns there is no cell to make current, yet menueZeile_ still records the
    // row, which befehlsZeile then falls back to.
    setCurrentCell(qtZeile, qtZeile >= 0 && columnCount() > 0 ? 0 : -1);
    fordereMenueAn(qtZeile + 1, maus->globalPosition().toPoint());
    // Returning true keeps the header from handling the press itself.
    return true;
}

// A mouse-triggered event opens at the pointer, a keyboard-triggered one at the current cell.
void EditorGrid::contextMenuEvent(QContextMenuEvent* ereignis) {
    ereignis->accept();
    // The button press has usually opened the menu already; the window does not open it twice.
    if (ereignis->reason() == QContextMenuEvent::Mouse)
        rechtsklick(ereignis->pos(), ereignis->globalPos());
    else
        fordereMenueAnAktuellerZelle();
}

void EditorGrid::keyPressEvent(QKeyEvent* ereignis) {
    // Shift+F10 counts only with Shift alone; any further modifier sends the key to the base
    // class.
    const bool menueTaste =
        ereignis->key() == Qt::Key_Menu ||
        (ereignis->key() == Qt::Key_F10 && ereignis->modifiers() == Qt::ShiftModifier);
    if (!menueTaste) {
        QTableWidget::keyPressEvent(ereignis);
        return;
    }
    ereignis->accept();
    fordereMenueAnAktuellerZelle();
}

void EditorGrid::fordereMenueAnAktuellerZelle() {
    const QTableWidgetItem* aktuell = currentItem();
    // Without a current item the menu appears at the viewport's top-left corner, and the menu row
    // is 0.
    const QPoint ort = aktuell ? visualItemRect(aktuell).center() : QPoint(0, 0);
    fordereMenueAn(aktuelleZeile(), viewport()->mapToGlobal(ort));
}

void EditorGrid::fordereMenueAn(int zeile, const QPoint& global) {
    // The row is stored before the signal, so any slot or later command reads the row this request
    // was made for.
    menueZeile_ = zeile;
    emit menueGewuenscht(global);
}
