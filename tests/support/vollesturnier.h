// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tournament at full size: 150 players, 15 rounds drawn at 30 tables of 5, with game and mode
// points in every round. Different variants differ in their points only.

#include "core/turnier.h"

#include <QString>

inline Turnier vollesTurnier(int variante = 0) {
    Turnier t;
    constexpr int spieler = 150, runden = 15, groesse = 5;
    TurnierEinstellungen& e = t.einstellungen;
    e.eliminationsrunden = QStringLiteral("2;2;1");
    e.modus = kennzahl(Spielmodus::PunktePlatzBonus);
    e.spielerProTisch = groesse;
    e.spielplanArt = kennzahl(SpielplanArt::Schweizer);
    e.unpassendeSpielerzahl = kennzahl(UnpassendeSpielerzahl::WenigerSpieler);
    e.quotientenBonus = 1;
    e.rundenzahl = runden;
    for (int s = 2; s <= 7; ++s)
        for (int p = 1; p <= s; ++p) e.punkteTabelle[s][p] = (s - p) * 2.5;
    for (int p = 1; p <= spieler; ++p) {
        SpielerDaten& s = t.spieler[p];
        s.belegt = true;
        s.aktiv = p % 17 != 0;
        s.name = QStringLiteral("Spieler %1 \"Ö\"").arg(p);
        s.platz = static_cast<std::int16_t>(p);
        for (int r = 1; r <= runden; ++r) {
            s.spielpunkte[r] = (p * 37 + r * 11 + variante) % 97;
            s.moduspunkte[r] = s.spielpunkte[r] / 4.0;
            s.spielpunkte[0] += s.spielpunkte[r];
            s.moduspunkte[0] += s.moduspunkte[r];
        }
    }
    t.spielerAnzahl = spieler;
    for (int r = 1; r <= runden; ++r) {
        t.tischeProRunde[r] = spieler / groesse;
        t.maxTischGroesse[r] = groesse;
        for (int k = 0; k < spieler; ++k) {
            const int tisch = k / groesse + 1, sitz = k % groesse + 1;
            t.tischGroesse[r][tisch] = groesse;
            // 31 and 150 are coprime, so every round seats every player once.
            t.sitzplan[r][tisch][sitz] = static_cast<std::int16_t>((k * 31 + r) % spieler + 1);
        }
    }
    t.gespielteRunden = runden;
    t.angezeigteRunde = runden;
    return t;
}
