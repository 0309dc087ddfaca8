// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the fair-seat options of the draw over 200 Swiss tournaments per setting (seeds
// 1000..1199, random game points as the mode points). Every variant of a setting plays the same
// seeds; the results do not depend on the seating, so all variants see the same standings.
//  1. "Startplätze ausgleichen": 40 and 150 players at tables of 4 and at tables of 4 and 5, 7
//     and 15 rounds. For each player the starts S and the last seats against the expectation E
//     (sum of 1 / table size): players above ceil(E) + 1, and the share within floor(E)..ceil(E).
//  2. Times: ordering the seats of round 15 at 150 players, tables of 6; a whole draw of round 15
//     with every option at 150 players, tables of 4 (medians and slowest of 21 runs).
//  3. Club mates: 150 players in 15 clubs of 10, 7 rounds, repeats avoided: club meetings per
//     round with "Vereinskameraden trennen" off and on, and the repeats.
//  4. The repeat avoidance: repeats per tournament and the moves in places against the plain
//     draw, off, unbounded (the search of earlier versions) and bounded to neighbouring tables.
//  5. Short tables in turn: the most short-table rounds of any player against the fewest
//     possible, ceil(rounds * short seats / players).

#include "bench/stilledialoge.h"
#include "bench/zufallsergebnisse.h"
#include "core/zufall.h"
#include "planning/auslosungsbericht.h"
#include "planning/begegnungen.h"
#include "planning/sitzhistorie.h"
#include "planning/spielplan.h"
#include "planning/startplaetze.h"
#include "planning/tischplan.h"
#include "planning/vereine.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Each setting plays seeds 1000 to 1199, so every variant of a setting meets the same sequence of
// random draws and results.
constexpr int TURNIERE = 200;
// An odd run count, so the median of the sorted times in `miss` is a single middle value.
constexpr int LAEUFE = 21;

// Describes one tournament setting; `neuesTurnier` turns it into a tournament and `spiele` plays
// it with `optionen` passed to every draw.
struct Aufbau {
    int spieler = 40;
    int proTisch = 4;
    bool gemischt = false;  // about as many tables of 5 as of 4, the fives last
    int runden = 7;
    int vereine = 0;  // players spread over this many clubs, 0 none
    // Copied into `begegnungenVermeiden`, so the draw itself avoids repeated meetings.
    bool wiederholungen = false;
    Auslosungsoptionen optionen;
};

// Tables of 4 and 5 for every round: b tables of 5 with b near n / 9 and the rest of 4.
void planeGemischt(Turnier& t, int spieler, int runden) {
    // Starts at n / 9 tables of 5 and lowers that count until the remaining players split exactly
    // into fours: for 40 players 4 fives leave 20, which gives 5 fours; for 150 players 16 and 15
    // fives leave 70 and 75, so 14 fives and 20 fours.
    int fuenfer = spieler / 9;
    while ((spieler - 5 * fuenfer) % 4 != 0) --fuenfer;
    const int vierer = (spieler - 5 * fuenfer) / 4;
    for (int r = 1; r <= runden; ++r) {
        // The same split is written into every round, replacing the plan `TischplanErstellen`
        // would make.
        t.tischeProRunde[r] = static_cast<std::int16_t>(vierer + fuenfer);
        // Tables 1 to `vierer` hold 4 and the rest hold 5, which puts the fives last.
        for (int tisch = 1; tisch <= vierer + fuenfer; ++tisch)
            t.tischGroesse[r][tisch] = tisch <= vierer ? 4 : 5;
        // With no fives, as for 36 players (4 fives would leave 16, but 36 / 9 = 4 works, so this
        // case needs a count that reaches 0), the largest table stays 4.
        t.maxTischGroesse[r] = fuenfer > 0 ? 5 : 4;
    }
}

// The club is given only in the name, as the player number modulo the club count: with 150 players
// and 15 clubs, players 15, 30, …, 150 share club 0 and every club has 10 players.
std::unique_ptr<Turnier> neuesTurnier(const Aufbau& a) {
    auto t = std::make_unique<Turnier>();
    for (int s = 1; s <= a.spieler; ++s) {
        t->spieler[s].belegt = t->spieler[s].aktiv = true;
        t->spieler[s].name =
            a.vereine > 0 ? QStringLiteral("Spieler %1 (Verein %2)").arg(s).arg(s % a.vereine)
                          : QStringLiteral("Spieler %1").arg(s);
    }
    t->spielerAnzahl = static_cast<std::int16_t>(a.spieler);
    TurnierEinstellungen& e = t->einstellungen;
    e.spielerProTisch = static_cast<std::int16_t>(a.proTisch);
    e.rundenzahl = static_cast<std::int16_t>(a.runden);
    // Automatic handling of player counts that do not fill the tables, a Swiss draw and a
    // points-only mode apply to every setting.
    e.unpassendeSpielerzahl = kennzahl(UnpassendeSpielerzahl::Automatisch);
    e.spielplanArt = kennzahl(SpielplanArt::Schweizer);
    e.modus = kennzahl(Spielmodus::NurPunkte);
    e.begegnungenVermeiden = a.wiederholungen;
    StilleDialoge dialoge;
    // Mixed tables bypass the usual table plan; a failing plan ends the whole program with 2.
    if (a.gemischt)
        planeGemischt(*t, a.spieler, a.runden);
    else if (!TischplanErstellen(*t, dialoge))
        std::exit(2);
    return t;
}

