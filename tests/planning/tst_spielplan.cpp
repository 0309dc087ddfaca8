// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zufall.h"
#include "planning/spielplan.h"
#include "planning/tischplan.h"
#include "results/rangliste.h"
#include "support/fakedialoge.h"

#include <QtTest>
#include <algorithm>
#include <memory>

// QTest::addColumn and QFETCH need these enum types registered with Qt's meta-type system.
Q_DECLARE_METATYPE(SpielplanArt)
Q_DECLARE_METATYPE(SortArt)

namespace {

// The exact text losMeldung expects as the only message when a tie straddles the elimination cut;
// the \r\n belongs to the compared string.
const QString LOS_MELDUNG = QStringLiteral(
    "Die Eliminierung war nicht eindeutig und es musste das Los entscheiden.\r\nDies eventuell im "
    "Spielplaneditor anpassen");

// A tournament of n active players "S1".."Sn" (ID = registration number) with its table plan.
void richteEin(Turnier& t, int n, int proTisch, int runden, UnpassendeSpielerzahl politik,
               SpielplanArt art, const QString& liste = QString()) {
    for (int s = 1; s <= n; ++s) {
        t.spieler[s].belegt = true;
        t.spieler[s].aktiv = true;
        t.spieler[s].name = QStringLiteral("S%1").arg(s);
    }
    t.spielerAnzahl = static_cast<std::int16_t>(n);
    auto& e = t.einstellungen;
    e.spielerProTisch = static_cast<std::int16_t>(proTisch);
    e.rundenzahl = static_cast<std::int16_t>(runden);
    e.unpassendeSpielerzahl = kennzahl(politik);
    e.spielplanArt = kennzahl(art);
    e.eliminationsrunden = liste;
    FakeDialoge dialoge;
    // QVERIFY returns only from this helper, so a failed table plan does not stop the calling
    // test.
    QVERIFY(TischplanErstellen(t, dialoge));
}

// Slot 0 is what the standings sort reads, as zweiteRundeFolgtDerTabelle shows; getSpielerPos
// turns the ID into the array position.
void setzeStand(Turnier& t, int id, double moduspunkte, int spielpunkte = 0) {
    SpielerDaten& sp = t.spieler[getSpielerPos(t, id)];
    sp.moduspunkte[0] = moduspunkte;
    sp.spielpunkte[0] = spielpunkte;
}

// The IDs of a round seat by seat, table after table.
QList<int> sitze(const Turnier& t, int runde) {
    // Only chairs up to each tischGroesse are read; an empty chair inside a table comes out as 0.
    QList<int> ids;
    for (int tisch = 1; tisch <= t.tischeProRunde[runde]; ++tisch)
        for (int sitz = 1; sitz <= t.tischGroesse[runde][tisch]; ++sitz)
            ids << t.sitzplan[runde][tisch][sitz];
    return ids;
}

QList<int> eins_bis(int n) {
    // Compared with a sorted seating, it shows every player seated exactly once.
    QList<int> ids;
    for (int id = 1; id <= n; ++id) ids << id;
    return ids;
}

}  // namespace

