// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Drucken" of the main window: its place and entries, the entries that name the shown
// round, and the documents they hand to the print preview.

#include "support/deutsch.h"
#include "ui/form1testfenster.h"
#include "ui/pdftext.h"
#include "ui/qrlesen.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

class TestForm1Druck : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;
    std::unique_ptr<Form1Testfenster> w_;

    QString text(const char* aktion) const { return w_->element<QAction>(aktion)->text(); }
    QStringList titel() const {
        QStringList t;
        for (const Druckauftrag& a : w_->dialoge.druckauftraege) t << a.titel;
        return t;
    }
    QStringList seitenDesLetzten() const {
        return pdfSeiten(w_->dialoge.druckauftraege.last(), w_->ordner.path());
    }
    // The names of the shown round's grid, table by table.
    QStringList rundenNamen() {
        QStringList namen;
        SpielplanGrid& g = w_->rundenGrid();
        for (int zeile = 1; zeile < g.zeilen(); ++zeile)
            for (int spalte = 1;
                 spalte <= w_->turnier().maxTischGroesse[w_->turnier().angezeigteRunde]; ++spalte)
                if (!g.zelle(zeile, spalte)->text().isEmpty())
                    namen << g.zelle(zeile, spalte)->text();
        return namen;
    }
    void starte(int spieler) {
        w_->melde(spieler);
        w_->start()->click();
        QCOMPARE(w_->turnier().angezeigteRunde, 1);
    }

