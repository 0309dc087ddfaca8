// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/eliminationsliste.h"
#include "planning/tischplan.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"

#include <QtTest>
#include <numeric>

// Registers Symbol with Qt's meta-type system, which QTest::addColumn<Symbol> and QFETCH(Symbol,
// ...) in ablehnung need.
Q_DECLARE_METATYPE(Symbol)

namespace {

// One data row's options; richteEin copies each field onto the matching Turnier field, narrowing
// it to std::int16_t.
struct Vorgabe {
    int spieler;
    int proTisch;
    int runden;
    int politik;
    int art;
    QString liste;
};

// The options of the current data row.
Vorgabe holeVorgabe() {
    // QFETCH only works inside a data-driven test whose _data function declares these six columns,
    // as plan_data and ablehnung_data both do.
    QFETCH(int, spieler);
    QFETCH(int, proTisch);
    QFETCH(int, runden);
    QFETCH(int, politik);
    QFETCH(int, art);
    QFETCH(QString, liste);
    return {spieler, proTisch, runden, politik, art, liste};
}

// Calls resetSpielplan before writing the options, because jedeKombinationBleibtInDenGrenzen
// reuses one Turnier for every combination.
void richteEin(Turnier& t, const Vorgabe& v) {
    resetSpielplan(t);
    t.spielerAnzahl = static_cast<std::int16_t>(v.spieler);
    auto& e = t.einstellungen;
    e.spielerProTisch = static_cast<std::int16_t>(v.proTisch);
    e.rundenzahl = static_cast<std::int16_t>(v.runden);
    e.unpassendeSpielerzahl = static_cast<std::int16_t>(v.politik);
    e.spielplanArt = static_cast<std::int16_t>(v.art);
    e.eliminationsrunden = v.liste;
}

// Rounds and tables are 1-based. The loop tests r <= MAX_RUNDEN before reading the round, and it
// stops at the first round without tables. A plan of 4, 4, 4 tables followed by 0 gives {4, 4, 4}.
QList<int> tischeJeRunde(const Turnier& t) {
    QList<int> tische;
    for (int r = 1; r <= MAX_RUNDEN && t.tischeProRunde[r] > 0; ++r) tische << t.tischeProRunde[r];
    return tische;
}

// Reads table slots 1 through the round's table count, so slot 0 is never included.
QList<int> groessen(const Turnier& t, int runde) {
    QList<int> g;
    for (int tisch = 1; tisch <= t.tischeProRunde[runde]; ++tisch)
        g << t.tischGroesse[runde][tisch];
    return g;
}

bool planIstLeer(const Turnier& t) {
    for (int r = 1; r <= MAX_RUNDEN; ++r) {
        if (t.tischeProRunde[r] != 0 || t.maxTischGroesse[r] != 0) return false;
        for (int tisch = 1; tisch <= MAX_TISCHE; ++tisch)
            if (t.tischGroesse[r][tisch] != 0) return false;
    }
    return t.ersteEliminationsrunde == -1 && t.restSpieler == 0;
}

// What every successful plan must satisfy, whatever the options.
void pruefeGueltigenPlan(const Turnier& t, const Vorgabe& v) {
    // Read from the settings, not from v, because elimination rounds can raise the round count
    // above the requested one.
    const int runden = t.einstellungen.rundenzahl;
    QVERIFY(runden >= v.runden && runden <= MAX_RUNDEN);
    for (int r = 1; r <= MAX_RUNDEN; ++r) {
        const int tische = t.tischeProRunde[r];
        QVERIFY(tische >= 0 && tische <= MAX_TISCHE);
        // Exactly rounds 1..runden have tables, and every later round has none.
        QCOMPARE(tische > 0, r <= runden);
        const QList<int> g = groessen(t, r);
        for (int groesse : g) QVERIFY(groesse >= 1 && groesse <= MAX_SITZE);
        const auto& zeile = t.tischGroesse[r];
        // Slots after the last used table must stay zero. The +1 skips the unused slot 0 together
        // with tables 1..tische.
        QVERIFY(std::all_of(zeile.begin() + tische + 1, zeile.end(), [](int g) { return g == 0; }));
        // The stored maximum equals the largest table size, or 0 for a round without tables.
        QCOMPARE(int(t.maxTischGroesse[r]),
                 g.isEmpty() ? 0 : *std::max_element(g.begin(), g.end()));
        const int sitze = std::accumulate(g.begin(), g.end(), 0);
        // Requested rounds seat every player. Added elimination rounds may seat fewer, but never
        // more.
        if (r <= v.runden)
            QCOMPARE(sitze, v.spieler);
        else if (r <= runden)
            QVERIFY(sitze <= v.spieler);
    }
    // Only kind 2 (elimination) sets a first elimination round, and it is the round right after
    // the requested ones.
    QCOMPARE(int(t.ersteEliminationsrunde), v.art == 2 ? v.runden + 1 : -1);
    // Policy 4 is never left in place: a plan resolves it to a concrete policy, as the neuePolitik
    // column of plan_data shows.
    QVERIFY(t.einstellungen.unpassendeSpielerzahl != 4);
}

// These texts are compared verbatim with the dialog text, so any change to the planner's wording
// must be made here as well.
const QString ZU_WENIGE = QStringLiteral("Weniger Spieler als gewünschte Spielerzahl vorhanden");
const QString VERBOTEN = QStringLiteral(
    "Unpassende Spieleranzahl kann nicht verarbeitet werden.\r\nSpieleranzahl anpassen oder Option "
    "\"Unpassende Spieleranzahlverbieten\" deaktivieren");
const QString NICHT_MACHBAR = QStringLiteral(
    "Unpassende Spieleranzahl kann nicht verarbeitet werden.\r\nEntwer Spielerzahl oder Option für "
    "\"Unpassende Spieleranzahl\" anpassen");
const QString MEHR_ALS_15 =
    QStringLiteral("Durch die Eliminationsoption, sind mehr als 15Runden nötig");

}  // namespace

