// SPDX-License-Identifier: GPL-3.0-or-later
// The seating beyond the rules in the main window: the fixed table from the player grid's pop-up
// menu, the club meetings and the draw's figures in the status bar, the round report and the
// starting player on the printed documents.

#include "support/deutsch.h"
#include "ui/druck/druckdokumente.h"
#include "ui/form1testfenster.h"
#include "ui/pdftext.h"

#include <QLabel>
#include <QMenu>
#include <QtTest>
#include <algorithm>

namespace {

const QStringList VEREINSNAMEN = {"A1_(Nord)", "A2_(Nord)", "A3_(Nord)", "A4_(Nord)",
                                  "B1_(Süd)",  "B2_(Süd)",  "B3_(Süd)",  "B4_(Süd)"};

}  // namespace

class TestForm1Sitzplaetze : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch_;
    std::unique_ptr<Form1Testfenster> w_;

    Turniersitzung& sitzung() { return w_->fenster->sitzung(); }
    QPoint mitte(int zeile) {
        SpielerGrid* grid = w_->fenster->gridSpieler();
        return grid->visualRect(grid->model()->index(SpielerGrid::zuQtZeile(zeile), 1)).center();
    }
    QStringList seitenDesLetzten() const {
        return pdfSeiten(w_->dialoge.druckauftraege.last(), w_->ordner.path());
    }
    QString panel1() const { return w_->fenster->statusbarPanelText(1); }

