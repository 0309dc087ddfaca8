// SPDX-License-Identifier: GPL-3.0-or-later
// Tournaments in which the director corrects the seating of the newest round with the schedule
// editor: the corrected tables take the results, and the round grid, the page and the save file
// show the corrected seating.

#include "files/speicherdatei.h"
#include "support/deutsch.h"
#include "ui/form3testfenster.h"

#include <QPlainTextEdit>
#include <QtTest>

class TestForm3Turnier : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;

    // Game points of seat k at a table of n players: all different, falling seat by seat.
    static int punkte(int tisch, int sitz, int n) { return 10 * (n - sitz) + tisch; }

    // The round's results as result strings, one line per table, read from the round grid as the
    // director would; a chair without a player is left out.
    static void trageErgebnisseAlsTextEin(Form3Testfenster& w) {
        const Turnier& t = w.turnier();
        const int r = t.angezeigteRunde;
        QStringList zeilen;
        for (int tisch = 1; tisch <= t.tischeProRunde[r]; ++tisch) {
            QStringList namen;
            for (int sitz = 1; sitz <= t.tischGroesse[r][tisch]; ++sitz)
                if (const QString name = w.rundenGrid().zelle(tisch, sitz)->text(); !name.isEmpty())
                    namen << name;
            QStringList eintraege;
            for (int k = 1; k <= namen.size(); ++k)
                eintraege << QStringLiteral("%1.,%2,%3")
                                 .arg(k)
                                 .arg(namen[k - 1])
                                 .arg(punkte(tisch, k, namen.size()));
            zeilen << QStringLiteral("[Tisch %1]: ").arg(tisch) + eintraege.join("; ");
        }
        auto* box = w.element<QPlainTextEdit>("txtResultString");
        box->setPlainText(zeilen.join(QLatin1Char('\n')));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->toPlainText(), QString());
    }

    // Every seated player scored as entered: game points, and place points n - p (mode "Erst
    // Platz dann Punkte") among the players at his table.
    static void pruefeWertung(const Turnier& t, int r) {
        for (int tisch = 1; tisch <= t.tischeProRunde[r]; ++tisch) {
            QList<int> ids;
            for (int sitz = 1; sitz <= t.tischGroesse[r][tisch]; ++sitz)
                if (t.sitzplan[r][tisch][sitz] != 0) ids << t.sitzplan[r][tisch][sitz];
            for (int k = 1; k <= ids.size(); ++k) {
                const SpielerDaten& sp = t.spieler[getSpielerPos(t, ids[k - 1])];
                QCOMPARE(sp.spielpunkte[r], punkte(tisch, k, ids.size()));
                QCOMPARE(sp.moduspunkte[r], double(ids.size() - k));
            }
        }
    }

    // The page's row of a table in a round: the names of its seats in order.
    static QStringList seitenZeile(const QStringList& seite, int runde, int tisch, int sitze) {
        const int rundeAb = seite.indexOf(QStringLiteral("<H3>Runde %1</H3>").arg(runde));
        const int zeile = seite.indexOf(QStringLiteral("<th>/game T%1</th>").arg(tisch), rundeAb);
        return seite.mid(zeile + 1, sitze);
    }

    static QString td(const QString& text) { return QStringLiteral("<td>") + text + "</td>"; }

