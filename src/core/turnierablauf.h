#pragma once
// The rules of a tournament's course on the counters: whether a tournament runs, which rounds
// can be shown, when the final standings are due and how a further round is drawn.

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
// schedule (the modus of SpielplanErstellen).
int auslosungsModus(const Turnier& t);
