// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ergebnisstring.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "support/turnierbau.h"

#include <QtTest>

namespace {

// Expected once for each entry that cannot be read; the entry is skipped and the rest of its group
// is still taken, as in the row where Bob's 40 survives Anna's broken entry.
const QString NICHT_ALLE =
    QStringLiteral("Nicht alle Daten konnten erfolgreich verarbeitet werden");
// Expected once for each group whose names do not all sit at one table of the shown round; the
// whole group is dropped, but later lines are still processed.
const QString BESETZUNG =
    QStringLiteral("Ergebnis wird ignoriert, da falsche Spielerbesetzung festgestellt wurde");
// Expected when processing stops part way; the unread text stays as the rest, and no entry of the
// group being read is stored.
const QString UNBEHANDELT = QStringLiteral("Unbehandelter Fehler beim Resultstring");

// Records every callback in order, so a test can compare the whole sequence and not just the final
// state.
class Beobachter : public ErgebnisBeobachter {
public:
    // The last element is the text still unprocessed after the call; every processed entry adds
    // one.
    void restTextGeaendert(QStringView rest) override { restTexte << rest.toString(); }
    void tischErgebnisseGeaendert(int tisch, int runde) override {
        tische << qMakePair(tisch, runde);
    }
    void spielerZeileGeaendert(int id) override { zeilen << id; }
    // Counts calls only; the progress test expects one call for each reported rest text.
    void ereignisseAbarbeiten() override { ++ereignisRunden; }
    void besetzungAbgelehnt(const QString& hinweis) override { hinweise << hinweis; }

    QStringList restTexte;
    QStringList hinweise;
    QList<QPair<int, int>> tische;
    QList<int> zeilen;
    int ereignisRunden = 0;
};

// Round 1: table 1 Dora, Ida; table 2 Emil, Fred; table 3 Anna, Bob, Carl. Otto has no seat.
Turnier turnier() {
    Turnier t;
    // Ids follow the order of registration, Anna = 1 to Otto = 8, so round 1 seats Dora (4) and
    // Ida (7) at table 1, Emil and Fred at table 2, and Anna, Bob and Carl at table 3.
    meldeSpieler(t, {"Anna", "Bob", "Carl", "Dora", "Emil", "Fred", "Ida", "Otto"});
    setzeRunde(t, 1, {{4, 7}, {5, 6}, {1, 2, 3}});
    // Mode 1 makes mode points equal the game points, so the progress test can check Bob's 40 in
    // both.
    t.einstellungen.modus = 1;
    return t;
}

QList<int> punkteRunde(Turnier& t, int runde) {
    QList<int> punkte;
    // Only the seven seated players are collected, in id order; this is the column order of the
    // expected "punkte" lists.
    for (int id = 1; id <= 7; ++id) punkte << spielerMitId(t, id).spielpunkte[runde];
    return punkte;
}

}  // namespace

class TestErgebnisstring : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;

