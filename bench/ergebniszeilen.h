// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Result strings as the director types them: one line per table of the shown round, points
// different at every seat; another `versatz` gives other points.

#include "core/turnier.h"

#include <QStringList>

inline QStringList ergebnisZeilen(const Turnier& t, int versatz = 0) {
    QStringList zeilen;
    const int r = t.angezeigteRunde;
    for (int tisch = 1; tisch <= t.tischeProRunde[r]; ++tisch) {
        QStringList eintraege;
        for (int sitz = 1; sitz <= t.tischGroesse[r][tisch]; ++sitz) {
            const int id = t.sitzplan[r][tisch][sitz];
            eintraege << QStringLiteral("%1.,%2,%3")
                             .arg(sitz)
                             .arg(getSpielername(t, id))
                             .arg((id * 37 + r * 11 + versatz) % 97);
        }
        zeilen
            << QStringLiteral("Tisch %1]: %2").arg(tisch).arg(eintraege.join(QStringLiteral("; ")));
    }
    return zeilen;
}
