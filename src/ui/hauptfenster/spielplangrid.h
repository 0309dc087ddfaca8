// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round grid `gridSpielplan`: one row per table of the shown round, the players seat by seat,
// an "=" column, then the game points seat by seat. It is rebuilt from the tournament every time.
//
// The header row is row 0 and the table labels are column 0 (`NummeriertesGrid`).

#include "core/turnier.h"
#include "ui/gemeinsam/nummeriertesgrid.h"

#include <QSet>
#include <map>

struct GridZellText;
class Turniersitzung;

// What a mark on a table's label cell says. A table may carry several marks; the first kind in
// this order colours the cell, the tooltip names them all.
enum class Tischmarke { OhneErgebnis, HandyMeldung };

class SpielplanGrid : public NummeriertesGrid {
    Q_OBJECT
public:
    explicit SpielplanGrid(QWidget* eltern = nullptr);
    // Follows the session: a drawn round with its result columns empty, another round shown with
    // its points, a table's stored result, the empty grid of a new tournament.
    explicit SpielplanGrid(const Turniersitzung& sitzung, QWidget* eltern = nullptr);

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
    // Every body cell's text, row by row, to be shown again as it was (the undo history): a
    // result cell may be empty or hold what was typed. setzeZellTexte() writes them back into the
    // round drawn anew; texts of a grid of another size are left out.
    QStringList zellTexte() const;
    void setzeZellTexte(const QStringList& texte);

    // Marks the label cells of these tables of round `runde` with one kind of mark, in place of
    // that kind's earlier marks; an empty set takes them away. They show whenever that round is
    // shown, also after it is built anew.
    void markiereTische(Tischmarke art, int runde, const QSet<int>& tische);
    // The tables of the shown round that carry the mark.
    QSet<int> markierteTische(Tischmarke art) const;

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
    // Draws every table's label cell as its marks say.
    void zeigeTischmarken();

    struct Marken {
        int runde = 0;
        QSet<int> tische;
    };
    std::map<Tischmarke, Marken> marken_;
    int gezeigteRunde_ = 0;  // the round the grid shows, 0 for none
};
