// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of a tournament's course on the counters and the phase: whether a tournament runs,
// which rounds can be shown, what the start button does, when the final standings are due and
// how a further round is drawn. The windows call these steps and redraw; they change no counter.

#include "core/turnier.h"

// A round has been drawn and is shown.
bool turnierLaeuft(const Turnier& t);
// At least one round has been drawn, so there is something to save.
bool rundenGespielt(const Turnier& t);
// "-": a round before the shown one exists.
bool rundeZurueckMoeglich(const Turnier& t);
// "+": a drawn round after the shown one exists.
bool rundeVorMoeglich(const Turnier& t);
// Every planned round, elimination rounds included, has been drawn; the next confirmed step
// shows the final standings.
bool alleRundenGespielt(const Turnier& t);
// The order for drawing a round after the first: the standings, or random order for a random
// schedule.
SortArt auslosungsModus(const Turnier& t);

// What a press of the start button does. Once started, it acts only on a confirmed round.
enum class Startschritt { Keiner, TurnierStarten, NaechsteRunde, Endstand };
Startschritt startSchritt(const Turnier& t, bool rundeBestaetigt);

// The first round has been drawn, or a saved tournament has been opened.
void setzeLaufend(Turnier& t);
// The final standings are shown; a redraw of the last round keeps this phase.
void setzeEndstand(Turnier& t);

// "-" and "+": show the round before or after; false when there is none.
bool zeigeVorherigeRunde(Turnier& t);
bool zeigeNaechsteRunde(Turnier& t);
// "Letzte Spielrunde neu erstellen": takes the newest round back, so the next step draws the same
// round number again over its old seating. False when no tournament runs.
bool nimmLetzteRundeZurueck(Turnier& t);

// Flips the display sort direction of the player grid; true when it now sorts descending.
bool wechsleSortRichtung(Turnier& t);
