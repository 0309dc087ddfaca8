// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Bearbeiten" of the main window: its entries name the step, the window after an undo
// looks as it did before the step (and after a redo as after it), and Strg+Z and Strg+Y act on
// a text field's own typing while it has some, on the tournament otherwise.

#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "support/ftptestserver.h"
#include "ui/form1testfenster.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QtTest>
#include <functional>

namespace {

using Aktion = std::function<void(Form1Testfenster&)>;

// Enters the result line of a table of the shown round in the result box.
void gibErgebnisEin(Form1Testfenster& w, int tisch) {
    const Turnier& t = w.turnier();
    const int r = t.angezeigteRunde;
    QStringList plaetze;
    for (int sitz = 1; sitz <= t.tischGroesse[r][tisch]; ++sitz) {
        const int id = t.sitzplan[r][tisch][sitz];
        plaetze << QStringLiteral("%1.,%2,%3")
                       .arg(sitz)
                       .arg(getSpielername(t, id))
                       .arg(Form1Testfenster::punkteFuer(id, r) + 1);
    }
    auto* box = w.element<QPlainTextEdit>("txtResultString");
    box->setPlainText(QStringLiteral("T%1]: ").arg(tisch) + plaetze.join(QStringLiteral("; ")));
    QTest::keyClick(box, Qt::Key_Return);
}

void gibRundeEin(Form1Testfenster& w) {
    for (int tisch = 1; tisch <= w.turnier().tischeProRunde[w.turnier().angezeigteRunde]; ++tisch)
        gibErgebnisEin(w, tisch);
}

// Every text and shade of a grid, its header included.
QStringList gridBild(const QAbstractItemView& grid) {
    const QAbstractItemModel& m = *grid.model();
    QStringList bild;
    for (int spalte = 0; spalte < m.columnCount(); ++spalte)
        bild << m.headerData(spalte, Qt::Horizontal).toString();
    for (int zeile = 0; zeile < m.rowCount(); ++zeile) {
        QStringList zellen{m.headerData(zeile, Qt::Vertical).toString()};
        for (int spalte = 0; spalte < m.columnCount(); ++spalte) {
            const QModelIndex i = m.index(zeile, spalte);
            const QVariant farbe = i.data(Qt::BackgroundRole);
            zellen << i.data().toString() +
                          (farbe.isValid() ? QLatin1Char('/') + farbe.value<QBrush>().color().name()
                                           : QString());
        }
        bild << zellen.join(QLatin1Char('|'));
    }
    return bild;
}

// What the director sees of the tournament in the main window.
QStringList fensterBild(Form1Testfenster& w) {
    QStringList bild{w.txtRunde(),
                     w.txtSpieleranzahl(),
                     w.start()->text(),
                     w.startTag(),
                     QStringLiteral("Runde Ok %1 %2")
                         .arg(w.rundeOk()->isChecked())
                         .arg(w.rundeOk()->isEnabled()),
                     QStringLiteral("Optionen frei %1").arg(w.einstellungenFrei())};
    for (QAction* eintrag : w.element<QMenu>("M_Drucken")->actions()) bild << eintrag->text();
    return bild + gridBild(*w.fenster->gridSpieler()) + gridBild(w.rundenGrid());
}

// Eight players, three rounds planned.
void angemeldet(Form1Testfenster& w) {
    w.melde(8);
    w.stelleEin([](Optionen& o) { o.turnier.rundenzahl = QStringLiteral("3"); });
}

// Round 1 drawn, its results entered, "Runde Ok?" ticked.
void runde1Gespielt(Form1Testfenster& w) {
    angemeldet(w);
    w.start()->click();
    gibRundeEin(w);
    w.rundeOk()->setChecked(true);
}

}  // namespace

Q_DECLARE_METATYPE(Aktion)

class TestForm1Bearbeiten : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;

    static QAction* rueckgaengig(Form1Testfenster& w) {
        return w.element<QAction>("M_Rueckgaengig");
    }
    static QAction* wiederholen(Form1Testfenster& w) { return w.element<QAction>("M_Wiederholen"); }

