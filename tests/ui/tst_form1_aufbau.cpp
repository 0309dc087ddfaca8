// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it comes up: start-up, reset, caption, menus and controls.

#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "ui/gemeinsam/masse.h"
#include "ui/hauptfenster/form1.h"
#include "ui/hauptfenster/spielergrid.h"
#include "ui/hauptfenster/spielplangrid.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Turns a rectangle given in twips into pixels for the widget's screen. Left, top, width and
// height are each converted on their own, so the expected geometry follows the rounding of every
// single value rather than being derived from converted corners.
QRect twips(const QWidget* w, int links, int oben, int breite, int hoehe) {
    return QRect(twipsZuPixel(links, w), twipsZuPixel(oben, w), twipsZuPixel(breite, w),
                 twipsZuPixel(hoehe, w));
}

}  // namespace

// Each test builds a fresh main window in its own temporary program folder. All dialogs go to a
// fake that records every call, so tests can check that nothing, or exactly one message, was
// shown.
class TestForm1Aufbau : public QObject {
    Q_OBJECT

private:
    // Constructed before the first test and kept for the whole lifetime of the test object.
    DeutschesGebietsschema deutsch_;
    // Replaced in every init, so each test gets an empty folder and the previous one is deleted
    // with its contents.
    std::unique_ptr<QTemporaryDir> ordner_;
    // Passed by address to every window. It is reset in init so that calls or queued answers from
    // an earlier test never reach the next one.
    FakeDialoge dialoge_;

