// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who already sat at the same table as whom: the meeting history of a tournament, taken from the
// seating of its rounds, and the repeated meetings of a round.

#include "core/turnier.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

// For every pair of player IDs (1..150) the rounds in which both sat at the same table.
class Begegnungen {
public:
    // The meetings of rounds 1..bisRunde (clamped to the drawn rounds, 0 gives none).
    Begegnungen(const Turnier& t, int bisRunde);

    // The rounds in which the two met, ascending; empty for an ID outside 1..150.
    QList<int> runden(int idA, int idB) const;
    bool getroffen(int idA, int idB) const { return maske(idA, idB) != 0; }

private:
    std::uint16_t maske(int idA, int idB) const;  // bit r set: met in round r

    std::vector<std::uint16_t> runden_;
};

// The player IDs at each table of a round, seat by seat (0 for an empty seat), as far as the
// seating walk reaches: tables 1..tischeProRunde, at most spielerAnzahl occupied seats in all.
QList<QList<int>> tischeDerRunde(const Turnier& t, int runde);

// Pairs at the same table in the round who had already met in an earlier round.
int wiederholteBegegnungen(const Turnier& t, int runde);

struct FruehereBegegnung {
    int id = 0;         // the opponent at the same table
    QList<int> runden;  // the earlier rounds in which they met
};

// The players at the table whom id had already met (in the history `vorher`), in seat order.
QList<FruehereBegegnung> fruehereBegegnungen(const Begegnungen& vorher, const QList<int>& tisch,
                                             int id);

// "Wiederholte Begegnungen in Runde 3: 4"; empty for round 0.
QString wiederholungsStatus(int runde, int anzahl);

// "Schon getroffen: Bob (Runde 2), Carl (Runde 2, 4)"; empty without earlier meetings.
QString begegnungsText(const Turnier& t, const QList<FruehereBegegnung>& begegnungen);