using NachDerZiehung = std::function<void(Turnier&, int runde, const Auslosung&)>;

// Plays the rounds of one tournament, calling `nachher` after each draw.
std::unique_ptr<Turnier> spiele(const Aufbau& a, std::uint64_t saat,
                                const NachDerZiehung& nachher = {}) {
    // Seeding before the tournament is built makes the draws and the random results of a seed
    // repeat exactly across variants.
    zufallSaeen(saat);
    auto t = neuesTurnier(a);
    StilleDialoge dialoge;
    for (int runde = 1; runde <= a.runden; ++runde) {
        // Only round 1 is drawn at random; later rounds are drawn from the standings.
        const int modus = kennzahl(runde == 1 ? SortArt::Zufall : SortArt::Tabelle);
        const Auslosung auslosung = SpielplanErstellen(*t, modus, dialoge, a.optionen);
        // The callback sees the tournament after the draw but before that round's results are
        // filled in.
        if (nachher) nachher(*t, runde, auslosung);
        spieleZufallsrunde(*t);
    }
    return t;
}

QString zahl(double wert, int stellen = 2) {
    return QString::number(wert, 'f', stellen);
}

// An empty total gives 0.0 rather than a division by zero; 30 of 40 prints "75.0 %".
QString prozent(long teil, long ganzes) {
    return zahl(ganzes > 0 ? 100.0 * teil / ganzes : 0, 1) + QStringLiteral(" %");
}

// Tallies one seat count, starts or last seats, over every player of every tournament of a row.
struct Band {
    long darueber = 0;  // above ceil(E) + 1
    long imBand = 0;
    long spieler = 0;
    void zaehle(int anzahl, int erwartet) {
        // `erwartet` is kept in units of `ANTEILE`, and adding `ANTEILE - 1` before dividing
        // rounds up, so this is ⌈E⌉; an expectation of 2.5 counts a player only at 5 or more.
        darueber += anzahl > (erwartet + ANTEILE - 1) / ANTEILE + 1;
        // The scope prefix calls the free function, which the member of the same name would
        // otherwise hide.
        imBand += ::imBand(anzahl, erwartet);
    }
};

// Sixteen rows: two player counts, two table shapes, two round counts, option off and on.
void startplaetze(QTextStream& aus) {
    aus << "\n1. Startplätze ausgleichen (200 Turniere je Zeile)\n\n"
        << "| Spieler | Tische | Runden | Option | Starts > ⌈E⌉+1 | Starts im Band | "
           "letzter Sitz > ⌈E⌉+1 | letzter Sitz im Band |\n|---|---|---|---|---|---|---|---|\n";
    for (int spieler : {40, 150})
        for (bool gemischt : {false, true})
            for (int runden : {7, 15})
                for (bool an : {false, true}) {
                    Aufbau a;
                    a.spieler = spieler;
                    a.gemischt = gemischt;
                    a.runden = runden;
                    a.optionen.startplaetzeAusgleichen = an;
                    Band starts;
                    Band letzte;
                    for (int i = 0; i < TURNIERE; ++i) {
                        const auto t = spiele(a, 1000 + i);
                        // The history covers all played rounds, so `erwartet` sums 1 / table size
                        // over every round.
                        const Sitzhistorie historie(*t, runden);
                        for (int id = 1; id <= spieler; ++id) {
                            const Sitzbilanz& b = historie.von(id);
                            starts.zaehle(b.starts, b.erwartet);
                            letzte.zaehle(b.letzte, b.erwartet);
                        }
                        // The player count is added per tournament, so the percentages are over
                        // 200 times the players.
                        starts.spieler += spieler;
                        letzte.spieler += spieler;
                    }
                    aus << "| " << spieler << " | " << (gemischt ? "4 und 5" : "4") << " | "
                        << runden << " | " << (an ? "an" : "aus") << " | " << starts.darueber
                        << " | " << prozent(starts.imBand, starts.spieler) << " | "
                        << letzte.darueber << " | " << prozent(letzte.imBand, letzte.spieler)
                        << " |\n";
                    // Flushed after each row, since each row plays 200 tournaments and takes a
                    // while.
                    aus.flush();
                }
}

