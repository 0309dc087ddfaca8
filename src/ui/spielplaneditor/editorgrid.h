// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One of the schedule editor's two grids for the round being edited: row t is table t, column s
// chair s. Cells of chairs the table has are light grey, the others black.
//
// The grid's own numbering has the header row ("Spieler n") as row 0 and the table labels as
// column 0; they are Qt's horizontal and vertical headers, so cell (t, s) is Qt's (t - 1, s - 1).
// Only the functions here translate; use them for any cell access.

#include "core/turnier.h"

#include <QTableWidget>

// The label of table row t: "T" followed by t + first - 1, where first is the number in the
// "TischNr.:" text when that is a whole 16-bit number and 0 otherwise (the round grid's rule).
QString editorTischLabel(int tisch, const QString& tischnummerOffsetText);

class EditorGrid : public QTableWidget {
    Q_OBJECT
public:
    EditorGrid(const QString& name, QWidget* eltern);

    // Lays the grid out for the editor's round: `maxTischGroesse` chair columns, one row per
    // table, headers, labels and widths; then paints it. All cells are empty.
    void initEditorGrid(const Turnier& t, const QString& tischnummerOffsetText);
    // Paints the cells by the chair counts of the editor's round.
    void colorEditorGrid(const Turnier& t);
    // Brings the rows in line with the round's table count (rows go or come at the bottom; a new
    // row is empty) and adds chair columns up to the widest table; columns are never removed.
    void passeAnTischplanAn(const Turnier& t, const QString& tischnummerOffsetText);

    // Text of cell (tisch, stuhl); "" outside the grid. Writing outside the grid does nothing.
    QString text(int tisch, int stuhl) const;
    void setzeText(int tisch, int stuhl, const QString& text);

    int zeilen() const { return rowCount() + 1; }
    int spalten() const { return columnCount() + 1; }
    // The current cell in the grid's numbering; 0 when there is none.
    int aktuelleZeile() const { return currentRow() + 1; }
    int aktuelleSpalte() const { return currentColumn() + 1; }
    void setzeAktuelleZelle(int zeile, int spalte) { setCurrentCell(zeile - 1, spalte - 1); }
    // The table row the chair commands act on: the current row; in a grid without chair columns,
    // which has no current cell, the row whose label was right-clicked for the menu.
    int befehlsZeile() const { return aktuelleZeile() > 0 ? aktuelleZeile() : menueZeile_; }

signals:
    // The context menu is wanted at this global position: right button over a cell (which
    // becomes current) or over a row label (its first cell becomes current), the context-menu
    // key or Shift+F10 (on the current cell).
    void menueGewuenscht(const QPoint& global);

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QTableWidgetItem* zelle(int tisch, int stuhl) const;
    void setzeZeilenzahl(int zeilenzahl, const QString& tischnummerOffsetText);
    void ergaenzeSpalten(int spaltenzahl);
    // The cell under the pointer becomes current (none where there is no cell); menu request.
    void rechtsklick(const QPoint& imViewport, const QPoint& global);
    void fordereMenueAnAktuellerZelle();
    void fordereMenueAn(int zeile, const QPoint& global);

    int menueZeile_ = 0;  // the row the menu was last requested for; 0 for none
};
