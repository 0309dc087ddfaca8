// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The winner list `gridPreisgeld` of the prize-money window: the header row, one row per winner
// and the total row "Insgesamt" at the end; four centred columns (place, percentage, amount,
// name). Places and percentages are typed key by key; amounts and names are computed.
//
// In the grid's own numbering row 0 is the header row (Qt's horizontal header), so row r is Qt's
// row r - 1; the columns are Qt's. Only `zelle` translates; use it for any cell access.

#include "files/preisgeldprofil.h"
#include "results/preisgeld.h"

#include <QTableWidget>

class PreisgeldGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit PreisgeldGrid(QWidget* eltern = nullptr);

    // The header and an empty total row.
    void initGridPreisgeld();
    // The header, one row per entry with its place and percentage, and an empty total row.
    void zeigeProfil(const QList<PreisgeldEintrag>& eintraege);

    int gewinnerZeilen() const { return rowCount() - 1; }
    // Rows 1..n with their four texts.
    QList<PreisgeldZeile> gewinner() const;
    // Writes the amount and name of rows 1..n and the sums into the total row.
    void zeigeBerechnung(const QList<PreisgeldZeile>& zeilen, const PreisgeldSummen& summen);

    // "Hinzufügen": an empty winner row directly above the total row.
    void fuegeZeileEin();
    // "Löschen": removes the current row if it is a winner row.
    void loescheAktuelleZeile();

    // The item at (zeile, spalte) in the grid's numbering; nullptr outside the grid.
    QTableWidgetItem* zelle(int zeile, int spalte) const;
    int zeilen() const { return rowCount() + 1; }
    // The current row in the grid's numbering; 0 when there is none.
    int aktuelleZeile() const { return currentRow() + 1; }
    void setzeAktuelleZelle(int zeile, int spalte) { setCurrentCell(zeile - 1, spalte); }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    // Clears the grid to the header row and n winner rows plus the total row.
    void baueZeilen(int n);
    void fuelleZeile(int qtZeile);
    bool istGewinnerZeile(int zeile) const { return zeile >= 1 && zeile <= gewinnerZeilen(); }
    void tippe(QChar zeichen);
};
