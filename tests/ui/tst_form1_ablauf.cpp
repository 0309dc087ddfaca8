// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament's course in the main window: start, rounds, final standings, redraw, navigation,
// new tournament, closing, and the commands that wait for a running tournament.

#include "files/speicherdatei.h"
#include "support/deutsch.h"
#include "ui/form1testfenster.h"

#include <QtTest>

namespace {

// The round grid shows the seating of round r of the tournament, one row per table.
void vergleicheRundenGrid(Form1Testfenster& w, int runde) {
    // The grid has one header row and then one row per table, with tables counted from 1; column 1
    // of a table row holds the player in seat 1 of that round's seating.
    const Turnier& t = w.turnier();
    SpielplanGrid& grid = w.rundenGrid();
    QCOMPARE(grid.zeilen(), t.tischeProRunde[runde] + 1);
    for (int tisch = 1; tisch <= t.tischeProRunde[runde]; ++tisch)
        QCOMPARE(grid.zelle(tisch, 1)->text(), getSpielername(t, t.sitzplan[runde][tisch][1]));
}

void dreiRunden(Optionen& o) {
    // The round count is given as text, as typed into the options field.
    o.turnier.rundenzahl = QStringLiteral("3");
    o.turnier.modus = 3;  // "Erst Platz dann Punkte", from the default point-key file
}

}  // namespace

class TestForm1Ablauf : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;

    // Plays through to the final standings; every round gets its results.
    static void spieleBisEndstand(Form1Testfenster& w) {
        w.start()->click();
        while (w.start()->text() != QStringLiteral("Endstand")) {
            w.trageErgebnisseEin();
            w.bestaetige();
        }
    }

