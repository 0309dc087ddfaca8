// SPDX-License-Identifier: GPL-3.0-or-later
// The improved draw: repeats, club mates and short tables, how they weigh against each other, and
// the bound that keeps every player within one table of the plain draw.

#include "core/zufall.h"
#include "planning/auslosungsbericht.h"
#include "planning/begegnungen.h"
#include "planning/begegnungsvermeidung.h"
#include "planning/spielplan.h"
#include "planning/vereine.h"
#include "support/auslosungsbau.h"

#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

using Tische = QList<QList<int>>;

// A Swiss tournament of the named players with its table plan, the rounds of `historie` seated by
// hand, and standings that put the players into `reihenfolge` (the first has the most points).
void richteEin(Turnier& t, const QStringList& namen, int proTisch, UnpassendeSpielerzahl politik,
               const QList<Tische>& historie, const QList<int>& reihenfolge) {
    QVERIFY(planeTurnier(t, namen, proTisch, 5, politik));
    for (int runde = 1; runde <= historie.size(); ++runde)
        setzeRunde(t, runde, historie[runde - 1]);
    for (int i = 0; i < reihenfolge.size(); ++i)
        spielerMitId(t, reihenfolge[i]).moduspunkte[0] = 100 - i;
}

// Results that depend on the player and the round only, without two equal totals.
void spieleRunde(Turnier& t, int runde) {
    for (int s = 1; s <= t.spielerAnzahl; ++s) {
        SpielerDaten& sp = t.spieler[s];
        sp.moduspunkte[0] += (sp.id * 37 + runde * 11) % 17 + sp.id / 1000.0;
    }
}

int modusDerRunde(int runde) {
    return kennzahl(runde == 1 ? SortArt::Zufall : SortArt::Tabelle);
}

// The largest distance in tables of any player between two seatings of a round.
int groessterWeg(const Turnier& a, const Turnier& b, int runde) {
    int weg = 0;
    for (int id = 1; id <= a.spielerAnzahl; ++id)
        weg = std::max(weg, std::abs(getTischNrBySpielerID(a, id, runde) -
                                     getTischNrBySpielerID(b, id, runde)));
    return weg;
}

}  // namespace

class TestBegegnungsvermeidung : public QObject {
    Q_OBJECT

private slots:
    void init() { zufallSaeen(17); }

    // 1 and 2 are of one club; after {1,3}{2,4} and {1,4}{2,3} every other pairing than the
    // drawn {1,2}{3,4} repeats two pairs. A repeat weighs more than a club meeting.
    void wiederholungWiegtMehrAlsVerein_data() {
        QTest::addColumn<bool>("wiederholungen");
        QTest::addColumn<bool>("vereine");
        QTest::addColumn<Tische>("erwartet");
        QTest::addColumn<int>("wiederholt");
        QTest::addColumn<int>("vereinsbegegnungen");
        const Tische gezogen{{1, 2}, {3, 4}};
        QTest::newRow("aus") << false << false << gezogen << 0 << 1;
        QTest::newRow("nur Wiederholungen") << true << false << gezogen << 0 << 1;
        QTest::newRow("nur Vereine") << false << true << Tische{{1, 3}, {2, 4}} << 2 << 0;
        QTest::newRow("beide: die Wiederholung wiegt mehr") << true << true << gezogen << 0 << 1;
    }
    void wiederholungWiegtMehrAlsVerein() {
        QFETCH(bool, wiederholungen);
        QFETCH(bool, vereine);
        QFETCH(Tische, erwartet);
        QFETCH(int, wiederholt);
        QFETCH(int, vereinsbegegnungen);
        auto t = std::make_unique<Turnier>();
        richteEin(*t, {"Anna (SV Nord)", "Bob (sv nord)", "Carl (SV Süd)", "Dora"}, 2,
                  UnpassendeSpielerzahl::Verbieten, {{{1, 3}, {2, 4}}, {{1, 4}, {2, 3}}},
                  {1, 2, 3, 4});
        t->einstellungen.begegnungenVermeiden = wiederholungen;
        Auslosungsoptionen optionen;
        optionen.vereineTrennen = vereine;
        FakeDialoge dialoge;
        SpielplanErstellen(*t, kennzahl(SortArt::Tabelle), dialoge, optionen);
        QCOMPARE(tischeDerRunde(*t, 3), erwartet);
        QCOMPARE(wiederholteBegegnungen(*t, 3), wiederholt);
        QCOMPARE(::vereinsbegegnungen(*t, 3), vereinsbegegnungen);
    }

