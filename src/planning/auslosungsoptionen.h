// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choices of the director that shape the draw of a round beyond the plain seating. All off
// and no fixed table: the draw is the plain one and draws no extra random number.

#include <QMap>

struct Auslosungsoptionen {
    bool startplaetzeAusgleichen = false;  // seat order at each table by starts and last seats
    bool vereineTrennen = false;           // club mates apart
    bool kurzeTischeReihum = false;        // short tables to those who sat there least
    QMap<int, int> festeTische;            // player ID -> the table number the player keeps
};
