// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round grid `gridSpielplan`: one row per table of the shown round, the players seat by seat,
// an "=" column, then the game points seat by seat. It is rebuilt from the tournament every time.
//
// The header row is row 0 and the table labels are column 0 (`NummeriertesGrid`).

#include "core/turnier.h"
#include "ui/gemeinsam/nummeriertesgrid.h"

#include <QColor>
#include <QList>
#include <QString>

struct GridZellText;
class Turniersitzung;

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
    // Marks the label cells of tables of round `runde` whenever that round is shown: the colour
    // as background, the label in bold, the hint as tooltip. Each kind of mark (`art`) has its
    // own set, which a new call replaces; a table marked by several kinds has the colour of the
    // kind marked first and every kind's hint, one a line.
    void markiereTische(const QString& art, int runde, const QList<int>& tische,
                        const QColor& farbe, const QString& hinweis);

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
    // Draws the table marks on the label cells of the round shown.
    void zeigeTischmarken();

    struct Tischmarke {
        QString art;
        int runde = 0;
        QList<int> tische;
        QColor farbe;
        QString hinweis;
    };
    QList<Tischmarke> tischmarken_;  // in the order their kinds were first marked
    int gezeigteRunde_ = 0;          // as of the last frame built
};
