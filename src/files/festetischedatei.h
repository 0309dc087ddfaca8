// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed tables of a tournament (player ID -> table number) in a small file of their own beside
// its save file: "Turnier.sav" keeps them in "Turnier.sav.tische". The save file stays as the
// rules fix it. The file exists only while a fixed table does: writing none removes the file an
// earlier save left.
//
// UTF-8 text with CR LF; fields separated by a tab with the escapes of files/tabzeile.h:
//
//   Kabri-FesteTische<TAB>1           marker and version
//   Spieler<TAB>id<TAB>tisch<TAB>name  one per player; the name checks that the ID is the same
//                                      player's in the save file beside it
//   Ende                              the last line: a file without it was cut off
//
// Anything else refuses the whole file.

#include "core/turnier.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// The file beside a save file.
QString festeTischeDatei(const QString& speicherPfad);

// The lines of the file; empty when there is no fixed table. IDs of no registered player are
// left out.
QStringList festeTischeZeilen(const Turnier& t, const QMap<int, int>& festeTische);
// Writes the lines beside the save file, replacing the file atomically; no lines remove the
// file. False (and the reason, if asked) when it cannot be written or removed.
bool schreibeFesteTischeZeilen(const QString& speicherPfad, const QStringList& zeilen,
                               QString* fehler = nullptr);
bool schreibeFesteTische(const QString& speicherPfad, const Turnier& t,
                         const QMap<int, int>& festeTische, QString* fehler = nullptr);
// The file beside `vonSpeicherPfad` beside `nachSpeicherPfad` too, or none there when there is
// none beside the first.
bool kopiereFesteTische(const QString& vonSpeicherPfad, const QString& nachSpeicherPfad);
// The same by renaming, for a save file that is renamed over another.
bool ersetzeFesteTische(const QString& vonSpeicherPfad, const QString& nachSpeicherPfad);

struct GeleseneFesteTische {
    QMap<int, int> tische;
    // Entries whose ID is no player of that name in the tournament: their names.
    QStringList verworfen;
};

// The fixed tables beside the save file, for the tournament read from it; none when there is no
// file. Nullopt and in `fehler` a German sentence when the file is there but cannot be used.
std::optional<GeleseneFesteTische> leseFesteTische(const QString& speicherPfad, const Turnier& t,
                                                   QString& fehler);
