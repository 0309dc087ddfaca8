// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/nummeriertesgrid.h"

#include <QHeaderView>

// ersteSpalte_ is 1 with a label column and 0 without one. Every translation between the two
// numberings subtracts it.
NummeriertesGrid::NummeriertesGrid(Zeilenbeschriftung beschriftung, QWidget* eltern)
    : QTableWidget(eltern), ersteSpalte_(beschriftung == Zeilenbeschriftung::Mit ? 1 : 0) {
    // Column widths come in twips; the style's least width (larger in Windows' own style) must
    // not widen a narrow column.
    horizontalHeader()->setMinimumSectionSize(1);
}

QTableWidgetItem* NummeriertesGrid::zelle(int zeile, int spalte) const {
    // Example with a label column: (0,0) is the corner and gives nullptr, (0,3) is Qt's column
    // header 2, (4,0) is Qt's row header 3, and (4,3) is Qt's item (3,2).
    if (zeile < 0 || spalte < 0 || zeile >= zeilen() || spalte >= spalten()) return nullptr;
    const int qtSpalte = spalte - ersteSpalte_;
    if (zeile == 0) return qtSpalte < 0 ? nullptr : horizontalHeaderItem(qtSpalte);
    if (qtSpalte < 0) return verticalHeaderItem(zeile - 1);
    return item(zeile - 1, qtSpalte);
}

void NummeriertesGrid::setzeZelle(int zeile, int spalte, QTableWidgetItem* neu) {
    // Unlike zelle, this method does not check its bounds.
    const int qtSpalte = spalte - ersteSpalte_;
    if (zeile == 0)
        setHorizontalHeaderItem(qtSpalte, neu);
    else if (qtSpalte < 0)
        setVerticalHeaderItem(zeile - 1, neu);
    else
        setItem(zeile - 1, qtSpalte, neu);
}

void NummeriertesGrid::setzeGroesse(int zeilenzahl, int spaltenzahl) {
    // The counts include the header row and the label column. A row count of 1 leaves no body
    // rows.
    setRowCount(zeilenzahl - 1);
    setColumnCount(spaltenzahl - ersteSpalte_);
}