private slots:
    // After the draw of round 2 one player moves from table 1 to table 2.
    void spielerWechseltDenTisch() {
        Form3Testfenster w;
        w.starte();
        w.trageErgebnisseEin();
        w.bestaetige();
        Turnier& t = w.turnier();
        QCOMPARE(t.gespielteRunden, 2);
        const int wechsler = t.sitzplan[2][1][4];
        const QString name = getSpielername(t, wechsler);

        w.menue("M_Spielplaneditor");
        w.rechtsklick(2, 1);
        w.waehle("M_AddChair");
        w.tippe(2, 5, QString::number(wechsler));
        QCOMPARE(w.namen().text(2, 5), name);
        w.rechtsklick(1, 4);
        w.waehle("M_DelChair");
        w.klickeImEditor("cbnSpielplanÜbernehmen");
        QVERIFY(w.dialoge.aufrufe.isEmpty());
        QVERIFY(!w.editor().isVisible());

        QCOMPARE(t.tischGroesse[2][1], 3);
        QCOMPARE(t.tischGroesse[2][2], 5);
        QCOMPARE(t.maxTischGroesse[2], 5);
        QCOMPARE(t.sitzplan[2][2][5], wechsler);
        QCOMPARE(w.rundenGrid().zelle(2, 5)->text(), name);
        QCOMPARE(w.rundenGrid().zelle(1, 4)->text(), QString());
        const QStringList seite = w.zeilen(w.seite());
        QCOMPARE(seitenZeile(seite, 2, 2, 5).last(), td(name));
        QCOMPARE(seitenZeile(seite, 2, 1, 4).last(), td(QString()));

        // The apply does not save: the autosave of round 2 still holds the drawn seating.
        Turnier gespeichert;
        QVERIFY(DatenLaden(gespeichert, w.autosave(2), w.dialoge));
        QCOMPARE(gespeichert.tischGroesse[2][2], 4);

        trageErgebnisseAlsTextEin(w);
        QVERIFY(w.dialoge.aufrufe.isEmpty());
        pruefeWertung(t, 2);
        QCOMPARE(w.rundenGrid().zelle(2, 6 + 5)->text(), QString::number(punkte(2, 5, 5)));

        w.bestaetige();
        QCOMPARE(seitenZeile(w.zeilen(w.seite()), 2, 2, 10).last(),
                 td(QString::number(punkte(2, 5, 5))));
        QVERIFY(DatenLaden(gespeichert, w.autosave(3), w.dialoge));
        QCOMPARE(gespeichert.tischeProRunde[2], t.tischeProRunde[2]);
        QCOMPARE(gespeichert.tischGroesse[2], t.tischGroesse[2]);
        QCOMPARE(gespeichert.maxTischGroesse[2], 5);
        QCOMPARE(gespeichert.sitzplan[2][2][5], wechsler);
        QCOMPARE(gespeichert.sitzplan[2][1][4], 0);
        QVERIFY(w.dialoge.aufrufe.isEmpty());
    }

    // A chair added and read in again shows "0"; applied, it stays without a player. Its table
    // is scored among its real players, nobody behind it is lost, and the tournament runs to the
    // final standings.
    void stuhlMitNullBisZumEndstand() {
        Form3Testfenster w;
        w.starte();
        Turnier& t = w.turnier();
        w.menue("M_Spielplaneditor");
        w.rechtsklick(1, 2);
        w.waehle("M_AddChair");
        w.klickeImEditor("cbnSpielplanNeuEinlesen");
        QCOMPARE(w.ids().text(1, 5), QStringLiteral("0"));
        w.klickeImEditor("cbnSpielplanÜbernehmen");
        QVERIFY(w.dialoge.aufrufe.isEmpty());
        QCOMPARE(t.tischGroesse[1][1], 5);
        QCOMPARE(t.sitzplan[1][1][5], 0);

        // 13 chairs for 12 players: the last one is still shown.
        const int letzter = t.sitzplan[1][3][4];
        QCOMPARE(w.rundenGrid().zelle(3, 4)->text(), getSpielername(t, letzter));
        QCOMPARE(w.rundenGrid().zelle(1, 5)->text(), QString());
        QCOMPARE(seitenZeile(w.zeilen(w.seite()), 1, 1, 10).mid(4),
                 QStringList({td(QString()), td("0"), td("0"), td("0"), td("0"), td(QString())}));

        trageErgebnisseAlsTextEin(w);
        QVERIFY(w.dialoge.aufrufe.isEmpty());
        pruefeWertung(t, 1);

        while (w.start()->text() != QStringLiteral("Endstand")) {
            w.bestaetige();
            w.trageErgebnisseEin();
        }
        QVERIFY(w.dialoge.aufrufe.isEmpty());
        QVERIFY(
            w.zeilen(w.seite()).contains(QStringLiteral("<H3>Tabelle nach 3 von 3 Runden </H3>")));
        QVERIFY(QFile::exists(w.autosave(3)));

        // Round 1 again: every seated player's points are shown, the empty chair has none.
        w.klicke("cbnRundeZurück");
        w.klicke("cbnRundeZurück");
        QCOMPARE(w.txtRunde(), QStringLiteral("1"));
        const int m = t.maxTischGroesse[1];
        QCOMPARE(w.rundenGrid().zelle(3, m + 1 + 4)->text(),
                 QString::number(t.spieler[getSpielerPos(t, letzter)].spielpunkte[1]));
        QCOMPARE(w.rundenGrid().zelle(1, m + 1 + 5)->text(), QString());
        QCOMPARE(w.rundenGrid().zelle(3, 4)->text(), getSpielername(t, letzter));
    }
};

QTEST_MAIN(TestForm3Turnier)
#include "tst_form3_turnier.moc"