    // The default name "kabri" is lower case, which the demo table below shows does not pre-fill
    // any players. The caller owns the window, and it is destroyed when the test function returns.
    std::unique_ptr<Form1> fenster(const QString& programmName = QStringLiteral("kabri")) {
        return std::make_unique<Form1>(Programmordner(ordner_->path()), programmName, &dialoge_);
    }

private slots:
    // Runs before every test function and again before each data row.
    void init() {
        ordner_ = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner_->isValid());
        dialoge_ = FakeDialoge();
    }
    // Runs after every test function. The window moves the process's current directory into the
    // test folder, so switching back to the system temp path means the next test does not start
    // inside a folder that the next init replaces and deletes.
    void cleanup() { QDir::setCurrent(QDir::tempPath()); }

    // Requiring the title to be strictly longer than the version prefix means something must
    // follow it. Building the window must also switch the current directory to the program folder
    // and create a "Data" subfolder, all without a single dialog.
    void titelOrdnerUndAktuellerOrdner() {
        auto f = fenster();
        QVERIFY(f->windowTitle().startsWith(QStringLiteral("Kabri V3.0.1")));
        QVERIFY(f->windowTitle().size() > QStringLiteral("Kabri V3.0.1").size());
        QCOMPARE(QDir::current().canonicalPath(), QDir(ordner_->path()).canonicalPath());
        QVERIFY(QFileInfo(ordner_->filePath(QStringLiteral("Data"))).isDir());
        QVERIFY(dialoge_.aufrufe.isEmpty());
    }

    // An existing Data folder, together with a file inside it, must survive the window's start-up
    // untouched.
    void vorhandenerDataOrdnerBleibt() {
        QVERIFY(QDir(ordner_->path()).mkdir(QStringLiteral("Data")));
        QFile datei(ordner_->filePath(QStringLiteral("Data/AutosaveRunde1.sav")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        auto f = fenster();
        QVERIFY(datei.exists());
    }

    // Only the exact upper-case "KABRI" counts as the demo name. Other capitalisations, a suffix
    // or an empty name all leave the input field empty.
    void demoNamenNurFuerKABRI_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("demo");
        QTest::newRow("KABRI") << "KABRI" << true;
        QTest::newRow("kabri") << "kabri" << false;
        QTest::newRow("Kabri") << "Kabri" << false;
        QTest::newRow("KABRi") << "KABRi" << false;
        QTest::newRow("KABRI2") << "KABRI2" << false;
        QTest::newRow("empty") << "" << false;
    }
    // Splitting on single spaces also proves the demo text has no double, leading or trailing
    // spaces, because any of those would produce an empty part and fail the loop.
    void demoNamenNurFuerKABRI() {
        QFETCH(QString, name);
        QFETCH(bool, demo);
        auto f = fenster(name);
        const QString text = f->findChild<QLineEdit*>(QStringLiteral("txtAddSpieler"))->text();
        if (!demo) {
            QCOMPARE(text, QString());
            return;
        }
        const QStringList namen = text.split(QLatin1Char(' '));
        QCOMPARE(namen.size(), 17);
        for (const QString& n : namen) QVERIFY(!n.isEmpty());
        QCOMPARE(f->turnier().spielerAnzahl, 0);  // only pre-filled, not registered
    }

    // The fixed start state of the model and of every control that later rounds change.
    void zustandNachDemStart() {
        auto f = fenster();
        const Turnier& t = f->turnier();
        QCOMPARE(t.spielerAnzahl, 0);
        QCOMPARE(t.angezeigteRunde, 0);
        QCOMPARE(t.gespielteRunden, 0);
        QCOMPARE(t.sortRichtung, 0);
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txtRunde"))->text(), QStringLiteral("0"));
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txtSpieleranzahl"))->text(),
                 QStringLiteral("0"));
        auto* ok = f->findChild<QCheckBox*>(QStringLiteral("chkRundeOk"));
        QVERIFY(!ok->isChecked());
        QVERIFY(!ok->isEnabled());
        auto* start = f->findChild<QPushButton*>(QStringLiteral("cbnStart"));
        QCOMPARE(start->text(), QStringLiteral("Start"));
        // The start button keeps its mode as a string in the dynamic property "tag". It is "1"
        // here and "2" in the reset test's altered state.
        QCOMPARE(start->property("tag").toString(), QStringLiteral("1"));
        QVERIFY(start->isEnabled());
        auto* bar = f->findChild<QProgressBar*>(QStringLiteral("barTrennlinie"));
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(!bar->isTextVisible());
        auto* grid = f->findChild<SpielerGrid*>(QStringLiteral("gridSpieler"));
        // A single row means no player row. Player rows start at row 1, as the reset test shows
        // with zeilenDatum(1).
        QCOMPARE(grid->zeilen(), 1);
        QCOMPARE(grid->columnCount(), 4);
        auto* plan = f->findChild<SpielplanGrid*>(QStringLiteral("gridSpielplan"));
        // The accessor must return the same widget that a lookup by object name finds.
        QCOMPARE(plan, f->gridSpielplan());
        QCOMPARE(plan->zeilen(), 1);
        QCOMPARE(plan->spalten(), 2);
    }

    // Dirties the tournament model and the controls directly, bypassing the window's own logic.
    // One call to sitzung().leere() must then restore every value checked in zustandNachDemStart.
    void resetTurnierLeertAlles() {
        auto f = fenster();
        Turnier& t = f->turnier();
        f->addSpieler(QStringLiteral("Anna"));
        f->addSpieler(QStringLiteral("Bob"));
        t.angezeigteRunde = 2;
        t.gespielteRunden = 2;
        // Tables and players are indexed from 1; the entries used here are the first round's table
        // count and the first player.
        t.tischeProRunde[1] = 3;
        t.spieler[1].spielpunkte[0] = 9;
        f->gridSpielplan()->setRowCount(5);
        f->gridSpielplan()->setColumnCount(7);
        auto* ok = f->findChild<QCheckBox*>(QStringLiteral("chkRundeOk"));
        ok->setEnabled(true);
        ok->setChecked(true);
        auto* start = f->findChild<QPushButton*>(QStringLiteral("cbnStart"));
        start->setText(QStringLiteral("Endstand"));
        start->setProperty("tag", QStringLiteral("2"));
        start->setEnabled(false);

        // A single reset on the session object has to clear both the model and the widgets.
        f->sitzung().leere();
        QCOMPARE(t.spielerAnzahl, 0);
        QCOMPARE(t.angezeigteRunde, 0);
        QCOMPARE(t.gespielteRunden, 0);
        QCOMPARE(t.tischeProRunde[1], 0);
        QVERIFY(!t.spieler[1].belegt);
        QCOMPARE(t.spieler[1].spielpunkte[0], 0);
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txtRunde"))->text(), QStringLiteral("0"));
        QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txtSpieleranzahl"))->text(),
                 QStringLiteral("0"));
        QVERIFY(!ok->isChecked());
        QVERIFY(!ok->isEnabled());
        QCOMPARE(start->text(), QStringLiteral("Start"));
        QCOMPARE(start->property("tag").toString(), QStringLiteral("1"));
        QVERIFY(start->isEnabled());
        QCOMPARE(f->gridSpieler()->zeilen(), 1);
        QCOMPARE(f->gridSpielplan()->zeilen(), 1);
        QCOMPARE(f->gridSpielplan()->spalten(), 2);
        // A new player after the reset gets id 1 again.
        QVERIFY(f->addSpieler(QStringLiteral("Carl")));
        // zeilenDatum(1) is the id stored with the first player row, so the id counter restarts at
        // 1.
        QCOMPARE(f->gridSpieler()->zeilenDatum(1), 1);
    }

    // One row per control: object name, exact class name, text, tooltip, and the expected
    // rectangle in twips as left, top, width and height.
    void steuerelemente_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tipp");
        QTest::addColumn<QRect>("twips");

        // Each row is named after the object. UTF-8 keeps umlauts in names such as
        // "cbnRundeZurück" and "cbnNameÄndern" intact.
        auto zeile = [](const char* name, const char* klasse, const char* text, const char* tipp,
                        QRect r) {
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(klasse)
                                << QString::fromUtf8(text) << QString::fromUtf8(tipp) << r;
        };
        zeile("lblRunde", "QLabel", "Runde:", "", {240, 240, 855, 255});
        zeile("cbnRundeZurück", "QPushButton", "-", "zeigt die Ergebnisse der vorherigen Runde an",
              {120, 480, 255, 255});
        zeile("txtRunde", "QLineEdit", "0", "", {360, 480, 495, 285});
        zeile("cbnRundeVor", "QPushButton", "+",
              "Zeigt die Ergebnisse der nächsten Runde an, sofern diese bereits ausgelost wurde",
              {840, 480, 255, 255});
        zeile("lblNeuerSpieler", "QLabel", "Neuer Spieler:", "", {120, 960, 1335, 255});
        zeile("txtAddSpieler", "QLineEdit", "",
              "Neue Spieler hinzufügen, durch Leerzeichen getrennt lassen sich auch mehrere auf "
              "einmal eintragen",
              {120, 1320, 1335, 285});
        zeile("cbnDelSpieler", "QPushButton", "Lösche Spieler",
              "Löscht den markierten Spieler aus der Liste", {120, 1680, 1335, 375});
        zeile("cbnNameÄndern", "QPushButton", "Name ändern",
              "Ändert den Namen eines Spielers. Praktisch fals einer während des Turniers ausfällt",
              {120, 2160, 1335, 375});
        zeile("cbnShowOptions", "QPushButton", "Optionen", "Zeigt die Möglichen Optionen",
              {120, 2640, 1335, 375});
        zeile("chkRundeOk", "QCheckBox", "Runde Ok?",
              "Dient als Sicherheitsabfrage, das aktuelle Runde so korrekt ist",
              {120, 3120, 1335, 255});
        zeile("cbnStart", "QPushButton", "Start",
              "Startet das Turnier, bzw. die nächste Runde (wenn zusätzlich \"Runde Okay?\" "
              "markiert ist)",
              {120, 3480, 1335, 375});
        zeile("lblSpieleranzahl", "QLabel", "Spieleranz.:", "", {120, 3960, 975, 255});
        zeile("txtSpieleranzahl", "QLineEdit", "0", "", {1080, 3960, 375, 285});
        // The right-hand elements before the first resize.
        zeile("gridSpieler", "SpielerGrid", "", "", {1560, 120, 6975, 3495});
        zeile("barTrennlinie", "QProgressBar", "", "", {1560, 3600, 6975, 135});
        zeile("gridSpielplan", "SpielplanGrid", "", "", {1560, 3720, 6975, 2295});
        zeile("txtResultString", "QPlainTextEdit", "", "", {1560, 6120, 6975, 525});
    }
    // The name must be unique among all descendants. className() must match exactly, so a subclass
    // would fail the check. Every control must also sit directly on the central widget, not inside
    // a nested container.
    void steuerelemente() {
        QFETCH(QString, name);
        QFETCH(QString, klasse);
        QFETCH(QString, text);
        QFETCH(QString, tipp);
        QFETCH(QRect, twips);
        auto f = fenster();
        const QList<QWidget*> gefunden = f->findChildren<QWidget*>(name);
        QCOMPARE(gefunden.size(), 1);
        QWidget* w = gefunden.first();
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), klasse);
        QCOMPARE(w->toolTip(), tipp);
        // QAbstractButton covers both the push buttons and the "chkRundeOk" checkbox.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) QCOMPARE(b->text(), text);
        if (auto* l = qobject_cast<QLabel*>(w)) QCOMPARE(l->text(), text);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            QCOMPARE(e->text(), text);
            // Of the line edits, only the new-player field accepts typing; all the others are
            // read-only.
            QCOMPARE(e->isReadOnly(), name != QStringLiteral("txtAddSpieler"));
        }
        // The scope operator is needed because the fetched QRect named twips hides the helper
        // function of the same name.
        QCOMPARE(w->geometry(), ::twips(w, twips.x(), twips.y(), twips.width(), twips.height()));
        QCOMPARE(w->parentWidget(), f->centralWidget());
    }

    // The result field is a multi-line editor, and unlike the display line edits it stays
    // writable.
    void ergebnisfeldIstMehrzeilig() {
        auto f = fenster();
        auto* feld = f->findChild<QPlainTextEdit*>(QStringLiteral("txtResultString"));
        QVERIFY(feld);
        QVERIFY(!feld->isReadOnly());
    }

    // The status bar must be the window's own statusBar(), 255 twips high, with a label named
    // StatusBarPanel1 whose text starts empty. Panels are numbered from 1.
    void statusleisteMitEinemFeld() {
        auto f = fenster();
        auto* leiste = f->findChild<QStatusBar*>(QStringLiteral("StatusBar"));
        QVERIFY(leiste);
        QCOMPARE(leiste, f->statusBar());
        QCOMPARE(leiste->height(), twipsZuPixel(255, leiste));
        QVERIFY(f->findChild<QLabel*>(QStringLiteral("StatusBarPanel1")));
        QCOMPARE(f->statusbarPanelText(1), QString());
    }

    void fenstergroesse() {
        auto f = fenster();
        // 10275 by 7155 twips, each side converted on its own against the window.
        QCOMPARE(f->size(), QSize(twipsZuPixel(10275, f.get()), twipsZuPixel(7155, f.get())));
    }

    // Checks only the leading menus and entries, so anything appended later does not break the
    // test.
    void menueleiste() {
        auto f = fenster();
        const QList<QAction*> menues = f->menuBar()->actions();
        QStringList titel;
        for (QAction* a : menues) titel << a->text();
        // Menus and entries beyond these follow them; "Bearbeiten" stands directly after "Datei".
        QCOMPARE(titel.mid(0, 5),
                 QStringList({"Datei", "Bearbeiten", "Export", "Funktion", "Tools"}));

        // Renders each entry as "objectName=text". Separators have neither, so they appear as "=",
        // and the round-clock submenu has no object name, so it appears as "=Rundenzeit".
        auto eintraege = [](QAction* menue) {
            QStringList liste;
            for (QAction* a : menue->menu()->actions()) liste << a->objectName() + "=" + a->text();
            return liste;
        };
        // Index 0 is "Datei", 2 is "Export", 3 is "Funktion" and 4 is "Tools", following the title
        // order checked above.
        QCOMPARE(eintraege(menues[0]).mid(0, 3),
                 QStringList(
                     {"M_Neu=Neu", "M_Speichern=Speichern", QString::fromUtf8("M_Öffnen=Öffnen")}));
        QCOMPARE(eintraege(menues[2]).mid(0, 1),
                 QStringList({"M_ExportPlatzierungen=Platzierungen"}));
        // The specified entries first, then the projector view and the round clock's submenu,
        // then the phone entry.
        QCOMPARE(
            eintraege(menues[3]),
            QStringList({"M_HTMLNeuErstellen=HTML neu erstellen",
                         "M_LetzteRundeNeu=Letzte Spielrunde neu erstelllen",
                         "M_TabelleNeuBerechnen=Tabelle neu berechnen", "=",
                         QString::fromUtf8("M_BeamerAnsicht=Beamer-Ansicht…"), "=Rundenzeit", "=",
                         "M_HandyMeldung=Ergebnismeldung per Handy",
                         QString::fromUtf8("M_EingegangeneMeldungen=Eingegangene Meldungen…")}));
        // The specified entries first, then the series window.
        QCOMPARE(eintraege(menues[4]),
                 QStringList({"M_Spielplaneditor=Spielplaneditor", "M_Preisgeld=Preisgeld",
                              QString::fromUtf8("M_Serienwertung=Serienwertung…")}));
        // findChild searches the whole tree, so the popup-only entries M_ToggleAktiv and
        // M_FesterTisch are found here too.
        for (const char* name :
             {"M_Neu", "M_Speichern", "M_Öffnen", "M_ExportPlatzierungen", "M_HTMLNeuErstellen",
              "M_LetzteRundeNeu", "M_TabelleNeuBerechnen", "M_Spielplaneditor", "M_Preisgeld",
              "M_ToggleAktiv", "M_FesterTisch"}) {
            auto* aktion = f->findChild<QAction*>(QString::fromUtf8(name));
            QVERIFY2(aktion, name);
            QVERIFY(aktion->isEnabled());  // no menu entry is ever disabled
        }
    }

    // The grid menu exists as a child menu holding exactly the two popup entries.
    void gridMenueNurAlsPopup() {
        auto f = fenster();
        auto* menue = f->findChild<QMenu*>(QString::fromUtf8("M_GridMenü"));
        QVERIFY(menue);
        const QList<QAction*> eintraege = menue->actions();
        QCOMPARE(eintraege.size(), 2);
        QCOMPARE(eintraege.first()->objectName(), QStringLiteral("M_ToggleAktiv"));
        QCOMPARE(eintraege.last()->objectName(), QStringLiteral("M_FesterTisch"));
        // Only the top-level menus are compared, so the grid menu must not be one of them.
        for (QAction* a : f->menuBar()->actions()) QVERIFY(a->menu() != menue);
    }
};

// QTEST_MAIN generates main(). The .moc include is required because a Q_OBJECT class is declared
// inside this .cpp file.
QTEST_MAIN(TestForm1Aufbau)
#include "tst_form1_aufbau.moc"
