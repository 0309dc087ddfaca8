// SPDX-License-Identifier: GPL-3.0-or-later
// The two sort kinds, the bubble sort and the place rule.

#include "core/zufall.h"
#include "results/rangliste.h"

#include <QSet>
#include <QtTest>

namespace {

// Registers a player in the next slot with the given totals; returns the slot.
int spieler(Turnier& t, const QString& name, double moduspunkte, int spielpunkte,
            bool aktiv = true) {
    // Slots are counted from 1, and spielerAnzahl is the number of filled slots, so the first call
    // writes slot 1 and each later call the next slot. Only index 0 of the point arrays is set,
    // and the standings sort reads that index as the player's totals.
    const int slot = t.spielerAnzahl + 1;
    SpielerDaten& sp = t.spieler[slot];
    sp.name = name;
    sp.belegt = true;
    sp.aktiv = aktiv;
    sp.moduspunkte[0] = moduspunkte;
    sp.spielpunkte[0] = spielpunkte;
    ++t.spielerAnzahl;
    return slot;
}

// Reads only slots 1 to spielerAnzahl, so free slots behind the players never enter a comparison.
QStringList namen(const Turnier& t) {
    QStringList liste;
    for (int s = 1; s <= t.spielerAnzahl; ++s) liste << t.spieler[s].name;
    return liste;
}

QList<int> plaetze(const Turnier& t) {
    QList<int> liste;
    for (int s = 1; s <= t.spielerAnzahl; ++s) liste << t.spieler[s].platz;
    return liste;
}

// Sets keys by hand: key 1 ascending with the given value, the others equal.
void schluessel(SpielerDaten& sp, double k1, int art1 = 1) {
    // Index 0 of both arrays stays 0 and is not a key; the keys run from 1 to 4. Keys 2 to 4 are
    // equal in every slot, so key 1 alone orders them. Direction 1 is ascending and 2 descending,
    // as the sort tests below show.
    sp.sortWert = {0, k1, 0, 0, 0};
    sp.sortArt = {0, static_cast<std::int16_t>(art1), 1, 1, 1};
}

}  // namespace

