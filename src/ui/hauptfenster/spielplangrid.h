// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round grid `gridSpielplan`: one row per table of the shown round, the players seat by seat,
// an "=" column, then the game points seat by seat. It is rebuilt from the tournament every time.
//
// The grid's own numbering has the header row as row 0 and the table labels as column 0; they are
// Qt's horizontal and vertical headers, so body cell (zeile, spalte) is Qt's (zeile - 1,
// spalte - 1). Only `zelle` and the current-cell helpers translate; use them for any cell access.

#include "core/turnier.h"

#include <QTableWidget>

struct GridZellText;

class SpielplanGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit SpielplanGrid(QWidget* eltern = nullptr);

    // Clears the grid and builds the frame of round `angezeigteRunde`: sizes, table labels,
    // headers, widths and shading. The labels count from the offset text, 0 when it is not a
    // whole number. Without a round only one empty body cell is left.
    void generiereSpielplanGrid(const Turnier& t, const QString& tischnummerOffsetText);
    // Writes the names and the "=" column of the shown round into the frame.
    void SpielplanAnzeigen(const Turnier& t);
    // Writes the stored game points of every seated player of the shown round.
    void drawPoints(const Turnier& t);
    // Rewrites the result cells of one table of the shown round.
    void zeigeTischErgebnisse(const Turnier& t, int tisch);

    // The item at (zeile, spalte) in the grid's numbering: a header item in row 0 or column 0, a
    // body item elsewhere; nullptr outside the grid and at (0, 0).
    QTableWidgetItem* zelle(int zeile, int spalte) const;
    int zeilen() const { return rowCount() + 1; }
    int spalten() const { return columnCount() + 1; }
    // The current cell in the grid's numbering; 0 when there is none.
    int aktuelleZeile() const { return currentRow() + 1; }
    int aktuelleSpalte() const { return currentColumn() + 1; }
    void setzeAktuelleZelle(int zeile, int spalte) { setCurrentCell(zeile - 1, spalte - 1); }

signals:
    // After the names of a round are shown: its pairs who had met in an earlier round. Round 0
    // when the grid is emptied.
    void wiederholteBegegnungenGezeigt(int runde, int anzahl);

private:
    void schreibe(int zeile, int spalte, const QString& text);
    void schreibe(const QList<GridZellText>& zellen);
    // Marks each name cell of a player who already met someone at the table (tooltip and text
    // colour) and reports the round's repeated meetings.
    void markiereWiederholteBegegnungen(const Turnier& t, int runde);
};