private slots:
    void init() {
        w_ = std::make_unique<Form1Testfenster>();
        QVERIFY(w_->zeige());
    }
    void cleanup() { w_.reset(); }

    // The entry after "Aktiv" asks for the clicked player's table; the draw seats the player
    // there, the status bar says so, and "Speichern" keeps it beside the save file.
    void festerTischUeberDasMenue() {
        w_->melde(12);
        QStringList eintraege;
        for (QAction* a : w_->element<QMenu>("M_GridMenü")->actions()) eintraege << a->objectName();
        QCOMPARE(eintraege, (QStringList{"M_ToggleAktiv", "M_FesterTisch"}));
        QAction* festerTisch = w_->element<QAction>("M_FesterTisch");
        QCOMPARE(festerTisch->text(), QStringLiteral("Fester Tisch…"));

        QVERIFY(w_->fenster->bereiteGridMenueVor(mitte(2)));
        w_->dialoge.eingaben.enqueue(QStringLiteral("3"));
        festerTisch->trigger();
        QCOMPARE(sitzung().festeTische(), (QMap<int, int>{{2, 3}}));
        QCOMPARE(w_->dialoge.aufrufe.last().text,
                 QStringLiteral("Tischnummer für Spieler2 in jeder Runde (leer: kein fester "
                                "Tisch):"));

        QVERIFY(w_->fenster->bereiteGridMenueVor(mitte(1)));
        w_->dialoge.eingaben.enqueue(QStringLiteral("drei"));
        festerTisch->trigger();
        QCOMPARE(w_->dialoge.meldungen(),
                 QStringList{QStringLiteral("„drei“ ist keine Tischnummer. Bitte eine Zahl von 1 "
                                            "bis 75 eingeben, oder nichts, um den festen Tisch "
                                            "zu entfernen.")});
        QCOMPARE(sitzung().festeTische(), (QMap<int, int>{{2, 3}}));

        w_->start()->click();
        QCOMPARE(getTischNrBySpielerID(w_->turnier(), 2, 1), 3);
        QVERIFY2(panel1().startsWith(QStringLiteral("Runde 1: Wiederholte Begegnungen 0,")),
                 qPrintable(panel1()));
        QVERIFY2(panel1().contains(QStringLiteral("Feste Tische gehalten 1 von 1")),
                 qPrintable(panel1()));

        const QString pfad = w_->datei(QStringLiteral("turnier.sav"));
        w_->dialoge.dateien.enqueue(pfad);
        w_->menue("M_Speichern");
        QVERIFY(QFile::exists(pfad + QStringLiteral(".tische")));
    }

    // The club meetings stand beside the repeats only while the option is on; the status bar
    // otherwise looks as without the option.
    void vereineInDerStatusleiste_data() {
        QTest::addColumn<bool>("trennen");
        QTest::newRow("aus") << false;
        QTest::newRow("an") << true;
    }
    void vereineInDerStatusleiste() {
        QFETCH(bool, trennen);
        for (const QString& name : VEREINSNAMEN) w_->fenster->addSpieler(name);
        w_->stelleEin([&](Optionen& o) { o.turnier.vereineTrennen = trennen; });
        auto* vereine = w_->element<QLabel>("StatusBarVereinsbegegnungen");
        QVERIFY(!vereine->isVisible());

        w_->start()->click();
        QCOMPARE(vereine->isVisible(), trennen);
        // Two clubs of four at two tables of four: at best two of each club at each table.
        QCOMPARE(vereine->text(),
                 trennen ? QStringLiteral("Vereinsbegegnungen in Runde 1: 4") : QString());
        QCOMPARE(panel1().startsWith(QStringLiteral("Runde 1: Wiederholte Begegnungen 0, "
                                                    "Vereinsbegegnungen 4,")),
                 trennen);
        if (!trennen) QCOMPARE(panel1(), QString());

        w_->dialoge.antworten.enqueue(true);
        w_->menue("M_Neu");
        QVERIFY(!vereine->isVisible());
    }

    // The report of the shown round: its figures, each fixed table, the options of the draw; a
    // round read from a file does not know its move and fixed tables.
    void auslosungsbericht() {
        w_->stelleEin([](Optionen& o) { o.turnier.startplaetzeAusgleichen = true; });
        w_->melde(8);
        sitzung().setzeFestenTisch(3, 2);
        w_->start()->click();
        w_->menue("M_DruckAuslosungsbericht");
        QCOMPARE(w_->dialoge.druckauftraege.last().titel,
                 QStringLiteral("Auslosungsbericht Runde 1"));
        QStringList seiten = seitenDesLetzten();
        QCOMPARE(seiten.size(), 1);
        const QString text = woerter(seiten[0]).join(QLatin1Char(' '));
        for (const QString& teil : {QStringLiteral("Auslosungsbericht Runde 1"),
                                    QStringLiteral("1 Wiederholte Begegnungen 0"),
                                    QStringLiteral("2 Vereinsbegegnungen 0"),
                                    QStringLiteral("3 Startplätze im Band 8 von 8"),
                                    QStringLiteral("5 Größte Verschiebung 0 Plätze"),
                                    QStringLiteral("6 Feste Tische gehalten 1 von 1"),
                                    QStringLiteral("7 Fester Tisch Spieler3 an T2"),
                                    QStringLiteral("8 Wiederholte Begegnungen vermeiden aus"),
                                    QStringLiteral("9 Startplätze ausgleichen an"),
                                    QStringLiteral("10 Vereinskameraden trennen aus"),
                                    QStringLiteral("11 Kurze Tische reihum aus")})
            QVERIFY2(text.contains(teil), qPrintable(teil + QStringLiteral(" fehlt in: ") + text));

        const QString pfad = w_->datei(QStringLiteral("turnier.sav"));
        w_->dialoge.dateien.enqueue(pfad);
        w_->menue("M_Speichern");
        w_->dialoge.dateien.enqueue(pfad);
        w_->menue("M_Öffnen");
        w_->menue("M_DruckAuslosungsbericht");
        seiten = seitenDesLetzten();
        const QString gelesen = woerter(seiten.value(0)).join(QLatin1Char(' '));
        QVERIFY2(gelesen.contains(QStringLiteral("6 Feste Tische gehalten nicht bekannt")),
                 qPrintable(gelesen));
        QVERIFY(!gelesen.contains(QStringLiteral("Fester Tisch Spieler3")));
    }

    // With "Startplätze ausgleichen" the table list and the score slips name seat 1's player the
    // starting player, and nobody else; without it neither says a word of it.
    void startspieler_data() {
        QTest::addColumn<bool>("ausgleichen");
        QTest::newRow("aus") << false;
        QTest::newRow("an") << true;
    }
    void startspieler() {
        QFETCH(bool, ausgleichen);
        w_->stelleEin([&](Optionen& o) { o.turnier.startplaetzeAusgleichen = ausgleichen; });
        w_->melde(12);
        w_->start()->click();
        const Turnier& t = w_->turnier();

        w_->menue("M_DruckTischliste");
        const QStringList liste = woerter(seitenDesLetzten().join(QLatin1Char(' ')));
        QCOMPARE(liste.count(STARTSPIELER), ausgleichen ? 3 : 0);

        w_->menue("M_DruckErgebniszettel");
        const QStringList zeilen =
            seitenDesLetzten().join(QLatin1Char('\n')).split(QLatin1Char('\n'));
        for (int tisch = 1; tisch <= 3; ++tisch)
            for (int sitz = 1; sitz <= 4; ++sitz) {
                const QString name = getSpielername(t, t.sitzplan[1][tisch][sitz]);
                const auto zeile =
                    std::find_if(zeilen.begin(), zeilen.end(),
                                 [&](const QString& z) { return woerter(z).contains(name); });
                QVERIFY2(zeile != zeilen.end(), qPrintable(name));
                QCOMPARE(woerter(*zeile).contains(STARTSPIELER), ausgleichen && sitz == 1);
            }
    }
};

QTEST_MAIN(TestForm1Sitzplaetze)
#include "tst_form1_sitzplaetze.moc"
