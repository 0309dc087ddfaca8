// SPDX-License-Identifier: GPL-3.0-or-later
// The file menus of the main window: saving and opening a tournament, the placement export and
// rewriting the results page.

#include "files/speicherdatei.h"
#include "support/deutsch.h"
#include "ui/form1testfenster.h"

#include <QtTest>

namespace {

// Sets three rounds and mode 3 in the options dialog; two tests pass it to `stelleEin`.
void dreiRunden(Optionen& o) {
    o.turnier.rundenzahl = QStringLiteral("3");
    o.turnier.modus = 3;
}

// Every value the save file holds, compared field by field.
void vergleicheTurnier(const Turnier& a, const Turnier& b) {
    // Compares the options, counts, round shown, tables and seating, and then each player's id,
    // name and game points. Place and mode points are not compared. `spielerAnzahl` is compared
    // before the loop, so the loop stays within `b`'s players too.
    QCOMPARE(a.einstellungen.rundenzahl, b.einstellungen.rundenzahl);
    QCOMPARE(a.einstellungen.modus, b.einstellungen.modus);
    QVERIFY(a.einstellungen.punkteTabelle == b.einstellungen.punkteTabelle);
    QCOMPARE(a.gespielteRunden, b.gespielteRunden);
    QCOMPARE(a.angezeigteRunde, b.angezeigteRunde);
    QCOMPARE(a.spielerAnzahl, b.spielerAnzahl);
    QVERIFY(a.tischeProRunde == b.tischeProRunde);
    QVERIFY(a.sitzplan == b.sitzplan);
    for (int slot = 1; slot <= a.spielerAnzahl; ++slot) {
        QCOMPARE(a.spieler[slot].id, b.spieler[slot].id);
        QCOMPARE(a.spieler[slot].name, b.spieler[slot].name);
        QVERIFY(a.spieler[slot].spielpunkte == b.spieler[slot].spielpunkte);
    }
}

// Results without ties: every player's points differ in every round and in every total.
std::int32_t punkteOhneGleichstand(int id, int runde) {
    // The `id * 1000` term keeps players apart, because the remainder stays below 97. For example,
    // id 1 in round 1 gets 1000 + 48 = 1048, and id 2 gets 2000 + 85 = 2085. Over n rounds, two
    // ids differ by at least 1000n in that term, and the remainders add at most 96n. So totals
    // never tie either.
    return id * 1000 + (id * 37 + runde * 11) % 97;
}

// Writes the points straight into the tournament through `updateSpielpunkte`, bypassing the result
// box. It covers each seat of each table of the round shown.
void trageEin(Turnier& t) {
    const int r = t.angezeigteRunde;
    for (int tisch = 1; tisch <= t.tischeProRunde[r]; ++tisch)
        for (int sitz = 1; sitz <= t.tischGroesse[r][tisch]; ++sitz) {
            const int id = t.sitzplan[r][tisch][sitz];
            updateSpielpunkte(t, id, punkteOhneGleichstand(id, r));
        }
}

// Plays the shown round and every later one up to the final standings.
void spieleBisZumEndstand(Form1Testfenster& w) {
    // Each pass fills in and confirms the shown round. The start button reads "Endstand" once the
    // last planned round is confirmed.
    while (w.start()->text() != QStringLiteral("Endstand")) {
        trageEin(w.turnier());
        w.bestaetige();
    }
}

// Slot order with id, place and both totals: the final standings.
QStringList endstand(const Turnier& t) {
    // One line per slot: place, id, name, total mode points and total game points. Comparing two
    // such lists checks the order of the standings and every total.
    QStringList zeilen;
    for (int slot = 1; slot <= t.spielerAnzahl; ++slot) {
        const SpielerDaten& sp = t.spieler[slot];
        zeilen << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(sp.platz)
                      .arg(sp.id)
                      .arg(sp.name)
                      .arg(sp.moduspunkte[0])
                      .arg(sp.spielpunkte[0]);
    }
    return zeilen;
}

}  // namespace