struct Zeiten {
    qint64 median = 0;
    qint64 langsamste = 0;
};

// Sorts the 21 times; index 10 is the median and the last is the slowest.
Zeiten miss(const std::function<void()>& schritt) {
    std::vector<qint64> zeiten;
    for (int i = 0; i < LAEUFE; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        schritt();
        zeiten.push_back(uhr.nsecsElapsed());
    }
    std::sort(zeiten.begin(), zeiten.end());
    return {zeiten[LAEUFE / 2], zeiten.back()};
}

void zeiten(QTextStream& aus) {
    aus << "\n2. Zeiten (Median / langsamster von " << LAEUFE << " Läufen, ms)\n\n";
    Aufbau sechser;
    sechser.spieler = 150;
    sechser.proTisch = 6;
    sechser.runden = 15;
    sechser.optionen.startplaetzeAusgleichen = true;
    // The tournament is played to round 15 with seat balancing, so the timed reordering acts on a
    // real round 15.
    auto t = spiele(sechser, 1000);
    const Zeiten ordnen = miss([&] { ordneStartplaetze(*t, 15); });
    aus << "Sitzordnung von Runde 15 (150 Spieler, 25 Tische zu 6): "
        << zahl(ordnen.median / 1e6, 3) << " / " << zahl(ordnen.langsamste / 1e6, 3) << "\n";

    Aufbau alles;
    alles.spieler = 150;
    alles.runden = 15;
    alles.vereine = 15;
    alles.wiederholungen = true;
    // Aggregate initialisation in declaration order: three switches on and a list of three number
    // pairs.
    alles.optionen = {true, true, true, {{1, 1}, {2, 20}, {3, 37}}};
    t = spiele(alles, 1000);
    StilleDialoge dialoge;
    const Zeiten ziehung = miss([&] {
        // Each run lowers the count of played rounds by one before drawing, so the repeated draws
        // target round 15 again and not later rounds.
        --t->gespielteRunden;
        SpielplanErstellen(*t, kennzahl(SortArt::Tabelle), dialoge, alles.optionen);
    });
    aus << "Ziehung von Runde 15 mit allen Optionen (150 Spieler, 4 und 3 pro Tisch): "
        << zahl(ziehung.median / 1e6, 3) << " / " << zahl(ziehung.langsamste / 1e6, 3) << "\n";
    aus.flush();
}

void vereine(QTextStream& aus) {
    constexpr int RUNDEN = 7;
    aus << "\n3. Vereinskameraden (150 Spieler, 15 Vereine zu 10, 7 Runden, Wiederholungen "
           "vermieden; Mittel je Turnier)\n\n| Option | Runde 1 | 2 | 3 | 4 | 5 | 6 | 7 | "
           "Wiederholungen | mittlere Verschiebung |\n|---|---|---|---|---|---|---|---|---|---|\n";
    for (bool an : {false, true}) {
        Aufbau a;
        a.spieler = 150;
        a.runden = RUNDEN;
        a.vereine = 15;
        a.wiederholungen = true;
        a.optionen.vereineTrennen = an;
        // Indexed by round, 1 to 7; index 0 stays unused.
        std::vector<long> treffen(RUNDEN + 1, 0);
        long wiederholungen = 0;
        double verschiebung = 0;
        for (int i = 0; i < TURNIERE; ++i)
            spiele(a, 1000 + i, [&](Turnier& t, int runde, const Auslosung& auslosung) {
                treffen[runde] += vereinsbegegnungen(t, runde);
                wiederholungen += wiederholteBegegnungen(t, runde);
                // Each draw's mean shift is divided by 200 × 7 as it is added, so the sum ends as
                // the mean over all draws, round 1 included.
                verschiebung += auslosung.verschiebung.mittlere / (TURNIERE * RUNDEN);
            });
        aus << "| " << (an ? "an" : "aus");
        for (int runde = 1; runde <= RUNDEN; ++runde)
            aus << " | " << zahl(double(treffen[runde]) / TURNIERE);
        aus << " | " << zahl(double(wiederholungen) / TURNIERE) << " | " << zahl(verschiebung)
            << " |\n";
        aus.flush();
    }
}

