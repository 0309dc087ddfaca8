// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player grid `gridSpieler`: the view of SpielerTabellenModell (four registry columns, the
// points and round columns), the column widths and the mouse: the display sort on double click
// and the right button for the window's pop-up menu.
//
// Rows are numbered as in the rules: row 0 is the header row (Qt's horizontal header), rows
// 1..zeilen()-1 are players (Qt's rows 0..). Every public function takes and returns these
// numbers, except rowCount, columnCount and setCurrentCell, which count as Qt does;
// zuQtZeile/ausQtZeile are the only translation. Each player row carries its player's `id` as
// the row datum; the header row's datum is -1.

#include "core/turnier.h"
#include "ui/modelle/spielertabellenmodell.h"

#include <QTableView>

class Turniersitzung;

class SpielerGrid : public QTableView {
    Q_OBJECT
public:
    explicit SpielerGrid(Turnier& turnier, QWidget* eltern = nullptr);
    // Follows the session: the registry's rows, the points of a player, the round columns at the
    // start, the rebuild of a new order, the empty grid of a new tournament.
    explicit SpielerGrid(Turniersitzung& sitzung, QWidget* eltern = nullptr);

    // Row numbers of the rules <-> Qt's rows.
    static int zuQtZeile(int zeile) { return zeile - 1; }
    static int ausQtZeile(int qtZeile) { return qtZeile + 1; }

    // What the grid shows, row by row.
    const SpielerTabellenModell& modell() const { return *modell_; }
    // Player rows and columns as Qt counts them, and the current cell by Qt's numbers.
    int rowCount() const { return modell_->rowCount(); }
    int columnCount() const { return modell_->columnCount(); }
    void setCurrentCell(int qtZeile, int spalte);

    // Rows including the header row.
    int zeilen() const { return ausQtZeile(rowCount()); }
    // The row datum: the player's id, -1 for the header row, 0 for a row that does not exist.
    int zeilenDatum(int zeile) const;
    // Cell text; row 0 gives the header text.
    QString zellText(int zeile, int spalte) const;
    // The grid's current (marked) row; 0 when no player row is marked.
    int aktuelleZeile() const;
    // The player row under a point of the viewport; -1 when there is none.
    int zeileBei(const QPoint& imViewport) const;
    // First player row whose datum equals the id; -1 if none.
    int getSpielerGridpos(int id) const;

    // Cut to the header row, four registry columns with headers, widths, alignment.
    void initGridSpieler();
    // Appends the row of a newly added player ("1", name, id, "Ja").
    void neuerSpielerZeile(int slot);
    // The same for several players at once, in this order.
    void neueSpielerZeilen(const QList<int>& plaetze);
    // Removes a player row (1..zeilen()-1).
    void entferneZeile(int zeile);
    // Writes column 1 (name) of a player row.
    void setzeName(int zeile, const QString& name);
    // Writes column 3 of the player's row with the slot's active text.
    void zeigeAktiv(int slot);

    // Points and round columns, refresh and rebuild.
    void initGridSpielerRunden();
    // Draws the odd rounds' columns again; their grey follows from the column in the model.
    void markiereRundenspalten();
    void updateGridSpieler(int id);
    void redrawGridSpieler();
    // Double click: flips `sortRichtung` and sorts the player rows by the current cell's column
    // (descending when it is 1), rows and their data moving together; the player table stays.
    void anzeigeSortieren();
    // The rows as they show now, and the same shown again (the undo history).
    SpielerTabellenModell::Ansicht ansicht() const { return modell_->ansicht(); }
    void zeige(const SpielerTabellenModell::Ansicht& ansicht);

signals:
    // Right mouse button pressed over the grid's cells (viewport and global position).
    void rechteMaustaste(const QPoint& imViewport, const QPoint& global);

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;

private:
    // Sets the widths of the columns from `abSpalte` on.
    void setzeBreiten(int abSpalte);

    Turnier& turnier_;
    SpielerTabellenModell* modell_;
};
