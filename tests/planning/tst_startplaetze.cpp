// SPDX-License-Identifier: GPL-3.0-or-later
// "Startplätze ausgleichen": the seat order chosen at a table from hand-made histories, tie-break
// by tie-break, and over a whole tournament.

#include "core/zufall.h"
#include "planning/begegnungen.h"
#include "planning/sitzhistorie.h"
#include "planning/spielplan.h"
#include "planning/startplaetze.h"
#include "support/auslosungsbau.h"

#include <QtTest>
#include <algorithm>
#include <memory>
#include <set>

namespace {

using Tische = QList<QList<int>>;

// Players 1..n, the rounds of `historie` seated by hand, then the round after them with the one
// table `tisch`; returns that round's number.
int richteEin(Turnier& t, int n, const QList<Tische>& historie, const QList<int>& tisch) {
    meldeSpieler(t, spielernamen(n));
    for (int runde = 1; runde <= historie.size(); ++runde)
        setzeRunde(t, runde, historie[runde - 1]);
    const int runde = int(historie.size()) + 1;
    setzeRunde(t, runde, {tisch});
    return runde;
}

QList<int> tischEins(const Turnier& t, int runde) {
    return tischeDerRunde(t, runde).value(0);
}

}  // namespace

class TestStartplaetze : public QObject {
    Q_OBJECT

private slots:
    void init() { zufallSaeen(3); }

    // Each row is built so that the rule named by it decides, and the next rule down would choose
    // otherwise where that is possible.
    void regelAmTisch_data() {
        QTest::addColumn<int>("spieler");
        QTest::addColumn<QList<Tische>>("historie");
        QTest::addColumn<QList<int>>("tisch");
        QTest::addColumn<QList<int>>("erwartet");

        // Starts 1:1, 2:1, 3:0 and last seats 1:1, 2:0, 3:1 over two games of three each.
        QTest::newRow("Sitz 1: wem ein Start am meisten fehlt")
            << 3 << QList<Tische>{{{1, 2, 3}}, {{2, 3, 1}}} << QList<int>{1, 2, 3}
            << QList<int>{3, 1, 2};
        // 1 played once at a table of 2 (owed 1/2 start), 2 twice at tables of 5 (owed 2/5):
        // counting games instead of 1/table size would put 2 first.
        QTest::newRow("erwartete Starts nach Tischgröße")
            << 17 << QList<Tische>{{{9, 1}, {10, 11, 2, 12, 13}}, {{14, 15, 2, 16, 17}}}
            << QList<int>{2, 1} << QList<int>{1, 2};
        // 1 is owed 1/3 start and 1/3 last seat, 2 owed -1/3 of each: seat 1 outranks the last
        // seat, so 1 starts although the last seat would suit 1 better too.
        QTest::newRow("Sitz 1 vor letztem Sitz")
            << 14 << QList<Tische>{{{9, 1, 10}, {2, 11, 12}}, {{13, 14, 2}}} << QList<int>{2, 1}
            << QList<int>{1, 2};
        // 1 starts (owed 3/2). 3 sat in seat 3 twice at tables of 4 but never last (owed 1/2
        // last seat), 2 sat last once at a table of 2 (owed -1/2): 3 sits last, although seat 3
        // repeats for 3 and the seat sum would rather put 2 there.
        QTest::newRow("letzter Sitz: wer am seltensten zuletzt saß, vor der Sitzsumme")
            << 13
            << QList<Tische>{{{4, 5, 3, 6}, {7, 2}, {8, 1}}, {{9, 10, 3, 11}, {12, 1}}, {{13, 1}}}
            << QList<int>{3, 2, 1} << QList<int>{1, 2, 3};
        // 3 starts (owed 1/2), 4 sits last (owed 1/3 last seat, 1 and 2 1/4 each); 1 sat in
        // seat 2 before and 2 in seat 3, so the middle is swapped.
        QTest::newRow("Sitzsumme ordnet die Mitte")
            << 13 << QList<Tische>{{{9, 1, 2, 10}, {11, 3}, {12, 4, 13}}} << QList<int>{1, 2, 3, 4}
            << QList<int>{3, 2, 1, 4};
    }
    void regelAmTisch() {
        QFETCH(int, spieler);
        QFETCH(QList<Tische>, historie);
        QFETCH(QList<int>, tisch);
        QFETCH(QList<int>, erwartet);
        auto t = std::make_unique<Turnier>();
        const int runde = richteEin(*t, spieler, historie, tisch);
        ordneStartplaetze(*t, runde);
        QCOMPARE(tischEins(*t, runde), erwartet);
        // The rounds before stay as they were.
        for (int r = 1; r < runde; ++r) QCOMPARE(tischeDerRunde(*t, r), historie[r - 1]);
    }