    // 5, 6 and 7 sat at the table of three in round 1; with the option they change places with
    // the nearest players of the table above, who never sat there.
    void kurzeTischeReihum_data() {
        QTest::addColumn<bool>("reihum");
        QTest::addColumn<Tische>("erwartet");
        QTest::newRow("aus") << false << Tische{{1, 2, 3, 4}, {5, 6, 7}};
        QTest::newRow("an") << true << Tische{{1, 5, 6, 7}, {2, 3, 4}};
    }
    void kurzeTischeReihum() {
        QFETCH(bool, reihum);
        QFETCH(Tische, erwartet);
        auto t = std::make_unique<Turnier>();
        richteEin(*t, spielernamen(7), 4, UnpassendeSpielerzahl::WenigerSpieler,
                  {{{1, 2, 3, 4}, {5, 6, 7}}}, {1, 2, 3, 4, 5, 6, 7});
        Auslosungsoptionen optionen;
        optionen.kurzeTischeReihum = reihum;
        FakeDialoge dialoge;
        SpielplanErstellen(*t, kennzahl(SortArt::Tabelle), dialoge, optionen);
        QCOMPARE(tischeDerRunde(*t, 2), erwartet);
    }

    // The draw of the 23 players of the example of a new director, 8 rounds with the avoidance:
    // every player stays within one table of the plain draw. The unbounded search of earlier
    // versions, run on the same plain draws, moves players farther for fewer repeats.
    void niemandRuecktMehrAlsEinenTisch() {
        auto t = std::make_unique<Turnier>();
        QVERIFY(planeTurnier(*t, spielernamen(23), 4, 8, UnpassendeSpielerzahl::Automatisch));
        t->einstellungen.begegnungenVermeiden = true;
        int weitesterUnbegrenzt = 0;
        int wiederholtBegrenzt = 0;
        int wiederholtSchlicht = 0;
        FakeDialoge dialoge;
        for (int runde = 1; runde <= 8; ++runde) {
            auto schlicht = std::make_unique<Turnier>(*t);
            schlicht->einstellungen.begegnungenVermeiden = false;
            zufallSaeen(runde);
            SpielplanErstellen(*t, modusDerRunde(runde), dialoge);
            zufallSaeen(runde);
            SpielplanErstellen(*schlicht, modusDerRunde(runde), dialoge);
            QVERIFY2(groessterWeg(*t, *schlicht, runde) <= 1, qPrintable(QString::number(runde)));
            wiederholtBegrenzt += wiederholteBegegnungen(*t, runde);
            wiederholtSchlicht += wiederholteBegegnungen(*schlicht, runde);

            auto unbegrenzt = std::make_unique<Turnier>(*schlicht);
            Vermeidungsziele ziele;
            ziele.wiederholungen = runde > 1;
            ziele.weitesteVerschiebung = MAX_TISCHE;
            verbessereAuslosung(*unbegrenzt, runde, ziele);
            weitesterUnbegrenzt =
                std::max(weitesterUnbegrenzt, groessterWeg(*unbegrenzt, *schlicht, runde));
            spieleRunde(*t, runde);
        }
        QVERIFY2(
            wiederholtBegrenzt < wiederholtSchlicht,
            qPrintable(QStringLiteral("%1 / %2").arg(wiederholtBegrenzt).arg(wiederholtSchlicht)));
        QVERIFY(weitesterUnbegrenzt > 1);
    }

    // 40 players in 4 clubs of 10, 5 rounds, from the random first round on: the club mates are
    // kept apart within one table of the plain draw.
    void vereineGetrenntInJederRunde() {
        int ohne = 0;
        int mit = 0;
        int ersteRundeOhne = 0;
        int ersteRundeMit = 0;
        for (bool trennen : {false, true}) {
            auto t = std::make_unique<Turnier>();
            QVERIFY(
                planeTurnier(*t, spielernamen(40, 4), 4, 5, UnpassendeSpielerzahl::Automatisch));
            Auslosungsoptionen optionen;
            optionen.vereineTrennen = trennen;
            FakeDialoge dialoge;
            for (int runde = 1; runde <= 5; ++runde) {
                auto schlicht = std::make_unique<Turnier>(*t);
                zufallSaeen(runde);
                SpielplanErstellen(*t, modusDerRunde(runde), dialoge, optionen);
                zufallSaeen(runde);
                SpielplanErstellen(*schlicht, modusDerRunde(runde), dialoge);
                QVERIFY(groessterWeg(*t, *schlicht, runde) <= 1);
                const int anzahl = ::vereinsbegegnungen(*t, runde);
                (trennen ? mit : ohne) += anzahl;
                if (runde == 1) (trennen ? ersteRundeMit : ersteRundeOhne) = anzahl;
                spieleRunde(*t, runde);
            }
        }
        QVERIFY2(ersteRundeMit < ersteRundeOhne && mit < ohne / 2,
                 qPrintable(QStringLiteral("%1 / %2, Runde 1: %3 / %4")
                                .arg(mit)
                                .arg(ohne)
                                .arg(ersteRundeMit)
                                .arg(ersteRundeOhne)));
    }

