// SPDX-License-Identifier: GPL-3.0-or-later
// "Runde Ok?" ticked while tables have no result: the round grid marks them and the status bar
// names them, the course stays as it is.

#include "results/ergebniszellen.h"
#include "support/deutsch.h"
#include "ui/form1testfenster.h"

#include <QPlainTextEdit>
#include <QtTest>

class TestForm1OhneErgebnis : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;
    std::unique_ptr<Form1Testfenster> w_;

    QString status() const { return w_->fenster->statusbarPanelText(1); }
    QSet<int> markiert() const {
        return w_->rundenGrid().markierteTische(Tischmarke::OhneErgebnis);
    }
    // The label cell of a table as the director sees it: marked (coloured, bold, with a
    // tooltip) or plain.
    bool siehtMarkiertAus(int tisch) const {
        const QTableWidgetItem* beschriftung = w_->rundenGrid().zelle(tisch, 0);
        const bool farbig = beschriftung->background().style() != Qt::NoBrush;
        const bool fett = beschriftung->font().bold();
        const bool text = beschriftung->toolTip() == QStringLiteral("Ohne Ergebnis");
        if (farbig != fett || fett != text) qFatal("table %d is marked only in part", tisch);
        return farbig;
    }
    void startePartie(int spieler) {
        w_->melde(spieler);
        w_->start()->click();
        QCOMPARE(w_->turnier().gespielteRunden, 1);
    }
    // A result line for a table of the round shown, typed into the result box.
    void ergebnisZeile(int tisch) {
        const Turnier& t = w_->turnier();
        const int r = t.angezeigteRunde;
        QStringList eintraege;
        for (int sitz = 1; sitz <= t.tischGroesse[r][tisch]; ++sitz)
            eintraege << QStringLiteral("%1.,%2,%3")
                             .arg(sitz)
                             .arg(getSpielername(t, t.sitzplan[r][tisch][sitz]))
                             .arg(50 - sitz);
        auto* box = w_->element<QPlainTextEdit>("txtResultString");
        box->setPlainText(QStringLiteral("x]: ") + eintraege.join(QStringLiteral("; ")));
        QTest::keyClick(box, Qt::Key_Return);
    }
    // A number typed into the round grid's first result cell of a table.
    void tippe(int tisch, Qt::Key ziffer) {
        SpielplanGrid& grid = w_->rundenGrid();
        grid.setzeAktuelleZelle(tisch, ergebnisSpalte(w_->turnier(), 1, 1));
        QTest::keyClick(&grid, ziffer);
    }

private slots:
    void init() {
        w_ = std::make_unique<Form1Testfenster>();
        QVERIFY(w_->zeige());
    }
    void cleanup() { w_.reset(); }

    // Ticked: the open tables at once; each result that comes in, by line or typed into a cell,
    // takes its table off; unticking takes the rest off.
    void folgtDenErgebnissen() {
        startePartie(12);  // three tables of four
        ergebnisZeile(1);
        QVERIFY(markiert().isEmpty());
        QCOMPARE(status(), QString());

        w_->rundeOk()->setChecked(true);
        QCOMPARE(status(), QStringLiteral("Ohne Ergebnis: T2, T3"));
        QCOMPARE(markiert(), (QSet<int>{2, 3}));
        QVERIFY(!siehtMarkiertAus(1) && siehtMarkiertAus(2) && siehtMarkiertAus(3));

        tippe(2, Qt::Key_7);
        QCOMPARE(status(), QStringLiteral("Ohne Ergebnis: T3"));
        QVERIFY(!siehtMarkiertAus(2) && siehtMarkiertAus(3));

        w_->rundeOk()->setChecked(false);
        QCOMPARE(status(), QString());
        QVERIFY(markiert().isEmpty() && !siehtMarkiertAus(3));

        w_->rundeOk()->setChecked(true);
        QCOMPARE(status(), QStringLiteral("Ohne Ergebnis: T3"));
        ergebnisZeile(3);
        QCOMPARE(status(), QString());
        QVERIFY(markiert().isEmpty() && !siehtMarkiertAus(3));
    }

    // The next round is drawn as always, without a question; its tables start unmarked.
    void naechsteRundeWieImmer() {
        startePartie(12);
        w_->bestaetige();

        QCOMPARE(w_->turnier().gespielteRunden, 2);
        QVERIFY(w_->dialoge.aufrufe.isEmpty());
        QCOMPARE(status(), QString());
        QVERIFY(markiert().isEmpty());
        for (int tisch = 1; tisch <= 3; ++tisch) QVERIFY(!siehtMarkiertAus(tisch));
    }

    // The labels as the grid shows them, from the first table number on; a long list is cut.
    void beschriftungUndLangeListe() {
        w_->stelleEin([](Optionen& o) { o.html.tischnummeroffset = QStringLiteral("11"); });
        startePartie(60);  // fifteen tables

        w_->rundeOk()->setChecked(true);

        QCOMPARE(status(), QStringLiteral("Ohne Ergebnis: T11, T12, T13, T14, T15, T16, T17, T18, "
                                          "T19, T20 und 5 weitere"));
        QCOMPARE(markiert().size(), 15);
        QCOMPARE(w_->rundenGrid().zelle(15, 0)->text(), QStringLiteral("T25"));
        QVERIFY(siehtMarkiertAus(15));
    }

    // The marks belong to the newest round: they leave the grid while an earlier round is shown
    // and come back with it.
    void markenGehoerenZurNeuestenRunde() {
        startePartie(8);
        w_->trageErgebnisseEin();
        w_->bestaetige();
        w_->rundeOk()->setChecked(true);
        QCOMPARE(markiert(), (QSet<int>{1, 2}));

        w_->klicke("cbnRundeZurück");
        QCOMPARE(w_->txtRunde(), QStringLiteral("1"));
        QVERIFY(markiert().isEmpty() && !siehtMarkiertAus(1) && !siehtMarkiertAus(2));

        w_->klicke("cbnRundeVor");
        QCOMPARE(markiert(), (QSet<int>{1, 2}));
        QVERIFY(siehtMarkiertAus(1) && siehtMarkiertAus(2));
    }
};

QTEST_MAIN(TestForm1OhneErgebnis)
#include "tst_form1_ohneergebnis.moc"
