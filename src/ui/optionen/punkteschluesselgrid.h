// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The point-key grid of the options dialog: one column per table size 2..7, one row per place
// 1..7. Cells are typed key by key; every stored text goes straight into the point-key table. The
// mode whose table it shows is the settings' (Einstellungen::punkteSchlüsselModus).
// The header row is row 0 and the place labels are column 0 (`NummeriertesGrid`), so place p of
// table size s is the cell in row p, column s - 1.

#include "core/turnier.h"
#include "ui/gemeinsam/nummeriertesgrid.h"

class PunkteSchluesselGrid : public NummeriertesGrid {
    Q_OBJECT
public:
    explicit PunkteSchluesselGrid(PunkteTabelle& tabelle, QWidget* eltern = nullptr);

    // Headers, hidden size and place data, grey cells for places beyond the table size.
    void initGridPunkteschlüssel();
    // Shows every used value of the table; grey cells stay empty.
    void zeigeTabelle();
    // Stores a text into the current cell and its value into the table.
    void setPunkteSchlüsselWert(const QString& text);

    // The cell of a table size and place.
    QTableWidgetItem* zelle(int groesse, int platz) const;
    static bool istGesperrt(const QTableWidgetItem* zelle);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void tippe(const QString& zeichen);

    PunkteTabelle& tabelle_;
};
