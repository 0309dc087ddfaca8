// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/turnier.h"

#include <algorithm>

Turnier::Turnier() {
    // Only resetSpieler gives each slot its id. The member initializers leave every id at 0.
    resetSpieler(*this);
    resetSpielplan(*this);
}

int tischanzahl(const Turnier& t, int runde) {
    // The int() cast gives std::clamp two operands of the same type. A stored count of 80 becomes
    // 75, and a negative one becomes 0.
    return std::clamp(int(t.tischeProRunde[runde]), 0, MAX_TISCHE);
}

int tischgroesse(const Turnier& t, int runde, int tisch) {
    return std::clamp(int(t.tischGroesse[runde][tisch]), 0, MAX_SITZE);
}

int groessterTisch(const Turnier& t, int runde) {
    return std::clamp(int(t.maxTischGroesse[runde]), 0, MAX_SITZE);
}

int getSpielerPos(const Turnier& t, int id) {
    // This returns the first slot whose id matches. Free slots are searched too, since each slot
    // keeps an id.
    for (int s = 1; s <= MAX_SPIELER; ++s)
        if (t.spieler[s].id == id) return s;
    return -1;
}

bool istAngemeldet(const Turnier& t, int id) {
    const int pos = getSpielerPos(t, id);
    // pos > 0 also rejects the -1 that getSpielerPos returns when no slot matches.
    return pos > 0 && t.spieler[pos].belegt;
}

QString getSpielername(const Turnier& t, int id) {
    const int pos = getSpielerPos(t, id);
    return pos < 0 ? QString() : t.spieler[pos].name;
}

QString getSpielerId(const Turnier& t, const QString& name) {
    // The match is exact and case-sensitive, and free slots are searched as well.
    for (int s = 1; s <= MAX_SPIELER; ++s)
        if (t.spieler[s].name == name) return QString::number(t.spieler[s].id);
    return QStringLiteral("-1");
}

int getTischNrBySpielerID(const Turnier& t, int id, int runde) {
    if (runde < 1 || runde > MAX_RUNDEN) return -1;
    const int tische = qBound(0, int(t.tischeProRunde[runde]), MAX_TISCHE);
    int geprueft = 0;
    for (int tisch = 1; tisch <= tische; ++tisch) {
        const int groesse = qBound(0, int(t.tischGroesse[runde][tisch]), MAX_SITZE);
        for (int sitz = 1; sitz <= groesse; ++sitz) {
            // A chair left empty in the schedule editor counts toward no player.
            const int sitzId = t.sitzplan[runde][tisch][sitz];
            if (sitzId == 0) continue;
            // geprueft counts only filled seats. Once spielerAnzahl of them have been checked, the
            // walk stops. With spielerAnzahl 8, the ninth filled seat returns -1 before its id is
            // compared.
            if (geprueft++ >= t.spielerAnzahl) return -1;
            if (sitzId == id) return tisch;
        }
    }
    return -1;
}

void resetSpieler(Turnier& t) {
    for (int s = 1; s <= MAX_SPIELER; ++s) {
        SpielerDaten& sp = t.spieler[s];
        sp.belegt = false;
        sp.aktiv = false;
        // The id equals the slot number, so for an unchanged record getSpielerPos(t, s) returns s.
        sp.id = static_cast<std::int16_t>(s);
        sp.name.clear();
        sp.spielpunkte.fill(0);
        sp.moduspunkte.fill(0);
    }
}

void resetSpielplan(Turnier& t) {
    // -1 means no elimination round has been fixed yet.
    t.ersteEliminationsrunde = -1;
    t.gespielteRunden = 0;
    t.restSpieler = 0;
    t.tischeProRunde.fill(0);
    t.maxTischGroesse.fill(0);
    for (auto& runde : t.tischGroesse) runde.fill(0);
    // Nested loops are needed because fill() only sets the innermost array of each table.
    for (auto& runde : t.sitzplan)
        for (auto& tisch : runde) tisch.fill(0);
}

void leereTurnier(Turnier& t) {
    resetSpieler(t);
    resetSpielplan(t);
    t.einstellungen = TurnierEinstellungen{};
    t.spielerAnzahl = 0;
    t.angezeigteRunde = 0;
    t.phase = Turnierphase::NichtGestartet;
}