    // After [3, 1, 2] the orders 1-2-3 and 2-3-1 are equal in all three rules (each player owed
    // 1/3 start, the last seat owed 1/3 to 1 and 3, no seat repeated): the random source decides,
    // and only between those two.
    void gleichstandEntscheidetDasLos() {
        std::set<QList<int>> gesehen;
        for (int saat = 1; saat <= 20; ++saat) {
            zufallSaeen(saat);
            auto t = std::make_unique<Turnier>();
            const int runde = richteEin(*t, 3, {{{3, 1, 2}}}, {1, 2, 3});
            ordneStartplaetze(*t, runde);
            gesehen.insert(tischEins(*t, runde));
        }
        QCOMPARE(gesehen, (std::set<QList<int>>{{1, 2, 3}, {2, 3, 1}}));
    }

    void eindeutigeWahlZiehtKeineZufallszahl() {
        auto t = std::make_unique<Turnier>();
        const int runde = richteEin(*t, 3, {{{1, 2, 3}}, {{2, 3, 1}}}, {1, 2, 3});
        zufallSaeen(9);
        ordneStartplaetze(*t, runde);
        const double naechste = zufall();
        zufallSaeen(9);
        QCOMPARE(naechste, zufall());
    }

    // The inactive player 3 is owed the most starts but keeps the last seat, and the empty chair
    // stays behind him; the active players are ordered in front.
    void inaktiveUndLeereStuehleBleibenHinten() {
        auto t = std::make_unique<Turnier>();
        const int runde =
            richteEin(*t, 9, {{{1, 2, 9}, {8, 3}}, {{9, 1, 2}, {7, 3}}}, {1, 2, 3, 0});
        spielerMitId(*t, 3).aktiv = false;
        ordneStartplaetze(*t, runde);
        QCOMPARE(tischEins(*t, runde), (QList<int>{2, 1, 3, 0}));
    }

    // 23 players, 6 Swiss rounds at tables of 4 and 5 (expected starts between 1.2 and 1.5):
    // with the option every player starts and sits last once or twice; the tables hold the same
    // players as without it.
    void einTurnierMitAusgeglichenenStarts() {
        auto ohne = std::make_unique<Turnier>();
        auto mit = std::make_unique<Turnier>();
        for (Turnier* t : {ohne.get(), mit.get()})
            QVERIFY(planeTurnier(*t, spielernamen(23), 4, 6, UnpassendeSpielerzahl::MehrSpieler));
        Auslosungsoptionen optionen;
        optionen.startplaetzeAusgleichen = true;
        FakeDialoge dialoge;
        for (int runde = 1; runde <= 6; ++runde) {
            const int modus = kennzahl(runde == 1 ? SortArt::Zufall : SortArt::Tabelle);
            // Both draw from the same order: the same seed for the first, and standings without
            // ties after it.
            zufallSaeen(21 + runde);
            SpielplanErstellen(*ohne, modus, dialoge);
            zufallSaeen(21 + runde);
            SpielplanErstellen(*mit, modus, dialoge, optionen);
            const Tische a = tischeDerRunde(*ohne, runde);
            const Tische b = tischeDerRunde(*mit, runde);
            QCOMPARE(b.size(), a.size());
            for (int i = 0; i < a.size(); ++i) {
                QList<int> x = a[i];
                QList<int> y = b[i];
                std::sort(x.begin(), x.end());
                std::sort(y.begin(), y.end());
                QCOMPARE(y, x);
            }
            for (Turnier* t : {ohne.get(), mit.get()})
                for (int s = 1; s <= 23; ++s)
                    t->spieler[s].moduspunkte[0] +=
                        (t->spieler[s].id * 7 + runde * 13) % 10 + t->spieler[s].id / 1000.0;
        }
        const Sitzhistorie historie(*mit, 6);
        int ausserhalbOhne = 0;
        const Sitzhistorie historieOhne(*ohne, 6);
        for (int id = 1; id <= 23; ++id) {
            const Sitzbilanz& b = historie.von(id);
            QCOMPARE(b.spiele, 6);
            QVERIFY2(imBand(b.starts, b.erwartet) && imBand(b.letzte, b.erwartet),
                     qPrintable(QStringLiteral("Spieler %1: %2 Starts, %3 zuletzt")
                                    .arg(id)
                                    .arg(b.starts)
                                    .arg(b.letzte)));
            ausserhalbOhne += !imBand(historieOhne.von(id).starts, historieOhne.von(id).erwartet);
        }
        QVERIFY(ausserhalbOhne > 0);  // the fixture needs the option to be in the band
    }

    void bandGrenzen_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<bool>("imBand");
        QTest::newRow("1,5: 1 und 2 im Band") << 1 << 630 << true;
        QTest::newRow("1,5: 2") << 2 << 630 << true;
        QTest::newRow("1,5: 0 darunter") << 0 << 630 << false;
        QTest::newRow("1,5: 3 darüber") << 3 << 630 << false;
        QTest::newRow("genau 2: nur 2") << 2 << 840 << true;
        QTest::newRow("genau 2: 1 darunter") << 1 << 840 << false;
        QTest::newRow("genau 2: 3 darüber") << 3 << 840 << false;
    }
    void bandGrenzen() {
        QFETCH(int, anzahl);
        QFETCH(int, erwartet);
        QFETCH(bool, imBand);
        QCOMPARE(::imBand(anzahl, erwartet), imBand);
    }
};

QTEST_GUILESS_MAIN(TestStartplaetze)
#include "tst_startplaetze.moc"