private slots:
    // Each text is one or more lines ended by CRLF or LF; a group starts after "]: " and holds
    // entries "place.,name,points" split by "; ".
    void verarbeitung_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("punkte");  // Anna, Bob, Carl, Dora, Emil, Fred, Ida
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("rest");

        // An empty list means no message at all is expected.
        const QStringList keine;
        // The "]" inside "[20:15]" is not followed by a colon, so only "Tisch 3]: " ends the
        // header.
        QTest::newRow("one table") << "[20:15] Tisch 3]: 1.,Anna,61; 2.,Bob,40; 3.,Carl,40"
                                   << QList<int>{61, 40, 40, 0, 0, 0, 0} << keine << "";
        // Each line is one group checked against its own table: table 3 for the first line and
        // table 1 for the second.
        QTest::newRow("two lines, two tables")
            << "a]: 1.,Anna,61; 2.,Bob,40; 3.,Carl,40\r\nb]: 1.,Ida,9; 2.,Dora,7"
            << QList<int>{61, 40, 40, 7, 0, 0, 9} << keine << "";
        QTest::newRow("line feed alone ends a line")
            << "a]: 1.,Anna,61\nb]: 1.,Ida,9" << QList<int>{61, 0, 0, 0, 0, 0, 9} << keine << "";
        // A group may name only part of a table. The points round half to even: 3,5 gives 4, 2,5
        // gives 2, and -0,6 gives -1.
        QTest::newRow("part of a table, decimal comma rounded half to even")
            << "]: 1.,Bob,3,5; 2.,Anna,2,5; 3.,Carl,-0,6" << QList<int>{2, 4, -1, 0, 0, 0, 0}
            << keine << "";
        QTest::newRow("last entry for a player wins")
            << "]: 1.,Anna,5; 2.,Anna,8" << QList<int>{8, 0, 0, 0, 0, 0, 0} << keine << "";
        QTest::newRow("negative points")
            << "]: 1.,Anna,-5" << QList<int>{-5, 0, 0, 0, 0, 0, 0} << keine << "";
        // The entry "1,Anna,61" is rejected with one message, and Bob's following entry is still
        // stored.
        QTest::newRow("no character before the comma")
            << "]: 1,Anna,61; 2.,Bob,40" << QList<int>{0, 40, 0, 0, 0, 0, 0}
            << QStringList{NICHT_ALLE} << "";
        // A trailing letter makes the whole number invalid, so nothing is stored and no partial 6
        // is kept.
        QTest::newRow("points 6x")
            << "]: 1.,Anna,6x" << QList<int>{0, 0, 0, 0, 0, 0, 0} << QStringList{NICHT_ALLE} << "";
        // Both broken entries raise their own message, so the same text appears twice.
        QTest::newRow("nothing after the second comma")
            << "]: 1.,Anna,; 2.,Bob" << QList<int>{0, 0, 0, 0, 0, 0, 0}
            << QStringList{NICHT_ALLE, NICHT_ALLE} << "";
        // Without the blank after the semicolon neither entry is stored, and only one message is
        // raised.
        QTest::newRow("semicolon without blank")
            << "]: 1.,Anna,61;2.,Bob,40" << QList<int>{0, 0, 0, 0, 0, 0, 0}
            << QStringList{NICHT_ALLE} << "";
        // Dora sits at table 1 and Anna at table 3, so the first group is refused; the second line
        // still stores Emil 3 and Fred 4.
        QTest::newRow("mixed tables, then a good line")
            << "x]: 1.,Anna,5; 2.,Dora,6\r\ny]: 1.,Emil,3; 2.,Fred,4"
            << QList<int>{0, 0, 0, 0, 3, 4, 0} << QStringList{BESETZUNG} << "";
        // One unknown name also throws away Anna's valid entry of the same group.
        QTest::newRow("unknown name, then a good line")
            << "x]: 1.,Anna,5; 2.,Zoe,6\r\ny]: 1.,Emil,3" << QList<int>{0, 0, 0, 0, 3, 0, 0}
            << QStringList{BESETZUNG} << "";
        QTest::newRow("unknown name first")
            << "x]: 1.,Zoe,6; 2.,Anna,5" << QList<int>{0, 0, 0, 0, 0, 0, 0}
            << QStringList{BESETZUNG} << "";
        QTest::newRow("player without a seat")
            << "x]: 1.,Otto,6" << QList<int>{0, 0, 0, 0, 0, 0, 0} << QStringList{BESETZUNG} << "";
        // Only the first seven entries count, and later entries for a name replace earlier ones
        // (Anna 1, 4, 7 gives 7). Bob's 99 and the broken ninth entry are ignored without a
        // message.
        QTest::newRow("8th entry is not read")
            << "]: 1.,Anna,1; 2.,Bob,2; 3.,Carl,3; 4.,Anna,4; 5.,Bob,5; 6.,Carl,6; 7.,Anna,7; "
               "8.,Bob,99; 9.,kaputt"
            << QList<int>{7, 5, 6, 0, 0, 0, 0} << keine << "";
        // A blank after the points ends the entry, so " Ende" is dropped silently.
        QTest::newRow("text after the last entry")
            << "]: 1.,Anna,61; 2.,Bob,40 Ende" << QList<int>{61, 40, 0, 0, 0, 0, 0} << keine << "";
        QTest::newRow("separator at the end of the text")
            << "]: 1.,Anna,61; " << QList<int>{61, 0, 0, 0, 0, 0, 0} << keine << "";
        // A second blank after the header drops the whole group without any message.
        QTest::newRow("blank right after the header drops the group")
            << "]:  1.,Anna,61" << QList<int>{0, 0, 0, 0, 0, 0, 0} << keine << "";
        QTest::newRow("no header")
            << "1.,Anna,61" << QList<int>{0, 0, 0, 0, 0, 0, 0} << keine << "";
        // The first line is already stored (Ida 9), but Anna's 61 from the aborted group is not.
        // The rest starts at the entry that begins with a comma.
        QTest::newRow("entry beginning with a comma stops the run")
            << "a]: 1.,Ida,9\r\nb]: 1.,Anna,61; ,Bob,40; 3.,Carl,1"
            << QList<int>{0, 0, 0, 0, 0, 0, 9} << QStringList{UNBEHANDELT} << ",Bob,40; 3.,Carl,1";
        // Anna's 2147483647,4 rounds down to 2147483647 and still fits. Bob's 2147483647,5 rounds
        // half to even up to 2147483648, which overflows and stops the run, so the rest begins at
        // Bob.
        QTest::newRow("points beyond 32 bits stop the run")
            << "]: 1.,Anna,2147483647,4; 2.,Bob,2147483647,5" << QList<int>{0, 0, 0, 0, 0, 0, 0}
            << QStringList{UNBEHANDELT} << "2.,Bob,2147483647,5";
    }

    // Each row starts from a fresh tournament, so no earlier row leaves points behind.
    void verarbeitung() {
        QFETCH(QString, text);
        QFETCH(QList<int>, punkte);
        QFETCH(QStringList, meldungen);
        QFETCH(QString, rest);
        Turnier t = turnier();
        FakeDialoge dialoge;
        Beobachter beobachter;

        const EnterTaste enter = verarbeiteErgebnisString(t, text, dialoge, beobachter);

        QCOMPARE(punkteRunde(t, 1), punkte);
        QCOMPARE(dialoge.meldungen(), meldungen);
        // No dialog may carry a symbol or a title, whatever message it shows.
        for (const DialogAufruf& a : dialoge.aufrufe) {
            QCOMPARE(a.symbol, Symbol::Keines);
            QCOMPARE(a.titel, QString());
        }
        // last() needs at least one report, so even a text without a header must report its rest.
        QCOMPARE(beobachter.restTexte.last(), rest);
        // The Enter key is swallowed only when the whole text was consumed; any rest makes the
        // call pass it on.
        QCOMPARE(enter, rest.isEmpty() ? EnterTaste::Verschlucken : EnterTaste::Weitergeben);
    }

    // A refused seating keeps its message, and the status bar learns which names were wrong:
    // unknown ones, and those not at the table most of the group sits at (the first named of
    // equal counts), also when the misplaced name comes first or has no seat at all.
    void besetzungsHinweis_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hinweis");  // empty: the group is taken
        QTest::newRow("unbekannt") << "x]: 1.,Anna,5; 2.,Zoe,6"
                                   << "Unbekannt: „Zoe“";
        // Anna and Bob sit at table 3, which outnumbers Dora's table 1, so Dora is the misplaced
        // one.
        QTest::newRow("an einem anderen Tisch") << "x]: 1.,Anna,5; 2.,Bob,4; 3.,Dora,6"
                                                << "Nicht am Tisch: „Dora“";
        // The majority table wins even when the misplaced name comes first.
        QTest::newRow("der falsche zuerst") << "x]: 1.,Dora,6; 2.,Anna,5; 3.,Bob,4"
                                            << "Nicht am Tisch: „Dora“";
        // Emil (table 2) and Dora (table 1) are one each, so Emil's table, named first, decides.
        QTest::newRow("gleich viele: der erste Tisch gilt") << "x]: 1.,Emil,5; 2.,Dora,6"
                                                            << "Nicht am Tisch: „Dora“";
        QTest::newRow("ohne Platz") << "x]: 1.,Emil,5; 2.,Otto,6"
                                    << "Nicht am Tisch: „Otto“";
        // A seatless player alone is still reported as not at the table, not as unknown.
        QTest::newRow("nur ohne Platz") << "x]: 1.,Otto,6"
                                        << "Nicht am Tisch: „Otto“";
        // Anna and Bob fix table 3, so Ida is misplaced and Klara is unknown; the misplaced names
        // come first, joined by "; ".
        QTest::newRow("beides") << "x]: 1.,Anna,5; 2.,Klara,1; 3.,Bob,4; 4.,Ida,2"
                                << "Nicht am Tisch: „Ida“; unbekannt: „Klara“";
        QTest::newRow("richtig besetzt") << "x]: 1.,Anna,5; 2.,Bob,4"
                                         << "";
    }
    void besetzungsHinweis() {
        QFETCH(QString, text);
        QFETCH(QString, hinweis);
        Turnier t = turnier();
        FakeDialoge dialoge;
        Beobachter beobachter;

        verarbeiteErgebnisString(t, text, dialoge, beobachter);

        // The hint is reported once per refused group and never for an accepted one.
        QCOMPARE(beobachter.hinweise, hinweis.isEmpty() ? QStringList() : QStringList{hinweis});
        QCOMPARE(dialoge.meldungen(), hinweis.isEmpty() ? QStringList() : QStringList{BESETZUNG});
    }

    // The window learns each step's text, the rewritten table and the changed rows, all for the
    // round shown, which here is an earlier round than the newest.
    void meldetFortschrittAnDasFenster() {
        Turnier t = turnier();
        // Round 2 puts Anna, Bob and Carl at table 1. Round 1 is shown, so their results must land
        // at table 3 of round 1.
        setzeRunde(t, 2, {{1, 2, 3}, {4, 7}, {5, 6}});
        t.angezeigteRunde = 1;
        FakeDialoge dialoge;
        Beobachter beobachter;
        const QString text = QStringLiteral("[20:15] Tisch 3]: 1.,Anna,61; 2.,Bob,40; 3.,Carl,40");

        verarbeiteErgebnisString(t, text, dialoge, beobachter);

        // One rest is reported after the header and one after each entry, ending with the empty
        // text.
        QCOMPARE(beobachter.restTexte, (QStringList{"1.,Anna,61; 2.,Bob,40; 3.,Carl,40",
                                                    "2.,Bob,40; 3.,Carl,40", "3.,Carl,40", ""}));
        QCOMPARE(beobachter.ereignisRunden, 4);
        // The table is reported once as (table 3, round 1), not once per entry.
        QCOMPARE(beobachter.tische, (QList<QPair<int, int>>{{3, 1}}));
        QCOMPARE(beobachter.zeilen, (QList<int>{1, 2, 3}));
        // The newest round is left untouched even though it seats the same players.
        QCOMPARE(punkteRunde(t, 2), (QList<int>{0, 0, 0, 0, 0, 0, 0}));
        // Slot 0 holds the total over the rounds, here just round 1's 61.
        QCOMPARE(spielerMitId(t, 1).spielpunkte[0], 61);
        QCOMPARE(spielerMitId(t, 2).moduspunkte[1], 40.0);
    }

    // With no shown round nothing is read or reported, yet Enter is still swallowed.
    void ohneAngezeigteRundeWirdNurEnterVerschluckt() {
        Turnier t = turnier();
        t.angezeigteRunde = 0;
        FakeDialoge dialoge;
        Beobachter beobachter;

        QCOMPARE(verarbeiteErgebnisString(t, "]: 1.,Anna,61", dialoge, beobachter),
                 EnterTaste::Verschlucken);
        QVERIFY(beobachter.restTexte.isEmpty());
        QCOMPARE(spielerMitId(t, 1).spielpunkte[1], 0);
    }
};

QTEST_GUILESS_MAIN(TestErgebnisstring)
#include "tst_ergebnisstring.moc"
