// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Table labels of a round: "T" followed by the table's index plus the first table number typed in
// the options dialog, less 1 (first number 11: T11, T12, ...). The first number comes from
// `ersteTischnummer` (core/zahlen.h).

#include <QString>

// "T" + (tisch + ersteNummer - 1).
QString tischLabel(int tisch, int ersteNummer);
