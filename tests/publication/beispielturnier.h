// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small tournament for the results page: nine players at tables of 5 and 4, three rounds
// planned, round 1 drawn and scored, players in standings order (slot order differs from ids).

#include "core/turnier.h"

#include <QStringList>

inline Turnier beispielturnier() {
    Turnier t;
    TurnierEinstellungen& e = t.einstellungen;
    e.rundenzahl = 3;
    e.modus = kennzahl(Spielmodus::PunktePlatzBonus);
    e.spielerProTisch = 4;
    e.punkteTabelle[3] = {0, 3, 2, 1};
    e.punkteTabelle[4] = {0, 4, 2.5, 1};
    e.punkteTabelle[5] = {0, 5, 3.75, 2, 1};

    struct Zeile {
        std::int16_t id;
        const char* name;
        std::int32_t spielpunkte;
        double moduspunkte;
        std::int16_t platz;
    };
    const Zeile zeilen[] = {
        {4, "Anna", 310, 40000, 1}, {1, "Jörg Müßig", 250, 12.5, 2}, {9, "Ben", 240, 12, 3},
        {2, "Cleo", 200, 12, 4},    {3, "Dirk", 150, 8, 5},          {5, "Eva", 150, 8, 5},
        {6, "Finn", 100, 4, 7},     {7, "Gina", 90, 2, 8},           {8, "Hugo", 0, -3, 9}};
    t.spielerAnzahl = 9;
    for (int s = 1; s <= 9; ++s) {
        SpielerDaten& sp = t.spieler[s];
        sp.id = zeilen[s - 1].id;
        sp.name = QString::fromUtf8(zeilen[s - 1].name);
        sp.belegt = true;
        sp.aktiv = sp.id != 5;
        sp.platz = zeilen[s - 1].platz;
        sp.spielpunkte[0] = sp.spielpunkte[1] = zeilen[s - 1].spielpunkte;
        sp.moduspunkte[0] = sp.moduspunkte[1] = zeilen[s - 1].moduspunkte;
    }
    // Slot 10 holds an id too; it must not reach the page.
    t.spieler[10].id = 10;

    for (int r = 1; r <= 3; ++r) {
        t.tischeProRunde[r] = 2;
        t.maxTischGroesse[r] = 5;
        t.tischGroesse[r][1] = 5;
        t.tischGroesse[r][2] = 4;
    }
    t.gespielteRunden = 1;
    t.angezeigteRunde = 1;
    t.sitzplan[1][1] = {0, 1, 2, 3, 4, 5};
    t.sitzplan[1][2] = {0, 6, 7, 8, 9};
    return t;
}
