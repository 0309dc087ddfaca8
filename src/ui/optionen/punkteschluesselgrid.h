// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The point-key grid of the options dialog: one column per table size 2..7, one row per place
// 1..7. Cells are typed key by key; every stored text goes straight into the point-key table.

#include "core/turnier.h"

#include <QTableWidget>

class PunkteSchluesselGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit PunkteSchluesselGrid(PunkteTabelle& tabelle, QWidget* eltern = nullptr);

    // Headers, hidden size and place data, grey cells for places beyond the table size.
    void initGridPunkteschlüssel();
    // Shows every used value of the table; grey cells stay empty.
    void zeigeTabelle();
    // Stores a text into the current cell and its value into the table.
    void setPunkteSchlüsselWert(const QString& text);

    // The mode whose table is shown, as text; "-1" before the first mode is chosen.
    const QString& punkteSchlüsselModus() const { return punkteSchlüsselModus_; }
    void setPunkteSchlüsselModus(const QString& modus) { punkteSchlüsselModus_ = modus; }

    // The cell of a table size and place (row and column of the grid's numbering are one apart).
    QTableWidgetItem* zelle(int groesse, int platz) const;
    static bool istGesperrt(const QTableWidgetItem* zelle);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void tippe(const QString& zeichen);

    PunkteTabelle& tabelle_;
    QString punkteSchlüsselModus_ = QStringLiteral("-1");
};
