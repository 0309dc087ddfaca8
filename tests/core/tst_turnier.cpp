// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dateien.h"
#include "core/turnier.h"

#include <QTemporaryDir>
#include <QtTest>

// Tests the initial player table, lookups by id, seat search, the resets and the path checks.
class TestTurnier : public QObject {
    Q_OBJECT

private slots:
    // A fresh table gives each slot 1 to MAX_SPIELER the id equal to its slot, all free, and no
    // first elimination round (-1).
    void frischesTurnierHatIdsGleichSlot() {
        Turnier t;
        for (int s = 1; s <= MAX_SPIELER; ++s) {
            QCOMPARE(t.spieler[s].id, s);
            QVERIFY(!t.spieler[s].belegt);
        }
        QCOMPARE(t.ersteEliminationsrunde, -1);
    }

    void lookupsFolgenDemVerschobenenDatensatz() {
        Turnier t;
        t.spieler[7].name = QStringLiteral("Anna");
        std::swap(t.spieler[7], t.spieler[3]);
        // Lookups go by the id stored in the record, so id 7 is now found at position 3. Name
        // lookup is case-sensitive, which is why "anna" gives "-1". Id 151 has no position and id
        // 0 has an empty name.
        QCOMPARE(getSpielerPos(t, 7), 3);
        QCOMPARE(getSpielername(t, 7), QStringLiteral("Anna"));
        QCOMPARE(getSpielerId(t, QStringLiteral("Anna")), QStringLiteral("7"));
        QCOMPARE(getSpielerPos(t, 151), -1);
        QCOMPARE(getSpielername(t, 0), QString());
        QCOMPARE(getSpielerId(t, QStringLiteral("anna")), QStringLiteral("-1"));
    }

    void leererNameFindetErstenUnbenutztenSlot() {
        Turnier t;
        t.spieler[1].name = QStringLiteral("Anna");
        // Slot 1 holds Anna, so the empty name matches slot 2, the first slot whose name is still
        // empty.
        QCOMPARE(getSpielerId(t, QString()), QStringLiteral("2"));
    }

    void tischSucheBeachtetGrenzenUndEliminierte() {
        Turnier t;
        t.spielerAnzahl = 150;
        t.tischeProRunde[2] = 1;
        t.tischGroesse[2][1] = 4;
        for (int s = 1; s <= 4; ++s) t.sitzplan[2][1][s] = static_cast<std::int16_t>(s);
        t.sitzplan[2][2][1] = 99;  // beyond tischeProRunde: never looked at
        // Round 2 has one table with players 1 to 4. Id 99 sits at table 2, which lies past
        // tischeProRunde, and id 5 has no seat. Rounds 0 and 16 give -1 as well.
        QCOMPARE(getTischNrBySpielerID(t, 3, 2), 1);
        QCOMPARE(getTischNrBySpielerID(t, 99, 2), -1);
        QCOMPARE(getTischNrBySpielerID(t, 5, 2), -1);
        QCOMPARE(getTischNrBySpielerID(t, 1, 0), -1);
        QCOMPARE(getTischNrBySpielerID(t, 1, 16), -1);
    }

    // Only seats with a player count toward the limit, so a chair left empty in the schedule
    // editor does not hide the players behind it.
    void tischSucheStopptNachSpielerAnzahlSitzen() {
        Turnier t;
        t.spielerAnzahl = 2;
        t.tischeProRunde[1] = 2;
        t.tischGroesse[1][1] = 3;
        t.tischGroesse[1][2] = 2;
        t.sitzplan[1][1][2] = 7;
        t.sitzplan[1][2][2] = 8;
        QCOMPARE(getTischNrBySpielerID(t, 8, 1), 2);
        // Before this line the two filled seats hold 7 at table 1 and 8 at table 2, and empty
        // seats do not count, so 8 is found at table 2. With 9 added at table 1, two filled seats
        // are reached at table 1, the search stops there, and 8 is no longer found.
        t.sitzplan[1][1][3] = 9;
        QCOMPARE(getTischNrBySpielerID(t, 9, 1), 1);
        QCOMPARE(getTischNrBySpielerID(t, 8, 1), -1);
    }

