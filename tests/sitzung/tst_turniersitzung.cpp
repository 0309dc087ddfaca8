// SPDX-License-Identifier: GPL-3.0-or-later
// The session's steps without a window: for each step, in the situations that matter, every
// signal it emits in order, as a view or the recovery copy would hear them.

#include "core/zufall.h"
#include "files/speicherdatei.h"
#include "planning/vereine.h"
#include "sitzung/turniersitzung.h"
#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "support/signalmitschrift.h"
#include "support/sitzungsbau.h"
#include "support/turnierbau.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

using Schritt = std::function<void(Sitz&)>;

// Builds the signal list one undoable step is expected to emit: schrittBeginnt(name), then the
// step's own signals, then schrittBeendet(name,true|false). For example, schritt("X", {"a()"})
// gives ["schrittBeginnt(X)", "a()", "schrittBeendet(X,true)", "geaendert()"].
QStringList schritt(const QString& name, const QStringList& signale, bool geaendert = true) {
    QStringList liste{QStringLiteral("schrittBeginnt(%1)").arg(name)};
    liste << signale
          << QStringLiteral("schrittBeendet(%1,%2)")
                 .arg(name, geaendert ? QStringLiteral("true") : QStringLiteral("false"));
    // geaendert() follows only a step that changed something. A step that changed nothing stops at
    // schrittBeendet(name,false), so the view and the recovery copy hear no change.
    if (geaendert) liste << QStringLiteral("geaendert()");
    return liste;
}

// A step that begins and ends with no signals and no change is just two entries. For example,
// ohneAenderung("Tisch entfernt") gives ["schrittBeginnt(Tisch entfernt)", "schrittBeendet(Tisch
// entfernt,false)"].
QStringList ohneAenderung(const QString& name) {
    return schritt(name, {}, false);
}

// A round step, whose autosave then holds the tournament.
QStringList rundenschritt(const QString& name, const QStringList& signale) {
    // gesichert() comes after geaendert(), so a round step's list ends
    // "schrittBeendet(name,true)", "geaendert()", "gesichert()".
    return schritt(name, signale) << QStringLiteral("gesichert()");
}

}  // namespace

// Lets QTest::addColumn<Schritt> and QFETCH carry the std::function through a data row's QVariant.
Q_DECLARE_METATYPE(Schritt)

class TestTurniersitzung : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;

    // The columns of every table: the situation, the step, what it emits and the messages.
    static void spalten() {
        // "vorher" builds the situation and "aktion" is the step under test. Only the signals and
        // messages that "aktion" causes are compared with the last two columns.
        QTest::addColumn<Schritt>("vorher");
        QTest::addColumn<Schritt>("aktion");
        QTest::addColumn<QStringList>("signale");
        QTest::addColumn<QStringList>("meldungen");
    }

    // Shared body of every table-driven test. Each row gets a fresh Sitz, so rows cannot influence
    // each other.
    static void pruefe() {
        QFETCH(Schritt, vorher);
        QFETCH(Schritt, aktion);
        Sitz s;
        vorher(s);
        // Dialog calls made while building the situation would otherwise show up in meldungen()
        // and be blamed on the action.
        s.dialoge.aufrufe.clear();
        // The recorder is attached only after the setup, so signals from "vorher" are never part
        // of the comparison.
        SignalMitschrift mitschrift(&s.sitzung);

        aktion(s);

        // QTEST compares against the column of that name in the current row. A differing order of
        // signals fails just as a missing one does.
        QTEST(mitschrift.abholen(), "signale");
        QTEST(s.dialoge.meldungen(), "meldungen");
    }

