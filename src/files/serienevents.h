// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The events of a series read from their save files, each through the save-file reader into a
// tournament record of its own and ranked as the program ranks its standings. The tournament
// being played is never touched.

#include "results/serienwertung.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The standings of the save file, or the German message why it cannot count: unreadable,
// another kind of file, or a tournament without a drawn round or players.
struct GelesenesEvent {
    std::optional<EventErgebnis> ergebnis;
    QString fehler;
};
GelesenesEvent leseEvent(const QString& pfad);

struct GeleseneSerie {
    QList<std::optional<EventErgebnis>> ergebnisse;  // one per event, nullopt when not read
    // One line per event that is missing, unreadable or changed since the series last read it,
    // each with the event's title and file; more than a few are cut to the first ones and their
    // count (gekuerzteListe).
    QStringList meldungen;
};

// Reads every event of the series. The size and time of each file read are taken into the
// series, so that saving the series keeps them and the next reading reports only new changes.
GeleseneSerie leseSerienEvents(Serie& serie);
// The same for one event (an event just added).
std::optional<EventErgebnis> leseSerienEvent(SerienEvent& event, QStringList& meldungen);
