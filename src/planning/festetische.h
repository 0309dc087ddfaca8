// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixed table: a player who should sit at the same table number every round (a wheelchair
// place, say). After the draw the player's whole table takes that number; nobody's opponents
// change.

#include "core/turnier.h"

#include <QList>
#include <QMap>

enum class FesterTischStand {
    Gehalten,     // the player sits at the wished table
    Ausgewichen,  // that table has another size: the nearest-numbered table of the player's size
    Kollision,    // a player before in the standings holds the table or the player's own table
    NichtGesetzt  // the player has no seat in the round (an elimination round)
};

struct FesterTischErgebnis {
    int id = 0;
    int wunsch = 0;  // the wished table number
    int tisch = 0;   // where the player sits after this step; 0 without a seat
    FesterTischStand stand = FesterTischStand::Gehalten;
    int vorrang = 0;  // with Kollision: the player who kept the table
};

// Moves the tables of the round: players with a fixed table (ID -> table number) in standings
// order (mode points, game points, then the slot order), each table swapping its players with
// the table of the wished number when both have as many seats, else with the nearest-numbered
// table of the player's size (the lower of two as near). A table once placed stays: a later
// player whose own or wished table is already placed keeps the drawn table. Unregistered IDs
// are left out; the results come in the order the players were taken.
QList<FesterTischErgebnis> setzeFesteTische(Turnier& t, int runde,
                                            const QMap<int, int>& festeTische);
