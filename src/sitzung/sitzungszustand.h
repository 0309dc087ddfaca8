// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a step of the director can change, taken as a whole so that it can be put back:
// the undo history keeps one before every step (sitzung/verlauf.h). Turniersitzung::zustand()
// takes it and Turniersitzung::stelleHer() puts it back (turniersitzung_zustand.cpp); a new
// member is taken and put back there.

#include "core/turnier.h"
#include "planning/spielplan.h"

#include <QMap>

struct Sitzungszustand {
    // The record with its phase, the round shown and the order of the players.
    Turnier turnier;
    // "Runde Ok?" ticked.
    bool rundeOk = false;
    // The tournament options are locked (a start locks them, "Öffnen" frees them).
    bool einstellungenGesperrt = false;
    // The fixed tables (player ID -> table number), and what the draws of this run did beyond
    // the plain seating, for the round report.
    QMap<int, int> festeTische;
    QMap<int, Auslosung> auslosungen;
};