class TestTischplan : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;

private slots:
    // With k >= 1 the k-th list value is returned, and a k beyond the list repeats the last value.
    // With k = -1 the whole list is checked, giving its last value or -1 if any piece is bad.
    void eliminationsliste_data() {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("erwartet");

        QTest::newRow("first value") << "2;2;1" << 1 << 2;
        QTest::newRow("third value") << "2;3;1" << 3 << 1;
        QTest::newRow("beyond the list repeats the last") << "2;3;1" << 5 << 1;
        QTest::newRow("whole check returns the last") << "2;3;1" << -1 << 1;
        QTest::newRow("single value") << "75" << 4 << 75;
        QTest::newRow("zero allowed before the last") << "0;2" << 1 << 0;
        QTest::newRow("blanks around values") << " 3 ; 1 " << 1 << 3;
        // An empty list has no value, so every k gives -1.
        QTest::newRow("empty list") << "" << 1 << -1;
        QTest::newRow("zero as last value") << "2;2;0" << -1 << -1;
        // A lookup reads only as far as k, so the bad last value does not matter at k = 2, even
        // though the whole check at k = -1 fails.
        QTest::newRow("value before a bad last one") << "2;2;0" << 2 << 2;
        QTest::newRow("empty piece") << "2;;1" << -1 << -1;
        QTest::newRow("value before an empty piece") << "2;;1" << 1 << 2;
        QTest::newRow("trailing semicolon") << "1;" << -1 << -1;
        QTest::newRow("above 75") << "76" << 1 << -1;
        QTest::newRow("negative") << "-1;2" << 1 << -1;
        QTest::newRow("decimal comma") << "2,5;1" << 1 << -1;
        QTest::newRow("letters") << "zwei" << -1 << -1;
    }
    void eliminationsliste() {
        QFETCH(QString, liste);
        QFETCH(int, k);
        QFETCH(int, erwartet);
        QCOMPARE(getEliminationstischFromTextfeld(liste, k), erwartet);
    }

    // tische holds the table count of every round, elimination rounds included. runde1 holds the
    // table sizes expected in each requested round. neuePolitik is the policy after planning.
    void plan_data() {
        QTest::addColumn<int>("spieler");
        QTest::addColumn<int>("proTisch");
        QTest::addColumn<int>("runden");
        QTest::addColumn<int>("politik");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<int>("neuePolitik");
        QTest::addColumn<QList<int>>("tische");
        QTest::addColumn<QList<int>>("runde1");

        const QList<int> vier4{4, 4, 4, 4};
        // 43 % 4 = 3, and auto becomes fewer, giving ten 4s and one 3, so 11 tables for rounds
        // 1-5. The list 2;2;1 then removes 2, 2, then 1 table per round: 9, 7, 6, 5, 4, 3, 2, 1.
        // The plan ends at 13 rounds.
        QTest::newRow("43 by 4, auto, eliminating 2;2;1")
            << 43 << 4 << 5 << 4 << 2 << "2;2;1" << 2
            << QList<int>{11, 11, 11, 11, 11, 9, 7, 6, 5, 4, 3, 2, 1}
            << QList<int>{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3};
        QTest::newRow("16 by 4 forbidding")
            << 16 << 4 << 3 << 1 << 1 << "" << 1 << QList<int>{4, 4, 4} << vier4;
        QTest::newRow("auto p4 rest 2: fewer")
            << 18 << 4 << 1 << 4 << 1 << "" << 2 << QList<int>{5} << QList<int>{4, 4, 4, 3, 3};
        // 17 % 4 = 1, so auto becomes more, and the extra player joins the last table: 4, 4, 4, 5.
        QTest::newRow("auto p4 rest 1: more")
            << 17 << 4 << 1 << 4 << 1 << "" << 3 << QList<int>{4} << QList<int>{4, 4, 4, 5};
        QTest::newRow("auto p5 rest 2: more")
            << 12 << 5 << 1 << 4 << 1 << "" << 3 << QList<int>{2} << QList<int>{6, 6};
        // 13 % 5 = 3, so auto becomes fewer: 5, 4, 4.
        QTest::newRow("auto p5 rest 3: fewer")
            << 13 << 5 << 1 << 4 << 1 << "" << 2 << QList<int>{3} << QList<int>{5, 4, 4};
        QTest::newRow("auto p3 rest 1: more")
            << 10 << 3 << 1 << 4 << 3 << "" << 3 << QList<int>{3} << QList<int>{3, 3, 4};
        QTest::newRow("auto p3 rest 2: fewer")
            << 11 << 3 << 1 << 4 << 3 << "" << 2 << QList<int>{4} << QList<int>{3, 3, 3, 2};
        // Without rest players, auto resolves to policy 3.
        QTest::newRow("auto without rest becomes more")
            << 16 << 4 << 1 << 4 << 1 << "" << 3 << QList<int>{4} << vier4;
        QTest::newRow("p2 odd, fewer: single seat")
            << 7 << 2 << 2 << 2 << 1 << "" << 2 << QList<int>{4, 4} << QList<int>{2, 2, 2, 1};
        QTest::newRow("p2 odd, auto is fewer")
            << 7 << 2 << 1 << 4 << 1 << "" << 2 << QList<int>{4} << QList<int>{2, 2, 2, 1};
        QList<int> zweier75, zweier74und1;
        for (int i = 0; i < 75; ++i) zweier75 << 2;
        zweier74und1 = zweier75;
        zweier74und1.last() = 1;
        // 150 players at 2 fill 75 tables in each of 15 rounds.
        QTest::newRow("150 by 2") << 150 << 2 << 15 << 1 << 1 << "" << 1 << QList<int>(15, 75)
                                  << zweier75;
        QTest::newRow("149 by 2, fewer: 75 tables")
            << 149 << 2 << 15 << 2 << 3 << "" << 2 << QList<int>(15, 75) << zweier74und1;
        // The first value 4 removes all four tables, so no elimination round is added and the plan
        // stays at 14 rounds.
        QTest::newRow("elimination, 14 rounds, first value removes all")
            << 16 << 4 << 14 << 1 << 2 << "4;1" << 1 << QList<int>(14, 4) << vier4;
        // 0 keeps the 3 tables for round 3, and then 1 is removed per round: 2, 1. That makes 5
        // rounds.
        QTest::newRow("elimination 0;1 from 3 tables")
            << 12 << 4 << 2 << 1 << 2 << "0;1" << 1 << QList<int>{3, 3, 3, 2, 1}
            << QList<int>{4, 4, 4};
        // Only one table remains in round 3, and the remaining table is runde1's first (4), so the
        // 5-seat table is the one removed.
        QTest::newRow("elimination: the larger table leaves first")
            << 9 << 4 << 2 << 3 << 2 << "1" << 3 << QList<int>{2, 2, 1} << QList<int>{4, 5};
        // Kind 1 leaves the list unread, so even the malformed x;; plans without a dialog.
        QTest::newRow("swiss ignores a broken list")
            << 8 << 4 << 2 << 1 << 1 << "x;;" << 1 << QList<int>{2, 2} << QList<int>{4, 4};
    }
    void plan() {
        QFETCH(QList<int>, tische);
        QFETCH(QList<int>, runde1);
        const Vorgabe v = holeVorgabe();
        Turnier t;
        richteEin(t, v);
        FakeDialoge dialoge;

        // A successful plan must not show any dialog.
        QVERIFY(TischplanErstellen(t, dialoge));
        QVERIFY(dialoge.aufrufe.isEmpty());
        QCOMPARE(tischeJeRunde(t), tische);
        QCOMPARE(int(t.einstellungen.rundenzahl), tische.size());
        QFETCH(int, neuePolitik);
        QCOMPARE(int(t.einstellungen.unpassendeSpielerzahl), neuePolitik);
        // 43 % 4 = 3 for the first row, and 16 % 4 = 0 for the rows with exact tables.
        QCOMPARE(int(t.restSpieler), v.spieler % v.proTisch);
        for (int r = 1; r <= v.runden; ++r) QCOMPARE(groessen(t, r), runde1);
        // Elimination rounds keep the leading tables of round 1. tische is 0-based, so round r
        // reads index r - 1.
        for (int r = v.runden + 1; r <= tische.size(); ++r)
            QCOMPARE(groessen(t, r), runde1.mid(0, tische[r - 1]));
        pruefeGueltigenPlan(t, v);
    }

    void ablehnung_data() {
        QTest::addColumn<int>("spieler");
        QTest::addColumn<int>("proTisch");
        QTest::addColumn<int>("runden");
        QTest::addColumn<int>("politik");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<Symbol>("symbol");

        QTest::newRow("3 players at tables of 4")
            << 3 << 4 << 5 << 4 << 1 << "" << ZU_WENIGE << Symbol::Keines;
        // Zero players are refused with the same message, even when elimination is chosen.
        QTest::newRow("no players") << 0 << 2 << 5 << 4 << 2 << "1" << ZU_WENIGE << Symbol::Keines;
        QTest::newRow("17 by 4 forbidden")
            << 17 << 4 << 5 << 1 << 1 << "" << VERBOTEN << Symbol::Fehler;
        QTest::newRow("9 by 6 auto: fewer needs 3 tables")
            << 9 << 6 << 5 << 4 << 1 << "" << NICHT_MACHBAR << Symbol::Fehler;
        QTest::newRow("7 by 5 auto: more needs 2 tables")
            << 7 << 5 << 5 << 4 << 1 << "" << NICHT_MACHBAR << Symbol::Fehler;
        QTest::newRow("11 by 6 more: rest 5 at 1 table")
            << 11 << 6 << 5 << 3 << 3 << "" << NICHT_MACHBAR << Symbol::Fehler;
        // Elimination is refused when 15 rounds are requested, even though the list 4 removes
        // every table at once.
        QTest::newRow("elimination with 15 rounds")
            << 16 << 4 << 15 << 1 << 2 << "4" << MEHR_ALS_15 << Symbol::Fehler;
        // 40 at 4 gives 10 tables. With 0;1, rounds 6 to 15 hold 10 down to 1 table, so the plan
        // reaches round 15, unlike the 14-round row in plan_data.
        QTest::newRow("elimination reaching round 15")
            << 40 << 4 << 5 << 1 << 2 << "0;1" << MEHR_ALS_15 << Symbol::Fehler;
        // An empty list is invalid (-1), and it ends in the rounds message rather than a message
        // of its own.
        QTest::newRow("elimination with an empty list")
            << 150 << 2 << 1 << 1 << 2 << "" << MEHR_ALS_15 << Symbol::Fehler;
    }
    void ablehnung() {
        const Vorgabe v = holeVorgabe();
        Turnier t;
        richteEin(t, v);
        FakeDialoge dialoge;

        QVERIFY(!TischplanErstellen(t, dialoge));
        // Exactly one dialog appears: a plain message with the expected text and symbol and an
        // empty title.
        QCOMPARE(dialoge.aufrufe.size(), 1);
        const DialogAufruf& a = dialoge.aufrufe.first();
        QCOMPARE(a.art, DialogAufruf::Meldung);
        QFETCH(QString, meldung);
        QFETCH(Symbol, symbol);
        QCOMPARE(a.text, meldung);
        QCOMPARE(int(a.symbol), int(symbol));
        QVERIFY(a.titel.isEmpty());
        // A refused plan must leave nothing behind (see planIstLeer).
        QVERIFY(planIstLeer(t));
    }

    // Every player count with every option stays within the limits, and a refused plan is empty.
    // Kind 3 plans like kind 1; the empty list is one the options check would refuse.
    void jedeKombinationBleibtInDenGrenzen() {
        // One Turnier is shared by all combinations, and richteEin resets it each time.
        Turnier t;
        for (int art = 1; art <= 2; ++art) {
            const QStringList listen = art == 2 ? QStringList{"2;2;1", ""} : QStringList{""};
            for (const QString& liste : listen)
                for (int runden : {1, 14})
                    for (int p = 2; p <= 6; ++p)
                        for (int politik = 1; politik <= 4; ++politik)
                            for (int n = 0; n <= MAX_SPIELER; ++n) {
                                const Vorgabe v{n, p, runden, politik, art, liste};
                                richteEin(t, v);
                                FakeDialoge dialoge;
                                const bool ok = TischplanErstellen(t, dialoge);
                                // Success means no dialog at all, and a refusal means exactly one.
                                QCOMPARE(dialoge.aufrufe.size(), ok ? 0 : 1);
                                if (ok)
                                    pruefeGueltigenPlan(t, v);
                                else
                                    QVERIFY(planIstLeer(t));
                                // A failing QVERIFY or QCOMPARE inside pruefeGueltigenPlan returns
                                // only from that helper. This check therefore stops the loop at
                                // the first bad combination and reports it.
                                if (QTest::currentTestFailed())
                                    QFAIL(qPrintable(
                                        QStringLiteral("n=%1 p=%2 R=%3 policy=%4 kind=%5 list=%6")
                                            .arg(n)
                                            .arg(p)
                                            .arg(runden)
                                            .arg(politik)
                                            .arg(art)
                                            .arg(liste)));
                            }
        }
    }
};

// Builds main without a GUI application.
QTEST_GUILESS_MAIN(TestTischplan)
#include "tst_tischplan.moc"
