// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one tournament held in memory: player slots, settings, round plan and counters.
// All arrays keep the 1-based indexes of the rules (index 0 unused or the total).

#include "core/optionen.h"

#include <QString>
#include <array>
#include <cstdint>

constexpr int MAX_SPIELER = 150;
constexpr int MAX_RUNDEN = 15;
constexpr int MAX_TISCHE = 75;
constexpr int MAX_SITZE = 7;
constexpr int MIN_TISCHGROESSE_SCHLUESSEL = 2;  // point-key rows cover table sizes 2..7
constexpr int MAX_TISCHGROESSE_SCHLUESSEL = 7;

struct SpielerDaten {
    std::int16_t id = 0;
    QString name;
    bool belegt = false;
    std::array<std::int32_t, MAX_RUNDEN + 1> spielpunkte{};  // [0] = total
    std::array<double, MAX_RUNDEN + 1> moduspunkte{};        // [0] = total
    std::array<std::int16_t, MAX_RUNDEN + 1> reserviert{};   // [1..15], only kept in the save file
    bool aktiv = false;
    std::int16_t platz = 0;
    std::array<double, 5> sortWert{};       // [1..4]
    std::array<std::int16_t, 5> sortArt{};  // [1..4]: 1 ascending, 2 descending
};

// [table size 2..7][place 1..7]
using PunkteTabelle =
    std::array<std::array<double, MAX_SITZE + 1>, MAX_TISCHGROESSE_SCHLUESSEL + 1>;

// The ranges that keep every mode point finite, so that no file holds "inf" or "nan". A point-key
// value from a point-key file or a save file lies within +-PUNKTE_SCHLUESSEL_MAX (typing takes
// only 0..1000, but a director's file may hold -2 for a last place or 1500 for a win); the
// quotient bonus within +-QUOTIENTEN_BONUS_MAX. A round's mode points then stay within the
// largest quotient of 32-bit game points times the bonus plus a key value (game points plus a key
// value stay below that), and a total within MODUSPUNKTE_MAX.
constexpr double PUNKTE_SCHLUESSEL_MAX = 1e6;
constexpr double QUOTIENTEN_BONUS_MAX = 1e6;
constexpr double MODUSPUNKTE_MAX =
    (MAX_RUNDEN + 1) * (PUNKTE_SCHLUESSEL_MAX + 2147483648.0 * QUOTIENTEN_BONUS_MAX);

struct TurnierEinstellungen {
    std::int16_t rundenzahl = 0;
    QString eliminationsrunden;
    PunkteTabelle punkteTabelle{};
    std::int16_t spielerProTisch = 0;
    std::int16_t modus = 0;                  // Spielmodus
    std::int16_t spielplanArt = 0;           // SpielplanArt
    std::int16_t unpassendeSpielerzahl = 0;  // UnpassendeSpielerzahl
    double quotientenBonus = 0;
    bool begegnungenVermeiden = false;  // improve the Swiss draw against repeated meetings
    // The seating options beyond the rules; like the one above, the save file has no place for
    // them.
    bool startplaetzeAusgleichen = false;  // seat order by starts and last seats
    bool vereineTrennen = false;           // club mates apart
    bool kurzeTischeReihum = false;        // short tables in turn
};

// Where a tournament stands. The save file does not keep it: an opened tournament runs.
enum class Turnierphase {
    NichtGestartet,
    Laeuft,
    Endstand  // the final standings have been shown; the start button repeats them
};

using Sitzplan =
    std::array<std::array<std::array<std::int16_t, MAX_SITZE + 1>, MAX_TISCHE + 1>, MAX_RUNDEN + 1>;

struct Turnier {
    Turnier();

    std::array<SpielerDaten, MAX_SPIELER + 1> spieler;  // slots 1..150
    TurnierEinstellungen einstellungen;

    std::array<std::int16_t, MAX_RUNDEN + 1> tischeProRunde{};
    std::array<std::array<std::int16_t, MAX_TISCHE + 1>, MAX_RUNDEN + 1> tischGroesse{};
    std::array<std::int16_t, MAX_RUNDEN + 1> maxTischGroesse{};
    Sitzplan sitzplan{};

    std::int16_t spielerAnzahl = 0;
    std::int16_t gespielteRunden = 0;
    std::int16_t angezeigteRunde = 0;
    std::int16_t restSpieler = 0;
    std::int16_t ersteEliminationsrunde = -1;
    std::int16_t sortRichtung = 0;
    Turnierphase phase = Turnierphase::NichtGestartet;
};

// The stored counts of round r (1..MAX_RUNDEN), bounded by the sizes of the arrays: the walks over
// a round's seats rely on them, whatever a file or the editor left in the record.
int tischanzahl(const Turnier& t, int runde);
int tischgroesse(const Turnier& t, int runde, int tisch);
int groessterTisch(const Turnier& t, int runde);

// Lookups; each returns -1, "" or "-1" when nothing is found.
int getSpielerPos(const Turnier& t, int id);
// Whether a registered player has this id (every slot has an id, also a free one).
bool istAngemeldet(const Turnier& t, int id);
QString getSpielername(const Turnier& t, int id);
QString getSpielerId(const Turnier& t, const QString& name);
int getTischNrBySpielerID(const Turnier& t, int id, int runde);

void resetSpieler(Turnier& t);
void resetSpielplan(Turnier& t);
// Empties the record for a new tournament: free player slots, no settings, no round plan, no
// players counted or shown, not started; the display sort direction stays. The save-file reader
// starts from it; the window's reset adds its controls and the point-key table of the options
// dialog.
void leereTurnier(Turnier& t);
