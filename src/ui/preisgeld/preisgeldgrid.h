// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The winner list `gridPreisgeld` of the prize-money window: the header row, one row per winner
// and the total row "Insgesamt" at the end; four centred columns (place, percentage, amount,
// name). Places and percentages are typed key by key; amounts and names are computed.
//
// The header row is row 0; there are no row labels, so the place column is column 0
// (`NummeriertesGrid`).

#include "files/preisgeldprofil.h"
#include "results/preisgeld.h"
#include "ui/gemeinsam/nummeriertesgrid.h"

class PreisgeldGrid : public NummeriertesGrid {
    Q_OBJECT
public:
    explicit PreisgeldGrid(QWidget* eltern = nullptr);

    // The header and an empty total row.
    void initGridPreisgeld();
    // The header, one row per entry with its place and percentage, and an empty total row.
    void zeigeProfil(const QList<PreisgeldEintrag>& eintraege);

    int gewinnerZeilen() const { return zeilen() - 2; }
    // Rows 1..n with their four texts.
    QList<PreisgeldZeile> gewinner() const;
    // Writes the amount and name of rows 1..n and the sums into the total row.
    void zeigeBerechnung(const QList<PreisgeldZeile>& zeilen, const PreisgeldSummen& summen);

    // "Hinzufügen": an empty winner row directly above the total row.
    void fuegeZeileEin();
    // "Löschen": removes the current row if it is a winner row.
    void loescheAktuelleZeile();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    // Clears the grid to the header row and n winner rows plus the total row.
    void baueZeilen(int n);
    void fuelleZeile(int zeile);
    bool istGewinnerZeile(int zeile) const { return zeile >= 1 && zeile <= gewinnerZeilen(); }
    void tippe(QChar zeichen);
};
