// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hauptfenster/spielplangrid.h"

#include "core/spielerindex.h"
#include "core/zahlen.h"
#include "planning/tischnummer.h"
#include "results/ergebniszellen.h"
#include "sitzung/turniersitzung.h"
#include "ui/gemeinsam/masse.h"
#include "ui/gemeinsam/zeichenpause.h"

#include <QHeaderView>
#include <algorithm>

namespace {

// Background of the odd seats' player and result columns; the even ones keep the default
// background.
const QColor GRAU(220, 220, 220);
// Widths are given in twips and turned into pixels for this widget by twipsZuPixel when the frame
// is built.
constexpr int BREITE_BESCHRIFTUNG = 600;  // twips
constexpr int BREITE_SPIELER = 1400;
constexpr int BREITE_GLEICH = 200;
constexpr int BREITE_ERGEBNIS = 600;

// The shown round, or 0 when there is none.
int gezeigteRunde(const Turnier& t) {
    const int r = t.angezeigteRunde;
    // Any value outside 1..MAX_RUNDEN becomes 0, which every drawing function below treats as "no
    // round"; for example, angezeigteRunde 0 or MAX_RUNDEN + 1 both give 0.
    return r >= 1 && r <= MAX_RUNDEN ? r : 0;
}

// Seats of a table that have a column of their own in the grid.
int sitzeAn(const Turnier& t, int runde, int tisch) {
    // A table's seats are capped at the round's largest table, because the grid has only that many
    // player columns. With tischgroesse 5 and groessterTisch 4, four seats are written and nothing
    // spills into the "=" column.
    return std::min(tischgroesse(t, runde, tisch), groessterTisch(t, runde));
}

}  // namespace