void vermeidung(QTextStream& aus) {
    constexpr int RUNDEN = 7;
    aus << "\n4. Wiederholte Begegnungen vermeiden (4 pro Tisch, 7 Runden; Verschiebung in "
           "Plätzen gegen die schlichte Ziehung, Runden 2 bis 7)\n\n| Spieler | Suche | "
           "Wiederholungen je Turnier | größte Verschiebung | mittlere Verschiebung |\n"
           "|---|---|---|---|---|\n";
    // The enum values 0 to 2 also index `namen` below.
    enum Suche { Aus, Unbegrenzt, Begrenzt };
    for (int spieler : {16, 23, 40, 150})
        for (Suche suche : {Aus, Unbegrenzt, Begrenzt}) {
            Aufbau a;
            a.spieler = spieler;
            a.runden = RUNDEN;
            // Only the bounded search goes through the draw itself; the unbounded one draws
            // plainly and improves afterwards in the callback.
            a.wiederholungen = suche == Begrenzt;
            long wiederholungen = 0;
            int groesste = 0;
            double summe = 0;
            for (int i = 0; i < TURNIERE; ++i)
                spiele(a, 1000 + i, [&](Turnier& t, int runde, const Auslosung& auslosung) {
                    Verschiebung v = auslosung.verschiebung;
                    // With the bound set to `MAX_TISCHE` the search may move players across any
                    // distance; the shift is then measured again from the improved draw.
                    if (suche == Unbegrenzt && runde > 1) {
                        Vermeidungsziele ziele;
                        ziele.wiederholungen = true;
                        ziele.weitesteVerschiebung = MAX_TISCHE;
                        verbessereAuslosung(t, runde, ziele);
                        v = verschiebungInPlaetzen(t, runde);
                    }
                    wiederholungen += wiederholteBegegnungen(t, runde);
                    // The largest shift includes round 1, while the mean below takes rounds 2 to 7
                    // only and so divides by 200 × 6.
                    groesste = std::max(groesste, v.groesste);
                    if (runde > 1) summe += v.mittlere;
                });
            static const char* const namen[] = {"aus", "unbegrenzt (bisher)", "begrenzt"};
            aus << "| " << spieler << " | " << namen[suche] << " | "
                << zahl(double(wiederholungen) / TURNIERE) << " | " << groesste << " | "
                << zahl(summe / (TURNIERE * (RUNDEN - 1))) << " |\n";
            aus.flush();
        }
}

void kurzeTische(QTextStream& aus) {
    aus << "\n5. Kurze Tische reihum (4 pro Tisch, Tische zu 3 am Ende; die meisten Runden "
           "eines Spielers am kurzen Tisch)\n\n| Spieler | Runden | Option | Mittel | "
           "höchstens | kleinstmöglich | Wiederholungen je Turnier |\n"
           "|---|---|---|---|---|---|---|\n";
    struct Fall {
        int spieler;
        int runden;
    };
    // Four cases with three variants each: off, in turn, and in turn together with the draw's
    // repeat avoidance.
    for (Fall fall : {Fall{23, 4}, Fall{23, 7}, Fall{150, 7}, Fall{150, 15}})
        for (int variante = 0; variante < 3; ++variante) {
            Aufbau a;
            a.spieler = fall.spieler;
            a.runden = fall.runden;
            a.optionen.kurzeTischeReihum = variante > 0;
            a.wiederholungen = variante == 2;
            long summe = 0;
            int hoechstens = 0;
            int mindestens = 0;
            long wiederholungen = 0;
            for (int i = 0; i < TURNIERE; ++i)
                spiele(a, 1000 + i, [&](Turnier& t, int runde, const Auslosung& auslosung) {
                    wiederholungen += wiederholteBegegnungen(t, runde);
                    // Repeats are counted every round, but the short-table report is taken only
                    // once the last round is drawn, when the tallies cover the whole tournament.
                    if (runde < fall.runden) return;
                    const Auslosungsbericht b = auslosungsbericht(t, runde, auslosung);
                    // The worst player of each tournament is summed, giving the mean shown;
                    // `hoechstens` keeps the worst over all 200.
                    summe += b.kurzeTischeHoechstens;
                    hoechstens = std::max(hoechstens, b.kurzeTischeHoechstens);
                    // Overwritten each tournament; the header defines it as ceil(rounds × short
                    // seats / players), which depends only on the case.
                    mindestens = b.kurzeTischeMindestens;
                });
            static const char* const namen[] = {"aus", "an", "an, mit Wiederholungen vermeiden"};
            aus << "| " << fall.spieler << " | " << fall.runden << " | " << namen[variante] << " | "
                << zahl(double(summe) / TURNIERE) << " | " << hoechstens << " | " << mindestens
                << " | " << zahl(double(wiederholungen) / TURNIERE) << " |\n";
            aus.flush();
        }
}

}  // namespace

int main(int argc, char** argv) {
    QTextStream aus(stdout);
    // A section number as argument runs that section alone.
    const int nur = argc > 1 ? std::atoi(argv[1]) : 0;
    // Listed in section order, so section k is `teile[k - 1]`.
    const std::function<void(QTextStream&)> teile[] = {startplaetze, zeiten, vereine, vermeidung,
                                                       kurzeTische};
    for (int i = 0; i < 5; ++i)
        if (nur == 0 || nur == i + 1) teile[i](aus);
    // Always 0 here: these sections report numbers and set no limit, and only a failing table plan
    // ends the program early, with 2.
    return 0;
}
