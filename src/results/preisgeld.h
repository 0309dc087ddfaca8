// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prize money: the pot of 50 Taler per registered player shared among the winner rows by
// their percentages, with the name of the player each row stands for, the typing rules of the
// winner list and its clipboard text.

#include "core/turnier.h"

#include <QChar>
#include <QList>
#include <QString>
#include <optional>

constexpr int TALER_PRO_SPIELER = 50;

// The columns of the winner list.
enum PreisgeldSpalte : int { Platz = 0, Prozent = 1, Taler = 2, Name = 3 };

// One winner row as its four texts: place ("?" for a draw by lot), percentage, amount, name.
struct PreisgeldZeile {
    QString platz;
    QString prozent;
    QString taler;
    QString name;
};

// The texts of the total row's percentage and amount columns.
struct PreisgeldSummen {
    QString prozent;
    QString taler;
};

// Puts the players into standings order, then gives every row with a whole-number percentage of
// 1..100 its amount and name; other rows keep their amount and name and count in no sum. Amounts
// are written as the locale writes them, with up to 15 significant digits and no trailing zeros
// ("52,5"). A place 1..150 names the player in that slot, "?" one drawn by lot that differs from
// the names of this row and every row above it ("Error" after 9999 draws without one).
PreisgeldSummen berechnePreisgeld(Turnier& t, QList<PreisgeldZeile>& zeilen);

// The new text of a winner-row cell of column `spalte` showing `zellText` after the key
// `zeichen` ('\b' for Backspace); nullopt when the key changes nothing.
std::optional<QString> tippePreisgeld(int spalte, const QString& zellText, QChar zeichen);

// The clipboard text: "Name", TAB, "Taler", then name, TAB, amount of each row, lines ended by
// CR LF.
QString preisgeldExportText(const QList<PreisgeldZeile>& zeilen);
