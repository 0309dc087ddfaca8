// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Result cells of the round grid: where they are and what a key press in one of them does.
// Row t is table t of the round shown; with m = maxTischGroesse of that round, the result of
// seat k stands in column m + 1 + k (columns m + 2 .. 2m + 1).

#include "core/turnier.h"

#include <QList>
#include <QString>
#include <optional>

struct GridZelle {
    int zeile = 0;
    int spalte = 0;
};

struct GridZellText {
    GridZelle zelle;
    QString text;
};

// Column of the result cell of seat `sitz` in round `runde` (1..15).
int ergebnisSpalte(const Turnier& t, int runde, int sitz);

// The result cells of every seat of table `tisch` in round `runde` with the stored game points;
// a seat without a player gets an empty cell.
QList<GridZellText> tischErgebnisZellen(const Turnier& t, int tisch, int runde);

// What a key press in the round grid did. Everything empty means: nothing happens.
struct GridTastenFolge {
    std::optional<QString> neuerText;    // the current cell's new text
    std::optional<GridZelle> neueZelle;  // Enter/Tab: the cell that becomes current
    QList<int> geaenderteSpieler;        // player rows to refresh after a stored value
};

// Handles a key (a Qt::Key code) pressed in cell (zeile, spalte) of the round grid, which shows
// `zellText`. Digits, "-" and Backspace edit a result cell and store its value for the seat's
// player in the round shown at once; Enter and Tab move to the next result cell. Keys outside the
// result cells, with no round shown, and keystrokes that would leave the 32-bit range do nothing.
GridTastenFolge tasteImSpielplan(Turnier& t, GridZelle zelle, const QString& zellText, int taste);
