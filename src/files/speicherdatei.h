// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tournament save file and the autosave after every round.

#include "core/dialoge.h"
#include "core/programmordner.h"
#include "core/turnier.h"
#include "files/zeilendatei.h"

#include <QString>
#include <future>
#include <optional>

// File-type filter of the open and save dialogs.
inline const QString kSpeicherdateiFilter = QStringLiteral("Kabri Speicherdatei (*.sav)|*.sav");

// Writes the whole tournament to pfad, replacing the file atomically. When the file cannot be
// written, tells the director, leaves any previous file as it was and returns false.
bool DatenSpeichern(const Turnier& t, const QString& pfad, Dialoge& dialoge);

// Replaces t by the tournament in the file. The file is read into a scratch record that is
// handed over only when the whole file is good; on any failure (unreadable file, wrong marker,
// early end, a value not of its form or outside its range) the director gets the message and
// t is left empty as `leereTurnier` leaves it (sortRichtung is kept).
bool DatenLaden(Turnier& t, const QString& pfad, Dialoge& dialoge);
// The same reading without a message: returns the message DatenLaden would show, "" when the
// file was read into t.
QString ladeSpeicherdatei(Turnier& t, const QString& pfad);

// The whole tournament as the save file holds it, put together at once; writing it may then run on
// any thread.
ZeilenSchreiber speicherZeilen(const Turnier& t);
// The tournament in a save file, read without a word to the director; nullopt when the file is
// not a whole save file.
std::optional<Turnier> leseTurnier(const QString& pfad);

// "Data/AutosaveRunde<gespielteRunden>.sav" beside the executable.
QString autoSavePfad(const Turnier& t, const Programmordner& ordner);
bool AutoSave(const Turnier& t, const Programmordner& ordner, Dialoge& dialoge);

// The same autosave, written on a worker thread: the bytes are put together at once, and the
// write with its flush to disk runs beside the caller's next steps (the page, the grids).
// abschliessen() waits for it and tells the director when it failed, as AutoSave does; the path
// and the bytes stay, so a failed autosave can be written later.
class AutoSaveImHintergrund {
public:
    AutoSaveImHintergrund(const Turnier& t, const Programmordner& ordner);
    ~AutoSaveImHintergrund();
    AutoSaveImHintergrund(const AutoSaveImHintergrund&) = delete;
    AutoSaveImHintergrund& operator=(const AutoSaveImHintergrund&) = delete;

    bool abschliessen(Dialoge& dialoge);
    const QString& pfad() const { return pfad_; }
    const ZeilenSchreiber& zeilen() const { return zeilen_; }

private:
    QString pfad_;
    ZeilenSchreiber zeilen_;
    std::future<bool> geschrieben_;
};