private slots:
    void dreiRundenBisZumEndstand() {
        Form1Testfenster w;
        w.melde(8);
        w.stelleEin(dreiRunden);
        // Before the start, no settings file exists; the start writes it.
        QVERIFY(!QFile::exists(w.datei("Kabri.ini")));

        w.start()->click();
        // The start tag moves from "1" to "2" once the tournament runs.
        QCOMPARE(w.startTag(), QStringLiteral("2"));
        QCOMPARE(w.start()->text(), QString::fromUtf8("Nächste Runde"));
        QVERIFY(w.rundeOk()->isEnabled());
        QVERIFY(!w.rundeOk()->isChecked());
        QCOMPARE(w.txtRunde(), QStringLiteral("1"));
        vergleicheRundenGrid(w, 1);
        QVERIFY(!w.einstellungenFrei());
        // With three rounds the player grid has 12 columns: two per round plus six.
        QCOMPARE(w.fenster->gridSpieler()->columnCount(), 2 * 3 + 6);
        QVERIFY(w.zeilen(w.datei("Kabri.ini")).contains(QStringLiteral("Runden=3")));
        QVERIFY(w.zeilen(w.seite()).contains(QStringLiteral("<H3>Runde 1</H3>")));
        // The start already saves round 1, before any result is entered.
        QVERIFY(QFile::exists(w.autosave(1)));
        // The point keys of the chosen mode, not the cleared table of the reset.
        QCOMPARE(w.turnier().einstellungen.punkteTabelle[4][1] > 0, true);

        // Without "Runde Ok?" the button does nothing.
        w.trageErgebnisseEin();
        // Results are entered but the round is not confirmed, so the click neither counts a round
        // nor saves round 2.
        w.start()->click();
        QCOMPARE(w.turnier().gespielteRunden, 1);
        QVERIFY(!QFile::exists(w.autosave(2)));

        // Each confirmation counts the round, clears "Runde Ok?" and saves the new round before
        // its results are entered.
        for (int runde = 2; runde <= 3; ++runde) {
            w.bestaetige();
            QCOMPARE(w.turnier().gespielteRunden, runde);
            QCOMPARE(w.txtRunde(), QString::number(runde));
            QVERIFY(!w.rundeOk()->isChecked());
            QCOMPARE(w.start()->text(), QString::fromUtf8("Nächste Runde"));
            vergleicheRundenGrid(w, runde);
            QVERIFY(w.zeilen(w.seite()).contains(QStringLiteral("<H3>Runde %1</H3>").arg(runde)));
            QVERIFY(QFile::exists(w.autosave(runde)));
            w.trageErgebnisseEin();
        }

        // The autosave of round 3 was written before its results; "Endstand" rewrites it.
        const QStringList vorEndstand = w.zeilen(w.autosave(3));
        // Pressing in the last round twice gives the same state: still three rounds, no fourth
        // save, only round 3's file rewritten.
        for (int druck = 1; druck <= 2; ++druck) {
            w.bestaetige();
            QCOMPARE(w.start()->text(), QStringLiteral("Endstand"));
            QCOMPARE(w.startTag(), QStringLiteral("2"));
            QVERIFY(w.rundeOk()->isChecked());
            QCOMPARE(w.turnier().gespielteRunden, 3);
            QCOMPARE(w.txtRunde(), QStringLiteral("3"));
            QVERIFY(w.zeilen(w.autosave(3)) != vorEndstand);
            QVERIFY(!QFile::exists(w.autosave(4)));
        }
        // Standings order with places, and the player grid follows it.
        for (int slot = 1; slot < 8; ++slot)
            QVERIFY(w.turnier().spieler[slot].platz <= w.turnier().spieler[slot + 1].platz);
        // The first row of the player grid holds the id of the player in slot 1, the best place.
        QCOMPARE(w.fenster->gridSpieler()->zeilenDatum(1), int(w.turnier().spieler[1].id));
        // No dialog appears in a normal run.
        QVERIFY(w.dialoge.aufrufe.isEmpty());
    }

    // "Endstand" pressed while round 1 is on screen saves the rounds played, not the round shown.
    void endstandWaehrendEineFruehereRundeGezeigtWird() {
        Form1Testfenster w;
        w.melde(8);
        w.stelleEin(dreiRunden);
        w.start()->click();
        for (int runde = 2; runde <= 3; ++runde) {
            w.trageErgebnisseEin();
            w.bestaetige();
        }
        w.trageErgebnisseEin();
        // Two steps back from round 3 show round 1, while three rounds stay played.
        w.klicke("cbnRundeZurück");
        w.klicke("cbnRundeZurück");
        QCOMPARE(w.txtRunde(), QStringLiteral("1"));
        const QStringList runde1 = w.zeilen(w.autosave(1));
        const QStringList runde3 = w.zeilen(w.autosave(3));
        QVERIFY(w.start()->isEnabled());

        // Confirming now ends the tournament on round 3: round 1's save is untouched and round 3's
        // gets the results.
        w.bestaetige();

        QCOMPARE(w.start()->text(), QStringLiteral("Endstand"));
        QCOMPARE(w.zeilen(w.autosave(1)), runde1);
        QVERIFY(w.zeilen(w.autosave(3)) != runde3);
        Turnier geladen;
        FakeDialoge stumm;
        // The saved file is loaded with a silent fake dialog; since slots are reordered by
        // standing, the player is found by id through getSpielerPos.
        QVERIFY(DatenLaden(geladen, w.autosave(3), stumm));
        QCOMPARE(geladen.gespielteRunden, 3);
        const int id = w.turnier().sitzplan[3][1][1];
        QCOMPARE(geladen.spieler[getSpielerPos(geladen, id)].spielpunkte[3],
                 Form1Testfenster::punkteFuer(id, 3));
    }

    // The settings file could not keep it whole: the start refuses it and changes nothing.
    void zuLangesGespeichertesPasswortVerhindertDenStart() {
        Form1Testfenster w;
        w.melde(8);
        w.stelleEin([](Optionen& o) {
            o.ftp.passwortSpeichern = true;
            // 200 characters is past the 84 the message names as the limit for a stored password.
            o.ftp.passwort = QString(200, QLatin1Char('p'));
        });
        w.start()->click();
        QCOMPARE(w.dialoge.meldungen(),
                 QStringList(QString::fromUtf8("Das FTP-Passwort ist zu lang, um gespeichert zu "
                                               "werden (höchstens 84 Zeichen).")));
        QCOMPARE(w.dialoge.aufrufe.first().symbol, Symbol::Warnung);
        // The refused start leaves the tag at "1", writes no settings file and leaves the settings
        // editable.
        QCOMPARE(w.startTag(), QStringLiteral("1"));
        QVERIFY(!QFile::exists(w.datei("Kabri.ini")));
        QVERIFY(w.einstellungenFrei());

        // Not to be stored, the same password lets the tournament start.
        w.stelleEin([](Optionen& o) { o.ftp.passwortSpeichern = false; });
        // With storing off, the same long password starts the tournament without a second message.
        w.start()->click();
        QCOMPARE(w.startTag(), QStringLiteral("2"));
        QCOMPARE(w.dialoge.meldungen().size(), 1);
    }

    void abgelehnterStartLaesstSichWiederholen_data() {
        QTest::addColumn<bool>("optionenFehlerhaft");
        QTest::newRow("Fehlerhafte Einstellungen") << true;
        QTest::newRow("Tischplan verweigert") << false;
    }
    void abgelehnterStartLaesstSichWiederholen() {
        QFETCH(bool, optionenFehlerhaft);
        Form1Testfenster w;
        // Three players are too few for the four-seat tables; eight with 16 rounds fail the
        // settings check instead.
        w.melde(optionenFehlerhaft ? 8 : 3);
        if (optionenFehlerhaft)
            w.stelleEin([](Optionen& o) { o.turnier.rundenzahl = QStringLiteral("16"); });

        w.start()->click();
        QCOMPARE(w.dialoge.meldungen(),
                 QStringList(optionenFehlerhaft
                                 ? QStringLiteral("Fehlerhafte Einstellungen")
                                 : QString::fromUtf8(
                                       "Weniger Spieler als gewünschte Spielerzahl vorhanden")));
        QCOMPARE(w.dialoge.aufrufe.first().symbol, Symbol::Keines);
        QCOMPARE(w.startTag(), QStringLiteral("1"));
        QCOMPARE(w.start()->text(), QStringLiteral("Start"));
        QVERIFY(!w.rundeOk()->isEnabled());
        QCOMPARE(w.turnier().angezeigteRunde, 0);
        QCOMPARE(w.rundenGrid().zeilen(), 1);
        QVERIFY(w.einstellungenFrei());
        QVERIFY(!QFile::exists(w.seite()));
        // A faulty check changes nothing; a refused plan has taken over and stored the options.
        QCOMPARE(QFile::exists(w.datei("Kabri.ini")), !optionenFehlerhaft);
        QCOMPARE(int(w.turnier().einstellungen.spielerProTisch), optionenFehlerhaft ? 0 : 4);

        if (optionenFehlerhaft)
            w.stelleEin([](Optionen& o) { o.turnier.rundenzahl = QStringLiteral("15"); });
        else
            w.fenster->addSpieler(QStringLiteral("Nachzügler"));
        w.start()->click();
        QCOMPARE(w.startTag(), QStringLiteral("2"));
        QCOMPARE(w.txtRunde(), QStringLiteral("1"));
        // The retry succeeds without a second message.
        QCOMPARE(w.dialoge.meldungen().size(), 1);
    }

    void einstellungsdateiNichtSchreibbarStartetTrotzdem() {
        Form1Testfenster w;
        // A folder named Kabri.ini keeps the settings file from being written.
        QVERIFY(QDir(w.ordner.path()).mkdir(QStringLiteral("Kabri.ini")));
        w.melde(8);
        w.start()->click();
        // The failure gives one message naming the file, yet the tournament starts and round 1 is
        // saved.
        QCOMPARE(w.dialoge.meldungen().size(), 1);
        QVERIFY(w.dialoge.meldungen().first().contains(QStringLiteral("Kabri.ini")));
        QCOMPARE(w.startTag(), QStringLiteral("2"));
        QCOMPARE(w.txtRunde(), QStringLiteral("1"));
        QVERIFY(QFile::exists(w.autosave(1)));
    }

    void letzteRundeNeuImEndstand() {
        Form1Testfenster w;
        w.melde(8);
        // A random schedule, so the new draw shows in a new seating.
        w.stelleEin([](Optionen& o) {
            o.turnier.rundenzahl = QStringLiteral("2");
            // spielplanArt 3 makes the redraw give a new seating, per the comment above.
            o.turnier.spielplanArt = 3;
        });
        spieleBisEndstand(w);
        const Sitzplan vorher = w.turnier().sitzplan;
        const auto punkteVorher = w.turnier().spieler;
        // Both files are removed first, so their presence afterwards shows the redraw rewrote
        // them.
        QFile::remove(w.autosave(2));
        QFile::remove(w.seite());

        w.menue("M_LetzteRundeNeu");
        QCOMPARE(w.start()->text(), QStringLiteral("Endstand"));
        QCOMPARE(w.turnier().gespielteRunden, 2);
        QCOMPARE(w.txtRunde(), QStringLiteral("2"));
        QVERIFY(!w.rundeOk()->isChecked());
        // Only the last round is drawn again; round 1's seating stays as it was.
        QVERIFY(w.turnier().sitzplan[2] != vorher[2]);
        QVERIFY(w.turnier().sitzplan[1] == vorher[1]);
        vergleicheRundenGrid(w, 2);
        QVERIFY(QFile::exists(w.autosave(2)));
        QVERIFY(QFile::exists(w.seite()));
        // The stored results of the redrawn round stay.
        for (const SpielerDaten& sp : punkteVorher)
            if (sp.belegt)
                QCOMPARE(w.turnier().spieler[getSpielerPos(w.turnier(), sp.id)].spielpunkte[2],
                         sp.spielpunkte[2]);

        // Confirming after the redraw leaves the tournament in its final state with two rounds.
        w.bestaetige();
        QCOMPARE(w.start()->text(), QStringLiteral("Endstand"));
        QCOMPARE(w.turnier().gespielteRunden, 2);
    }

    void rundenNavigation() {
        Form1Testfenster w;
        w.melde(8);
        // Before the start, neither navigation button moves off round 0.
        w.klicke("cbnRundeZurück");
        w.klicke("cbnRundeVor");
        QCOMPARE(w.txtRunde(), QStringLiteral("0"));
        QCOMPARE(w.turnier().angezeigteRunde, 0);

        w.stelleEin(dreiRunden);
        w.start()->click();
        for (int runde = 2; runde <= 3; ++runde) {
            w.trageErgebnisseEin();
            w.bestaetige();
        }
        // Forward from the newest round stays on it.
        w.klicke("cbnRundeVor");  // the newest round is shown
        QCOMPARE(w.txtRunde(), QStringLiteral("3"));

        // The third step back stays on round 1, the lowest shown round.
        for (const int erwartet : {2, 1, 1}) {
            w.klicke("cbnRundeZurück");
            QCOMPARE(w.turnier().angezeigteRunde, erwartet);
            QCOMPARE(w.txtRunde(), QString::number(erwartet));
            vergleicheRundenGrid(w, erwartet);
        }
        // The stored points of the shown round appear in the result cells.
        const Turnier& t = w.turnier();
        // Table 1 shows its seat-1 player's points in column m + 2, where m is the largest table
        // size of round 1.
        const int m = t.maxTischGroesse[1];
        const int id = t.sitzplan[1][1][1];
        QCOMPARE(w.rundenGrid().zelle(1, m + 2)->text(),
                 QString::number(Form1Testfenster::punkteFuer(id, 1)));
        // Navigation changes only the round shown, never the rounds played.
        w.klicke("cbnRundeVor");
        QCOMPARE(w.txtRunde(), QStringLiteral("2"));
        vergleicheRundenGrid(w, 2);
        QCOMPARE(w.turnier().gespielteRunden, 3);
    }

    void neuesTurnier_data() {
        QTest::addColumn<bool>("laufend");
        QTest::addColumn<bool>("antwort");
        QTest::addColumn<bool>("zurueckgesetzt");
        QTest::newRow("vor dem Start") << false << false << true;
        QTest::newRow("laufend, Ja") << true << true << true;
        QTest::newRow("laufend, Nein") << true << false << false;
    }
    void neuesTurnier() {
        QFETCH(bool, laufend);
        QFETCH(bool, antwort);
        QFETCH(bool, zurueckgesetzt);
        Form1Testfenster w;
        w.melde(8);
        w.stelleEin([](Optionen& o) { o.turnier.rundenzahl = QStringLiteral("7"); });
        if (laufend) w.start()->click();
        // The answer is queued in every row but used only when a question is asked; before the
        // start none is.
        w.dialoge.antworten.enqueue(antwort);

        w.menue("M_Neu");
        QCOMPARE(w.dialoge.aufrufe.size(), laufend ? 1 : 0);
        if (laufend) {
            QCOMPARE(w.dialoge.aufrufe.first().art, DialogAufruf::FrageJaNein);
            QCOMPARE(w.dialoge.aufrufe.first().text,
                     QStringLiteral("Neues Turnier starten und alte Daten verwerfen?"));
            QCOMPARE(w.dialoge.aufrufe.first().symbol, Symbol::Keines);
        }
        QCOMPARE(int(w.turnier().spielerAnzahl), zurueckgesetzt ? 0 : 8);
        QCOMPARE(w.txtSpieleranzahl(), zurueckgesetzt ? QStringLiteral("0") : QStringLiteral("8"));
        QCOMPARE(w.startTag(), zurueckgesetzt ? QStringLiteral("1") : QStringLiteral("2"));
        // A running tournament of 8 players has two tables, so three grid rows; a reset leaves
        // only the header row.
        QCOMPARE(w.rundenGrid().zeilen(), zurueckgesetzt ? 1 : 3);
        QCOMPARE(w.einstellungenFrei(), zurueckgesetzt);
        // Reset clears the tournament's round count to 0, while a declined reset keeps 7.
        QCOMPARE(int(w.turnier().einstellungen.rundenzahl), zurueckgesetzt ? 0 : 7);
        // The options dialog keeps its values either way.
        QCOMPARE(w.einstellungen().optionen().turnier.rundenzahl, QStringLiteral("7"));
    }

    void schliessen_data() {
        QTest::addColumn<bool>("laufend");
        QTest::addColumn<bool>("antwort");
        QTest::addColumn<bool>("geschlossen");
        QTest::newRow("vor dem Start") << false << false << true;
        QTest::newRow("laufend, Ja") << true << true << true;
        QTest::newRow("laufend, Nein") << true << false << false;
    }
    void schliessen() {
        QFETCH(bool, laufend);
        QFETCH(bool, antwort);
        QFETCH(bool, geschlossen);
        Form1Testfenster w;
        // Four players fill one table, enough for a start.
        w.melde(4);
        if (laufend) w.start()->click();
        w.fenster->show();
        w.dialoge.antworten.enqueue(antwort);

        // close returns false when the question is declined, and the window stays visible.
        QCOMPARE(w.fenster->close(), geschlossen);
        QCOMPARE(w.fenster->isVisible(), !geschlossen);
        QCOMPARE(w.dialoge.aufrufe.size(), laufend ? 1 : 0);
        if (laufend) QCOMPARE(w.dialoge.aufrufe.first().text, QStringLiteral("Beenden?"));
        // After closing, the shown round is still 1 when a tournament was running: closing neither
        // resets nor saves.
        QCOMPARE(w.turnier().angezeigteRunde, laufend ? 1 : 0);  // nothing is reset or saved
    }

    void befehleOhneRundeTunNichts() {
        Form1Testfenster w;
        w.melde(8);
        // The file list before the commands; none of them may add or change a file.
        const QStringList dateienVorher = QDir(w.ordner.path()).entryList(QDir::Files);
        for (const char* eintrag : {"M_Speichern", "M_HTMLNeuErstellen", "M_LetzteRundeNeu",
                                    "M_Spielplaneditor", "M_Preisgeld"})
            w.menue(eintrag);
        w.rundeOk()->setChecked(true);  // disabled before the start, but not a guard of its own
        w.menue("M_LetzteRundeNeu");
        QVERIFY(w.dialoge.aufrufe.isEmpty());
        QCOMPARE(QDir(w.ordner.path()).entryList(QDir::Files), dateienVorher);
        // The Data folder stays empty, so no command saved a round.
        QVERIFY(QDir(w.ordner.filePath(QStringLiteral("Data"))).isEmpty());
        QCOMPARE(w.startTag(), QStringLiteral("1"));
        QCOMPARE(w.turnier().gespielteRunden, 0);
        QCOMPARE(int(w.turnier().spielerAnzahl), 8);
    }

    void optionenNichtModal() {
        Form1Testfenster w;
        QVERIFY(!w.optionen().isVisible());
        // The options dialog belongs to the main window and opens non-modal, so both can be used
        // together.
        QCOMPARE(w.optionen().parentWidget(), w.fenster.get());
        w.klicke("cbnShowOptions");
        QVERIFY(w.optionen().isVisible());
        QVERIFY(!w.optionen().isModal());
        QVERIFY(w.dialoge.aufrufe.isEmpty());
    }

    // 43 players at tables of 4, five Swiss rounds, then the list "2;2;1" takes tables away until
    // one is left: 13 rounds.
    void schweizerMitEliminationAlleRunden() {
        Form1Testfenster w;
        w.melde(43);
        w.stelleEin([](Optionen& o) { o.turnier.spielplanArt = 2; });
        // Rounds 1–5 seat 43 players at 11 tables: ten of four and one of three. The elimination
        // rounds then go from 9 tables down to 1.
        const QList<int> tische = {11, 11, 11, 11, 11, 9, 7, 6, 5, 4, 3, 2, 1};

        w.start()->click();
        // The start sets the round count to 13 itself: five Swiss rounds plus eight elimination
        // rounds.
        QCOMPARE(int(w.turnier().einstellungen.rundenzahl), 13);
        for (int runde = 1; runde <= 13; ++runde) {
            QCOMPARE(w.txtRunde(), QString::number(runde));
            // One row less for the header gives the number of tables in the round.
            QCOMPARE(w.rundenGrid().zeilen() - 1, tische[runde - 1]);
            QVERIFY(QFile::exists(w.autosave(runde)));
            w.trageErgebnisseEin();
            w.bestaetige();
        }
        QCOMPARE(w.start()->text(), QStringLiteral("Endstand"));
        QCOMPARE(w.turnier().gespielteRunden, 13);
        // The final state still shows the last round: one table.
        QCOMPARE(w.rundenGrid().zeilen() - 1, 1);
    }
};

QTEST_MAIN(TestForm1Ablauf)
#include "tst_form1_ablauf.moc"