    void resetsLeerenSpielerUndPlan() {
        Turnier t;
        t.spieler[5] = SpielerDaten{};
        t.spieler[5].name = QStringLiteral("X");
        t.spieler[5].belegt = true;
        t.spieler[5].spielpunkte[0] = 3;
        t.spieler[5].platz = 4;
        t.gespielteRunden = 3;
        // These indices, round 15, table 75 and seat 7, are valid for the plan arrays, and the
        // reset must clear them.
        t.tischeProRunde[15] = 75;
        t.sitzplan[15][75][7] = 1;
        resetSpieler(t);
        resetSpielplan(t);
        // resetSpieler gives the record its slot id back and clears name and points, and
        // resetSpielplan sets the round count and the plan to zero.
        QCOMPARE(t.spieler[5].id, 5);
        QCOMPARE(t.spieler[5].name, QString());
        QCOMPARE(t.spieler[5].spielpunkte[0], 0);
        QCOMPARE(t.spieler[5].platz, 4);  // kept; every sort rewrites it
        QCOMPARE(t.gespielteRunden, 0);
        QCOMPARE(t.tischeProRunde[15], 0);
        QCOMPARE(t.sitzplan[15][75][7], 0);
    }

    // The one reset of the save-file reader and of the window: nothing of the old tournament stays.
    void leereTurnierLeertDenGanzenDatensatz() {
        Turnier t;
        t.spieler[3].name = QStringLiteral("Anna");
        t.spieler[3].belegt = true;
        t.spieler[3].moduspunkte[0] = 7.5;
        t.spielerAnzahl = 1;
        t.angezeigteRunde = 2;
        t.gespielteRunden = 2;
        t.ersteEliminationsrunde = 6;
        t.sitzplan[2][1][1] = 3;
        t.einstellungen.spielplanArt = kennzahl(SpielplanArt::SchweizerElimination);
        t.einstellungen.modus = kennzahl(Spielmodus::PlatzQuotientenBonus);
        t.einstellungen.eliminationsrunden = QStringLiteral("2;1");
        t.einstellungen.punkteTabelle[4][1] = 3;
        t.einstellungen.begegnungenVermeiden = true;

        // Besides players, counters and plan, this reset also clears every setting shown. It sets
        // ersteEliminationsrunde back to -1, not 0.
        leereTurnier(t);

        QVERIFY(!t.spieler[3].belegt);
        QCOMPARE(t.spieler[3].name, QString());
        QCOMPARE(t.spieler[3].moduspunkte[0], 0.0);
        QCOMPARE(t.spielerAnzahl, 0);
        QCOMPARE(t.angezeigteRunde, 0);
        QCOMPARE(t.gespielteRunden, 0);
        QCOMPARE(t.ersteEliminationsrunde, -1);
        QCOMPARE(t.sitzplan[2][1][1], 0);
        QCOMPARE(t.einstellungen.spielplanArt, 0);
        QCOMPARE(t.einstellungen.modus, 0);
        QCOMPARE(t.einstellungen.eliminationsrunden, QString());
        QCOMPARE(t.einstellungen.punkteTabelle[4][1], 0.0);
        QVERIFY(!t.einstellungen.begegnungenVermeiden);
    }

    // ordnerExistiert holds only for an existing directory, and dateiExistiert only for an
    // existing file. An empty path fails both. QTemporaryDir removes the directory and the empty
    // file when it goes out of scope.
    void dateiPruefungen() {
        QTemporaryDir dir;
        const QString datei = dir.filePath(QStringLiteral("a.pks"));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(ordnerExistiert(dir.path()));
        QVERIFY(!ordnerExistiert(datei));
        QVERIFY(!ordnerExistiert(QString()));
        QVERIFY(dateiExistiert(datei));
        QVERIFY(!dateiExistiert(dir.path()));
        QVERIFY(!dateiExistiert(dir.filePath(QStringLiteral("fehlt"))));
        QVERIFY(!dateiExistiert(QString()));
    }
};

QTEST_GUILESS_MAIN(TestTurnier)
#include "tst_turnier.moc"
