// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The series table as a printed list.

#include "core/druckauftrag.h"
#include "results/serienwertung.h"

#include <QDateTime>

// "Serienwertung": the columns of the window's table, the heads repeated on every page, the
// rules below the last row. Landscape from 6 events on; a list wider than the page is set in a
// smaller type.
Druckauftrag serienlisteAuftrag(const Serie& serie, const QList<SerienZeile>& tabelle,
                                const QDateTime& zeitpunkt);
