// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file choosers add to Qt's dialogs: the filter's ending on a name typed without it, so
// that the file shows up in the program's own lists, and the folder last chosen for the rest of
// the run.

#include <QString>

// The filter has the form of the `Dialoge` seam ("Beschreibung (*.ext)|*.ext", pairs separated
// by "|"); `gewaehlt` is the description the user picked in the dialog (the first pair when it
// matches none). The pair's first ending is appended unless the name ends with one of the pair's
// endings already; a name ending in "." gets the ending without a second dot. A filter without a
// fixed ending ("*.*") and an empty path change nothing.
QString mitFilterEndung(const QString& pfad, const QString& filter,
                        const QString& gewaehlt = QString());

// The folder of the last file chosen in this run; empty before the first.
QString letzterOrdner();
void merkeOrdner(const QString& gewaehlterPfad);
// Where a dialog starts: a proposed name without a folder goes into the last folder; a proposal
// with a folder of its own stays as it is.
QString startPfad(const QString& vorgabeName);