    // 23 players at five tables of 4 and one of 3, 8 rounds: the most short-table rounds of any
    // player drops toward the fewest possible, ceil(8 * 3 / 23) = 2.
    void kurzeTischeUeberDasTurnier() {
        int hoechstensOhne = 0;
        int hoechstensMit = 0;
        for (bool reihum : {false, true}) {
            auto t = std::make_unique<Turnier>();
            QVERIFY(planeTurnier(*t, spielernamen(23), 4, 8, UnpassendeSpielerzahl::Automatisch));
            Auslosungsoptionen optionen;
            optionen.kurzeTischeReihum = reihum;
            FakeDialoge dialoge;
            Auslosungsbericht bericht;
            for (int runde = 1; runde <= 8; ++runde) {
                zufallSaeen(runde);
                const Auslosung a = SpielplanErstellen(*t, modusDerRunde(runde), dialoge, optionen);
                bericht = auslosungsbericht(*t, runde, a);
                spieleRunde(*t, runde);
            }
            QCOMPARE(bericht.kurzeTischeMindestens, 2);
            (reihum ? hoechstensMit : hoechstensOhne) = bericht.kurzeTischeHoechstens;
        }
        QVERIFY2(hoechstensMit < hoechstensOhne,
                 qPrintable(QStringLiteral("%1 / %2").arg(hoechstensMit).arg(hoechstensOhne)));
    }

    // Elimination rounds seat the top of the standings as drawn, whatever the options.
    void eliminationsrundeBleibtGezogen() {
        auto t = std::make_unique<Turnier>();
        QVERIFY(planeTurnier(*t, spielernamen(12, 2), 4, 1, UnpassendeSpielerzahl::Verbieten,
                             SpielplanArt::SchweizerElimination, QStringLiteral("1")));
        t->einstellungen.begegnungenVermeiden = true;
        setzeRunde(*t, 1, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
        for (int id = 1; id <= 12; ++id) spielerMitId(*t, id).moduspunkte[0] = 100 - id;
        Auslosungsoptionen optionen;
        optionen.vereineTrennen = optionen.kurzeTischeReihum = true;
        FakeDialoge dialoge;
        SpielplanErstellen(*t, kennzahl(SortArt::Tabelle), dialoge, optionen);
        QCOMPARE(tischeDerRunde(*t, 2), (Tische{{1, 2, 3, 4}, {5, 6, 7, 8}}));
    }

    // Slots 1..8 are the plain draw; each table gives its players its places in drawn order.
    void verschiebungInPlaetzen_data() {
        QTest::addColumn<Tische>("tische");
        QTest::addColumn<int>("groesste");
        QTest::addColumn<double>("mittlere");
        QTest::newRow("wie gezogen") << Tische{{1, 2, 3, 4}, {5, 6, 7, 8}} << 0 << 0.0;
        QTest::newRow("Nachbarn getauscht") << Tische{{1, 2, 3, 5}, {4, 6, 7, 8}} << 1 << 0.25;
        // Table 1 gives places 1..4 to 2, 3, 4, 8; table 2 places 5..8 to 1, 5, 6, 7.
        QTest::newRow("Erster und Letzter") << Tische{{2, 3, 4, 8}, {1, 5, 6, 7}} << 4 << 1.75;
        QTest::newRow("Reihenfolge am Tisch zählt nicht")
            << Tische{{8, 4, 3, 2}, {7, 6, 5, 1}} << 4 << 1.75;
    }
    void verschiebungInPlaetzen() {
        QFETCH(Tische, tische);
        QFETCH(int, groesste);
        QFETCH(double, mittlere);
        auto t = std::make_unique<Turnier>();
        meldeSpieler(*t, spielernamen(8));
        setzeRunde(*t, 1, tische);
        const Verschiebung v = ::verschiebungInPlaetzen(*t, 1);
        QCOMPARE(v.groesste, groesste);
        QCOMPARE(v.mittlere, mittlere);
    }
};

QTEST_GUILESS_MAIN(TestBegegnungsvermeidung)
#include "tst_begegnungsvermeidung.moc"
