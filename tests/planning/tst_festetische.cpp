// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed table: the player's whole table takes the wished number, or the nearest of the
// player's size; collisions go to the first in the standings; elimination rounds and a redraw.

#include "core/zufall.h"
#include "planning/begegnungen.h"
#include "planning/festetische.h"
#include "planning/spielplan.h"
#include "support/auslosungsbau.h"

#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

using Tische = QList<QList<int>>;
using Feste = QMap<int, int>;

QString text(const FesterTischErgebnis& e) {
    static const QStringList staende{QStringLiteral("gehalten"), QStringLiteral("ausgewichen"),
                                     QStringLiteral("Kollision"), QStringLiteral("nicht gesetzt")};
    QString s = QStringLiteral("%1 will %2: %3 an %4")
                    .arg(e.id)
                    .arg(e.wunsch)
                    .arg(staende[int(e.stand)])
                    .arg(e.tisch);
    if (e.vorrang != 0) s += QStringLiteral(" hinter %1").arg(e.vorrang);
    return s;
}

QStringList texte(const QList<FesterTischErgebnis>& ergebnisse) {
    QStringList liste;
    for (const FesterTischErgebnis& e : ergebnisse) liste << text(e);
    return liste;
}

// Tables of a round as sets: who plays whom, whatever the numbers.
QList<QList<int>> gruppen(const Tische& tische) {
    QList<QList<int>> liste;
    for (QList<int> tisch : tische) {
        std::sort(tisch.begin(), tisch.end());
        liste << tisch;
    }
    std::sort(liste.begin(), liste.end());
    return liste;
}

}  // namespace

class TestFesteTische : public QObject {
    Q_OBJECT

private slots:
    void init() { zufallSaeen(5); }

    // 16 registered players; the round seats 15 of them at tables of 4, 4, 4 and 3 unless a row
    // gives its own tables. All totals are equal, so the slot order (the ID) is the standings,
    // except for a row's `vorn`, who leads.
    void tischeTauschen_data() {
        QTest::addColumn<Tische>("tische");
        QTest::addColumn<Feste>("feste");
        QTest::addColumn<int>("vorn");
        QTest::addColumn<Tische>("erwartet");
        QTest::addColumn<QStringList>("ergebnisse");
        const Tische runde{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15}};
        const Tische einsUndDrei{{9, 10, 11, 12}, {5, 6, 7, 8}, {1, 2, 3, 4}, {13, 14, 15}};

