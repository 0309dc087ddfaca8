// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zufall.h"
#include "files/speicherdatei.h"
#include "planning/begegnungen.h"
#include "planning/spielplan.h"
#include "planning/tischplan.h"
#include "support/fakedialoge.h"
#include "support/turnierbau.h"

#include <QtTest>
#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(SpielplanArt)
Q_DECLARE_METATYPE(SortArt)

namespace {

using Tische = QList<QList<int>>;

// n players "S1".."Sn" with IDs 1..n.
void melde(Turnier& t, int n) {
    QStringList namen;
    for (int s = 1; s <= n; ++s) namen << QStringLiteral("S%1").arg(s);
    meldeSpieler(t, namen);
}

// A Swiss tournament of n players with its table plan, round 1 seated by hand, and standings that
// put the players into `reihenfolge` (the first has the most points).
void richteZweiteRundeEin(Turnier& t, int n, int proTisch, UnpassendeSpielerzahl politik,
                          const Tische& runde1, const QList<int>& reihenfolge, bool vermeiden,
                          SpielplanArt art = SpielplanArt::Schweizer) {
    melde(t, n);
    auto& e = t.einstellungen;
    e.spielerProTisch = static_cast<std::int16_t>(proTisch);
    e.rundenzahl = 5;
    e.unpassendeSpielerzahl = kennzahl(politik);
    e.spielplanArt = kennzahl(art);
    e.eliminationsrunden = QStringLiteral("1");  // with elimination: after the 5 regular rounds
    e.begegnungenVermeiden = vermeiden;
    FakeDialoge dialoge;
    QVERIFY(TischplanErstellen(t, dialoge));
    setzeRunde(t, 1, runde1);
    for (int i = 0; i < reihenfolge.size(); ++i)
        spielerMitId(t, reihenfolge[i]).moduspunkte[0] = 100 - i;
}

Tische gesetzt(const Turnier& t, int runde) {
    return tischeDerRunde(t, runde);
}

}  // namespace

class TestBegegnungen : public QObject {
    Q_OBJECT

private slots:
    void init() { zufallSaeen(11); }

