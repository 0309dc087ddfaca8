// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order in which a series lists its events: by their date, the day of the event's last
// round (events without a date last), then by title as people read it (runs of digits by their
// value, letters without regard to case: "Abend 2" before "Abend 10"), then by file.

#include "results/serienwertung.h"

#include <QList>

// The positions of `events` in their listing order; events equal in all three keep their order.
QList<int> eventReihenfolge(const QList<SerienEvent>& events);