        QTest::newRow("gleiche Größe: die Tische tauschen")
            << runde << Feste{{10, 1}} << 0 << einsUndDrei
            << QStringList{"10 will 1: gehalten an 1"};
        QTest::newRow("schon am Tisch")
            << runde << Feste{{2, 1}} << 0 << runde << QStringList{"2 will 1: gehalten an 1"};
        QTest::newRow("andere Größe: der nächste Tisch der Größe")
            << runde << Feste{{2, 4}} << 0 << einsUndDrei
            << QStringList{"2 will 4: ausgewichen an 3"};
        QTest::newRow("Nummer hinter dem letzten Tisch")
            << runde << Feste{{2, 9}} << 0 << einsUndDrei
            << QStringList{"2 will 9: ausgewichen an 3"};
        QTest::newRow("gleich weit: der niedrigere")
            << Tische{{1, 2, 3, 4}, {5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}} << Feste{{13, 2}}
            << 0 << Tische{{12, 13, 14, 15}, {5, 6, 7}, {8, 9, 10, 11}, {1, 2, 3, 4}}
            << QStringList{"13 will 2: ausgewichen an 1"};
        QTest::newRow("Kollision um einen Tisch: der Erste der Tabelle gewinnt")
            << runde << Feste{{2, 3}, {6, 3}} << 0 << einsUndDrei
            << QStringList{"2 will 3: gehalten an 3", "6 will 3: Kollision an 2 hinter 2"};
        QTest::newRow("Kollision nach Punkten, nicht nach ID")
            << runde << Feste{{2, 3}, {6, 3}} << 6
            << Tische{{1, 2, 3, 4}, {9, 10, 11, 12}, {5, 6, 7, 8}, {13, 14, 15}}
            << QStringList{"6 will 3: gehalten an 3", "2 will 3: Kollision an 1 hinter 6"};
        QTest::newRow("Kollision: der eigene Tisch ist schon vergeben")
            << runde << Feste{{2, 3}, {3, 2}} << 0 << einsUndDrei
            << QStringList{"2 will 3: gehalten an 3", "3 will 2: Kollision an 3 hinter 2"};
        QTest::newRow("zwei an einem Tisch mit demselben Wunsch")
            << runde << Feste{{2, 3}, {3, 3}} << 0 << einsUndDrei
            << QStringList{"2 will 3: gehalten an 3", "3 will 3: gehalten an 3"};
        QTest::newRow("ohne Sitz in der Runde") << runde << Feste{{16, 1}} << 0 << runde
                                                << QStringList{"16 will 1: nicht gesetzt an 0"};
        QTest::newRow("nicht gemeldet") << runde << Feste{{99, 1}} << 0 << runde << QStringList{};
    }
    void tischeTauschen() {
        QFETCH(Tische, tische);
        QFETCH(Feste, feste);
        QFETCH(int, vorn);
        QFETCH(Tische, erwartet);
        QFETCH(QStringList, ergebnisse);
        auto t = std::make_unique<Turnier>();
        meldeSpieler(*t, spielernamen(16));
        setzeRunde(*t, 1, tische);
        if (vorn != 0) spielerMitId(*t, vorn).moduspunkte[0] = 10;
        QCOMPARE(texte(setzeFesteTische(*t, 1, feste)), ergebnisse);
        QCOMPARE(tischeDerRunde(*t, 1), erwartet);
    }

    // An elimination round of two tables: the fixed player of the second table takes table 1
    // with the other players of that table; the fixed player who is out is reported.
    void eliminationsrunde() {
        auto t = std::make_unique<Turnier>();
        QVERIFY(planeTurnier(*t, spielernamen(12), 4, 1, UnpassendeSpielerzahl::Verbieten,
                             SpielplanArt::SchweizerElimination, QStringLiteral("1")));
        setzeRunde(*t, 1, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
        for (int id = 1; id <= 12; ++id) spielerMitId(*t, id).moduspunkte[0] = 100 - id;
        Auslosungsoptionen optionen;
        optionen.festeTische = {{6, 1}, {11, 2}};
        FakeDialoge dialoge;
        const Auslosung a = SpielplanErstellen(*t, kennzahl(SortArt::Tabelle), dialoge, optionen);
        QCOMPARE(tischeDerRunde(*t, 2), (Tische{{5, 6, 7, 8}, {1, 2, 3, 4}}));
        QCOMPARE(texte(a.festeTische),
                 (QStringList{"6 will 1: gehalten an 1", "11 will 2: nicht gesetzt an 0"}));
    }

    // A redraw applies the fixed table anew to the new draw; without it the redraw is the plain
    // draw again, nothing of the earlier move left.
    void neuziehung() {
        auto t = std::make_unique<Turnier>();
        QVERIFY(planeTurnier(*t, spielernamen(12), 4, 3, UnpassendeSpielerzahl::Verbieten));
        Auslosungsoptionen optionen;
        optionen.festeTische = {{7, 3}};
        FakeDialoge dialoge;
        SpielplanErstellen(*t, kennzahl(SortArt::Zufall), dialoge, optionen);
        QCOMPARE(getTischNrBySpielerID(*t, 7, 1), 3);

        for (int id = 1; id <= 12; ++id) spielerMitId(*t, id).moduspunkte[0] = 100 - id;
        --t->gespielteRunden;
        SpielplanErstellen(*t, kennzahl(SortArt::Tabelle), dialoge, optionen);
        QCOMPARE(tischeDerRunde(*t, 1), (Tische{{1, 2, 3, 4}, {9, 10, 11, 12}, {5, 6, 7, 8}}));

        --t->gespielteRunden;
        SpielplanErstellen(*t, kennzahl(SortArt::Tabelle), dialoge);
        QCOMPARE(tischeDerRunde(*t, 1), (Tische{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}));
    }

    // Moving whole tables changes no one's opponents, also after the other options acted.
    void gegnerBleiben() {
        auto mit = std::make_unique<Turnier>();
        auto ohne = std::make_unique<Turnier>();
        for (Turnier* t : {mit.get(), ohne.get()}) {
            QVERIFY(planeTurnier(*t, spielernamen(23), 4, 3, UnpassendeSpielerzahl::Automatisch));
            FakeDialoge dialoge;
            Auslosungsoptionen optionen;
            optionen.vereineTrennen = optionen.kurzeTischeReihum = true;
            if (t == mit.get()) optionen.festeTische = {{3, 6}, {17, 1}, {20, 2}};
            zufallSaeen(8);
            SpielplanErstellen(*t, kennzahl(SortArt::Zufall), dialoge, optionen);
        }
        QVERIFY(tischeDerRunde(*mit, 1) != tischeDerRunde(*ohne, 1));
        QCOMPARE(gruppen(tischeDerRunde(*mit, 1)), gruppen(tischeDerRunde(*ohne, 1)));
    }
};

QTEST_GUILESS_MAIN(TestFesteTische)
#include "tst_festetische.moc"