class TestSpielplan : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so every draw starts from seed 7 and is reproducible.
    void init() { zufallSaeen(7); }

    void ersteRundeSetztJedenEinmalZufaellig() {
        Turnier t;
        richteEin(t, 43, 4, 5, UnpassendeSpielerzahl::Automatisch,
                  SpielplanArt::Schweizer);  // 10 tables of 4, one of 3
        FakeDialoge dialoge;
        SpielplanErstellen(t, kennzahl(SortArt::Zufall), dialoge);

        QCOMPARE(t.gespielteRunden, 1);
        QCOMPARE(t.angezeigteRunde, 1);
        QList<int> ids = sitze(t, 1);
        // The draw does not keep registration order, yet sorting shows all 43 IDs, each once.
        QVERIFY(ids != eins_bis(43));
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, eins_bis(43));
        // Table 11 seats only 3, and a 12th table does not exist.
        QCOMPARE(t.sitzplan[1][11][4], 0);
        QCOMPARE(t.sitzplan[1][12][1], 0);
        for (int s = 1; s <= 43; ++s) QCOMPARE(t.spieler[s].platz, 1);
        QVERIFY(dialoge.aufrufe.isEmpty());
    }

    // 9 players at a table of 4 and one of 5, seated from the standings of the first round.
    void zweiteRundeFolgtDerTabelle() {
        Turnier t;
        richteEin(t, 9, 4, 3, UnpassendeSpielerzahl::MehrSpieler, SpielplanArt::Schweizer);
        FakeDialoge dialoge;
        SpielplanErstellen(t, kennzahl(SortArt::Zufall), dialoge);
        const auto runde1 = t.sitzplan[1];
        // Standings are 10 × ID, so higher IDs lead; 4 and 5 are then tied on 50.
        for (int id = 1; id <= 9; ++id) setzeStand(t, id, 10.0 * id);
        setzeStand(t, 4, 50, 200);  // level with 5 on mode points, ahead on game points
        setzeStand(t, 5, 50, 100);
        // Set back to 1 so the check after the draw shows that drawing round 2 moves the displayed
        // round forward.
        t.angezeigteRunde = 1;

        SpielplanErstellen(t, kennzahl(SortArt::Tabelle), dialoge);

        QCOMPARE(t.gespielteRunden, 2);
        QCOMPARE(t.angezeigteRunde, 2);
        // 9, 8, 7 and 6 fill the table of 4; then 4 (ahead of 5 on game points), 5, 3, 2 and 1
        // fill the table of 5.
        QCOMPARE(sitze(t, 2), (QList<int>{9, 8, 7, 6, 4, 5, 3, 2, 1}));
        QCOMPARE(t.sitzplan[1], runde1);
        // Five players rank above 5, so 5 is placed sixth.
        QCOMPARE(t.spieler[getSpielerPos(t, 5)].platz, 6);
        QVERIFY(dialoge.aufrufe.isEmpty());
    }

    void inaktiverSpielerSitztZuletzt_data() {
        QTest::addColumn<SortArt>("modus");
        QTest::newRow("random") << SortArt::Zufall;
        QTest::newRow("standings") << SortArt::Tabelle;
    }
    void inaktiverSpielerSitztZuletzt() {
        QFETCH(SortArt, modus);
        Turnier t;
        richteEin(t, 9, 4, 3, UnpassendeSpielerzahl::MehrSpieler, SpielplanArt::Schweizer);
        FakeDialoge dialoge;
        SpielplanErstellen(t, kennzahl(SortArt::Zufall), dialoge);
        // Best standing, so a pure standings order would seat him first.
        setzeStand(t, 3, 99, 999);
        t.spieler[getSpielerPos(t, 3)].aktiv = false;

        SpielplanErstellen(t, kennzahl(modus), dialoge);

        // In either mode he lands on the last chair of the last table, seat 5 of table 2.
        QCOMPARE(t.sitzplan[2][2][5], 3);
        QList<int> ids = sitze(t, 2);
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, eins_bis(9));
    }

    void eliminationsrundeSetztDieSpitze() {
        Turnier t;
        richteEin(t, 150, 5, 1, UnpassendeSpielerzahl::MehrSpieler,
                  SpielplanArt::SchweizerElimination, QStringLiteral("29"));
        // With this elimination setting TischplanErstellen raises the round count from 1 to 2.
        QCOMPARE(t.einstellungen.rundenzahl, 2);
        FakeDialoge dialoge;
        SpielplanErstellen(t, kennzahl(SortArt::Zufall), dialoge);
        for (int id = 1; id <= 150; ++id) setzeStand(t, id, id);

        SpielplanErstellen(t, kennzahl(SortArt::Tabelle), dialoge);

        // One table of the five best; there is no second table, and 145, sixth best, has no table
        // at all.
        QCOMPARE(sitze(t, 2), (QList<int>{150, 149, 148, 147, 146}));
        QCOMPARE(t.sitzplan[2][2][1], 0);
        QCOMPARE(getTischNrBySpielerID(t, 145, 2), -1);
        QVERIFY(dialoge.aufrufe.isEmpty());
    }

    // 8 players; the elimination round has one table of 4, so the cut lies after the 4th player.
    void losMeldung_data() {
        QTest::addColumn<SpielplanArt>("art");
        QTest::addColumn<QList<double>>("punkte");  // mode points of IDs 1..8
        QTest::addColumn<bool>("meldung");

        // 8, 7 and 6 are seated, and the four players on 50, IDs 2 to 5, contend for the last
        // seat.
        const QList<double> gleichAmSchnitt{10, 50, 50, 50, 50, 60, 70, 80};
        QTest::newRow("tie across the cut")
            << SpielplanArt::SchweizerElimination << gleichAmSchnitt << true;
        QTest::newRow("tie inside the table")
            << SpielplanArt::SchweizerElimination << QList<double>{10, 20, 30, 40, 50, 60, 80, 80}
            << false;
        QTest::newRow("tie among the eliminated")
            << SpielplanArt::SchweizerElimination << QList<double>{10, 10, 30, 40, 50, 60, 70, 80}
            << false;
        // The first player left out ties with the last one seated, but not with the next one.
        QTest::newRow("tie exactly at the cut")
            << SpielplanArt::SchweizerElimination << QList<double>{10, 20, 30, 50, 50, 60, 70, 80}
            << true;
        // Only the first two players left out tie; the last one seated is ahead of them.
        QTest::newRow("tie of the first two eliminated")
            << SpielplanArt::SchweizerElimination << QList<double>{10, 20, 30, 30, 50, 60, 70, 80}
            << false;
        QTest::newRow("swiss never reports") << SpielplanArt::Schweizer << gleichAmSchnitt << false;
        QTest::newRow("random never reports") << SpielplanArt::Zufall << gleichAmSchnitt << false;
    }
    void losMeldung() {
        QFETCH(SpielplanArt, art);
        QFETCH(QList<double>, punkte);
        QFETCH(bool, meldung);
        Turnier t;
        richteEin(t, 8, 4, 1, UnpassendeSpielerzahl::MehrSpieler,
                  SpielplanArt::SchweizerElimination, QStringLiteral("1"));
        FakeDialoge dialoge;
        SpielplanErstellen(t, kennzahl(SortArt::Zufall), dialoge);
        // Changed after the table plan and round 1 were made for elimination, so only round 2's
        // draw runs under the row's kind.
        t.einstellungen.spielplanArt = kennzahl(art);
        for (int id = 1; id <= 8; ++id) setzeStand(t, id, punkte[id - 1]);

        SpielplanErstellen(t, kennzahl(SortArt::Tabelle), dialoge);

        // 8, 7 and 6 lead in every row, so only the fourth seat can be left to the lot.
        QCOMPARE(sitze(t, 2).mid(0, 3), (QList<int>{8, 7, 6}));
        QCOMPARE(dialoge.meldungen(), meldung ? QStringList{LOS_MELDUNG} : QStringList{});
        if (meldung) QCOMPARE(int(dialoge.aufrufe.first().symbol), int(Symbol::Keines));
    }

    void neuziehungDerErstenRundeNachTabelle() {
        Turnier t;
        richteEin(t, 8, 4, 3, UnpassendeSpielerzahl::MehrSpieler, SpielplanArt::Schweizer);
        FakeDialoge dialoge;
        SpielplanErstellen(t, kennzahl(SortArt::Zufall), dialoge);
        for (int id = 1; id <= 8; ++id) {
            SpielerDaten& sp = t.spieler[getSpielerPos(t, id)];
            // Slot 0 feeds the standings; slot 1 is checked afterwards to show the redraw leaves
            // it alone.
            sp.spielpunkte[1] = sp.spielpunkte[0] = 10 * id;
        }

        // One round back, so the next draw redoes round 1 instead of drawing round 2.
        --t.gespielteRunden;
        SpielplanErstellen(t, kennzahl(SortArt::Tabelle), dialoge);

        QCOMPARE(t.gespielteRunden, 1);
        QCOMPARE(t.angezeigteRunde, 1);
        // Redrawn by the standings: 80 first, 10 last.
        QCOMPARE(sitze(t, 1), (QList<int>{8, 7, 6, 5, 4, 3, 2, 1}));
        QCOMPARE(t.spieler[getSpielerPos(t, 8)].spielpunkte[1], 80);
        // Round 2 keeps its 8 chairs, all still empty.
        QCOMPARE(sitze(t, 2), QList<int>(8, 0));
    }

    // The editor gave the round a chair more than there are players; the redraw must not keep
    // the old seating on the chair it does not reach.
    void neuziehungLeertStuehleOhneSpieler() {
        Turnier t;
        richteEin(t, 8, 4, 3, UnpassendeSpielerzahl::MehrSpieler, SpielplanArt::Schweizer);
        FakeDialoge dialoge;
        SpielplanErstellen(t, kennzahl(SortArt::Zufall), dialoge);
        // Table 2 of round 1 gets a fifth chair holding a second copy of the player at table 1,
        // seat 1.
        t.tischGroesse[1][2] = 5;
        t.maxTischGroesse[1] = 5;
        t.sitzplan[1][2][5] = t.sitzplan[1][1][1];

        --t.gespielteRunden;
        SpielplanErstellen(t, kennzahl(SortArt::Zufall), dialoge);

        QList<int> ids = sitze(t, 1);
        // 8 players for 9 chairs: the added chair is emptied, and the others hold each player
        // once.
        QCOMPARE(ids.takeLast(), 0);
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, eins_bis(8));
    }

    // With no option and no fixed table the draw is the sort and the walk of the slots and
    // nothing more, and it draws no random number beyond the sort's: 23 players in clubs at tables
    // of 4 and 3, after a first round, so each option would have something to change.
    void ohneOptionenDieSchlichteZiehung_data() {
        QTest::addColumn<SpielplanArt>("art");
        QTest::addColumn<SortArt>("modus");
        QTest::newRow("Schweizer, Tabelle") << SpielplanArt::Schweizer << SortArt::Tabelle;
        QTest::newRow("Schweizer, Zufall") << SpielplanArt::Schweizer << SortArt::Zufall;
        QTest::newRow("Zufälliger Spielplan") << SpielplanArt::Zufall << SortArt::Zufall;
        QTest::newRow("Elimination, reguläre Runde")
            << SpielplanArt::SchweizerElimination << SortArt::Tabelle;
    }
    void ohneOptionenDieSchlichteZiehung() {
        QFETCH(SpielplanArt, art);
        QFETCH(SortArt, modus);
        auto t = std::make_unique<Turnier>();
        richteEin(*t, 23, 4, 3, UnpassendeSpielerzahl::WenigerSpieler, art, QStringLiteral("1"));
        for (int s = 1; s <= 23; ++s)
            t->spieler[s].name = QStringLiteral("S%1 (Verein %2)").arg(s).arg(s % 3);
        FakeDialoge dialoge;
        SpielplanErstellen(*t, kennzahl(SortArt::Zufall), dialoge);
        // Standings id % 5 leave many ties, for example IDs 1, 6, 11, 16 and 21 all on 1.
        for (int id = 1; id <= 23; ++id) setzeStand(*t, id, id % 5);
        auto schlicht = std::make_unique<Turnier>(*t);

        zufallSaeen(31);
        // The random number drawn next records how far the draw advanced the generator.
        SpielplanErstellen(*t, kennzahl(modus), dialoge);
        const double danach = zufall();

        zufallSaeen(31);
        // The plain draw by hand: advance the round, set each player's sort value for the mode,
        // then seat them.
        ++schlicht->gespielteRunden;
        setSortValue(*schlicht, modus);
        SpieltagEintragen(*schlicht, dialoge);
        // Same next number: SpielplanErstellen used no random numbers beyond these steps.
        QCOMPARE(zufall(), danach);
        QCOMPARE(sitze(*t, 2), sitze(*schlicht, 2));
        QList<int> reihenfolge;
        // The player array is left in sort order, and the seats follow it exactly, table after
        // table.
        for (int s = 1; s <= 23; ++s) reihenfolge << t->spieler[s].id;
        QCOMPARE(sitze(*t, 2), reihenfolge);
    }

    void nachDerFuenfzehntenRundeWirdNichtsGezogen() {
        Turnier t;
        richteEin(t, 8, 4, 15, UnpassendeSpielerzahl::MehrSpieler, SpielplanArt::Schweizer);
        // Fifteen rounds played; the draw must leave both counters unchanged.
        t.gespielteRunden = 15;
        t.angezeigteRunde = 3;
        FakeDialoge dialoge;
        SpielplanErstellen(t, kennzahl(SortArt::Tabelle), dialoge);
        QCOMPARE(t.gespielteRunden, 15);
        QCOMPARE(t.angezeigteRunde, 3);
    }
};

QTEST_GUILESS_MAIN(TestSpielplan)
#include "tst_spielplan.moc"
