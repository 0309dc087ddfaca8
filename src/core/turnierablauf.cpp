// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/turnierablauf.h"

bool turnierLaeuft(const Turnier& t) {
    return t.angezeigteRunde > 0;
}

bool rundenGespielt(const Turnier& t) {
    return t.gespielteRunden > 0;
}

bool rundeZurueckMoeglich(const Turnier& t) {
    return t.angezeigteRunde > 1;
}

bool rundeVorMoeglich(const Turnier& t) {
    // The shown round must lie below gespielteRunden. With 3 rounds drawn, round 2 shown gives
    // true and round 3 shown gives false.
    return t.angezeigteRunde > 0 && t.angezeigteRunde < t.gespielteRunden;
}

bool alleRundenGespielt(const Turnier& t) {
    // The test is >= and not ==, so a count above rundenzahl also means done. With rundenzahl 5,
    // the fifth drawn round turns this true.
    return t.gespielteRunden >= t.einstellungen.rundenzahl;
}

SortArt auslosungsModus(const Turnier& t) {
    // Every value other than the random schedule's code draws by the standings, including 0 in an
    // empty record.
    return t.einstellungen.spielplanArt == kennzahl(SpielplanArt::Zufall) ? SortArt::Zufall
                                                                          : SortArt::Tabelle;
}

Startschritt startSchritt(const Turnier& t, bool rundeBestaetigt) {
    if (t.phase == Turnierphase::NichtGestartet) return Startschritt::TurnierStarten;
    // Once started, an unconfirmed round yields Keiner in every phase, including Endstand.
    if (!rundeBestaetigt) return Startschritt::Keiner;
    return alleRundenGespielt(t) ? Startschritt::Endstand : Startschritt::NaechsteRunde;
}

void setzeLaufend(Turnier& t) {
    t.phase = Turnierphase::Laeuft;
}

void setzeEndstand(Turnier& t) {
    t.phase = Turnierphase::Endstand;
}

bool zeigeVorherigeRunde(Turnier& t) {
    if (!rundeZurueckMoeglich(t)) return false;
    --t.angezeigteRunde;
    return true;
}

bool zeigeNaechsteRunde(Turnier& t) {
    if (!rundeVorMoeglich(t)) return false;
    ++t.angezeigteRunde;
    return true;
}

bool nimmLetzteRundeZurueck(Turnier& t) {
    if (!turnierLaeuft(t)) return false;
    // Only gespielteRunden drops, while angezeigteRunde and phase stay. With 3 drawn and 3 shown,
    // the count becomes 2 and "+" is no longer possible.
    --t.gespielteRunden;
    return true;
}

bool wechsleSortRichtung(Turnier& t) {
    // The value alternates between 0 and 1. Any other stored value, such as 5 or -1, turns into 0.
    t.sortRichtung = static_cast<std::int16_t>((t.sortRichtung + 1) % 2);
    return t.sortRichtung == 1;
}
