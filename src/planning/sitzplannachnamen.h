// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Who sits where" for the room: every seated player of a round with the table label of the round
// grid and the seat, sorted by name as the locale sorts (case and accents second), ties by table
// and seat. The projector view and the printed seating by name show it.

#include "core/turnier.h"

#include <QList>
#include <QString>

struct Sitzplatz {
    QString name;
    QString tisch;  // "T" + number, as tischLabel
    int sitz = 0;   // 1..table size
};

// Empty for a round outside 1..MAX_RUNDEN or not drawn.
QList<Sitzplatz> sitzplanNachNamen(const Turnier& t, int runde, int ersteTischnummer);