// Each private slot is a separate test, and init runs before every one of them.
class TestRangliste : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test slot, so the random key drawn by the sorts is the same on each run;
    // zufallsOrdnungIstEinePermutation sets this seed again to repeat an order.
    void init() { zufallSaeen(20240101); }

    // B leads on mode points, 12 against 10. A and C tie on both totals, so the random key decides
    // their order and only the set of the two names is checked. Places are competition style: both
    // tied players get 2, giving 1, 2, 2.
    void gleicheSummenTeilenDenPlatz() {
        Turnier t;
        spieler(t, "A", 10, 50);
        spieler(t, "B", 12, 20);
        spieler(t, "C", 10, 50);
        setSortValue(t, SortArt::Tabelle);
        QCOMPARE(t.spieler[1].name, QStringLiteral("B"));
        QCOMPARE(QSet<QString>({t.spieler[2].name, t.spieler[3].name}), QSet<QString>({"A", "C"}));
        QCOMPARE(plaetze(t), QList<int>({1, 2, 2}));
    }

    void gleicheSummenInBeliebigerReihenfolge() {
        // The random key 4 decides between tied players; over many seeds both orders occur.
        QSet<QString> ersteNamen;
        // Each seed builds a fresh tournament. Both players must share place 1 every time, and
        // across the 40 seeds each name has to come first at least once.
        for (int saat = 1; saat <= 40; ++saat) {
            zufallSaeen(saat);
            Turnier t;
            spieler(t, "A", 10, 50);
            spieler(t, "C", 10, 50);
            setSortValue(t, SortArt::Tabelle);
            QCOMPARE(plaetze(t), QList<int>({1, 1}));
            ersteNamen << t.spieler[1].name;
        }
        QCOMPARE(ersteNamen, QSet<QString>({"A", "C"}));
    }

    void mehrSpielpunkteBeiGleichenModuspunkten() {
        Turnier t;
        spieler(t, "Wenig", 7, 30);
        // Game points are the second key: at equal mode points of 7, 31 beats 30.
        spieler(t, "Viel", 7, 31);
        setSortValue(t, SortArt::Tabelle);
        QCOMPARE(namen(t), QStringList({"Viel", "Wenig"}));
        QCOMPARE(plaetze(t), QList<int>({1, 2}));
    }

    void modusPunkteVorSpielpunkten() {
        Turnier t;
        // Mode points decide before game points. B with 3 leads A with 2.5 despite 0 game points
        // against 100, and C's negative mode points put it last although it has the most game
        // points.
        spieler(t, "A", 2.5, 100);
        spieler(t, "B", 3, 0);
        spieler(t, "C", -1, 500);
        setSortValue(t, SortArt::Tabelle);
        QCOMPARE(namen(t), QStringList({"B", "A", "C"}));
        QCOMPARE(plaetze(t), QList<int>({1, 2, 3}));
    }

    void wettbewerbsPlaetze() {
        Turnier t;
        spieler(t, "A", 9, 9);
        spieler(t, "B", 5, 5);
        spieler(t, "C", 5, 5);
        spieler(t, "D", 5, 5);
        spieler(t, "E", 1, 1);
        setSortValue(t, SortArt::Tabelle);
        // The tied group B, C and D all get place 2. E gets 5, one more than the four players
        // ahead of it, so a tie uses up every place it covers.
        QCOMPARE(plaetze(t), QList<int>({1, 2, 2, 2, 5}));
    }

    void inaktiverSpielerNachAllenAktiven() {
        Turnier t;
        spieler(t, "Aktiv1", 1, 1);
        // The inactive player has the highest totals, yet it must end behind both active ones.
        spieler(t, "Inaktiv", 100, 100, false);
        spieler(t, "Aktiv2", 0, 0);
        setSortValue(t, SortArt::Tabelle);
        QCOMPARE(namen(t), QStringList({"Aktiv1", "Aktiv2", "Inaktiv"}));
        QCOMPARE(plaetze(t), QList<int>({1, 2, 3}));
        // Key 1 is a class: 3 for active and 2 for inactive players. Sorted descending, it puts
        // every active player ahead of any inactive one before the totals count. The inactive
        // player still gets a place, 3.
        QCOMPARE(t.spieler[3].sortWert[1], 2.0);
        QCOMPARE(t.spieler[1].sortWert[1], 3.0);
    }

    void geloeschterSlotIstFrei() {
        // Slot 1 once held a player with high totals and was deleted (belegt false, points kept).
        Turnier t;
        spieler(t, "Geloescht", 50, 50);
        spieler(t, "B", 0, 0, false);
        spieler(t, "C", 1, 1);
        // Marking slot 1 free and lowering the count to 2 leaves a record that keeps its totals of
        // 50 and 50; the sort must not rank it by them.
        t.spieler[1].belegt = false;
        t.spielerAnzahl = 2;
        setSortValue(t, SortArt::Tabelle);
        QCOMPARE(namen(t), QStringList({"C", "B"}));
        // The free record moves to slot 3 with class 1, below inactive B's 2. Every slot from 3 on
        // stays free, so free records gather behind all players.
        QCOMPARE(t.spieler[3].name, QStringLiteral("Geloescht"));
        QCOMPARE(t.spieler[3].sortWert[1], 1.0);
        for (int s = 3; s <= MAX_SPIELER; ++s) QVERIFY(!t.spieler[s].belegt);

        zufallSaeen(7);
        // The random order keeps the classes too: active C still comes before inactive B. With one
        // player per class, the seed cannot change that order.
        setSortValue(t, SortArt::Zufall);
        QCOMPARE(namen(t), QStringList({"C", "B"}));
    }

    void zufallsOrdnungIstEinePermutation() {
        Turnier t;
        for (int i = 1; i <= 20; ++i) spieler(t, QString::number(i), i, i);
        spieler(t, "Inaktiv", 0, 0, false);
        // There are 20 active players, and the inactive one sits in slot 21.
        setSortValue(t, SortArt::Zufall);
        QStringList reihenfolge = namen(t);
        QCOMPARE(reihenfolge.last(), QStringLiteral("Inaktiv"));
        QCOMPARE(QSet<QString>(reihenfolge.begin(), reihenfolge.end()).size(), 21);
        // In the random order, key 1 (the class) is descending and key 2 is a whole random number
        // from 1 to 10000, ascending. Keys 3 and 4 are 0, so they never decide. All of this holds
        // for every slot, the free ones included.
        for (int s = 1; s <= MAX_SPIELER; ++s) {
            const SpielerDaten& sp = t.spieler[s];
            QCOMPARE(sp.sortArt[1], 2);
            QCOMPARE(sp.sortArt[2], 1);
            QVERIFY(sp.sortWert[2] >= 1 && sp.sortWert[2] <= 10000);
            QCOMPARE(sp.sortWert[2], std::floor(sp.sortWert[2]));
            QCOMPARE(sp.sortWert[3], 0.0);
            QCOMPARE(sp.sortWert[4], 0.0);
        }
        // The first 20 slots hold the active players, so within that class the random key must
        // rise.
        for (int s = 1; s < 20; ++s)
            QVERIFY(t.spieler[s].sortWert[2] <= t.spieler[s + 1].sortWert[2]);
        // The order is not the standings order (by the seed) and is repeatable with the seed.
        QVERIFY(reihenfolge.mid(0, 20) !=
                QStringList({"20", "19", "18", "17", "16", "15", "14", "13", "12", "11",
                             "10", "9",  "8",  "7",  "6",  "5",  "4",  "3",  "2",  "1"}));
        Turnier t2;
        for (int i = 1; i <= 20; ++i) spieler(t2, QString::number(i), i, i);
        spieler(t2, "Inaktiv", 0, 0, false);
        // init set this same seed before the first sort, and nothing in between drew a random
        // number. So an identical tournament sorted under the same seed must come out in the same
        // order.
        zufallSaeen(20240101);
        setSortValue(t2, SortArt::Zufall);
        QCOMPARE(namen(t2), reihenfolge);
    }

    void zufallsOrdnungVergibtPlaetzeNachPosition() {
        Turnier t;
        spieler(t, "A", 1, 1);
        spieler(t, "B", 2, 2);
        spieler(t, "C", 3, 3);
        // With the random order, the places are simply the positions 1, 2, 3, whatever the totals.
        setSortValue(t, SortArt::Zufall);
        QCOMPARE(plaetze(t), QList<int>({1, 2, 3}));
    }

    void schluesselDerTabelle() {
        Turnier t;
        spieler(t, "A", 4.5, 17);
        setSortValue(t, SortArt::Tabelle);
        const SpielerDaten& sp = t.spieler[1];
        // The standings keys for an active player are: class 3, then mode points 4.5 and game
        // points 17, both descending (direction 2), then a random number from 1 to 10000,
        // ascending, as the last tie-breaker.
        QCOMPARE(sp.sortWert[1], 3.0);
        QCOMPARE(sp.sortWert[2], 4.5);
        QCOMPARE(sp.sortArt[2], 2);
        QCOMPARE(sp.sortWert[3], 17.0);
        QCOMPARE(sp.sortArt[3], 2);
        QVERIFY(sp.sortWert[4] >= 1 && sp.sortWert[4] <= 10000);
        QCOMPARE(sp.sortArt[4], 1);
    }

    void plaetzeNurBisSpielerAnzahl() {
        Turnier t;
        spieler(t, "A", 1, 1);
        // Places are set only for slots 1 to spielerAnzahl. These two free records carry stale
        // places that must survive the sort, and slot 1 must still get place 1.
        t.spieler[2].platz = 77;
        t.spieler[150].platz = 42;
        setSortValue(t, SortArt::Tabelle);
        QCOMPARE(t.spieler[1].platz, 1);
        // The free slots are shuffled by the random key; their records keep their places.
        QCOMPARE(t.spieler[getSpielerPos(t, 2)].platz, 77);
        QCOMPARE(t.spieler[getSpielerPos(t, 150)].platz, 42);
    }

    void sortSpielerOhnePlaetze() {
        Turnier t;
        spieler(t, "A", 1, 1);
        spieler(t, "B", 2, 2);
        t.spieler[1].platz = 9;
        t.spieler[2].platz = 9;
        for (int s = 1; s <= MAX_SPIELER; ++s) schluessel(t.spieler[s], 0);
        schluessel(t.spieler[1], 5);
        schluessel(t.spieler[2], 3);
        // Passing false sorts without setting places, so both players keep place 9. All 150 slots
        // get keys by hand, with 0 for the free ones. Sorted ascending, the free slots fill slots
        // 1 to 148, and B (3) and A (5) take the last two.
        sortSpieler(t, false);
        QCOMPARE(namen(t), QStringList({"", ""}));  // ascending: the zeros of the free slots first
        // A second run on the already sorted slots changes nothing. B stays in slot 149 and A in
        // the last slot, 150, still with place 9.
        sortSpieler(t, false);
        QCOMPARE(t.spieler[149].name, QStringLiteral("B"));
        QCOMPARE(t.spieler[150].name, QStringLiteral("A"));
        QCOMPARE(t.spieler[150].platz, 9);
    }

    void blasenSortIstStabil() {
        Turnier t;
        for (int s = 1; s <= MAX_SPIELER; ++s) {
            t.spieler[s].name = QString::number(s);
            // Key 1 cycles 1, 2, 0 over the slots, so each value holds 50 slots. A stable sort
            // must keep each group in rising slot order.
            schluessel(t.spieler[s], s % 3, 1);
        }
        sortSpieler(t, false);
        // Within each key value the slots keep their old relative order.
        int vorherWert = -1, vorherNr = 0;
        for (int s = 1; s <= MAX_SPIELER; ++s) {
            const int wert = int(t.spieler[s].sortWert[1]);
            const int nr = t.spieler[s].name.toInt();
            QVERIFY(wert >= vorherWert);
            if (wert == vorherWert) QVERIFY(nr > vorherNr);
            vorherWert = wert;
            vorherNr = nr;
        }
        // Slot 3 is the first with key 0, and slot 149 is the last with key 2 (149 % 3 = 2, 150 %
        // 3 = 0), so they end up first and last.
        QCOMPARE(t.spieler[1].name, QStringLiteral("3"));
        QCOMPARE(t.spieler[150].name, QStringLiteral("149"));
    }

    void richtungDesLinkenSlotsEntscheidet() {
        Turnier t;
        // The other slots equal Rechts in every key, so only the pair (1, 2) could swap.
        for (int s = 1; s <= MAX_SPIELER; ++s) t.spieler[s].sortWert = {0, 3, 0, 0, 0};
        for (int s = 1; s <= MAX_SPIELER; ++s) t.spieler[s].sortArt = {0, 2, 1, 1, 1};
        t.spieler[1].name = "Links";
        t.spieler[1].sortWert[1] = 5;
        t.spieler[1].sortArt[1] = 2;  // descending: 5 before 3
        t.spieler[2].name = "Rechts";
        t.spieler[2].sortWert[1] = 3;
        t.spieler[2].sortArt[1] = 1;  // would put 3 first if its direction counted
        // In each compared pair, the direction of the left slot decides. Links is descending, so
        // its 5 stays before the 3. Every other pair compares 3 with 3, an equal value, and their
        // later keys are all 0, so nothing moves.
        sortSpieler(t, false);
        QCOMPARE(t.spieler[1].name, QStringLiteral("Links"));
        QCOMPARE(t.spieler[2].name, QStringLiteral("Rechts"));
    }

    void andereRichtungZaehltAlsGleich() {
        // Directions other than 1 and 2 count as equal: the next key decides.
        Turnier t;
        for (int s = 1; s <= MAX_SPIELER; ++s) schluessel(t.spieler[s], 0);
        t.spieler[1].name = "A";
        t.spieler[1].sortWert = {0, 9, 1, 0, 0};
        t.spieler[1].sortArt = {0, 0, 1, 1, 1};
        t.spieler[2].name = "B";
        t.spieler[2].sortWert = {0, 1, 0, 0, 0};
        t.spieler[2].sortArt = {0, 0, 1, 1, 1};
        // Slots 3.. have all keys 0 with key 1 ascending, so they stay behind neither.
        for (int s = 3; s <= MAX_SPIELER; ++s) t.spieler[s].sortWert = {0, 9, 2, 2, 2};
        // Direction 0 on A and B makes key 1 count as equal, so key 2 ascending puts B (0) before
        // A (1). When A or B is the left slot against a later slot, key 2 (0 or 1 against 2) keeps
        // them in front.
        sortSpieler(t, false);
        QCOMPARE(t.spieler[1].name, QStringLiteral("B"));
        QCOMPARE(t.spieler[2].name, QStringLiteral("A"));
    }

    void absteigenderSchluessel() {
        Turnier t;
        for (int s = 1; s <= MAX_SPIELER; ++s) {
            t.spieler[s].name = QString::number(s);
            schluessel(t.spieler[s], s, 2);
        }
        // Key s sorted descending reverses the slots: slot 150 comes first and slot 1 last.
        sortSpieler(t, false);
        QCOMPARE(t.spieler[1].name, QStringLiteral("150"));
        QCOMPARE(t.spieler[150].name, QStringLiteral("1"));
    }

    void swapSortTauschtGanzeDatensaetze() {
        Turnier t;
        t.spieler[4].name = "Vier";
        t.spieler[4].belegt = true;
        t.spieler[4].spielpunkte[3] = 12;
        t.spieler[4].moduspunkte[0] = 2.5;
        t.spieler[4].reserviert[1] = 7;
        t.spieler[4].platz = 3;
        t.spieler[4].sortWert[2] = 99;
        t.spieler[9].name = "Neun";
        // Every field travels with the record, including the reserved array, the place and the
        // keys. Afterwards slot 9 reports id 4 and slot 4 reports id 9.
        swapSort(t, 4, 9);
        QCOMPARE(t.spieler[9].id, 4);
        QCOMPARE(t.spieler[9].name, QStringLiteral("Vier"));
        QVERIFY(t.spieler[9].belegt);
        QCOMPARE(t.spieler[9].spielpunkte[3], 12);
        QCOMPARE(t.spieler[9].moduspunkte[0], 2.5);
        QCOMPARE(t.spieler[9].reserviert[1], 7);
        QCOMPARE(t.spieler[9].platz, 3);
        QCOMPARE(t.spieler[9].sortWert[2], 99.0);
        QCOMPARE(t.spieler[4].id, 9);
        QCOMPARE(t.spieler[4].name, QStringLiteral("Neun"));
        QVERIFY(!t.spieler[4].belegt);
    }

    void volleTabelleMitAllenKlassen() {
        Turnier t;
        for (int i = 1; i <= MAX_SPIELER; ++i)
            spieler(t, QString::number(i), i % 7, i % 11, i % 5 != 0);
        t.spieler[150].belegt = false;  // a deleted player
        t.spielerAnzahl = 149;
        setSortValue(t, SortArt::Tabelle);
        for (int s = 1; s < MAX_SPIELER; ++s) {
            const SpielerDaten& a = t.spieler[s];
            const SpielerDaten& b = t.spieler[s + 1];
            // The class never rises from one slot to the next. Among players of one class, mode
            // points and then game points must not rise either; free slots (key 1 of 1) are
            // skipped.
            QVERIFY(a.sortWert[1] >= b.sortWert[1]);
            if (a.sortWert[1] == b.sortWert[1] && a.sortWert[1] > 1) {
                QVERIFY(a.moduspunkte[0] >= b.moduspunkte[0]);
                if (a.moduspunkte[0] == b.moduspunkte[0])
                    QVERIFY(a.spielpunkte[0] >= b.spielpunkte[0]);
            }
        }
        // The deleted record in slot 150 remains the only free one and stays last.
        QVERIFY(!t.spieler[150].belegt);
        QCOMPARE(t.spieler[1].platz, 1);
    }
};

QTEST_GUILESS_MAIN(TestRangliste)
#include "tst_rangliste.moc"