    void historieAusDerSitzordnung_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("bisRunde");
        QTest::addColumn<QList<int>>("runden");
        QTest::newRow("in jeder Runde am selben Tisch") << 1 << 2 << 3 << QList<int>{1, 2, 3};
        QTest::newRow("Reihenfolge egal") << 2 << 1 << 3 << QList<int>{1, 2, 3};
        QTest::newRow("nur bis zur Runde") << 1 << 2 << 2 << QList<int>{1, 2};
        QTest::newRow("nie am selben Tisch") << 1 << 8 << 3 << QList<int>{};
        QTest::newRow("kleinerer Tisch") << 4 << 5 << 3 << QList<int>{3};
        QTest::newRow("leerer Sitz zählt nicht") << 7 << 0 << 3 << QList<int>{};
        QTest::newRow("leerer Sitz verdrängt keinen Spieler") << 6 << 8 << 3 << QList<int>{1, 3};
        QTest::newRow("Sitz hinter der Spielerzahl zählt nicht") << 6 << 3 << 3 << QList<int>{};
        QTest::newRow("keine Runde") << 1 << 2 << 0 << QList<int>{};
    }
    void historieAusDerSitzordnung() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, bisRunde);
        QFETCH(QList<int>, runden);
        auto t = std::make_unique<Turnier>();
        melde(*t, 8);
        setzeRunde(*t, 1, {{1, 2, 3, 4}, {5, 6, 7, 8}});
        setzeRunde(*t, 2, {{1, 5, 2, 6}, {3, 7, 4, 8}});
        // Round 3 has an empty chair and one seat more than players; the 3 left there from an old
        // seating never played at that table.
        setzeRunde(*t, 3, {{1, 2, 7, 0}, {3, 4, 5}, {6, 8, 3}});
        QCOMPARE(Begegnungen(*t, bisRunde).runden(a, b), runden);
        QCOMPARE(Begegnungen(*t, bisRunde).getroffen(a, b), !runden.isEmpty());
    }

    void wiederholungenEinerRunde() {
        auto t = std::make_unique<Turnier>();
        meldeSpieler(*t, {"Anna", "Bob", "Carl", "Dora", "Emil", "Fritz", "Gina", "Hans"});
        setzeRunde(*t, 1, {{1, 2, 3, 4}, {5, 6, 7, 8}});
        setzeRunde(*t, 2, {{1, 5, 2, 6}, {3, 7, 4, 8}});
        setzeRunde(*t, 3, {{1, 2, 5, 7}, {3, 4, 6, 8}});

        QCOMPARE(wiederholteBegegnungen(*t, 1), 0);
        QCOMPARE(wiederholteBegegnungen(*t, 2), 4);  // 1-2, 5-6, 3-4, 7-8
        // Round 3: 1-2 (rounds 1, 2), 1-5, 2-5, 5-7, 3-4 (1, 2), 3-8, 4-8, 6-8; a pair met twice
        // counts once.
        QCOMPARE(wiederholteBegegnungen(*t, 3), 8);

        const Begegnungen vorher(*t, 2);
        const QList<int> tisch = gesetzt(*t, 3)[0];
        const QList<FruehereBegegnung> anna = fruehereBegegnungen(vorher, tisch, 1);
        QCOMPARE(anna.size(), 2);
        QCOMPARE(anna[0].id, 2);
        QCOMPARE(anna[0].runden, (QList<int>{1, 2}));
        QCOMPARE(anna[1].id, 5);
        QCOMPARE(begegnungsText(*t, anna),
                 QStringLiteral("Schon getroffen: Bob (Runde 1, 2), Emil (Runde 2)"));
        QCOMPARE(begegnungsText(*t, fruehereBegegnungen(vorher, tisch, 7)),
                 QStringLiteral("Schon getroffen: Emil (Runde 1)"));
        QCOMPARE(begegnungsText(*t, fruehereBegegnungen(Begegnungen(*t, 0), tisch, 1)), QString());
    }

    // Round 1 seats the four groups of four at their own tables; the standings would seat
    // 1 with 2 and 13 with 14 again. "geladen": the tournament was saved after round 1 and
    // opened again, so it no longer knows its first elimination round.
    void verbesserteAuslosungVermeidetWiederholung_data() {
        QTest::addColumn<bool>("vermeiden");
        QTest::addColumn<SpielplanArt>("art");
        QTest::addColumn<bool>("geladen");
        QTest::addColumn<Tische>("erwartet");
        QTest::addColumn<int>("wiederholungen");
        const Tische tabelle = {{1, 2, 5, 9}, {13, 6, 10, 14}, {3, 7, 11, 15}, {4, 8, 12, 16}};
        const Tische verbessert = {{1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}, {4, 8, 12, 16}};
        QTest::newRow("aus: die Tabelle")
            << false << SpielplanArt::Schweizer << false << tabelle << 2;
        QTest::newRow("an: 2 und 13 tauschen")
            << true << SpielplanArt::Schweizer << false << verbessert << 0;
        QTest::newRow("an, reguläre Runde mit Elimination")
            << true << SpielplanArt::SchweizerElimination << false << verbessert << 0;
        QTest::newRow("an, reguläre Runde mit Elimination, geladen")
            << true << SpielplanArt::SchweizerElimination << true << verbessert << 0;
    }
    void verbesserteAuslosungVermeidetWiederholung() {
        QFETCH(bool, vermeiden);
        QFETCH(SpielplanArt, art);
        QFETCH(bool, geladen);
        QFETCH(Tische, erwartet);
        QFETCH(int, wiederholungen);
        auto t = std::make_unique<Turnier>();
        richteZweiteRundeEin(*t, 16, 4, UnpassendeSpielerzahl::Verbieten,
                             {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}},
                             {1, 2, 5, 9, 13, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16}, vermeiden,
                             art);
        FakeDialoge dialoge;
        if (geladen) {
            QTemporaryDir ordner;
            const QString pfad = ordner.filePath(QStringLiteral("turnier.sav"));
            QVERIFY(DatenSpeichern(*t, pfad, dialoge));
            t = std::make_unique<Turnier>();
            QVERIFY(DatenLaden(*t, pfad, dialoge));
            // The save file has no place for the option; the options dialog sets it.
            t->einstellungen.begegnungenVermeiden = vermeiden;
        }
        SpielplanErstellen(*t, kennzahl(SortArt::Tabelle), dialoge);
        QCOMPARE(gesetzt(*t, 2), erwartet);
        QCOMPARE(wiederholteBegegnungen(*t, 2), wiederholungen);
    }

    // Two tables of four after two groups of four: every seating repeats two pairs at each table.
    void unvermeidbareWiederholungBehaeltDieTabelle() {
        auto t = std::make_unique<Turnier>();
        richteZweiteRundeEin(*t, 8, 4, UnpassendeSpielerzahl::Verbieten,
                             {{1, 2, 3, 4}, {5, 6, 7, 8}}, {1, 2, 5, 6, 3, 4, 7, 8}, true);
        FakeDialoge dialoge;
        SpielplanErstellen(*t, kennzahl(SortArt::Tabelle), dialoge);
        QCOMPARE(gesetzt(*t, 2), (Tische{{1, 2, 5, 6}, {3, 4, 7, 8}}));
        QCOMPARE(wiederholteBegegnungen(*t, 2), 4);
        QVERIFY(dialoge.aufrufe.isEmpty());
    }

    // Tables of 3, 3 and 4; player 10 is inactive, keeps the last seat and his old table-mate 9
    // may sit with him again.
    void inaktiveSpielerUndUngleicheTische() {
        auto t = std::make_unique<Turnier>();
        richteZweiteRundeEin(*t, 10, 3, UnpassendeSpielerzahl::MehrSpieler,
                             {{1, 2, 3}, {4, 5, 6}, {7, 8, 9, 10}}, {1, 2, 4, 5, 7, 8, 3, 6, 9},
                             true);
        spielerMitId(*t, 10).aktiv = false;
        FakeDialoge dialoge;
        SpielplanErstellen(*t, kennzahl(SortArt::Tabelle), dialoge);
        QCOMPARE(gesetzt(*t, 2), (Tische{{1, 4, 7}, {2, 5, 8}, {3, 6, 9, 10}}));
    }

    void zufallUndErsteRundeBleibenUnveraendert_data() {
        QTest::addColumn<SpielplanArt>("art");
        QTest::addColumn<SortArt>("modus");
        QTest::newRow("Zufälliger Spielplan") << SpielplanArt::Zufall << SortArt::Zufall;
        QTest::newRow("Schweizer, Zufallsreihenfolge")
            << SpielplanArt::Schweizer << SortArt::Zufall;
    }
    void zufallUndErsteRundeBleibenUnveraendert() {
        QFETCH(SpielplanArt, art);
        QFETCH(SortArt, modus);
        Tische ohne;
        for (bool vermeiden : {false, true}) {
            zufallSaeen(5);
            auto t = std::make_unique<Turnier>();
            richteZweiteRundeEin(*t, 8, 4, UnpassendeSpielerzahl::Verbieten,
                                 {{1, 2, 3, 4}, {5, 6, 7, 8}}, {1, 2, 5, 6, 3, 4, 7, 8}, vermeiden);
            t->einstellungen.spielplanArt = kennzahl(art);
            FakeDialoge dialoge;
            SpielplanErstellen(*t, kennzahl(modus), dialoge);
            if (!vermeiden)
                ohne = gesetzt(*t, 2);
            else
                QCOMPARE(gesetzt(*t, 2), ohne);
        }
    }

    // Elimination rounds seat the top of the standings as they are, also after loading, when the
    // first elimination round is no longer known.
    void eliminationsrundeBleibtUnveraendert() {
        auto t = std::make_unique<Turnier>();
        melde(*t, 12);
        auto& e = t->einstellungen;
        e.spielerProTisch = 4;
        e.rundenzahl = 1;
        e.unpassendeSpielerzahl = kennzahl(UnpassendeSpielerzahl::Verbieten);
        e.spielplanArt = kennzahl(SpielplanArt::SchweizerElimination);
        e.eliminationsrunden = QStringLiteral("1");
        e.begegnungenVermeiden = true;
        FakeDialoge dialoge;
        QVERIFY(TischplanErstellen(*t, dialoge));
        setzeRunde(*t, 1, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
        for (int id = 1; id <= 12; ++id) spielerMitId(*t, id).moduspunkte[0] = 100 - id;
        t->ersteEliminationsrunde = -1;
        SpielplanErstellen(*t, kennzahl(SortArt::Tabelle), dialoge);
        QCOMPARE(gesetzt(*t, 2), (Tische{{1, 2, 3, 4}, {5, 6, 7, 8}}));
    }

    // Many rounds of a larger tournament: the improved draw seats everyone once at the planned
    // table sizes and repeats clearly less than the drawn order would (swaps between
    // neighbouring tables only: about a third fewer here).
    void vieleRundenBehaltenDenTischplan() {
        auto ohne = std::make_unique<Turnier>();
        auto mit = std::make_unique<Turnier>();
        int wiederholungenOhne = 0;
        int wiederholungenMit = 0;
        for (Turnier* t : {ohne.get(), mit.get()}) {
            zufallSaeen(3);
            melde(*t, 23);
            spielerMitId(*t, 17).aktiv = false;
            auto& e = t->einstellungen;
            e.spielerProTisch = 4;
            e.rundenzahl = 8;
            e.unpassendeSpielerzahl = kennzahl(UnpassendeSpielerzahl::Automatisch);
            e.spielplanArt = kennzahl(SpielplanArt::Schweizer);
            e.begegnungenVermeiden = t == mit.get();
            FakeDialoge dialoge;
            QVERIFY(TischplanErstellen(*t, dialoge));
            for (int runde = 1; runde <= 8; ++runde) {
                SpielplanErstellen(*t, kennzahl(runde == 1 ? SortArt::Zufall : SortArt::Tabelle),
                                   dialoge);
                QList<int> ids;
                const Tische tische = gesetzt(*t, runde);
                for (int tisch = 1; tisch <= tische.size(); ++tisch) {
                    QCOMPARE(tische[tisch - 1].size(), int(t->tischGroesse[runde][tisch]));
                    ids += tische[tisch - 1];
                }
                QCOMPARE(ids.last(), 17);  // the inactive player sits last
                std::sort(ids.begin(), ids.end());
                QList<int> alle;
                for (int id = 1; id <= 23; ++id) alle << id;
                QCOMPARE(ids, alle);
                (t == mit.get() ? wiederholungenMit : wiederholungenOhne) +=
                    wiederholteBegegnungen(*t, runde);
                for (int s = 1; s <= 23; ++s) t->spieler[s].moduspunkte[0] += int(zufall() * 10);
            }
        }
        QVERIFY(wiederholungenOhne > 0);
        QVERIFY2(
            wiederholungenMit < wiederholungenOhne * 3 / 4,
            qPrintable(QStringLiteral("%1 vs %2").arg(wiederholungenMit).arg(wiederholungenOhne)));
    }

    void geladenesTurnierHatDieselbeHistorie() {
        auto t = std::make_unique<Turnier>();
        richteZweiteRundeEin(*t, 16, 4, UnpassendeSpielerzahl::Verbieten,
                             {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}},
                             {1, 2, 5, 9, 13, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16}, true);
        FakeDialoge dialoge;
        SpielplanErstellen(*t, kennzahl(SortArt::Tabelle), dialoge);
        SpielplanErstellen(*t, kennzahl(SortArt::Tabelle), dialoge);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("turnier.sav"));
        QVERIFY(DatenSpeichern(*t, pfad, dialoge));
        auto geladen = std::make_unique<Turnier>();
        QVERIFY(DatenLaden(*geladen, pfad, dialoge));

        const Begegnungen vorher(*t, 3);
        const Begegnungen nachher(*geladen, 3);
        int paare = 0;
        for (int a = 1; a <= 16; ++a)
            for (int b = 1; b <= 16; ++b) {
                QCOMPARE(nachher.runden(a, b), vorher.runden(a, b));
                paare += vorher.getroffen(a, b);
            }
        QVERIFY(paare > 0);
        for (int runde = 1; runde <= 3; ++runde)
            QCOMPARE(wiederholteBegegnungen(*geladen, runde), wiederholteBegegnungen(*t, runde));
    }
};

QTEST_GUILESS_MAIN(TestBegegnungen)
#include "tst_begegnungen.moc"