private slots:
    void init() { w_ = std::make_unique<Form1Testfenster>(); }
    void cleanup() { w_.reset(); }

    void menue() {
        const QList<QAction*> leiste = w_->fenster->menuBar()->actions();
        // Between "Tools" and "Hilfe", which comes last.
        QMenu* drucken = leiste[leiste.size() - 2]->menu();
        QVERIFY(drucken);
        QCOMPARE(drucken->objectName(), QStringLiteral("M_Drucken"));
        QCOMPARE(drucken->title(), QStringLiteral("Drucken"));
        QCOMPARE(leiste[leiste.size() - 3]->menu()->objectName(), QStringLiteral("M_Tools"));
        QStringList namen;
        for (QAction* a : drucken->actions()) namen << a->objectName();
        QCOMPARE(namen, (QStringList{"M_DruckTischliste", "M_DruckErgebniszettel",
                                     "M_DruckSitzplanNachNamen", "M_DruckAuslosungsbericht",
                                     "M_DruckRangliste"}));
        QCOMPARE(text("M_DruckTischliste"), QStringLiteral("Tischliste…"));
        QCOMPARE(text("M_DruckErgebniszettel"), QStringLiteral("Ergebniszettel…"));
        QCOMPARE(text("M_DruckSitzplanNachNamen"), QStringLiteral("Sitzplan nach Namen…"));
        QCOMPARE(text("M_DruckAuslosungsbericht"), QStringLiteral("Auslosungsbericht…"));
        QCOMPARE(text("M_DruckRangliste"), QStringLiteral("Rangliste…"));
        QCOMPARE(w_->element<QMenu>("M_Datei")->actions().last()->objectName(),
                 QStringLiteral("M_SpielerImportieren"));
        QCOMPARE(w_->element<QMenu>("M_Export")->actions().last()->objectName(),
                 QStringLiteral("M_ExportRanglisteCsv"));
        QCOMPARE(text("M_SpielerImportieren"), QStringLiteral("Spieler importieren…"));
        QCOMPARE(text("M_ExportRanglisteCsv"), QStringLiteral("Rangliste als CSV…"));
    }

    // Without a round nothing is printed and no preview opens.
    void ohneRundeNichts() {
        w_->melde(8);
        for (const char* aktion :
             {"M_DruckTischliste", "M_DruckErgebniszettel", "M_DruckSitzplanNachNamen",
              "M_DruckAuslosungsbericht", "M_DruckRangliste"})
            w_->menue(aktion);
        QVERIFY(w_->dialoge.aufrufe.isEmpty());
    }

    // The round entries follow the shown round, also after "-" and "Neu".
    void texteFolgenDerRunde() {
        starte(8);
        QCOMPARE(text("M_DruckTischliste"), QStringLiteral("Tischliste Runde 1…"));
        w_->trageErgebnisseEin();
        w_->bestaetige();
        QCOMPARE(text("M_DruckErgebniszettel"), QStringLiteral("Ergebniszettel Runde 2…"));
        QCOMPARE(text("M_DruckSitzplanNachNamen"), QStringLiteral("Sitzplan nach Namen Runde 2…"));
        w_->klicke("cbnRundeZurück");
        QCOMPARE(text("M_DruckTischliste"), QStringLiteral("Tischliste Runde 1…"));
        QCOMPARE(text("M_DruckSitzplanNachNamen"), QStringLiteral("Sitzplan nach Namen Runde 1…"));
        QCOMPARE(text("M_DruckAuslosungsbericht"), QStringLiteral("Auslosungsbericht Runde 1…"));
        w_->menue("M_DruckTischliste");
        w_->menue("M_DruckErgebniszettel");
        w_->menue("M_DruckSitzplanNachNamen");
        w_->menue("M_DruckRangliste");
        QCOMPARE(titel(), (QStringList{"Tischliste Runde 1", "Ergebniszettel Runde 1",
                                       "Sitzplan nach Namen Runde 1", "Rangliste"}));
        w_->dialoge.antworten.enqueue(true);
        w_->menue("M_Neu");
        QCOMPARE(text("M_DruckTischliste"), QStringLiteral("Tischliste…"));
        QCOMPARE(text("M_DruckSitzplanNachNamen"), QStringLiteral("Sitzplan nach Namen…"));
    }

    // The list shows the tournament's name and the tables of the shown round as the grid does,
    // with its table numbers.
    void tischlisteWieDasRundenGrid() {
        w_->stelleEin([](Optionen& o) {
            o.html.turniername = QStringLiteral("Sommerturnier");
            o.html.tischnummeroffset = QStringLiteral("11");
        });
        starte(12);
        w_->menue("M_DruckTischliste");
        const QStringList s = seitenDesLetzten();
        QCOMPARE(s.size(), 1);
        QVERIFY(s[0].contains(QStringLiteral("Sommerturnier")));
        QCOMPARE(w_->rundenGrid().zelle(1, 0)->text(), QStringLiteral("T11"));
        const QStringList w = woerter(s[0]);
        for (const QString& label : QStringList{"T11", "T12", "T13"}) QVERIFY(w.contains(label));
        // Tables side by side share lines: the slips show the grid's order one under another.
        w_->menue("M_DruckErgebniszettel");
        const QStringList zettel = woerter(seitenDesLetzten().join(QLatin1Char(' ')));
        QStringList gefunden;
        for (const QString& wort : zettel)
            if (rundenNamen().contains(wort)) gefunden << wort;
        QCOMPARE(gefunden, rundenNamen());
    }

    // The seating by name of the shown round carries the address typed on the options page as
    // its QR code, and the table numbers of the round grid.
    void sitzplanMitAdresseAusDenOptionen() {
        const QString adresse = QStringLiteral("http://turnier.example.org:8080/ergebnis");
        w_->stelleEin([&](Optionen& o) {
            o.html.ergebnisAdresse = adresse;
            o.html.tischnummeroffset = QStringLiteral("5");
        });
        starte(8);
        w_->menue("M_DruckSitzplanNachNamen");
        const QStringList s = seitenDesLetzten();
        QCOMPARE(s.size(), 1);
        QVERIFY(woerter(s[0]).contains(QStringLiteral("T6")));
        QVERIFY(!woerter(s[0]).contains(QStringLiteral("T7")));
        if (!qrWerkzeugeDa()) QSKIP("pdftoppm or zbarimg is not installed");
        const auto codes = qrInhalte(w_->dialoge.druckauftraege.last(), w_->ordner.path());
        QVERIFY(codes);
        QCOMPARE(*codes, QList<QStringList>{QStringList{adresse}});
    }

    // Without a tournament name the documents carry the program's name.
    void ohneTurniernamen() {
        w_->stelleEin([](Optionen& o) { o.html.turniername = QStringLiteral("  "); });
        starte(8);
        w_->menue("M_DruckRangliste");
        const QStringList s = seitenDesLetzten();
        QCOMPARE(s.size(), 1);
        QVERIFY(s[0].trimmed().startsWith(QStringLiteral("Kabri")));
    }
};

QTEST_MAIN(TestForm1Druck)
#include "tst_form1_druck.moc"
