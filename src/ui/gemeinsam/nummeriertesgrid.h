// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table grid numbered as the rules number their grids: the header row is row 0 and, in a grid
// with row labels, the label column is column 0. Both are Qt's headers, so body cell
// (zeile, spalte) is Qt's (zeile - 1, spalte - 1), in a grid without row labels Qt's
// (zeile - 1, spalte). Only this class translates; the grids built on it use its numbering for
// every cell, header cells included.

#include <QTableWidget>

class NummeriertesGrid : public QTableWidget {
    Q_OBJECT
public:
    enum class Zeilenbeschriftung { Ohne, Mit };

    NummeriertesGrid(Zeilenbeschriftung beschriftung, QWidget* eltern);

    // The item at (zeile, spalte): a header item in row 0 or the label column, a body item
    // elsewhere; nullptr outside the grid and in the corner of the two headers.
    QTableWidgetItem* zelle(int zeile, int spalte) const;
    // Puts `neu` at (zeile, spalte), header cells included; the grid takes it over.
    void setzeZelle(int zeile, int spalte, QTableWidgetItem* neu);
    // The counts with the header row and the label column.
    int zeilen() const { return rowCount() + 1; }
    int spalten() const { return columnCount() + ersteSpalte_; }
    // Sets the counts, the header row and the label column included.
    void setzeGroesse(int zeilenzahl, int spaltenzahl);
    void setzeSpaltenbreite(int spalte, int breite) {
        setColumnWidth(spalte - ersteSpalte_, breite);
    }
    // An empty body row at `zeile`; the rows from there on move down one.
    void fuegeZeileEinBei(int zeile) { insertRow(zeile - 1); }
    void entferneZeile(int zeile) { removeRow(zeile - 1); }
    // The current cell; row 0 when there is none.
    int aktuelleZeile() const { return currentRow() + 1; }
    int aktuelleSpalte() const { return currentColumn() + ersteSpalte_; }
    void setzeAktuelleZelle(int zeile, int spalte) {
        setCurrentCell(zeile - 1, spalte - ersteSpalte_);
    }

private:
    int ersteSpalte_;  // the first body column: 1 beside a label column, else 0
};
