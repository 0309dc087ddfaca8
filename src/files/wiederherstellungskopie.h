// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recovery copies in "Data": the tournament in memory after every change
// ("Wiederherstellung.bak"), and the tournament last discarded by opening another one or starting
// a new one ("Vorher.bak"). Both are whole save files under names the open dialog's filter and the
// autosaves never take. The copies are written on a worker thread, one after another in the order
// they were asked for, so the window never waits for the disk.
//
// Bringing the last state back swaps the two: the tournament being left goes to "VorherNeu.bak"
// first, the last state is loaded from "Vorher.bak" and copied to "Wiederherstellung.bak", and
// only then does "VorherNeu.bak" replace "Vorher.bak". At every moment one file holds each of
// the two states; a swap cut off by a kill is taken back at the next start.
//
// The fixed tables of the tournament lie beside each of these files as beside a save file
// (files/festetischedatei.h), and follow it in every write, copy and swap.

#include "core/programmordner.h"
#include "core/turnier.h"
#include "files/zeilendatei.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <future>
#include <memory>
#include <optional>

QString wiederherstellungsPfad(const Programmordner& ordner);
QString vorherPfad(const Programmordner& ordner);
// The tournament being left while the last state is brought back.
QString vorherNeuPfad(const Programmordner& ordner);
// Beside the copy (same name, ending ".beendet"): the program was left cleanly with changes not
// saved, and kept the copy for the next start.
QString beendetMarke(const QString& kopiePfad);

// A copy left by the last run: after an unclean end, or by a clean one with changes not saved.
struct OffeneKopie {
    QDateTime gespeichert;     // when the copy was written
    int runde = 0;             // the newest drawn round (0 while players are being registered)
    bool beimBeenden = false;  // kept by a clean end (its marker lies beside it)
};
// The copy at pfad, when it is a whole save file holding at least one player.
std::optional<OffeneKopie> offeneKopie(const QString& pfad);
// A copy at pfad that is no whole save file (junk, cut off, written by a newer program) would be
// overwritten by the next copy: it is moved aside in its folder under its name and the time given,
// "Wiederherstellung 2026-12-13 1830.bak" (" (2)", " (3)", ... when that name is taken). Returns
// the new path; nullopt when nothing was moved: no file, an empty one (it holds nothing to keep),
// a whole save file, or a move the folder refused.
std::optional<QString> legeUnbrauchbareKopieBeiseite(const QString& pfad, const QDateTime& zeit);
// "Der letzte Turnierstand wurde nicht regulär beendet (gespeichert am 13.12.2026, 10:35, Runde
// 3). Wiederherstellen?"; for a copy kept by a clean end "Beim letzten Beenden waren Änderungen
// nicht gespeichert (Stand vom 13.12.2026, 10:35, Runde 3). Wiederherstellen?"
QString wiederherstellungsFrage(const OffeneKopie& kopie);
// Writes the copy of the tournament in memory and beside it the lines of its fixed tables (none
// remove that file); a swap under way is finished after it, as the copy now holds the state
// brought back ("VorherNeu.bak" replaces "Vorher.bak"). False when either failed (a swap left
// unfinished is finished by the next copy).
bool schreibeKopie(const ZeilenSchreiber& zeilen, const Programmordner& ordner,
                   const QStringList& festeTische = {});
// A swap cut off by a kill is taken back: the tournament that was being left becomes the copy
// again, the last state stays in "Vorher.bak". False when there was none, or the folder refused.
bool nimmTauschZurueck(const Programmordner& ordner);

// Runs file jobs on worker threads strictly one after another; the caller never waits, except in
// warte() and the destructor.
class Kopienschreiber {
public:
    // `beiFehler` runs on the worker after every job that failed.
    explicit Kopienschreiber(std::function<void()> beiFehler = {});
    ~Kopienschreiber();
    Kopienschreiber(const Kopienschreiber&) = delete;
    Kopienschreiber& operator=(const Kopienschreiber&) = delete;

    // A job that returns whether it succeeded; it starts once the job before it has ended.
    void auftrag(std::function<bool()> job);
    // Writes the tournament (copied now) as a save file at pfad, atomically, and beside it its
    // fixed tables (none remove that file).
    void schreibe(const Turnier& t, const QString& pfad, const QMap<int, int>& festeTische = {});
    // The same record copy, encoded on the worker and handed to a job that writes it.
    void schreibe(const Turnier& t, std::function<bool(const ZeilenSchreiber&)> job);
    // Waits for every job given so far.
    void warte();

private:
    std::function<void()> beiFehler_;
    std::shared_future<void> letzter_;
};
