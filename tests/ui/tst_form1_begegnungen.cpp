// SPDX-License-Identifier: GPL-3.0-or-later
// Repeated meetings in the main window: marked in the round grid, counted in the status bar, and
// the option that avoids them on its way from the options dialog into the draw and "Kabri.ini".

#include "support/deutsch.h"
#include "ui/form1testfenster.h"

#include <QLabel>
#include <QtTest>

namespace {

QString statusText(Form1Testfenster& w) {
    return w.element<QLabel>("StatusBarBegegnungen")->text();
}

QCheckBox* begegnungenVermeiden(Form2& form) {
    return form.findChild<QCheckBox*>(QStringLiteral("chkBegegnungenVermeiden"));
}

}  // namespace

class TestForm1Begegnungen : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch_;

private slots:
    // Four players at one table meet again in round 2: every pair repeats.
    void tooltipUndZaehlerNachZweiRunden() {
        Form1Testfenster w;
        w.melde(4);
        w.start()->click();
        QCOMPARE(statusText(w), QStringLiteral("Wiederholte Begegnungen in Runde 1: 0"));
        w.trageErgebnisseEin();
        w.bestaetige();

        QCOMPARE(statusText(w), QStringLiteral("Wiederholte Begegnungen in Runde 2: 6"));
        SpielplanGrid& grid = w.rundenGrid();
        const QColor normal = grid.zelle(1, 6)->foreground().color();
        for (int sitz = 1; sitz <= 4; ++sitz) {
            QStringList andere;
            for (int k = 1; k <= 4; ++k)
                if (k != sitz) andere << grid.zelle(1, k)->text() + QStringLiteral(" (Runde 1)");
            QTableWidgetItem* zelle = grid.zelle(1, sitz);
            QCOMPARE(zelle->toolTip(),
                     QStringLiteral("Schon getroffen: ") + andere.join(QStringLiteral(", ")));
            QVERIFY(zelle->foreground().color() != normal);
            // The shading of the odd columns stays.
            QCOMPARE(zelle->background().color() == QColor(220, 220, 220), sitz % 2 == 1);
        }

        w.klicke("cbnRundeZurück");
        QCOMPARE(statusText(w), QStringLiteral("Wiederholte Begegnungen in Runde 1: 0"));
        QVERIFY(grid.zelle(1, 1)->toolTip().isEmpty());
        QCOMPARE(grid.zelle(1, 1)->foreground().color(), normal);

        w.klicke("cbnRundeVor");
        QCOMPARE(statusText(w), QStringLiteral("Wiederholte Begegnungen in Runde 2: 6"));

        w.dialoge.antworten.enqueue(true);
        w.menue("M_Neu");
        QCOMPARE(statusText(w), QString());
        QCOMPARE(w.fenster->statusbarPanelText(1), QString());
    }

    // Ticked at the start, the option reaches the draw and "Kabri.ini"; the next run shows it,
    // and a tournament opened from its save file follows the dialog.
    void optionUeberKabriIniUndSpeicherdatei() {
        Form1Testfenster w;
        w.melde(8);
        begegnungenVermeiden(w.optionen())->click();
        w.start()->click();
        QVERIFY(w.turnier().einstellungen.begegnungenVermeiden);
        QVERIFY(w.zeilen(w.datei("Kabri.ini")).contains(QStringLiteral("BegegnungenVermeiden=1")));
        QVERIFY(!begegnungenVermeiden(w.optionen())->isEnabled());

        Turnier anderes;
        Einstellungen naechsterLauf(anderes.einstellungen.punkteTabelle,
                                    Programmordner(w.ordner.path()), w.dialoge);
        Form2 dialog(naechsterLauf, w.dialoge);
        naechsterLauf.loadEinstellungen();
        QVERIFY(begegnungenVermeiden(dialog)->isChecked());

        const QString pfad = w.datei(QStringLiteral("turnier.sav"));
        w.dialoge.dateien.enqueue(pfad);
        w.menue("M_Speichern");
        w.dialoge.dateien.enqueue(pfad);
        w.menue("M_Öffnen");
        QCOMPARE(w.turnier().gespielteRunden, 1);
        QVERIFY(w.turnier().einstellungen.begegnungenVermeiden);
        QVERIFY(begegnungenVermeiden(w.optionen())->isEnabled());
    }

    void ohneHakenBleibtKabriIniWieBisher() {
        Form1Testfenster w;
        w.melde(8);
        w.start()->click();
        QVERIFY(!w.turnier().einstellungen.begegnungenVermeiden);
        QVERIFY(QFile::exists(w.datei("Kabri.ini")));
        for (const QString& zeile : w.zeilen(w.datei("Kabri.ini")))
            QVERIFY2(!zeile.startsWith(QStringLiteral("BegegnungenVermeiden")), qPrintable(zeile));
    }
};

QTEST_MAIN(TestForm1Begegnungen)
#include "tst_form1_begegnungen.moc"
