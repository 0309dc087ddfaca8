// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Point-key files: one table of place values per scoring mode 2..4, "bonus.pks", "platz.pks" and
// "quotienten.pks" beside the executable, each with a read-only "_default.pks" twin.
//
// Format: 43 lines, Windows-1252, CR LF. Line 1 is "Punkteschlüsseldatei"; lines 2..43 hold the 42
// values, table size 2 places 1..7 first, up to size 7 place 7, in the locale's notation with one
// blank before a value that is not negative and one after every value.

#include "core/dialoge.h"
#include "core/programmordner.h"
#include "core/turnier.h"

#include <QString>
#include <optional>

// The table of the mode's own file, or of its default file when useDefault is set or the own file
// is missing. Shows "Keinen gültigen Punkteschlüssel gefunden" when neither exists and
// "Ungültiger oder veralteter Punkteschlüssel" for a file with a wrong first line, fewer than 43
// lines or a value that is no finite number or lies beyond +-PUNKTE_SCHLUESSEL_MAX; then nullopt,
// and the caller keeps its table. Values are kept to 15 significant digits; values outside the
// range that typing takes (negative ones, above 1000) are read and used like the others.
// Nullopt without a message for a mode other than 2..4.
std::optional<PunkteTabelle> loadPunkteSchlüssel(const Programmordner& ordner, int modus,
                                                 bool useDefault, Dialoge& dialoge);

// Writes the table to the mode's own file, atomically. A failure is shown to the director and gives
// false; a mode other than 2..4 writes nothing and gives false without a message.
bool speicherePunkteSchluessel(const Programmordner& ordner, int modus,
                               const PunkteTabelle& tabelle, Dialoge& dialoge);

// The grid's text of a value: up to 15 significant digits, no trailing zeros, the locale's decimal
// separator, no blanks ("10", "0,5").
QString punkteWertText(double wert);