private slots:
    // Registration and the player edits. Each row names the step as the undo history shows it,
    // e.g. "Spieler eingetragen".
    void anmeldung_data() {
        spalten();
        // An empty list serves both as "no signal at all" and as "no message".
        const QStringList keine;
        const QString eingetragen = QStringLiteral("Spieler eingetragen");
        // The first player entered gets id 1, as spielerEingetragen([1]) shows.
        QTest::newRow("ein Spieler")
            << Schritt(leer)
            << Schritt([](Sitz& s) { s.sitzung.trageSpielerEin(QStringLiteral("Anna")); })
            << schritt(eingetragen, {"spielerEingetragen([1])"}) << keine;
        // Leading and doubled blanks are skipped: " Anna  Bob" yields exactly two players, ids 1
        // and 2, entered in one step with one signal.
        QTest::newRow("Namen aus dem Feld") << Schritt(leer) << Schritt([](Sitz& s) {
            s.sitzung.trageNamenEin(QStringLiteral(" Anna  Bob"), s.fortschritt);
        }) << schritt(eingetragen, {"spielerEingetragen([1,2])"})
                                            << keine;
        // A name with a character Windows-1252 cannot hold is not entered. The step still begins
        // and ends, unchanged, and one message names the name, the character and its code point.
        QTest::newRow("nur ein Name, den die Dateien nicht halten")
            << Schritt(leer) << Schritt([](Sitz& s) {
                   s.sitzung.trageNamenEin(QStringLiteral("Ωmega"), s.fortschritt);
               })
            << ohneAenderung(eingetragen)
            << QStringList{QStringLiteral("Nicht übernommen:\n„Ωmega“ enthält das Zeichen „Ω“ "
                                          "(U+03A9), das die Dateien des Programms "
                                          "(Windows-1252) nicht speichern können")};
        // With all MAX_SPIELER places taken, one more name only gives a hint inside the step. The
        // step ends with false, so no geaendert() follows.
        QTest::newRow("alle Plätze belegt")
            << Schritt([](Sitz& s) {
                   for (int i = 1; i <= MAX_SPIELER; ++i)
                       s.sitzung.trageSpielerEin(QStringLiteral("S%1").arg(i));
               })
            << Schritt([](Sitz& s) { s.sitzung.trageSpielerEin(QStringLiteral("Zora")); })
            << schritt(eingetragen, {"hinweis(Maximale Spielerzahl erreicht)"}, false) << keine;
        // The "angemeldet" situation has Bob as player 2, which is why the step's name carries his
        // name.
        QTest::newRow("löschen") << Schritt(angemeldet) << Schritt([](Sitz& s) {
            s.sitzung.loescheSpieler(2);
        }) << schritt(QStringLiteral("Spieler Bob gelöscht"), {"spielerGeloescht(2)"})
                                 << keine;
        // During a round a player is not deleted. The step still begins and ends, without change
        // and without a message.
        QTest::newRow("löschen während einer Runde")
            << Schritt(runde1) << Schritt([](Sitz& s) { s.sitzung.loescheSpieler(2); })
            << ohneAenderung(QStringLiteral("Spieler Bob gelöscht")) << keine;
        // The new name comes from the queued input. Renaming is allowed in a running round, unlike
        // deleting.
        QTest::newRow("umbenennen") << Schritt(runde1) << Schritt([](Sitz& s) {
            s.dialoge.eingaben.enqueue(QStringLiteral("Zora"));
            s.sitzung.benenneSpielerUm(2);
        }) << schritt(QStringLiteral("Spieler Bob umbenannt"), {"spielerGeaendert(2)"})
                                    << keine;
        // With no input queued the rename is cancelled before any step begins, so not even
        // schrittBeginnt is emitted.
        QTest::newRow("umbenennen abgebrochen")
            << Schritt(angemeldet) << Schritt([](Sitz& s) { s.sitzung.benenneSpielerUm(2); })
            << keine << keine;
        // Toggling player 3 (Carl) is an undoable step that reports the player as changed.
        QTest::newRow("Aktiv-Status")
            << Schritt(angemeldet) << Schritt([](Sitz& s) { s.sitzung.schalteAktivUm(3); })
            << schritt(QStringLiteral("Aktiv-Status Carl"), {"spielerGeaendert(3)"}) << keine;
        // Recomputing the table is a step of its own, even when nothing in the standings moves.
        QTest::newRow("Tabelle neu berechnen")
            << Schritt(runde1) << Schritt([](Sitz& s) { s.sitzung.berechneTabelleNeu(); })
            << schritt(QStringLiteral("Tabelle neu berechnet"), {"rangfolgeGeaendert()"}) << keine;
    }
    void anmeldung() { pruefe(); }

    // Start, rounds, round navigation, page output, "Neu" and quitting.
    void ablauf_data() {
        spalten();
        const QStringList keine;
        // Pressing Start is shared by several rows. What it does depends only on the situation
        // built beforehand.
        const Schritt start([](Sitz& s) { s.sitzung.drueckeStart(); });
        // The order of the first draw: the tournament starts, round 1 is drawn, the page is
        // written, and only then does the phase become 1.
        const QStringList runde1Gezogen = {"gestartet()", "rundeAusgelost(1)", "seiteGeschrieben()",
                                           "phaseGeaendert(1)"};
        QTest::newRow("Start") << Schritt(angemeldet) << start
                               << rundenschritt(QStringLiteral("Runde 1 ausgelost"), runde1Gezogen)
                               << keine;
        // Setting the round count to "16" is accepted as an option change, but Start then refuses
        // with "Fehlerhafte Einstellungen" before any step begins.
        QTest::newRow("Start mit fehlerhaften Einstellungen")
            << Schritt(angemeldet) << Schritt([](Sitz& s) {
                   s.sitzung.einstellungen().setzeRundenzahl(QStringLiteral("16"));
                   s.sitzung.drueckeStart();
               })
            << QStringList{"optionenGeaendert()"} << QStringList{"Fehlerhafte Einstellungen"};
        // Each of the two setting calls emits optionenGeaendert() on its own. The draw is then
        // refused inside a step that ends unchanged, with the message about the player count not
        // fitting.
        QTest::newRow("Start, vom Tischplan abgelehnt")
            << Schritt(angemeldet) << Schritt([](Sitz& s) {
                   s.sitzung.einstellungen().waehleSpielerProTisch(3);
                   s.sitzung.einstellungen().waehleUnpassendeSpielerzahl(1);
                   s.sitzung.drueckeStart();
               })
            << QStringList{"optionenGeaendert()", "optionenGeaendert()"} +
                   ohneAenderung(QStringLiteral("Runde 1 ausgelost"))
            << QStringList{QStringLiteral(
                   "Unpassende Spieleranzahl kann nicht verarbeitet werden.\r\nSpieleranzahl "
                   "anpassen oder Option \"Unpassende Spieleranzahlverbieten\" deaktivieren")};
        // Setting the same value twice emits once, so the second call is silent. Confirming a
        // round is not an undoable step.
        QTest::newRow("Runde Ok") << Schritt(runde1) << Schritt([](Sitz& s) {
            s.sitzung.setzeRundeOk(true);
            s.sitzung.setzeRundeOk(true);
        }) << QStringList{"rundeOkGeaendert(true)"}
                                  << keine;
        // Without the round confirmed, Start in a running round does nothing and shows nothing.
        QTest::newRow("Nächste Runde ohne Runde Ok") << Schritt(runde1) << start << keine << keine;
        // The confirmation is emitted before the step. Inside the step round 2 is drawn, the
        // standings and page follow, and the confirmation is reset to false for the new round.
        QTest::newRow("Nächste Runde")
            << Schritt(runde1) << Schritt([](Sitz& s) {
                   s.sitzung.setzeRundeOk(true);
                   s.sitzung.drueckeStart();
               })
            << QStringList{"rundeOkGeaendert(true)"} +
                   rundenschritt(QStringLiteral("Runde 2 ausgelost"),
                                 {"rundeAusgelost(2)", "rangfolgeGeaendert()", "seiteGeschrieben()",
                                  "rundeOkGeaendert(false)"})
            << keine;
        // After the last round is confirmed, Start gives the final standing: phase 2 instead of a
        // new draw.
        QTest::newRow("Endstand") << Schritt(letzteRundeBestaetigt) << start
                                  << rundenschritt(QStringLiteral("Endstand"),
                                                   {"phaseGeaendert(2)", "rangfolgeGeaendert()",
                                                    "seiteGeschrieben()"})
                                  << keine;
        // A redraw first restores the confirmation of the previous round (true), draws round 2
        // again, and then clears the confirmation. All of this happens within one saved step.
        QTest::newRow("Letzte Runde neu auslosen")
            << Schritt(runde2) << Schritt([](Sitz& s) { s.sitzung.loseLetzteRundeNeuAus(); })
            << rundenschritt(QStringLiteral("Runde 2 neu ausgelost"),
                             {"rundeOkGeaendert(true)", "rundeAusgelost(2)", "rangfolgeGeaendert()",
                              "seiteGeschrieben()", "rundeOkGeaendert(false)"})
            << keine;
        // Before the start there is no round to draw again, so no signal and no message follow.
        QTest::newRow("neu auslosen vor dem Start")
            << Schritt(angemeldet) << Schritt([](Sitz& s) { s.sitzung.loseLetzteRundeNeuAus(); })
            << keine << keine;
        // Navigation is an undoable step but is not saved, so no gesichert() follows.
        QTest::newRow("Runde zurück")
            << Schritt(runde2) << Schritt([](Sitz& s) { s.sitzung.zeigeVorherigeRunde(); })
            << schritt(QStringLiteral("Runde 1 angezeigt"), {"rundeGezeigt(1)"}) << keine;
        // The setup first steps back to round 1, so that there is a later round to move to.
        QTest::newRow("Runde vor")
            << Schritt([](Sitz& s) {
                   runde2(s);
                   s.sitzung.zeigeVorherigeRunde();
               })
            << Schritt([](Sitz& s) { s.sitzung.zeigeNaechsteRunde(); })
            << schritt(QStringLiteral("Runde 2 angezeigt"), {"rundeGezeigt(2)"}) << keine;
        // At the first round, going back does nothing, not even an empty step.
        QTest::newRow("Runde zurück in Runde 1")
            << Schritt(runde1) << Schritt([](Sitz& s) { s.sitzung.zeigeVorherigeRunde(); }) << keine
            << keine;
        // At the newest round, going forward does nothing.
        QTest::newRow("Runde vor in der neuesten Runde")
            << Schritt(runde2) << Schritt([](Sitz& s) { s.sitzung.zeigeNaechsteRunde(); }) << keine
            << keine;
        // Rewriting the page is not a step: only seiteGeschrieben(), with no geaendert().
        QTest::newRow("HTML neu erstellen")
            << Schritt(runde1) << Schritt([](Sitz& s) { s.sitzung.erstelleSeiteNeu(); })
            << QStringList{"seiteGeschrieben()"} << keine;
        // Before the start there is no page to write.
        QTest::newRow("HTML neu erstellen vor dem Start")
            << Schritt(angemeldet) << Schritt([](Sitz& s) { s.sitzung.erstelleSeiteNeu(); })
            << keine << keine;
        // Discarding a tournament emits these four signals outside any step.
        const QStringList verworfen = {"wirdVerworfen()", "beendet()", "phaseGeaendert(0)",
                                       "geleert()"};
        // The queued "yes" answers the question whether to discard the running tournament.
        QTest::newRow("Neu, Ja") << Schritt(runde1) << Schritt([](Sitz& s) {
            s.dialoge.antworten.enqueue(true);
            s.sitzung.neu();
        }) << verworfen << keine;
        // With no answer queued the question counts as "no", and the tournament stays.
        QTest::newRow("Neu, Nein")
            << Schritt(runde1) << Schritt([](Sitz& s) { s.sitzung.neu(); }) << keine << keine;
        // Before the start, "Neu" discards without asking. No answer is queued, yet the discard
        // signals follow.
        QTest::newRow("Neu vor dem Start")
            << Schritt(angemeldet) << Schritt([](Sitz& s) { s.sitzung.neu(); }) << verworfen
            << keine;
        // A confirmed quit emits only verlassen(), with no discard signals.
        QTest::newRow("Beenden, Ja") << Schritt(runde1) << Schritt([](Sitz& s) {
            s.dialoge.antworten.enqueue(true);
            s.sitzung.beende();
        }) << QStringList{"verlassen()"}
                                     << keine;
        // Without an answer, quitting is refused and nothing is emitted.
        QTest::newRow("Beenden, Nein")
            << Schritt(runde1) << Schritt([](Sitz& s) { s.sitzung.beende(); }) << keine << keine;
    }
    void ablauf() { pruefe(); }

    // Result entry, both as pasted text lines and as key presses into the grid.
    void ergebnisse_data() {
        spalten();
        const QStringList keine;
        // Wraps a text entry in a step. The windowless observer stands in for a progress display.
        const auto zeile = [](const QString& text) {
            return Schritt([text](Sitz& s) {
                OhneFensterErgebnis beobachter;
                s.sitzung.trageErgebnisseEin(text, beobachter);
            });
        };
        // The line names three players, yet all four seats of table 1 (ids 1–4) report changed
        // points, followed by ergebnisGeaendert(round 1, table 1).
        QTest::newRow("Ergebniszeile eines Tisches")
            << Schritt(gesetzt) << zeile(QStringLiteral("T1]: 1.,Anna,30; 2.,Bob,20; 3.,Carl,10"))
            << schritt(QStringLiteral("Ergebnis T1"),
                       {"punkteGeaendert(1)", "punkteGeaendert(2)", "punkteGeaendert(3)",
                        "punkteGeaendert(4)", "ergebnisGeaendert(1,1)"})
            << keine;
        // The labels "a]" and "b]" are not table numbers: the table comes from the players named.
        // Each line is its own step, in line order, so T2 (Emil, Fritz) comes before T1.
        QTest::newRow("zwei Tische, jeder ein Schritt")
            << Schritt(gesetzt)
            << zeile(QStringLiteral("a]: 1.,Emil,9; 2.,Fritz,8\nb]: 1.,Anna,30; 2.,Bob,20"))
            << schritt(QStringLiteral("Ergebnis T2"),
                       {"punkteGeaendert(5)", "punkteGeaendert(6)", "punkteGeaendert(7)",
                        "punkteGeaendert(8)", "ergebnisGeaendert(1,2)"}) +
                   schritt(QStringLiteral("Ergebnis T1"),
                           {"punkteGeaendert(1)", "punkteGeaendert(2)", "punkteGeaendert(3)",
                            "punkteGeaendert(4)", "ergebnisGeaendert(1,1)"})
            << keine;
        // Emil does not sit at table 1, so the line is rejected with a hint and one message, and
        // no step begins.
        QTest::newRow("falsche Besetzung")
            << Schritt(gesetzt) << zeile(QStringLiteral("T1]: 1.,Anna,30; 2.,Emil,20"))
            << QStringList{QStringLiteral("hinweis(Nicht am Tisch: „Emil“)")}
            << QStringList{QStringLiteral(
                   "Ergebnis wird ignoriert, da falsche Spielerbesetzung festgestellt wurde")};
        // Simulates a key press in row 1 of the given column, with empty text.
        const auto taste = [](int spalte, int k) {
            return Schritt([spalte, k](Sitz& s) {
                s.sitzung.tippeErgebnis({1, spalte}, QString(), k);
            });
        };
        // Round 1 has tables of four: the result of seat 1 stands in column 6.
        QTest::newRow("Ziffer in einer Ergebniszelle")
            << Schritt(gesetzt) << taste(6, Qt::Key_7)
            << schritt(QStringLiteral("Ergebnis T1"), {"punkteGeaendert(1)", "punkteGeaendert(2)",
                                                       "punkteGeaendert(3)", "punkteGeaendert(4)"})
            << keine;
        // A digit changes the seats' points without ergebnisGeaendert. Return is a step that ends
        // unchanged.
        QTest::newRow("Enter in einer Ergebniszelle")
            << Schritt(gesetzt) << taste(6, Qt::Key_Return)
            << ohneAenderung(QStringLiteral("Ergebnis T1")) << keine;
        // The setup confirms round 1 and draws round 2. Results for table 2 of round 1 are then
        // stored in round 1 and reported with round number 1.
        QTest::newRow("Tischergebnis einer früheren Runde")
            << Schritt([](Sitz& s) {
                   gesetzt(s);
                   s.sitzung.setzeRundeOk(true);
                   s.sitzung.drueckeStart();
               })
            << Schritt([](Sitz& s) {
                   // Each pair is (player id, points) for one seat of that table.
                   s.sitzung.speichereTischergebnis(1, 2, {{5, 9}, {6, 8}, {7, 7}, {8, 6}});
               })
            << schritt(QStringLiteral("Ergebnis T2"),
                       {"punkteGeaendert(5)", "punkteGeaendert(6)", "punkteGeaendert(7)",
                        "punkteGeaendert(8)", "ergebnisGeaendert(1,2)"})
            << keine;
    }
    void ergebnisse() { pruefe(); }

    // A table's points for an earlier round land in that round, and the totals count them.
    void tischergebnisEinerFrueherenRunde() {
        // Same situation as the table row above, but checking the points stored rather than the
        // signals.
        Sitz s;
        gesetzt(s);
        s.sitzung.setzeRundeOk(true);
        s.sitzung.drueckeStart();
        Turnier& t = s.sitzung.turnier();

        // Only two of table 2's four seats get points here.
        s.sitzung.speichereTischergebnis(1, 2, {{5, 9}, {6, 8}});

        // Storing an earlier round's result does not change which round is shown.
        QCOMPARE(t.angezeigteRunde, 2);
        // spielpunkte is indexed by round, with index 0 holding the total. Player 5 has 9 in round
        // 1 and 0 in round 2, so the total is 9 + 0 = 9.
        QCOMPARE(spielerMitId(t, 5).spielpunkte[1], 9);
        QCOMPARE(spielerMitId(t, 5).spielpunkte[2], 0);
        QCOMPARE(spielerMitId(t, 5).spielpunkte[0], 9);
        QCOMPARE(spielerMitId(t, 6).spielpunkte[0], 8);
    }

    // Opening, saving and the program start, with their signals outside the step history.
    void dateien_data() {
        spalten();
        const QStringList keine;
        // The tournament is saved and opened again. The current one is discarded first, then the
        // file's round is shown, and the load ends with geaendert() and gesichert().
        QTest::newRow("Öffnen") << Schritt(runde1) << Schritt([](Sitz& s) {
            const QString pfad = s.ordner.filePath(QStringLiteral("t.sav"));
            QVERIFY(DatenSpeichern(s.sitzung.turnier(), pfad, s.dialoge));
            s.sitzung.oeffne(pfad);
        }) << QStringList{"wirdVerworfen()",   "phaseGeaendert(0)", "geleert()",
                          "phaseGeaendert(1)", "rundeGezeigt(1)",   "rangfolgeGeaendert()",
                          "geladen()",         "geaendert()",       "gesichert()"}
                                << keine;
        // The running tournament is already discarded when the file turns out unreadable. So the
        // session is left empty (phase 0) with one message, and neither geladen() nor gesichert()
        // follows.
        QTest::newRow("Öffnen einer ungültigen Datei")
            << Schritt(runde1) << Schritt([](Sitz& s) {
                   const QString pfad = s.ordner.filePath(QStringLiteral("falsch.sav"));
                   schreibeDatei(pfad, "keine Speicherdatei\r\n");
                   s.sitzung.oeffne(pfad);
               })
            << QStringList{"wirdVerworfen()", "phaseGeaendert(0)", "geleert()", "geaendert()"}
            << QStringList{QStringLiteral("Veraltes oder ungültiges "
                                          "Dateiformat")};
        // A file from before the first round: the registration, ready for Start.
        QTest::newRow("Öffnen einer Anmeldung")
            << Schritt(angemeldet) << Schritt([](Sitz& s) {
                   // Opening and Start run in the same action, so the expected list holds the load
                   // signals followed by the first draw. A registration file brings no
                   // phaseGeaendert(1) and no rundeGezeigt.
                   const QString pfad = s.ordner.filePath(QStringLiteral("anmeldung.sav"));
                   QVERIFY(DatenSpeichern(s.sitzung.turnier(), pfad, s.dialoge));
                   s.sitzung.oeffne(pfad);
                   QCOMPARE(s.sitzung.turnier().phase, Turnierphase::NichtGestartet);
                   QCOMPARE(int(s.sitzung.turnier().spielerAnzahl), 8);
                   QCOMPARE(s.sitzung.drueckeStart(), Startschritt::TurnierStarten);
               })
            << QStringList{"wirdVerworfen()",      "phaseGeaendert(0)", "geleert()",
                           "rangfolgeGeaendert()", "geladen()",         "geaendert()",
                           "gesichert()"} +
                   rundenschritt(QStringLiteral("Runde 1 ausgelost"),
                                 {"gestartet()", "rundeAusgelost(1)", "seiteGeschrieben()",
                                  "phaseGeaendert(1)"})
            << keine;
        // Saving emits only gesichert() and is not an undoable step.
        QTest::newRow("Speichern") << Schritt(runde1) << Schritt([](Sitz& s) {
            QVERIFY(s.sitzung.speichere(s.ordner.filePath(QStringLiteral("t.sav"))));
        }) << QStringList{"gesichert()"}
                                   << keine;
        // Saving onto a folder fails. Its message is checked here and the calls are cleared, so
        // the row's own columns expect nothing.
        QTest::newRow("Speichern, abgelehnt") << Schritt(runde1) << Schritt([](Sitz& s) {
            QVERIFY(!s.sitzung.speichere(s.ordner.path()));  // a folder stands there
            QCOMPARE(s.dialoge.meldungen(),
                     QStringList{QStringLiteral("Das Turnier konnte nicht gespeichert werden:\n") +
                                 QDir::toNativeSeparators(s.ordner.path())});
            s.dialoge.aufrufe.clear();
        }) << keine << keine;
        // A second session built on the temporary folder needs its own recorder, because pruefe's
        // recorder watches s.sitzung, which stays silent here.
        QTest::newRow("Programmstart") << Schritt(leer) << Schritt([](Sitz& s) {
            Turniersitzung neue(Programmordner(s.ordner.path()), s.dialoge);
            SignalMitschrift mitschrift(&neue);
            neue.starteProgramm();
            QCOMPARE(mitschrift.abholen(), QStringList({"optionenGeaendert()", "phaseGeaendert(0)",
                                                        "geleert()", "bereit()"}));
        }) << keine << keine;
    }
    void dateien() { pruefe(); }

    // Seating edits from the schedule editor.
    void spielplaneditor_data() {
        spalten();
        const QStringList keine;
        // Each inner list is one table, holding player ids as text in seat order.
        const auto sitzplan = [](QList<QStringList> tische) {
            return Schritt([tische](Sitz& s) { s.sitzung.uebernimmSitzplan(tische); });
        };
        // An accepted seating is a changed step that shows round 1 again and rewrites the page.
        QTest::newRow("Sitzplan übernommen")
            << Schritt(gesetzt) << sitzplan({{"5", "2", "3", "4"}, {"1", "6", "7", "8"}})
            << schritt(QStringLiteral("Sitzplan übernommen"),
                       {"rundeGezeigt(1)", "seiteGeschrieben()"})
            << keine;
        // A player placed twice is refused with a message naming the id and the player. The step
        // ends unchanged.
        QTest::newRow("Sitzplan mit einem Spieler zweimal")
            << Schritt(gesetzt) << sitzplan({{"1", "2", "3", "4"}, {"1", "6", "7", "8"}})
            << ohneAenderung(QStringLiteral("Sitzplan übernommen"))
            << QStringList{QStringLiteral("Spieler mit der ID 1 (Anna) ist doppelt platziert!")};
        // Chair and table edits are steps without signals of their own; only the step signals and
        // geaendert() are heard.
        QTest::newRow("Stuhl angehängt")
            << Schritt(gesetzt) << Schritt([](Sitz& s) { s.sitzung.haengeStuhlAn(1); })
            << schritt(QStringLiteral("Stuhl an T1 angehängt"), {}) << keine;
        QTest::newRow("letzter Stuhl entfernt")
            << Schritt(gesetzt) << Schritt([](Sitz& s) { s.sitzung.entferneLetztenStuhl(2); })
            << schritt(QStringLiteral("Stuhl an T2 entfernt"), {}) << keine;
        QTest::newRow("letzter Tisch entfernt")
            << Schritt(gesetzt) << Schritt([](Sitz& s) { s.sitzung.entferneLetztenTisch(); })
            << schritt(QStringLiteral("Tisch entfernt"), {}) << keine;
        // The "gesetzt" situation has two tables, so two removals empty it and the third finds
        // nothing. The third is an unchanged step plus a message.
        QTest::newRow("kein Tisch mehr zu entfernen")
            << Schritt([](Sitz& s) {
                   gesetzt(s);
                   s.sitzung.entferneLetztenTisch();
                   s.sitzung.entferneLetztenTisch();
               })
            << Schritt([](Sitz& s) { s.sitzung.entferneLetztenTisch(); })
            << ohneAenderung(QStringLiteral("Tisch entfernt"))
            << QStringList{QStringLiteral("Alle Tische sind bereits entfernt worden")};
        // Adding a table is always a changed step here, even in the same situation the removals
        // start from.
        QTest::newRow("Tisch hinzugefügt")
            << Schritt(gesetzt) << Schritt([](Sitz& s) { s.sitzung.fuegeTischHinzu(); })
            << schritt(QStringLiteral("Tisch hinzugefügt"), {}) << keine;
    }
    void spielplaneditor() { pruefe(); }

    // Asking for a player's fixed table through an input dialog.
    void festerTisch_data() {
        spalten();
        const QStringList keine;
        // The queued answer is read by the question. std::nullopt stands for a cancelled dialog.
        // The question is always asked for player 1 (Anna).
        const auto frage = [](std::optional<QString> antwort) {
            return Schritt([antwort](Sitz& s) {
                s.dialoge.eingaben.enqueue(antwort);
                s.sitzung.frageFestenTisch(1);
            });
        };
        // A situation where Anna already has fixed table 2.
        const Schritt annaAnTisch2([](Sitz& s) {
            angemeldet(s);
            s.sitzung.setzeFestenTisch(1, 2);
        });
        // The message takes the answer given and the lowest and highest table number the lists
        // show.
        const QString falsch = QStringLiteral(
            "„%1“ ist keine Tischnummer. Bitte eine Zahl von %2 bis %3 eingeben, oder nichts, um "
            "den festen Tisch zu entfernen.");
        // Blanks around the number are ignored, and " 2 " is taken as table 2.
        QTest::newRow("gesetzt") << Schritt(angemeldet) << frage(QStringLiteral(" 2 "))
                                 << schritt(QStringLiteral("Fester Tisch Anna: 2"), {}) << keine;
        // With the first table number set to 11, the answer 12 is accepted and the step's name
        // shows 12, the number from the lists.
        QTest::newRow("mit erster Tischnummer 11") << Schritt([](Sitz& s) {
            angemeldet(s);
            HtmlOptionen html = s.sitzung.optionen().html;
            html.tischnummeroffset = QStringLiteral("11");
            s.sitzung.einstellungen().setzeHtml(html);
        }) << frage(QStringLiteral("12")) << schritt(QStringLiteral("Fester Tisch Anna: 12"), {})
                                                   << keine;
        // Giving the table Anna already has is an unchanged step.
        QTest::newRow("derselbe noch einmal")
            << annaAnTisch2 << frage(QStringLiteral("2"))
            << ohneAenderung(QStringLiteral("Fester Tisch Anna: 2")) << keine;
        // An empty answer removes the fixed table in a changed step.
        QTest::newRow("leer entfernt")
            << annaAnTisch2 << frage(QString())
            << schritt(QStringLiteral("Fester Tisch Anna: keiner"), {}) << keine;
        // Blanks count as empty. Without a fixed table to remove, the step is unchanged.
        QTest::newRow("leer ohne festen Tisch")
            << Schritt(angemeldet) << frage(QStringLiteral("  "))
            << ohneAenderung(QStringLiteral("Fester Tisch Anna: keiner")) << keine;
        // Cancelling emits nothing and shows no message.
        QTest::newRow("abgebrochen") << annaAnTisch2 << frage(std::nullopt) << keine << keine;
        // A non-number is refused before any step. The message gives the range 1 to 75, as shown
        // by default.
        QTest::newRow("keine Zahl") << annaAnTisch2 << frage(QStringLiteral("T5")) << keine
                                    << QStringList{falsch.arg("T5").arg(1).arg(75)};
        // 76 is one past the range the message gives.
        QTest::newRow("Tisch 76") << Schritt(angemeldet) << frage(QStringLiteral("76")) << keine
                                  << QStringList{falsch.arg("76").arg(1).arg(75)};
        // 0 is one below it.
        QTest::newRow("Tisch 0") << Schritt(angemeldet) << frage(QStringLiteral("0")) << keine
                                 << QStringList{falsch.arg("0").arg(1).arg(75)};
    }
    void festerTisch() { pruefe(); }

    // The number asked for is the one the lists show; the session keeps the draw's.
    void festerTischMitErsterTischnummer() {
        // The dialog is asked for player 3 (Carl), with the first table number set to 11.
        Sitz s;
        angemeldet(s);
        HtmlOptionen html = s.sitzung.optionen().html;
        html.tischnummeroffset = QStringLiteral("11");
        s.sitzung.einstellungen().setzeHtml(html);
        s.dialoge.eingaben.enqueue(QStringLiteral("12"));
        // With the first number 11, answer 12 is the second table, so the session stores 12 − 11 +
        // 1 = 2.
        QVERIFY(s.sitzung.frageFestenTisch(3));
        QCOMPARE(s.sitzung.festeTische(), (QMap<int, int>{{3, 2}}));
        s.dialoge.eingaben.enqueue(QStringLiteral("1"));
        // "1" is below the shown range 11 upward, so it is refused with exactly one message and
        // the stored table stays.
        QVERIFY(!s.sitzung.frageFestenTisch(3));
        QCOMPARE(s.dialoge.meldungen().size(), 1);
        // aufrufe was not cleared, so entry 0 is the first question itself, with Carl's name in
        // its prompt.
        QCOMPARE(s.dialoge.aufrufe[0].text,
                 QStringLiteral("Tischnummer für Carl in jeder Runde (leer: kein fester Tisch):"));
        // An empty answer removes Carl's fixed table, so the map is empty again.
        s.dialoge.eingaben.enqueue(QString());
        QVERIFY(s.sitzung.frageFestenTisch(3));
        QVERIFY(s.sitzung.festeTische().isEmpty());
    }

    // Every draw takes the fixed tables, the start's and a redraw's; the status bar gets the
    // round's figures and the fixed tables moved elsewhere.
    void festerTischInDerAuslosung() {
        // Anna (id 1) gets fixed table 2 before the first draw.
        Sitz s;
        angemeldet(s);
        s.sitzung.setzeFestenTisch(1, 2);
        // The spy collects the status-bar hints emitted by each draw.
        QSignalSpy hinweise(&s.sitzung, &Turniersitzung::hinweis);
        s.sitzung.drueckeStart();
        const Turnier& t = s.sitzung.turnier();
        // In round 1 Anna sits at her fixed table 2.
        QCOMPARE(getTischNrBySpielerID(t, 1, 1), 2);
        QCOMPARE(hinweise.size(), 1);
        // Each draw emits exactly one hint. Only its start and end are checked, since the middle
        // part depends on the draw.
        const QString erste = hinweise.takeFirst().at(0).toString();
        QVERIFY2(erste.startsWith(QStringLiteral("Runde 1: Wiederholte Begegnungen 0, "
                                                 "Vereinsbegegnungen 0, Startplätze im Band ")),
                 qPrintable(erste));
        QVERIFY2(erste.endsWith(QStringLiteral(", Feste Tische gehalten 1 von 1")),
                 qPrintable(erste));
        // The session keeps a record of round 1's draw.
        QVERIFY(s.sitzung.auslosung(1).has_value());

        s.sitzung.setzeFestenTisch(1, 9);  // beyond the last table: the last one of its size
        s.sitzung.loseLetzteRundeNeuAus();
        QCOMPARE(getTischNrBySpielerID(t, 1, 1), 2);
        QCOMPARE(hinweise.size(), 1);
        // The redraw gives a new hint, which reports the fixed table not held and where Anna went
        // instead.
        const QString neu = hinweise.takeFirst().at(0).toString();
        QVERIFY2(neu.endsWith(QStringLiteral("Feste Tische gehalten 0 von 1; Feste Tische: Anna "
                                             "an T2 statt T9 (andere Tischgröße)")),
                 qPrintable(neu));
        // The draw record marks Anna's fixed table as moved elsewhere.
        const auto auslosung = s.sitzung.auslosung(1);
        QVERIFY(auslosung);
        QCOMPARE(auslosung->festeTische.size(), 1);
        QCOMPARE(auslosung->festeTische[0].stand, FesterTischStand::Ausgewichen);

        // A seating from the schedule editor is not the draw's any more.
        s.sitzung.uebernimmSitzplan({{"5", "2", "3", "4"}, {"1", "6", "7", "8"}});
        // After the seating is taken over, round 1 has no draw record any more.
        QVERIFY(!s.sitzung.auslosung(1));
    }

    // Each option reaches the draw through the settings taken over at the start.
    void optionenWirkenAufDieAuslosung_data() {
        // "option" changes a setting before the start, and "pruefung" looks at the seating after
        // two rounds.
        QTest::addColumn<Schritt>("option");
        QTest::addColumn<Schritt>("pruefung");
        QTest::newRow("Startplätze ausgleichen") << Schritt([](Sitz& s) {
            s.sitzung.einstellungen().setzeStartplaetzeAusgleichen(true);
        }) << Schritt([](Sitz& s) {
            // Nobody who started in round 1 is owed a start as much as the others.
            const Turnier& t = s.sitzung.turnier();
            for (int tisch = 1; tisch <= 2; ++tisch) {
                // sitzplan is indexed [round][table][seat] and holds player ids. Seat 1 is the
                // start place, and round 2's start players must not have started in round 1.
                const int start2 = t.sitzplan[2][tisch][1];
                QVERIFY(start2 != t.sitzplan[1][1][1] && start2 != t.sitzplan[1][2][1]);
            }
        });
        QTest::newRow("Vereinskameraden trennen")
            << Schritt([](Sitz& s) { s.sitzung.einstellungen().setzeVereineTrennen(true); })
            << Schritt([](Sitz& s) {
                   // Two clubs of four at two tables of four: two of each club at each table.
                   for (int runde = 1; runde <= 2; ++runde)
                       QCOMPARE(vereinsbegegnungen(s.sitzung.turnier(), runde), 4);
               });
        // Deleting player 8 leaves seven players. Value 2 of the unsuitable-count option then lets
        // the draw use a table of three.
        QTest::newRow("Kurze Tische reihum") << Schritt([](Sitz& s) {
            s.sitzung.einstellungen().setzeKurzeTischeReihum(true);
            s.sitzung.loescheSpieler(8);  // a table of four and one of three
            s.sitzung.einstellungen().waehleUnpassendeSpielerzahl(2);
        }) << Schritt([](Sitz& s) {
            const Turnier& t = s.sitzung.turnier();
            // In round 2, table 2 is the short one, and its three players must all have sat at
            // table 1 in round 1, so the short table moves on.
            QCOMPARE(tischgroesse(t, 2, 2), 3);
            for (int sitz = 1; sitz <= 3; ++sitz) {
                const int id = t.sitzplan[2][2][sitz];
                QVERIFY2(getTischNrBySpielerID(t, id, 1) == 1, qPrintable(QString::number(id)));
            }
        });
    }
    // Both rows share this body: eight names, four marked "(Nord)" and four "(Süd)", then the
    // option, then two drawn rounds.
    void optionenWirkenAufDieAuslosung() {
        QFETCH(Schritt, option);
        QFETCH(Schritt, pruefung);
        Sitz s;
        s.sitzung.trageNamenEin(QStringLiteral("A1_(Nord) A2_(Nord) A3_(Nord) A4_(Nord) B1_(Süd) "
                                               "B2_(Süd) B3_(Süd) B4_(Süd)"),
                                s.fortschritt);
        // The option is set before the first Start, so both draws see it.
        option(s);
        s.sitzung.drueckeStart();
        s.sitzung.setzeRundeOk(true);
        s.sitzung.drueckeStart();
        // Start only draws round 2 after the confirmation, so two played rounds show that both
        // draws happened.
        QCOMPARE(s.sitzung.turnier().gespielteRunden, 2);
        pruefung(s);
    }

    // The fixed tables stay with the tournament: beside its save file, its autosave, and back
    // with "Öffnen"; "Neu" and a deleted player take them away.
    void festeTischeNebenDenDateien() {
        // Players 4 and 6 get fixed tables 1 and 2.
        Sitz s;
        angemeldet(s);
        s.sitzung.setzeFestenTisch(4, 1);
        s.sitzung.setzeFestenTisch(6, 2);
        // Deleting player 6 also drops his fixed table, leaving only {4: 1}.
        s.sitzung.loescheSpieler(6);
        QCOMPARE(s.sitzung.festeTische(), (QMap<int, int>{{4, 1}}));
        s.sitzung.drueckeStart();
        const QString autosave = s.ordner.filePath(QStringLiteral("Data/AutosaveRunde1.sav"));
        // The round-1 autosave gets a ".tische" file beside it.
        QVERIFY(QFile::exists(autosave + QStringLiteral(".tische")));

        const QString pfad = s.ordner.filePath(QStringLiteral("t.sav"));
        QVERIFY(s.sitzung.speichere(pfad));
        // The file is a header with format 1, one tab-separated line per player (id, table, name),
        // and an end line, all with CRLF line ends.
        QCOMPARE(dateiInhalt(pfad + QStringLiteral(".tische")),
                 QByteArray("Kabri-FesteTische\t1\r\nSpieler\t4\t1\tDora\r\nEnde\r\n"));
        s.dialoge.antworten.enqueue(true);
        // The queued "yes" lets "Neu" discard the tournament, and its fixed tables with it.
        s.sitzung.neu();
        QVERIFY(s.sitzung.festeTische().isEmpty());
        // Opening the save file reads the ".tische" file beside it again.
        QVERIFY(s.sitzung.oeffne(pfad));
        QCOMPARE(s.sitzung.festeTische(), (QMap<int, int>{{4, 1}}));
        QVERIFY(!s.sitzung.auslosung(1));  // not drawn in this run

        // Table 0 removes the fixed table. Saving with none left deletes the file beside the save
        // file.
        s.sitzung.setzeFestenTisch(4, 0);
        QVERIFY(s.sitzung.speichere(pfad));
        QVERIFY(!QFile::exists(pfad + QStringLiteral(".tische")));
    }

    // A file beside the save file that cannot be used is told; the tournament opens without it.
    void unbrauchbareFesteTischeBeimOeffnen() {
        // The tournament is saved after round 1, then the file beside it is overwritten with only
        // its header.
        Sitz s;
        runde1(s);
        const QString pfad = s.ordner.filePath(QStringLiteral("t.sav"));
        QVERIFY(s.sitzung.speichere(pfad));
        // Without the end line the file counts as incomplete.
        schreibeDatei(pfad + QStringLiteral(".tische"), "Kabri-FesteTische\t1\r\n");
        s.dialoge.aufrufe.clear();
        // The open still succeeds. Only the fixed tables are dropped, with one message.
        QVERIFY(s.sitzung.oeffne(pfad));
        QCOMPARE(s.dialoge.meldungen(),
                 QStringList{QStringLiteral("Die festen Tische sind unvollständig:\n") +
                             QDir::toNativeSeparators(pfad + QStringLiteral(".tische")) +
                             QStringLiteral("\nDas Turnier geht ohne feste Tische weiter.")});
        // The message is shown as a warning, not an error.
        QCOMPARE(s.dialoge.aufrufe[0].symbol, Symbol::Warnung);
        QVERIFY(s.sitzung.festeTische().isEmpty());
        // The round played before the save is still there after opening.
        QCOMPARE(s.sitzung.turnier().gespielteRunden, 1);
    }
};

// Runs the tests without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTurniersitzung)
#include "tst_turniersitzung.moc"
