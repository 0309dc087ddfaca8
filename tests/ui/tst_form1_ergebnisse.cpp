// SPDX-License-Identifier: GPL-3.0-or-later
// Result entry through the real main window: result strings in the result box, typing into the
// round grid's result cells, and what both leave in the round grid and the player grid.

#include "core/uhr.h"
#include "core/zufall.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "support/turnierbau.h"
#include "ui/form1testfenster.h"
#include "ui/hauptfenster/form1.h"
#include "ui/hauptfenster/spielergrid.h"
#include "ui/hauptfenster/spielplangrid.h"
#include "ui/optionen/form2.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

namespace {

// Five tables of round 1: four of 3 seats and, last, one of 4, so the grid has 4 result columns
// (6..9) and the 3-seat tables have no seat behind column 8.
const QList<QStringList> TISCHE = {
    {"Jan", "Kai", "Lea"},     {"Max", "Nina", "Otto"},         {"Anna", "Bob", "Carl"},
    {"Dora", "Emil", "Fritz"}, {"Gabi", "Hans", "Ida", "Paul"},
};
constexpr int ERG1 = 6;  // column of the first result cell
constexpr int ERG4 = 9;  // the grid's last column

// Game points by name.
using Punkte = QMap<QString, int>;

constexpr int SPALTE_SPIELPUNKTE = 4;  // player grid totals
constexpr int SPALTE_MODUSPUNKTE = 5;

}  // namespace