private slots:
    // The entries name the step they act on, and are disabled with their bare caption when
    // there is none; an "&" in a player's name shows as it is.
    void eintraegeNennenDenSchritt() {
        Form1Testfenster w;
        w.melde(2);
        QCOMPARE(rueckgaengig(w)->text(), QString::fromUtf8("Rückgängig: Spieler eingetragen"));
        QVERIFY(rueckgaengig(w)->isEnabled());
        QCOMPARE(wiederholen(w)->text(), QStringLiteral("Wiederholen"));
        QVERIFY(!wiederholen(w)->isEnabled());

        // Spieler2 becomes "B&B", then "Ole".
        for (const char* name : {"B&B", "Ole"}) {
            w.dialoge.eingaben.enqueue(QString::fromLatin1(name));
            w.fenster->gridSpieler()->setCurrentCell(SpielerGrid::zuQtZeile(2), 1);
            w.klicke("cbnNameÄndern");
        }
        QCOMPARE(rueckgaengig(w)->text(), QString::fromUtf8("Rückgängig: Spieler B&&B umbenannt"));

        w.menue("M_Rueckgaengig");
        QCOMPARE(w.turnier().spieler[2].name, QStringLiteral("B&B"));
        QCOMPARE(rueckgaengig(w)->text(),
                 QString::fromUtf8("Rückgängig: Spieler Spieler2 umbenannt"));
        QCOMPARE(wiederholen(w)->text(), QStringLiteral("Wiederholen: Spieler B&&B umbenannt"));
        QVERIFY(wiederholen(w)->isEnabled());

        for (int i = 0; i < 2; ++i) w.menue("M_Rueckgaengig");
        QCOMPARE(int(w.turnier().spielerAnzahl), 1);
        QCOMPARE(rueckgaengig(w)->text(), QString::fromUtf8("Rückgängig: Spieler eingetragen"));
        w.menue("M_Rueckgaengig");
        QCOMPARE(rueckgaengig(w)->text(), QString::fromUtf8("Rückgängig"));
        QVERIFY(!rueckgaengig(w)->isEnabled());
        QCOMPARE(int(w.turnier().spielerAnzahl), 0);
        QCOMPARE(w.txtSpieleranzahl(), QStringLiteral("0"));
        QCOMPARE(wiederholen(w)->text(), QStringLiteral("Wiederholen: Spieler eingetragen"));
        QVERIFY(w.dialoge.meldungen().isEmpty());
    }

    // The window after an undo is the window before the step: round shown, counts, start
    // button and its tag, "Runde Ok?", the options' lock, the print menu, both grids; after a
    // redo it is the window after the step.
    void fensterWieVorDemSchritt_data() {
        QTest::addColumn<Aktion>("vorher");
        QTest::addColumn<Aktion>("aktion");
        QTest::newRow("Start") << Aktion(angemeldet)
                               << Aktion([](Form1Testfenster& w) { w.start()->click(); });
        QTest::newRow("Runde ausgelost")
            << Aktion(runde1Gespielt) << Aktion([](Form1Testfenster& w) { w.start()->click(); });
        QTest::newRow("Endstand") << Aktion([](Form1Testfenster& w) {
            runde1Gespielt(w);
            for (int runde = 2; runde <= 3; ++runde) {
                w.start()->click();
                gibRundeEin(w);
                w.rundeOk()->setChecked(true);
            }
        }) << Aktion([](Form1Testfenster& w) { w.start()->click(); });
        QTest::newRow("neu ausgelost") << Aktion([](Form1Testfenster& w) {
            runde1Gespielt(w);
            w.start()->click();
            gibRundeEin(w);
        }) << Aktion([](Form1Testfenster& w) { w.menue("M_LetzteRundeNeu"); });
        QTest::newRow("Ergebnis") << Aktion([](Form1Testfenster& w) {
            angemeldet(w);
            w.start()->click();
        }) << Aktion([](Form1Testfenster& w) { gibErgebnisEin(w, 2); });
        QTest::newRow("Runde zurück") << Aktion([](Form1Testfenster& w) {
            runde1Gespielt(w);
            w.start()->click();
        }) << Aktion([](Form1Testfenster& w) { w.klicke("cbnRundeZurück"); });
        QTest::newRow("Spieler gelöscht") << Aktion(angemeldet) << Aktion([](Form1Testfenster& w) {
            w.fenster->gridSpieler()->setCurrentCell(SpielerGrid::zuQtZeile(3), 1);
            w.klicke("cbnDelSpieler");
        });
    }
    void fensterWieVorDemSchritt() {
        QFETCH(Aktion, vorher);
        QFETCH(Aktion, aktion);
        Form1Testfenster w;
        vorher(w);
        const QStringList davor = fensterBild(w);
        aktion(w);
        const QStringList danach = fensterBild(w);
        QVERIFY(danach != davor);

        w.menue("M_Rueckgaengig");
        QCOMPARE(fensterBild(w), davor);
        w.menue("M_Wiederholen");
        QCOMPARE(fensterBild(w), danach);
        QVERIFY(w.dialoge.meldungen().isEmpty());
    }

    // An undo writes the page of the state it puts back but sends nothing: the server keeps what
    // the step published until the next upload ("HTML neu erstellen" here) sends the page after
    // the undo.
    void naechsteSeiteVeroeffentlichtDenStand() {
        FtpTestServer server;
        QVERIFY(server.starte());
        Form1Testfenster w;
        w.melde(8);
        w.stelleEin([&](Optionen& o) {
            o.ftp.verwenden = true;
            o.ftp.server = server.adresse();
            o.ftp.user = FtpTestServer::user();
            o.ftp.passwort = FtpTestServer::passwort();
        });
        w.start()->click();
        w.trageErgebnisseEin();
        w.bestaetige();
        const QString hochgeladen = server.datei(QStringLiteral("Turnier.html"));
        const QByteArray runde2 = dateiInhalt(hochgeladen);
        QVERIFY(runde2.contains("<H3>Runde 2</H3>"));

        w.menue("M_Rueckgaengig");
        QCOMPARE(w.txtRunde(), QStringLiteral("1"));
        QVERIFY(dateiInhalt(w.seite()).contains("<H3>Runde 1</H3>"));
        QVERIFY(!dateiInhalt(w.seite()).contains("<H3>Runde 2</H3>"));
        QCOMPARE(dateiInhalt(hochgeladen), runde2);
        QCOMPARE(server.verbindungen(), 2);

        w.menue("M_HTMLNeuErstellen");
        QCOMPARE(dateiInhalt(hochgeladen), dateiInhalt(w.seite()));
        QCOMPARE(server.verbindungen(), 3);
        QVERIFY(w.dialoge.meldungen().isEmpty());
    }

    // Strg+Z and Strg+Y in the shown window: a text field with typing of its own to take back
    // (or do again) keeps the key for it; otherwise the key acts on the tournament, whose last
    // step is the result of table 2.
    void tastenImTextfeld_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QList<QKeySequence>>("tasten");
        QTest::addColumn<QString>("feldDanach");
        QTest::addColumn<QString>("menueDanach");  // the caption of "Rückgängig"
        const QKeySequence z(Qt::CTRL | Qt::Key_Z), y(Qt::CTRL | Qt::Key_Y),
            umschaltZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        const QString t2 = QString::fromUtf8("Rückgängig: Ergebnis T2");
        const QString t1 = QString::fromUtf8("Rückgängig: Ergebnis T1");
        QTest::newRow("Namensfeld mit Getipptem") << "txtAddSpieler"
                                                  << "Zora" << QList<QKeySequence>{z} << "" << t2;
        QTest::newRow("Namensfeld ohne Getipptes") << "txtAddSpieler"
                                                   << "" << QList<QKeySequence>{z} << "" << t1;
        QTest::newRow("Namensfeld, zweimal Strg+Z")
            << "txtAddSpieler"
            << "Zora" << QList<QKeySequence>{z, z} << "" << t1;
        QTest::newRow("Namensfeld, Strg+Y nach Strg+Z")
            << "txtAddSpieler"
            << "Zora" << QList<QKeySequence>{z, y} << "Zora" << t2;
        QTest::newRow("Namensfeld, Strg+Umschalt+Z nach Strg+Z")
            << "txtAddSpieler"
            << "Zora" << QList<QKeySequence>{z, umschaltZ} << "Zora" << t2;
        QTest::newRow("Namensfeld ohne Wiederholbares, Strg+Y")
            << "txtAddSpieler"
            << "Zora" << QList<QKeySequence>{y} << "Zora"
            << QString::fromUtf8("Rückgängig: Ergebnis T2");
        QTest::newRow("Ergebnisfeld mit Getipptem") << "txtResultString"
                                                    << "T1]" << QList<QKeySequence>{z} << "" << t2;
        QTest::newRow("Ergebnisfeld nach der Eingabe") << "txtResultString"
                                                       << "" << QList<QKeySequence>{z} << "" << t1;
        QTest::newRow("Rundengrid") << "gridSpielplan"
                                    << "" << QList<QKeySequence>{z} << "" << t1;
        QTest::newRow("Rundengrid, Strg+Z und Strg+Y")
            << "gridSpielplan"
            << "" << QList<QKeySequence>{z, y} << "" << t2;
    }
    void tastenImTextfeld() {
        QFETCH(QString, feld);
        QFETCH(QString, getippt);
        QFETCH(QList<QKeySequence>, tasten);
        Form1Testfenster w;
        QVERIFY(w.zeige());
        w.fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.fenster.get()));
        angemeldet(w);
        w.start()->click();
        const auto zeilen = w.turnier().tischeProRunde[1];
        QCOMPARE(zeilen, 2);
        gibRundeEin(w);
        auto* ziel = w.fenster->findChild<QWidget*>(feld);
        ziel->setFocus();
        QTRY_VERIFY(ziel->hasFocus());
        QTest::keyClicks(ziel, getippt);

        for (const QKeySequence& taste : tasten) QTest::keySequence(ziel, taste);

        const QVariant text =
            ziel->property(qobject_cast<QPlainTextEdit*>(ziel) ? "plainText" : "text");
        if (text.isValid()) QTEST(text.toString(), "feldDanach");
        QTEST(rueckgaengig(w)->text(), "menueDanach");
    }
};

QTEST_MAIN(TestForm1Bearbeiten)
#include "tst_form1_bearbeiten.moc"
