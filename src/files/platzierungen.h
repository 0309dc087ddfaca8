// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The placement export: place and name of every registered player, for use outside the program.

#include "core/dialoge.h"
#include "core/programmordner.h"
#include "core/turnier.h"

inline const QString kPlatzierungenDatei = QStringLiteral("Plätze.dat");

// Writes "Plätze.dat" beside the executable, replacing it. When it cannot be written, tells the
// director, leaves any previous file as it was and returns false.
bool PlatzierungenExportieren(const Turnier& t, const Programmordner& ordner, Dialoge& dialoge);
