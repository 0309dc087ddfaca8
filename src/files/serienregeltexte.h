// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The series' rules as the director types them into the series window, and back.
//
//   points by place  "25; 20; 16,5"   the points of place 1, 2, 3, ... in the locale's notation,
//                                     separated by ";"; a part that is no number, or a number
//                                     beyond the series' bound (±1 000 000), is left out
//   spellings        "Müller_H = Hans_Müller"   one alias a line, the spelling left of the first
//                                     "=", the name it counts as right of it; blanks around
//                                     both are dropped, a line without "=" or with an empty side
//                                     is left out

#include "results/serienwertung.h"

#include <QList>
#include <QString>

QList<double> lesePlatzpunkte(const QString& text);
// Each value in full ("16,5", not "16,50"), joined by "; ".
QString platzpunkteText(const QList<double>& punkte);

QList<SerienAlias> leseAliase(const QString& text);
// "Schreibweise = Name", one line each.
QString aliasText(const QList<SerienAlias>& aliase);
