// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player registry: adding, deleting, renaming players and switching their active
// flag on the player table, plus the texts the main window shows for it. The window keeps the
// player grid and the status bar in step with what these functions change.

#include "core/turnier.h"

#include <QString>
#include <QStringList>
#include <QTime>

// Status-bar text when all 150 slots are taken.
QString meldungMaximaleSpielerzahl();

// Registers one player in the first slot (slot order) whose `belegt` is false: `belegt` and
// `aktiv` true, the name as given, the slot's `id` kept; `spielerAnzahl` + 1. Returns the slot,
// or -1 when all slots are taken (then nothing changes). No guard: the caller checks that no
// round exists.
int addSpieler(Turnier& t, const QString& name);

// One step of the adding loop: takes the text before the first blank (" ") off the front of
// `rest` and returns it ("" for a run of blanks); without a blank the whole text is the name and
// `rest` becomes empty. Only the blank separates; tabs and other spaces belong to the name.
QString naechsterName(QString& rest);
// Every name of a new-player box text in order, empty names dropped ("Anna  Bob " -> Anna, Bob).
QStringList teileNamen(const QString& text);

// True while players can be added or deleted: no round exists (`angezeigteRunde` is 0).
bool registerOffen(const Turnier& t);

// Deletes the player with this id: `belegt` false (name, flag and points stay), `spielerAnzahl`
// - 1. Does nothing and returns false while a round exists, for an id of 0 or below, or for an
// id that names no registered player.
bool loescheSpieler(Turnier& t, int id);

// The rename question: "Neuer Name von " + name + "?".
QString umbenennenFrage(const QString& name);
// Gives the player with this id the new name, unchecked. An empty name, or an id of no slot,
// changes nothing and returns false. Allowed at any time.
bool benenneSpielerUm(Turnier& t, int id, const QString& neuerName);

// "Ja" when the slot's `aktiv` is true, else "Nein" (also for a slot outside 1..150).
QString getSpielerAktivText(const Turnier& t, int slot);
// Caption of the pop-up entry for a slot: name + " in den deaktiven Status setzen" while
// active, name + " in den aktiven Status setzen" while inactive.
QString aktivMenueText(const Turnier& t, int slot);
// Flips `aktiv` of the slot; false for a slot outside 1..150 (nothing changes).
bool toggleAktiv(Turnier& t, int slot);

// The time of day in the locale's (QLocale()) long time format without the time zone,
// e.g. 14:05:33 in German.
QString uhrzeitText(const QTime& zeit);
// A status-bar text: as it is, or with the current time (jetzt()) as " (14:05:33)" appended.
QString statusbarText(const QString& text, bool mitZeit);
