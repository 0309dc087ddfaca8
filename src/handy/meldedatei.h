// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reports file: the phone entry's state (round, codes, reports waiting or taken, the
// numbers stored per table, flags, expired codes) beside the recovery copy, so that a restart
// after a crash keeps the printed codes working and loses no report. The save file of the rules
// knows nothing of it.
//
// UTF-8 text with CR LF; fields separated by a tab with the escapes of files/tabzeile.h; times
// as UTC, yyyy-MM-ddTHH:mm:ss.zzzZ:
//
//   Kabri-Handymeldungen<TAB>1                  marker and version
//   Runde<TAB>r                                 once, 0 when no round takes reports
//   Tisch<TAB>t<TAB>label<TAB>code<TAB>name...  one per table, names in seat order
//   Ergebnis<TAB>t<TAB>Laptop|Handy<TAB>points...   the numbers the tournament holds
//   Problem<TAB>t                               "Problem gemeldet"
//   Meldung<TAB>t<TAB>number<TAB>time<TAB>device<TAB>sender<TAB>Wartend|Uebernommen|Abgelehnt<TAB>points...
//   Abgelaufen<TAB>code                         one per expired code, oldest first
//   Ende                                        the last line: a file without it was cut off
//
// A table's lines follow its Tisch line; points are one per seat. Anything else refuses the
// whole file.

#include "handy/meldestelle.h"

#include <QString>
#include <QStringList>
#include <optional>

QStringList meldedateiZeilen(const Meldestand& stand);
// Replaces the file atomically; false (and the reason, if asked) when it cannot be written.
bool schreibeMeldedatei(const QString& pfad, const Meldestand& stand, QString* fehler = nullptr);

// The state the lines hold, or nullopt and in `fehler` a German sentence why not.
std::optional<Meldestand> leseMeldezeilen(const QStringList& zeilen, QString& fehler);
std::optional<Meldestand> leseMeldedatei(const QString& pfad, QString& fehler);
