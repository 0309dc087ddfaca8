// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/tischnummer.h"

QString tischLabel(int tisch, int ersteNummer) {
    // Table 1 with first number 11: 1 + 11 - 1 gives T11.
    return QStringLiteral("T") + QString::number(tisch + ersteNummer - 1);
}