class TestForm1Dateien : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;

private slots:
    // Round 2 gets results but is not confirmed, and the window steps back to round 1 before
    // saving. So the reload must bring back the shown round, the start tag and the unticked "Runde
    // Ok?".
    void speichernUndOeffnenImFenster() {
        Form1Testfenster w;
        w.melde(8);
        w.stelleEin(dreiRunden);
        w.start()->click();
        w.trageErgebnisseEin();
        w.bestaetige();
        w.trageErgebnisseEin();
        w.klicke("cbnRundeZurück");  // the file keeps the round shown
        const QString pfad = w.datei(QStringLiteral("turnier.sav"));

        w.menue("M_Speichern");  // cancelled chooser
        QVERIFY(!QFile::exists(pfad));
        w.dialoge.dateien.enqueue(pfad);
        w.menue("M_Speichern");
        // The last recorded dialog call shows that the chooser was offered the save file filter.
        QCOMPARE(w.dialoge.aufrufe.last().art, DialogAufruf::DateiSpeichern);
        QCOMPARE(w.dialoge.aufrufe.last().text, kSpeicherdateiFilter);
        // A copy taken right after saving, compared with the tournament loaded from the file.
        const Turnier gespeichert = w.turnier();

        w.menue("M_Öffnen");  // cancelled chooser: the running tournament stays
        QCOMPARE(w.dialoge.aufrufe.last().art, DialogAufruf::DateiOeffnen);
        QCOMPARE(w.dialoge.aufrufe.last().text, kSpeicherdateiFilter);
        QCOMPARE(w.turnier().gespielteRunden, 2);

        // Answers the confirmation that "Neu" asks for.
        w.dialoge.antworten.enqueue(true);
        w.menue("M_Neu");
        // The dialog's controls, not the file, decide the next tournament's options.
        w.stelleEin([](Optionen& o) { o.turnier.rundenzahl = QStringLiteral("9"); });
        w.dialoge.dateien.enqueue(pfad);
        w.menue("M_Öffnen");

        vergleicheTurnier(w.turnier(), gespeichert);
        QCOMPARE(w.txtRunde(), QStringLiteral("1"));
        QCOMPARE(w.txtSpieleranzahl(), QStringLiteral("8"));
        QCOMPARE(w.startTag(), QStringLiteral("2"));
        QCOMPARE(w.start()->text(), QString::fromUtf8("Nächste Runde"));
        QVERIFY(w.rundeOk()->isEnabled());
        QVERIFY(!w.rundeOk()->isChecked());
        QVERIFY(w.einstellungenFrei());
        QCOMPARE(w.einstellungen().optionen().turnier.rundenzahl, QStringLiteral("9"));
        const Turnier& t = w.turnier();
        // The round grid has one more row than round 1 has tables. The points column follows the
        // widest table's seats, at column `maxTischGroesse + 2`.
        QCOMPARE(w.rundenGrid().zeilen(), t.tischeProRunde[1] + 1);
        const int id = t.sitzplan[1][2][1];
        QCOMPARE(w.rundenGrid().zelle(2, 1)->text(), getSpielername(t, id));
        QCOMPARE(w.rundenGrid().zelle(2, t.maxTischGroesse[1] + 2)->text(),
                 QString::number(Form1Testfenster::punkteFuer(id, 1)));
        // 9 rows for 8 players. The 2 * 3 + 6 columns follow the file's three rounds, not the nine
        // just set in the dialog.
        QCOMPARE(w.fenster->gridSpieler()->zeilen(), 9);
        QCOMPARE(w.fenster->gridSpieler()->columnCount(), 2 * 3 + 6);

        // The loaded tournament goes on with the newest round after the file's.
        w.bestaetige();
        // Confirming counts a third played round, writes its autosave and shows round 3.
        QCOMPARE(w.turnier().gespielteRunden, 3);
        QCOMPARE(w.txtRunde(), QStringLiteral("3"));
        QVERIFY(QFile::exists(w.autosave(3)));
        QCOMPARE(w.dialoge.meldungen(), QStringList());
    }

    // The autosave of round 2 is deleted before loading. Its absence afterwards proves that
    // opening wrote nothing, and confirming again writes it back. Confirming does not start a
    // round 3 beyond the two planned.
    void nachDemEndstandGespeichertUndGeladen() {
        Form1Testfenster w;
        w.melde(8);
        w.stelleEin([](Optionen& o) { o.turnier.rundenzahl = QStringLiteral("2"); });
        w.start()->click();
        while (w.start()->text() != QStringLiteral("Endstand")) {
            w.trageErgebnisseEin();
            w.bestaetige();
        }
        const QString pfad = w.datei(QStringLiteral("ende.sav"));
        w.dialoge.dateien.enqueue(pfad);
        w.menue("M_Speichern");
        QFile::remove(w.autosave(2));

        w.dialoge.dateien.enqueue(pfad);
        w.menue("M_Öffnen");
        QCOMPARE(w.start()->text(), QString::fromUtf8("Nächste Runde"));
        QVERIFY(!QFile::exists(w.autosave(2)));  // loading writes nothing

        w.bestaetige();
        QCOMPARE(w.start()->text(), QStringLiteral("Endstand"));
        QCOMPARE(w.turnier().gespielteRunden, 2);
        QVERIFY(QFile::exists(w.autosave(2)));
        QVERIFY(!QFile::exists(w.autosave(3)));
    }

    void ungueltigeDateiHinterlaesstLeeresTurnier() {
        Form1Testfenster w;
        w.melde(8);
        w.stelleEin(dreiRunden);
        w.start()->click();
        // The points table as set up at the start, checked again after the failed load.
        const PunkteTabelle schluessel = w.turnier().einstellungen.punkteTabelle;
        const QString pfad = w.datei(QStringLiteral("quatsch.sav"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        // A file whose only line is a quoted word, which the loader rejects with its format
        // message.
        datei.write("\"Quatsch\"\r\n");
        datei.close();

        w.dialoge.dateien.enqueue(pfad);
        w.menue("M_Öffnen");
        QCOMPARE(w.dialoge.meldungen(),
                 QStringList(QStringLiteral("Veraltes oder ungültiges Dateiformat")));
        QCOMPARE(int(w.turnier().spielerAnzahl), 0);
        QCOMPARE(w.turnier().angezeigteRunde, 0);
        QCOMPARE(w.txtRunde(), QStringLiteral("0"));
        QCOMPARE(w.txtSpieleranzahl(), QStringLiteral("0"));
        QCOMPARE(w.startTag(), QStringLiteral("1"));
        QCOMPARE(w.start()->text(), QStringLiteral("Start"));
        QVERIFY(!w.rundeOk()->isEnabled());
        QCOMPARE(w.rundenGrid().zeilen(), 1);
        QCOMPARE(w.fenster->gridSpieler()->zeilen(), 1);
        QVERIFY(w.einstellungenFrei());
        // The next tournament scores with the mode's point keys, as after "Neu".
        QVERIFY(w.turnier().einstellungen.punkteTabelle == schluessel);
    }

    // One window plays five rounds for thirteen players without a break. A second window opens
    // that window's autosave from round 3 and plays on. Both final standings must match line by
    // line.
    void nachUnterbrechungAusDerAutosicherungGleicherEndstand() {
        auto vorbereiten = [](Form1Testfenster& w) {
            w.melde(13);
            w.stelleEin([](Optionen& o) {
                o.turnier.rundenzahl = QStringLiteral("5");
                o.turnier.modus = 2;
            });
        };
        // The copy lives in a folder of its own, so the second window, which has its own folder,
        // can open it.
        QTemporaryDir ablage;
        const QString sicherung = ablage.filePath(QStringLiteral("AutosaveRunde3.sav"));

        Form1Testfenster durchgehend;
        vorbereiten(durchgehend);
        durchgehend.start()->click();
        while (durchgehend.turnier().gespielteRunden < 3) {
            trageEin(durchgehend.turnier());
            durchgehend.bestaetige();
        }
        QVERIFY(QFile::copy(durchgehend.autosave(3), sicherung));
        spieleBisZumEndstand(durchgehend);
        const QStringList erwartet = endstand(durchgehend.turnier());
        // Places equal to slot numbers show that no two players tied. The expected lines therefore
        // do not depend on how ties would be broken.
        for (int slot = 2; slot <= durchgehend.turnier().spielerAnzahl; ++slot)
            QVERIFY2(durchgehend.turnier().spieler[slot].platz == slot, "the results must not tie");

        // The program closed after round 3 was drawn and started again: on from the autosave.
        Form1Testfenster fortgesetzt;
        fortgesetzt.dialoge.dateien.enqueue(sicherung);
        fortgesetzt.menue("M_Öffnen");
        QCOMPARE(fortgesetzt.txtRunde(), QStringLiteral("3"));
        spieleBisZumEndstand(fortgesetzt);
        QCOMPARE(endstand(fortgesetzt.turnier()), erwartet);
        QCOMPARE(fortgesetzt.dialoge.meldungen(), QStringList());
    }

    // The export file begins with a header line and the player count. After that come two lines
    // per player: the place, then the quoted name. Here that is 2 + 2 * 4 lines for four players.
    void platzierungenExportieren() {
        Form1Testfenster w;
        w.menue("M_ExportPlatzierungen");  // also before the start, without players
        QCOMPARE(w.zeilen(w.datei(QString::fromUtf8("Plätze.dat"))),
                 QStringList({QStringLiteral("\"Platzierungsfile V1\""), QStringLiteral("0")}));

        w.melde(4);
        w.stelleEin([](Optionen& o) { o.turnier.rundenzahl = QStringLiteral("1"); });
        w.start()->click();
        w.trageErgebnisseEin();
        w.bestaetige();
        w.menue("M_ExportPlatzierungen");
        const QStringList zeilen = w.zeilen(w.datei(QString::fromUtf8("Plätze.dat")));
        QCOMPARE(zeilen.size(), 2 + 2 * 4);
        QCOMPARE(zeilen[2], QStringLiteral("1"));
        QCOMPARE(zeilen[3], QLatin1Char('"') + w.turnier().spieler[1].name + QLatin1Char('"'));
        // The export wrote its file without opening any dialog.
        QVERIFY(w.dialoge.aufrufe.isEmpty());
    }

    // The page is deleted first, so only the menu entry can have written the new one with round 1.
    void htmlNeuErstellen() {
        Form1Testfenster w;
        w.melde(4);
        w.start()->click();
        QFile::remove(w.seite());
        w.menue("M_HTMLNeuErstellen");
        QVERIFY(w.zeilen(w.seite()).contains(QStringLiteral("<H3>Runde 1</H3>")));

        // A page folder that does not exist: the default page, and the dialog forgets the name.
        QFile::remove(w.seite());
        w.stelleEin(
            [&w](Optionen& o) { o.html.dateiname = w.datei(QStringLiteral("fehlt/seite.html")); });
        // The folder in the configured name does not exist. The page still appears at the default
        // path, and the dialog's file name is cleared.
        w.menue("M_HTMLNeuErstellen");
        QVERIFY(QFile::exists(w.seite()));
        QCOMPARE(w.einstellungen().optionen().html.dateiname, QString());
        QVERIFY(w.dialoge.aufrufe.isEmpty());
    }
};

QTEST_MAIN(TestForm1Dateien)
#include "tst_form1_dateien.moc"