SpielplanGrid::SpielplanGrid(QWidget* eltern) : NummeriertesGrid(Zeilenbeschriftung::Mit, eltern) {
    setObjectName(QStringLiteral("gridSpielplan"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

SpielplanGrid::SpielplanGrid(const Turniersitzung& sitzung, QWidget* eltern)
    : SpielplanGrid(eltern) {
    const Turnier& t = sitzung.turnier();
    const HtmlOptionen& html = sitzung.optionen().html;
    const auto zeigeRunde = [this, &t, &html](bool mitPunkten) {
        // The order matters: generiereSpielplanGrid clears the grid and creates the items, and the
        // later calls only write into items that already exist.
        generiereSpielplanGrid(t, html.tischnummeroffset);
        SpielplanAnzeigen(t);
        if (mitPunkten) drawPoints(t);
    };
    // A new round has no results yet, so its result cells stay empty.
    connect(&sitzung, &Turniersitzung::rundeAusgelost, this, [zeigeRunde] { zeigeRunde(false); });
    connect(&sitzung, &Turniersitzung::rundeGezeigt, this, [zeigeRunde] { zeigeRunde(true); });
    connect(&sitzung, &Turniersitzung::ergebnisGeaendert, this, [this, &t](int runde, int tisch) {
        // Only a result of the round on screen is redrawn; a change to any other round leaves the
        // grid as it is.
        if (runde == t.angezeigteRunde) zeigeTischErgebnisse(t, tisch);
    });
    // Without a round the grid keeps only its header row.
    connect(&sitzung, &Turniersitzung::geleert, this, [this, &t] {
        // The frame is built without a round first, so the headers are reset, and then its single
        // empty body row is dropped.
        generiereSpielplanGrid(t, QString());
        setRowCount(0);
    });
}

void SpielplanGrid::schreibe(int zeile, int spalte, const QString& text) {
    // A cell without an item is skipped silently, as happens for the corner cell (0,0) or a
    // position outside the grid.
    if (QTableWidgetItem* z = zelle(zeile, spalte)) z->setText(text);
}

void SpielplanGrid::generiereSpielplanGrid(const Turnier& t, const QString& tischnummerOffsetText) {
    Zeichenpause pause(*this);
    clear();
    const int runde = gezeigteRunde(t);
    gezeigteRunde_ = runde;
    if (!runde) emit wiederholteBegegnungenGezeigt(0, 0);
    const int tische = runde ? tischanzahl(t, runde) : 1;
    const int m = runde ? groessterTisch(t, runde) : 0;
    // One row per table plus the header row. Columns: the label column 0, player columns 1..m, "="
    // at m+1 and results at m+2..2m+1. With m = 4 that makes 10 columns, and seat 1's result sits
    // in column 6. Without a round the grid is 2 × 2, leaving one body cell.
    setzeGroesse(tische + 1, runde ? 2 * m + 2 : 2);

    // Every cell gets an item, so no header shows Qt's default numbers and every cell can be
    // shaded.
    for (int zeile = 0; zeile < zeilen(); ++zeile)
        for (int spalte = zeile == 0 ? 1 : 0; spalte < spalten(); ++spalte)
            setzeZelle(zeile, spalte, new QTableWidgetItem);
    verticalHeader()->setFixedWidth(twipsZuPixel(BREITE_BESCHRIFTUNG, this));
    if (!runde) return;

    const int offset = ersteTischnummer(tischnummerOffsetText);
    for (int tisch = 1; tisch <= tische; ++tisch) schreibe(tisch, 0, tischLabel(tisch, offset));
    // The marks are drawn again here because clear() threw away the label items that carried them;
    // they apply to the round just stored in gezeigteRunde_.
    zeigeTischmarken();

    auto schattiere = [&](int spalte) {
        for (int zeile = 1; zeile <= tische; ++zeile) zelle(zeile, spalte)->setBackground(GRAU);
    };
    for (int k = 1; k <= m; ++k) {
        setzeSpaltenbreite(k, twipsZuPixel(BREITE_SPIELER, this));
        schreibe(0, k, QStringLiteral("Spieler ") + QString::number(k));
        const int ergebnis = m + 1 + k;
        setzeSpaltenbreite(ergebnis, twipsZuPixel(BREITE_ERGEBNIS, this));
        schreibe(0, ergebnis, QStringLiteral("Erg ") + QString::number(k));
        if (k % 2 == 1) {
            schattiere(k);
            schattiere(ergebnis);
        }
    }
    setzeSpaltenbreite(m + 1, twipsZuPixel(BREITE_GLEICH, this));
}

void SpielplanGrid::SpielplanAnzeigen(const Turnier& t) {
    const int runde = gezeigteRunde(t);
    if (!runde) return;
    Zeichenpause pause(*this);
    markiereWiederholteBegegnungen(t, runde);
    const int m = groessterTisch(t, runde);
    const SpielerIndex index(t);
    int gesetzt = 0;
    for (int tisch = 1; tisch <= tischanzahl(t, runde); ++tisch) {
        for (int sitz = 1; sitz <= sitzeAn(t, runde, tisch); ++sitz) {
            // A chair left empty in the schedule editor counts toward no player.
            const int id = t.sitzplan[runde][tisch][sitz];
            // Empty chairs (id 0) are not counted. With spielerAnzahl 8, the ninth occupied seat
            // ends the whole method, leaving that seat and every later seat and "=" cell
            // unwritten.
            if (id != 0 && gesetzt++ >= t.spielerAnzahl) return;
            schreibe(tisch, sitz, index.name(id));
        }
        schreibe(tisch, m + 1, QStringLiteral("="));
    }
}

void SpielplanGrid::schreibe(const QList<GridZellText>& zellen) {
    for (const GridZellText& z : zellen) schreibe(z.zelle.zeile, z.zelle.spalte, z.text);
}

void SpielplanGrid::drawPoints(const Turnier& t) {
    const int runde = gezeigteRunde(t);
    if (!runde) return;
    Zeichenpause pause(*this);
    // A negative player count is treated as 0. The count goes down once per occupied seat, and the
    // first occupied seat after it reaches 0 stops the drawing.
    int uebrig = std::max(0, int(t.spielerAnzahl));
    for (int tisch = 1; tisch <= tischanzahl(t, runde); ++tisch) {
        const QList<GridZellText> zellen = tischErgebnisZellen(t, tisch, runde);
        for (int sitz = 1; sitz <= zellen.size(); ++sitz) {
            const bool besetzt = t.sitzplan[runde][tisch][sitz] != 0;
            if (besetzt && uebrig-- == 0) return;
            const GridZellText& z = zellen[sitz - 1];
            schreibe(z.zelle.zeile, z.zelle.spalte, z.text);
        }
    }
}

QStringList SpielplanGrid::zellTexte() const {
    QStringList texte;
    texte.reserve(rowCount() * columnCount());
    for (int zeile = 0; zeile < rowCount(); ++zeile)
        for (int spalte = 0; spalte < columnCount(); ++spalte) {
            const QTableWidgetItem* z = item(zeile, spalte);
            // A missing item gives an empty text, so that position i still maps to row i /
            // columnCount() in setzeZellTexte.
            texte << (z ? z->text() : QString());
        }
    return texte;
}

void SpielplanGrid::setzeZellTexte(const QStringList& texte) {
    // The whole list is ignored on a size mismatch; a 3 × 10 grid, for example, takes exactly 30
    // texts.
    if (texte.size() != rowCount() * columnCount()) return;
    Zeichenpause pause(*this);
    for (int i = 0; i < texte.size(); ++i) {
        QTableWidgetItem* z = item(i / columnCount(), i % columnCount());
        if (z && z->text() != texte[i]) z->setText(texte[i]);
    }
}

void SpielplanGrid::zeigeTischErgebnisse(const Turnier& t, int tisch) {
    const int runde = gezeigteRunde(t);
    // Uses the tournament's shown round, not gezeigteRunde_.
    if (runde) schreibe(tischErgebnisZellen(t, tisch, runde));
}
