#pragma once
// The player grid `gridSpieler`: four registry columns, the points and round
// columns, refresh and rebuild from the player table, and the display sort on double click.
//
// Rows are numbered as in the rules: row 0 is the header row (Qt's horizontal header), rows
// 1..zeilen()-1 are players (Qt's rows 0..). Every public function takes and returns these
// numbers; zuQtZeile/ausQtZeile are the only translation. Each player row carries its player's
// `id` as the row datum (Qt::UserRole of the row's column-0 cell); the header row's datum is -1.

#include "core/turnier.h"

#include <QColor>
#include <QTableWidget>

class SpielerGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit SpielerGrid(Turnier& turnier, QWidget* eltern = nullptr);

    // Grey of the two columns of every odd round.
    static QColor rundenGrau() { return QColor(210, 210, 210); }

    // Row numbers of the rules <-> Qt's rows.
    static int zuQtZeile(int zeile) { return zeile - 1; }
    static int ausQtZeile(int qtZeile) { return qtZeile + 1; }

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
    // Removes a player row (1..zeilen()-1).
    void entferneZeile(int zeile);
    // Writes column 1 (name) of a player row.
    void setzeName(int zeile, const QString& name);
    // Writes column 3 of the player's row with the slot's active text.
    void zeigeAktiv(int slot);

    // Points and round columns, refresh and rebuild.
    void initGridSpielerRunden();
    void markiereRundenspalten();
    void updateGridSpieler(int id);
    void redrawGridSpieler();
    // Double click: flips `sortRichtung` and sorts the player rows by the current cell's column
    // (descending when it is 1), rows and their data moving together; the player table stays.
    void anzeigeSortieren();
    // The grid's generic comparison: two texts that both read as numbers compare as numbers,
    // otherwise as texts (locale collation); a number comes before a text. <0, 0, >0.
    static int vergleicheGenerisch(const QString& a, const QString& b);

    // How often a bulk refresh has suspended drawing (for tests).
    int zeichenpausen() const { return zeichenpausen_; }

signals:
    // Right mouse button pressed over the grid's cells (viewport and global position).
    void rechteMaustaste(const QPoint& imViewport, const QPoint& global);

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    class Zeichenpause;

    QTableWidgetItem* zelle(int qtZeile, int spalte);
    void setzeZelle(int qtZeile, int spalte, const QString& text);
    void setzeKopf(int spalte, const QString& text, int breiteTwips);
    Qt::Alignment ausrichtung(int spalte) const;
    int rundenzahl() const;

    Turnier& turnier_;
    int zeichenpausen_ = 0;
};
