// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reports that phones sent for one table of the newest round, the numbers the tournament
// holds for it, and the state both give. Pure logic: the caller keeps it under its lock.
//
// The state follows from the reports still waiting and the stored numbers:
//   nothing stored: no waiting report -> offen (abgelehnt once a report was turned down);
//                   waiting reports all alike -> gemeldet, bestätigt when two devices sent them;
//                   waiting reports that differ -> Widerspruch
//   numbers stored: a waiting report with other numbers -> Widerspruch, else übernommen
// Two reports come from two devices only when both the device id and the sender's address
// differ, so one phone that lost its cookie does not confirm itself.

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

enum class Meldezustand { Offen, Gemeldet, Bestaetigt, Widerspruch, Uebernommen, Abgelehnt };
// "offen", "gemeldet", "bestätigt", "Widerspruch", "übernommen", "abgelehnt"
QString zustandsText(Meldezustand zustand);

// What is taken without the director; the values are those of the settings file.
enum class Annahmeregel {
    TurnierleiterBestaetigt = 0,  // every report waits for the director
    ZweiGeraete = 1,              // taken once two devices agree
    ErsteMeldung = 2              // the first report is taken at once
};
QString regelText(Annahmeregel regel);

// Game points per seat, in seat order.
using Punkteliste = QList<std::int32_t>;

enum class Meldungsart { Wartend, Uebernommen, Abgelehnt };

struct Meldung {
    int nummer = 0;  // 1, 2, ... per table in the order of arrival
    QDateTime zeit;
    Punkteliste punkte;
    QString geraet;
    QString absender;
    Meldungsart art = Meldungsart::Wartend;
};

struct TischMeldungen {
    QList<Meldung> meldungen;
    std::optional<Punkteliste> gespeichert;  // what the tournament holds for the table
    bool amLaptop = false;                   // ... typed by the director, not taken from a phone
    bool problem = false;                    // "Problem gemeldet"
};

// A table takes no more reports than this (a bound on memory and on the director's list).
constexpr int MAX_MELDUNGEN_PRO_TISCH = 50;

Meldezustand zustand(const TischMeldungen& t);

enum class Meldeergebnis {
    Neu,                  // recorded
    Wiederholt,           // this device's report of these numbers was there already
    AmLaptopEingetragen,  // refused: the director typed the result
    ZuVieleMeldungen      // refused: the table is full
};
struct Meldeausgang {
    Meldeergebnis ergebnis = Meldeergebnis::Neu;
    std::optional<Punkteliste> uebernehmen;  // the rule takes these numbers now
};

// Records a report (its number is given here) and applies the rule.
Meldeausgang melde(TischMeldungen& t, Meldung meldung, Annahmeregel regel);

// The director takes a waiting report: its numbers become the stored ones, reports with other
// numbers still waiting are turned down. Returns the numbers to store; nullopt when the report
// is not waiting.
std::optional<Punkteliste> uebernimm(TischMeldungen& t, int nummer);
// The director turns a waiting report down; false when it is not waiting.
bool lehneAb(TischMeldungen& t, int nummer);

// The tournament stored these numbers for the table. The numbers just taken from a report
// change nothing; any other numbers were typed by the director and win: waiting reports alike
// count as taken, the others as turned down. Returns whether anything changed.
bool speichereErgebnis(TischMeldungen& t, const Punkteliste& punkte);
// The tournament holds no numbers for the table any more (taken back, or set to 0 again): the
// reports taken wait again for the director, so the state follows the reports alone. Returns
// whether anything changed.
bool vergissErgebnis(TischMeldungen& t);
