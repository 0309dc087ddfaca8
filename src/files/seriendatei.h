// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The series file (*.ksr): the events of a season, the rules and the aliases, as UTF-8 text
// with CR LF. Every line is one record of fields separated by a tab; the first field names the
// kind. Inside a field a backslash starts an escape: "\t" tab, "\n" line feed, "\r" carriage
// return, "\\" backslash. Numbers use "." as decimal point, dates are YYYY-MM-DD, times
// YYYY-MM-DDTHH:MM:SS (UTC).
//
//   Kabri-Serienwertung<TAB>2              first line, the marker and the format's version
//   Titel<TAB>text
//   Wertung<TAB>Moduspunkte | Platztabelle | SpielerzahlMinusPlatz
//   Platzpunkte<TAB>25<TAB>20<TAB>16 ...     points of place 1, 2, 3, ... (may be empty)
//   BesteAus<TAB>k                         0 = every event counts
//   Mindestens<TAB>n                       events needed to be ranked (at least 1)
//   Turnier<TAB>datei<TAB>datum<TAB>titel<TAB>groesse<TAB>geaendert   one line per event, in order;
//                                          the file relative to the series file's folder, the
//                                          date may be empty, size -1 and time empty when unknown
//   Alias<TAB>schreibweise<TAB>name        one line per alias
//   Ende<TAB>n                             last line; n is the number of lines before it
//
// Every kind but Turnier and Alias stands at most once; lines of other kinds, a wrong number of
// fields or a value out of its form (place points beyond SERIEN_PLATZPUNKTE_MAX included) refuse
// the file, and so do more than SERIEN_ALIASE_MAX aliases. A file without its end line, or with a
// count that does not fit, was cut off and is refused. A file of version 1, written before the
// end line, has none and opens as it is. The same event file listed twice counts once.

#include "core/dialoge.h"
#include "results/serienwertung.h"

#include <QString>
#include <QStringList>

inline const QString kSeriendateiFilter = QStringLiteral("Kabri Serienwertung (*.ksr)|*.ksr");

// The lines of the file; event files are written relative to the folder of `pfad`.
QStringList serienZeilen(const Serie& serie, const QString& pfad);

// Writes the file, replacing it atomically. When it cannot be written, tells the director,
// leaves any previous file as it was and returns false.
bool speichereSerie(const Serie& serie, const QString& pfad, Dialoge& dialoge);

// Reads the file into `serie` (event files as absolute paths). The file is read whole before
// `serie` changes; on failure the director gets the message and `serie` is left as it was. An
// event listed again is dropped, and the director is told which.
bool ladeSerie(Serie& serie, const QString& pfad, Dialoge& dialoge);

// What tells two event files apart: the file a path leads to (links followed), without regard to
// case where the file system ignores it.
QString eventDateiSchluessel(const QString& datei);