class TestForm1Ergebnisse : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;
    std::unique_ptr<Form1Testfenster> w_;
    Form1* f_ = nullptr;
    FakeDialoge* dialoge_ = nullptr;

    Turnier& t() { return f_->turnier(); }
    QPlainTextEdit* box() {
        return f_->findChild<QPlainTextEdit*>(QStringLiteral("txtResultString"));
    }
    SpielplanGrid* runde() {
        return f_->findChild<SpielplanGrid*>(QStringLiteral("gridSpielplan"));
    }
    SpielerGrid* spielerGrid() {
        return f_->findChild<SpielerGrid*>(QStringLiteral("gridSpieler"));
    }

    int id(const QString& name) { return getSpielerId(t(), name).toInt(); }
    int punkte(const QString& name) { return spielerMitId(t(), id(name)).spielpunkte[1]; }
    QString spielerZelle(const QString& name, int spalte) {
        return spielerGrid()->zellText(spielerGrid()->getSpielerGridpos(id(name)), spalte);
    }
    QString zellText(int zeile, int spalte) { return runde()->zelle(zeile, spalte)->text(); }

    // Registers the players, seats round 1 as TISCHE and shows it with its stored points.
    // Scoring "Punkte + Platz Bonus" with the keys 5, 3, 1 (tables of 3) and 6, 4, 2, 0.
    void zeigeRunde() {
        for (const QStringList& tisch : TISCHE)
            for (const QString& name : tisch) QVERIFY(f_->addSpieler(name));
        QList<QList<int>> ids;
        for (const QStringList& tisch : TISCHE) {
            ids.append(QList<int>());
            for (const QString& name : tisch) ids.last().append(id(name));
        }
        auto& e = t().einstellungen;
        e.rundenzahl = 2;
        e.modus = 2;
        e.punkteTabelle[3] = {0, 5, 3, 1};
        e.punkteTabelle[4] = {0, 6, 4, 2, 0};
        setzeRunde(t(), 1, ids);
        runde()->generiereSpielplanGrid(t(), QStringLiteral("1"));
        runde()->SpielplanAnzeigen(t());
        runde()->drawPoints(t());
        spielerGrid()->redrawGridSpieler();
    }

    void enter(const QString& text) {
        box()->setPlainText(text);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    void taste(int zeile, int spalte, Qt::Key k, const QString& text = QString()) {
        runde()->setzeAktuelleZelle(zeile, spalte);
        QTest::sendKeyEvent(QTest::Click, runde(), k, text, Qt::NoModifier);
    }
    void taste(Qt::Key k) { taste(runde()->aktuelleZeile(), runde()->aktuelleSpalte(), k); }

    // Every result cell of the round grid shows what is stored for its seat.
    void pruefeGridGleichDaten() {
        for (int tisch = 1; tisch <= TISCHE.size(); ++tisch)
            for (int sitz = 1; sitz <= TISCHE[tisch - 1].size(); ++sitz)
                QCOMPARE(zellText(tisch, ERG1 - 1 + sitz),
                         QString::number(punkte(TISCHE[tisch - 1][sitz - 1])));
    }

private slots:
    void init() {
        w_ = std::make_unique<Form1Testfenster>();
        f_ = w_->fenster.get();
        dialoge_ = &w_->dialoge;
        QVERIFY(w_->zeige());
    }
    void cleanup() {
        w_.reset();
        uhrFestlegen(QDateTime());
    }

    void ergebnisString_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<Punkte>("gespeichert");  // everybody else keeps 0
        QTest::addColumn<QString>("rest");

        const QString unlesbar =
            QStringLiteral("Nicht alle Daten konnten erfolgreich verarbeitet werden");
        QTest::newRow("one table")
            << "[20:15] Tisch 3]: 1.,Anna,61; 2.,Bob,40; 3.,Carl,40" << QStringList()
            << Punkte{{"Anna", 61}, {"Bob", 40}, {"Carl", 40}} << QString();
        QTest::newRow("two lines, two tables")
            << "[20:15] Tisch 3]: 1.,Anna,61; 2.,Bob,40; 3.,Carl,40\n"
               "[20:16] Tisch 4]: 1.,Dora,30; 2.,Emil,20; 3.,Fritz,10"
            << QStringList() << Punkte{{"Anna", 61}, {"Bob", 40},  {"Carl", 40},
                                       {"Dora", 30}, {"Emil", 20}, {"Fritz", 10}}
            << QString();
        QTest::newRow("no character before the comma")
            << "T3]: 1,Anna,61; 2.,Bob,40" << QStringList{unlesbar} << Punkte{{"Bob", 40}}
            << QString();
        QTest::newRow("points not a number")
            << "T3]: 1.,Anna,6x" << QStringList{unlesbar} << Punkte() << QString();
        QTest::newRow("negative points")
            << "T3]: 1.,Anna,-5" << QStringList() << Punkte{{"Anna", -5}} << QString();
        QTest::newRow("decimal comma rounds") << "T3]: 1.,Anna,40,5; 2.,Bob,41,5" << QStringList()
                                              << Punkte{{"Anna", 40}, {"Bob", 42}} << QString();
        QTest::newRow("mixed tables, then a good line")
            << "T3]: 1.,Anna,61; 2.,Dora,40\nT5]: 1.,Gabi,9; 2.,Hans,8"
            << QStringList{"Ergebnis wird ignoriert, da falsche Spielerbesetzung festgestellt "
                           "wurde"}
            << Punkte{{"Gabi", 9}, {"Hans", 8}} << QString();
        QTest::newRow("8th entry skipped up to the next header")
            << "T5]: 1.,Gabi,1; 2.,Gabi,2; 3.,Gabi,3; 4.,Gabi,4; 5.,Gabi,5; 6.,Gabi,6; 7.,Gabi,7; "
               "8.,Gabi,8; 9.,Hans,9\nT5]: 1.,Ida,5"
            << QStringList() << Punkte{{"Gabi", 7}, {"Ida", 5}} << QString();
        QTest::newRow("semicolon without blank") << "T3]: 1.,Anna,61;2.,Bob,40;3.,Carl,40"
                                                 << QStringList{unlesbar} << Punkte() << QString();
        QTest::newRow("no header")
            << "Tisch 3: 1.,Anna,61" << QStringList() << Punkte() << QString();
        QTest::newRow("unknown player")
            << "T3]: 1.,Anna,61; 2.,Zoe,40" << QStringList{"Ergebnis wird ignoriert, da falsche "
                                                           "Spielerbesetzung festgestellt wurde"}
            << Punkte() << QString();
        // The run stops; what was stored stays, the rest stays in the box and the key goes on
        // to it as a line break at the cursor, which the rewritten box has put at the start.
        QTest::newRow("unexpected entry stops the run")
            << "T3]: 1.,Anna,61\nT4]: ,Dora,5\nT5]: 1.,Gabi,9"
            << QStringList{"Unbehandelter Fehler beim Resultstring"} << Punkte{{"Anna", 61}}
            << "\n,Dora,5\nT5]: 1.,Gabi,9";
    }
    void ergebnisString() {
        QFETCH(QString, text);
        QFETCH(QStringList, meldungen);
        QFETCH(Punkte, gespeichert);
        QFETCH(QString, rest);
        zeigeRunde();

        enter(text);

        QCOMPARE(dialoge_->meldungen(), meldungen);
        for (const QStringList& tisch : TISCHE)
            for (const QString& name : tisch) QCOMPARE(punkte(name), gespeichert.value(name));
        QCOMPARE(box()->toPlainText(), rest);
        pruefeGridGleichDaten();
    }

    // A refused line keeps its message; the status bar names what was wrong, so that the line
    // can be typed again right.
    void falscheBesetzungImStatus_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("status");
        QTest::newRow("an einem anderen Tisch") << "T3]: 1.,Anna,61; 2.,Dora,40; 3.,Carl,40"
                                                << "Nicht am Tisch: „Dora“";
        QTest::newRow("unbekannt und falsch") << "T3]: 1.,Anna,61; 2.,Klara,40; 3.,Paul,40"
                                              << "Nicht am Tisch: „Paul“; unbekannt: „Klara“";
    }
    void falscheBesetzungImStatus() {
        QFETCH(QString, text);
        QFETCH(QString, status);
        uhrFestlegen(QDateTime(QDate(2026, 10, 3), QTime(20, 15, 7)));
        zeigeRunde();

        enter(text);

        QCOMPARE(dialoge_->meldungen(),
                 QStringList{"Ergebnis wird ignoriert, da falsche Spielerbesetzung festgestellt "
                             "wurde"});
        QCOMPARE(f_->statusbarPanelText(1), status + QStringLiteral(" (20:15:07)"));
        QCOMPARE(punkte("Anna"), 0);
    }

    // The stored table reaches both grids: result cells, totals and mode points of every player
    // at the table.
    void ergebnisStringErreichtDieGrids() {
        zeigeRunde();
        enter(QStringLiteral("[20:15] Tisch 3]: 1.,Anna,61; 2.,Bob,40; 3.,Carl,40"));

        QCOMPARE(QStringList({zellText(3, 6), zellText(3, 7), zellText(3, 8), zellText(3, 9)}),
                 QStringList({"61", "40", "40", ""}));
        QCOMPARE(spielerZelle("Anna", SPALTE_SPIELPUNKTE), QStringLiteral("61"));
        QCOMPARE(spielerZelle("Anna", SPALTE_MODUSPUNKTE), QStringLiteral("66"));  // 61 + 5
        QCOMPARE(spielerZelle("Carl", SPALTE_SPIELPUNKTE), QStringLiteral("40"));
        QCOMPARE(spielerZelle("Carl", SPALTE_MODUSPUNKTE), QStringLiteral("42"));  // 40 + (3+1)/2
        QCOMPARE(spielerZelle("Dora", SPALTE_SPIELPUNKTE), QStringLiteral("0"));
    }

    // The box is rewritten once at the end, and before a message so that the director sees the
    // text still left; an Enter queued during the run starts no second run on that text.
    void boxZeigtDenRestVorMeldungUndAmEnde() {
        zeigeRunde();
        QStringList zwischenstaende;
        connect(box(), &QPlainTextEdit::textChanged, this,
                [&] { zwischenstaende << box()->toPlainText(); });
        const QString text = QStringLiteral("T3]: 1.,Anna,61; 2.,Bob,x\nT4]: 1.,Dora,30");
        box()->setPlainText(text);
        zwischenstaende.clear();
        QCoreApplication::postEvent(
            box(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));

        QTest::keyClick(box(), Qt::Key_Return);
        QCoreApplication::processEvents();

        QCOMPARE(dialoge_->meldungen(),
                 QStringList{"Nicht alle Daten konnten erfolgreich verarbeitet werden"});
        QCOMPARE(zwischenstaende, QStringList({"2.,Bob,x\nT4]: 1.,Dora,30", QString()}));
        QCOMPARE(punkte("Anna"), 61);
        QCOMPARE(punkte("Dora"), 30);
    }

    // Without a round Enter is swallowed: no line break, nothing read.
    void enterOhneRundeWirdVerschluckt() {
        f_->addSpieler(QStringLiteral("Anna"));
        enter(QStringLiteral("T1]: 1.,Anna,61"));
        QCOMPARE(box()->toPlainText(), QStringLiteral("T1]: 1.,Anna,61"));
        QCOMPARE(punkte("Anna"), 0);
        QVERIFY(dialoge_->aufrufe.isEmpty());
    }

    // Key by key in Anna's result cell (table 3, seat 1): every keystroke stores at once and
    // refreshes the rows of the whole table in the player grid.
    void tippenImGrid() {
        zeigeRunde();
        QCOMPARE(zellText(3, ERG1), QStringLiteral("0"));
        struct Schritt {
            Qt::Key taste;
            QString zelle;
            int anna;
            QString annaModus;
            QString bobModus;
        };
        // Bob and Carl stay at 0 and share a place: (3 + 1) / 2 behind Anna, (5 + 3) / 2 ahead.
        const QList<Schritt> schritte = {
            {Qt::Key_4, "4", 4, "9", "2"},
            {Qt::Key_5, "45", 45, "50", "2"},
            {Qt::Key_Minus, "-45", -45, "-44", "4"},
            {Qt::Key_Backspace, "", 0, "3", "3"},  // all three tied: (5 + 3 + 1) / 3
            {Qt::Key_Minus, "-", 0, "3", "3"},     // a lone sign stores nothing
            {Qt::Key_7, "-7", -7, "-6", "4"},
        };
        runde()->setzeAktuelleZelle(3, ERG1);
        for (const Schritt& s : schritte) {
            taste(s.taste);
            QCOMPARE(zellText(3, ERG1), s.zelle);
            QCOMPARE(punkte("Anna"), s.anna);
            QCOMPARE(spielerZelle("Anna", SPALTE_SPIELPUNKTE), QString::number(s.anna));
            QCOMPARE(spielerZelle("Anna", SPALTE_MODUSPUNKTE), s.annaModus);
            QCOMPARE(spielerZelle("Bob", SPALTE_MODUSPUNKTE), s.bobModus);
        }
        QCOMPARE(runde()->aktuelleZeile(), 3);
        QCOMPARE(runde()->aktuelleSpalte(), ERG1);
    }

    void weiterschalten_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("nachZeile");
        QTest::addColumn<int>("nachSpalte");

        QTest::newRow("Tab one column right") << 3 << ERG1 << int(Qt::Key_Tab) << "" << 3 << 7;
        QTest::newRow("Enter at the end of a row")
            << 3 << ERG4 << int(Qt::Key_Return) << "" << 4 << ERG1;
        QTest::newRow("Enter at the end of the grid")
            << 5 << ERG4 << int(Qt::Key_Enter) << "" << 5 << ERG4;
        QTest::newRow("Tab in a name column") << 3 << 1 << int(Qt::Key_Tab) << "" << 3 << 1;
        QTest::newRow("letter does not search the grid")  // Bob sits below in column 2
            << 1 << 2 << int(Qt::Key_B) << "B" << 1 << 2;
        QTest::newRow("arrow keys stay the grid's own")
            << 3 << ERG1 << int(Qt::Key_Down) << "" << 4 << ERG1;
    }
    void weiterschalten() {
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(int, taste);
        QFETCH(QString, text);
        QFETCH(int, nachZeile);
        QFETCH(int, nachSpalte);
        zeigeRunde();

        this->taste(zeile, spalte, Qt::Key(taste), text);

        QCOMPARE(runde()->aktuelleZeile(), nachZeile);
        QCOMPARE(runde()->aktuelleSpalte(), nachSpalte);
        pruefeGridGleichDaten();
        for (const QStringList& tisch : TISCHE)
            for (const QString& name : tisch) QCOMPARE(punkte(name), 0);
    }

    // Table 3 has no fourth seat, and a name cell is no result cell: the keys change nothing.
    void tastenOhneErgebnisZelle() {
        zeigeRunde();
        taste(3, ERG4, Qt::Key_5);
        QCOMPARE(zellText(3, ERG4), QString());
        taste(3, ERG4, Qt::Key_Minus);
        QCOMPARE(zellText(3, ERG4), QString());
        taste(3, 1, Qt::Key_7);
        taste(3, 1, Qt::Key_Backspace);
        QCOMPARE(zellText(3, 1), QStringLiteral("Anna"));
        for (const QStringList& tisch : TISCHE)
            for (const QString& name : tisch) QCOMPARE(punkte(name), 0);
    }

    // A whole tournament in the window: 43 players at tables of 4 adjusted automatically,
    // 5 Swiss rounds and the elimination list "2;2;1", every round entered as result strings and
    // confirmed up to the final standings.
    void ganzesTurnier() {
        zufallSaeen(4711);

        QStringList namen;
        for (int i = 1; i <= 43; ++i)
            namen << QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0'));
        auto* txtAddSpieler = f_->findChild<QLineEdit*>(QStringLiteral("txtAddSpieler"));
        QTest::keyClicks(txtAddSpieler, namen.join(QLatin1Char(' ')));
        QTest::keyClick(txtAddSpieler, Qt::Key_Return);
        QCOMPARE(t().spielerAnzahl, 43);

        Form2* optionen = f_->form2();
        auto waehle = [&](const char* name) {
            auto* knopf = optionen->findChild<QRadioButton*>(QString::fromUtf8(name));
            QVERIFY(knopf);
            knopf->click();
        };
        auto tippe = [&](const char* name, const QString& text) {
            auto* feld = optionen->findChild<QLineEdit*>(QString::fromUtf8(name));
            QVERIFY(feld);
            feld->clear();
            QTest::keyClicks(feld, text);
        };
        waehle("optSpielerzahl(4)");
        waehle("optUnpassendeSpielerzahl(4)");
        waehle("optSpielplan(2)");
        waehle("optModus(3)");  // places first: game points decide ties of the mode points
        tippe("txtRundenzahl", QStringLiteral("5"));
        tippe("txtEliminationsrunden", QStringLiteral("2;2;1"));
        tippe("txtTischnummeroffset", QStringLiteral("1"));

        auto* start = f_->findChild<QPushButton*>(QStringLiteral("cbnStart"));
        auto* rundeOk = f_->findChild<QCheckBox*>(QStringLiteral("chkRundeOk"));
        start->click();
        QCOMPARE(dialoge_->meldungen(), QStringList());
        QCOMPARE(t().ersteEliminationsrunde, 6);
        QVERIFY(t().einstellungen.rundenzahl > 8);  // the list's last value repeats

        const QString losEntscheid = QStringLiteral(
            "Die Eliminierung war nicht eindeutig und es musste das Los "
            "entscheiden.\r\nDies eventuell im Spielplaneditor anpassen");
        int eliminationsrunden = 0;
        while (start->text() != QStringLiteral("Endstand")) {
            const int r = t().angezeigteRunde;
            QCOMPARE(r, t().gespielteRunden);
            // One line per table, read from the round grid as the director would.
            QStringList zeilen;
            for (int tisch = 1; tisch < runde()->zeilen(); ++tisch) {
                QStringList eintraege;
                const int sitze = t().tischGroesse[r][tisch];
                for (int sitz = 1; sitz <= sitze; ++sitz)
                    eintraege << QStringLiteral("%1.,%2,%3")
                                     .arg(sitz)
                                     .arg(zellText(tisch, sitz))
                                     .arg(10 * (sitze - sitz) + (r + sitz + tisch) % 3);
                zeilen << QStringLiteral("[Tisch %1]: ").arg(tisch) + eintraege.join("; ");
            }
            enter(zeilen.join(QLatin1Char('\n')));
            QCOMPARE(box()->toPlainText(), QString());
            for (int tisch = 1; tisch <= t().tischeProRunde[r]; ++tisch)
                for (int sitz = 1; sitz <= t().tischGroesse[r][tisch]; ++sitz)
                    QCOMPARE(spielerMitId(t(), t().sitzplan[r][tisch][sitz]).spielpunkte[r],
                             10 * (t().tischGroesse[r][tisch] - sitz) + (r + sitz + tisch) % 3);

            // The standings as they stand before the next round is drawn.
            QMap<int, QPair<double, int>> vorher;
            for (int s = 1; s <= 43; ++s)
                vorher[t().spieler[s].id] =
                    qMakePair(t().spieler[s].moduspunkte[0], t().spieler[s].spielpunkte[0]);

            rundeOk->click();
            start->click();
            for (const QString& m : dialoge_->meldungen()) QCOMPARE(m, losEntscheid);
            dialoge_->aufrufe.clear();
            if (start->text() == QStringLiteral("Endstand")) break;
            QCOMPARE(rundeOk->isChecked(), false);
            const int neu = t().gespielteRunden;
            QCOMPARE(neu, r + 1);
            if (neu < t().ersteEliminationsrunde) continue;

            // Nobody left out of an elimination round stood above anybody seated in it.
            QSet<int> gesetzt;
            for (int tisch = 1; tisch <= t().tischeProRunde[neu]; ++tisch)
                for (int sitz = 1; sitz <= t().tischGroesse[neu][tisch]; ++sitz)
                    gesetzt << t().sitzplan[neu][tisch][sitz];
            QVERIFY(gesetzt.size() < 43);
            for (auto drin = vorher.cbegin(); drin != vorher.cend(); ++drin)
                for (auto draussen = vorher.cbegin(); draussen != vorher.cend(); ++draussen)
                    if (gesetzt.contains(drin.key()) && !gesetzt.contains(draussen.key()))
                        QVERIFY2(drin.value() >= draussen.value(),
                                 qPrintable(QStringLiteral("round %1: %2 left out for %3")
                                                .arg(neu)
                                                .arg(draussen.key())
                                                .arg(drin.key())));
            ++eliminationsrunden;
        }
        QCOMPARE(eliminationsrunden, t().einstellungen.rundenzahl - 5);
        QCOMPARE(t().gespielteRunden, t().einstellungen.rundenzahl);

        // Final standings: mode points, then game points; equal totals share a place.
        int gleichstaende = 0;
        for (int s = 1; s <= 43; ++s) {
            const SpielerDaten& sp = t().spieler[s];
            QCOMPARE(spielerGrid()->zellText(s, 1), sp.name);
            QCOMPARE(spielerGrid()->zellText(s, 0), QString::number(sp.platz));
            if (s == 1) {
                QCOMPARE(sp.platz, 1);
                continue;
            }
            const SpielerDaten& davor = t().spieler[s - 1];
            const auto summe = [](const SpielerDaten& x) {
                return qMakePair(x.moduspunkte[0], x.spielpunkte[0]);
            };
            QVERIFY(summe(davor) >= summe(sp));
            const bool gleich = summe(davor) == summe(sp);
            gleichstaende += gleich;
            QCOMPARE(int(sp.platz), gleich ? int(davor.platz) : s);
        }
        QVERIFY(gleichstaende > 0);
    }
};

QTEST_MAIN(TestForm1Ergebnisse)
#include "tst_form1_ergebnisse.moc"
