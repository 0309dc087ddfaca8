// SPDX-License-Identifier: GPL-3.0-or-later
// The registry through the real main window: typing names, deleting, renaming, the pop-up menu
// of the player grid, the status bar, and "Tabelle neu berechnen".

#include "core/spielername.h"
#include "core/uhr.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "ui/form1testfenster.h"
#include "ui/hauptfenster/form1.h"
#include "ui/hauptfenster/spielergrid.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

// Each test slot gets a fresh main window from init, typing into the real widgets and reading back
// the player grid, the tournament data and the fake dialogs it records.
class TestForm1Register : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;
    // Owns the window for one test; init makes it anew, so no registry, clock or dialog queue
    // carries over between tests.
    std::unique_ptr<Form1Testfenster> w_;
    // Points into w_ and is valid only between init and cleanup, since resetting w_ destroys the
    // window it points to.
    Form1* f_ = nullptr;
    // Shares the fake dialog object of w_: tests queue inputs and file names here before the click
    // that opens a dialog, then read the recorded calls and messages.
    FakeDialoge* dialoge_ = nullptr;

    // Looked up by object name on every call, so it still finds the box after the window rebuilt
    // its widgets.
    QLineEdit* feld() { return f_->findChild<QLineEdit*>(QStringLiteral("txtAddSpieler")); }
    QString anzahl() {
        return f_->findChild<QLineEdit*>(QStringLiteral("txtSpieleranzahl"))->text();
    }
    SpielerGrid* grid() { return f_->findChild<SpielerGrid*>(QStringLiteral("gridSpieler")); }
    QPushButton* knopf(const char* name) {
        return f_->findChild<QPushButton*>(QString::fromUtf8(name));
    }
    QAction* aktion(const char* name) { return f_->findChild<QAction*>(QString::fromUtf8(name)); }

    void tippe(const QString& text) {
        QTest::keyClicks(feld(), text);
        QTest::keyClick(feld(), Qt::Key_Return);
    }
    // One text per player row of column s, top to bottom; with three players it returns three
    // entries.
    QStringList spalte(int s) {
        QStringList texte;
        // Row 0 in the grid's own numbering is the header, so the loop starts at 1 and zeilen()
        // counts the header too: one player gives zeilen() == 2.
        for (int zeile = 1; zeile < grid()->zeilen(); ++zeile) texte << grid()->zellText(zeile, s);
        return texte;
    }
    // Marks the name cell of a row in grid numbering; zuQtZeile converts that row to the Qt row
    // setCurrentCell expects.
    void markiere(int zeile) { grid()->setCurrentCell(SpielerGrid::zuQtZeile(zeile), 1); }
    // The centre of a row's name cell in viewport coordinates, used as the point for the pop-up
    // menu and for right clicks.
    QPoint mitte(int zeile) {
        return grid()
            ->visualRect(grid()->model()->index(SpielerGrid::zuQtZeile(zeile), 1))
            .center();
    }

private slots:
    // zeige must succeed before any key or mouse event is sent, otherwise clicks and visual rects
    // would not reflect a visible window.
    void init() {
        w_ = std::make_unique<Form1Testfenster>();
        f_ = w_->fenster.get();
        dialoge_ = &w_->dialoge;
        QVERIFY(w_->zeige());
    }
    // The clock is reset too because spieler151 and statusleiste fix it, and a fixed time would
    // leak into the next test.
    void cleanup() {
        w_.reset();
        uhrFestlegen(QDateTime());
    }

    void dreiNamenMitEnter() {
        tippe(QStringLiteral("Anna Bob Carl"));
        QCOMPARE(f_->turnier().spielerAnzahl, 3);
        QCOMPARE(anzahl(), QStringLiteral("3"));
        QCOMPARE(feld()->text(), QString());
        // Column 0 is the rank, all 1 before any points; column 2 the id in order of entry; column
        // 3 the active flag.
        QCOMPARE(spalte(0), QStringList({"1", "1", "1"}));
        QCOMPARE(spalte(1), QStringList({"Anna", "Bob", "Carl"}));
        QCOMPARE(spalte(2), QStringList({"1", "2", "3"}));
        QCOMPARE(spalte(3), QStringList({"Ja", "Ja", "Ja"}));
        // The row data is the player id, not the slot, which the delete and pop-up tests rely on.
        QCOMPARE(grid()->zeilenDatum(3), 3);
        QVERIFY(dialoge_->aufrufe.isEmpty());
    }

    // The keypad Enter key, sent with KeypadModifier, must register names the same way Return
    // does.
    void enterAufDemZiffernblock() {
        QTest::keyClicks(feld(), QStringLiteral("Anna"));
        QTest::keyClick(feld(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f_->turnier().spielerAnzahl, 1);
        QCOMPARE(feld()->text(), QString());
    }

    // Leading, trailing and doubled spaces yield no empty names: two words give exactly two
    // players.
    void mehrfacheLeerzeichen() {
        tippe(QStringLiteral("  Anna  Bob "));
        QCOMPARE(spalte(1), QStringList({"Anna", "Bob"}));
        QCOMPARE(anzahl(), QStringLiteral("2"));
        QCOMPARE(feld()->text(), QString());
    }

    // A box of spaces only is emptied without registering anyone.
    void nurLeerzeichenLeerenDasFeld() {
        tippe(QStringLiteral("   "));
        QCOMPARE(f_->turnier().spielerAnzahl, 0);
        QCOMPARE(feld()->text(), QString());
    }

    // Typing alone never registers; only Return or Enter do, and Tab does not.
    void andereTastenGehenInsFeld() {
        QTest::keyClicks(feld(), QStringLiteral("Anna Bob"));
        QCOMPARE(feld()->text(), QStringLiteral("Anna Bob"));
        QCOMPARE(f_->turnier().spielerAnzahl, 0);
        QTest::keyClick(feld(), Qt::Key_Tab);
        QCOMPARE(f_->turnier().spielerAnzahl, 0);
    }

    // Duplicate names are accepted as separate players with their own ids.
    void gleicherNameZweimal() {
        tippe(QStringLiteral("Anna Anna"));
        QCOMPARE(spalte(1), QStringList({"Anna", "Anna"}));
        QCOMPARE(spalte(2), QStringList({"1", "2"}));
        QCOMPARE(spalte(3), QStringList({"Ja", "Ja"}));
    }

    void feldLeertSichSichtbar() {
        // Whenever the box is rewritten it holds the names not yet taken; at the end nothing.
        QStringList gesehen;
        // Records every text the box takes, from the key clicks as well as from the window
        // rewriting it.
        connect(feld(), &QLineEdit::textChanged, this,
                [&](const QString& text) { gesehen << text; });
        const QString liste = QStringLiteral("Anna Bob Carl");
        tippe(liste);
        // Drops the texts typed character by character, up to the first time the full list stood
        // in the box; what is left are the rewrites after Return.
        gesehen = gesehen.mid(gesehen.indexOf(liste) + 1);
        QVERIFY(!gesehen.isEmpty());
        QCOMPARE(gesehen.last(), QString());
        // Each rewrite must be a tail of the typed list, so names are taken from the front, for
        // example "Bob Carl" and then "Carl".
        for (const QString& text : gesehen) QVERIFY2(liste.endsWith(text), qPrintable(text));
        QCOMPARE(spalte(1), QStringList({"Anna", "Bob", "Carl"}));
        QCOMPARE(anzahl(), QStringLiteral("3"));
    }

    // Setting angezeigteRunde directly stands for a round being shown; registration must then
    // ignore Return.
    void enterWaehrendEinerRundeTutNichts() {
        tippe(QStringLiteral("Anna"));
        f_->turnier().angezeigteRunde = 1;
        tippe(QStringLiteral(" Bob"));
        QCOMPARE(f_->turnier().spielerAnzahl, 1);
        // The box keeps its text untouched, leading space included, because nothing was taken from
        // it.
        QCOMPARE(feld()->text(), QStringLiteral(" Bob"));
        QCOMPARE(grid()->zeilen(), 2);
    }

    // Deleting asks for no confirmation and frees the slot, and the next name typed reuses the
    // freed id.
    void loeschenUndNeuerSpielerErbtDieId() {
        tippe(QStringLiteral("Anna Bob Carl"));
        markiere(2);
        QTest::mouseClick(knopf("cbnDelSpieler"), Qt::LeftButton);
        QCOMPARE(spalte(1), QStringList({"Anna", "Carl"}));
        QCOMPARE(anzahl(), QStringLiteral("2"));
        // Slot 2 held Bob, id 2; after the delete it is marked as not occupied.
        QVERIFY(!f_->turnier().spieler[2].belegt);
        tippe(QStringLiteral("Dora"));
        QCOMPARE(spalte(1), QStringList({"Anna", "Carl", "Dora"}));
        // Dora appears in the last row but receives id 2, the id Bob left free, while Carl keeps
        // 3.
        QCOMPARE(spalte(2), QStringList({"1", "3", "2"}));
        QCOMPARE(grid()->zeilenDatum(3), 2);
        QCOMPARE(anzahl(), QStringLiteral("3"));
        QVERIFY(dialoge_->aufrufe.isEmpty());  // no confirmation
    }

    // After display sorting the marked row no longer matches the slot number; the delete must
    // follow the player in the row.
    void loeschenNachAnzeigeSortierungTrifftDenMarkiertenSpieler() {
        tippe(QStringLiteral("Anna Bob Carl"));
        // Qt row 0 is made current before sorting so the sort has a current cell to work from.
        grid()->setCurrentCell(0, 1);
        grid()->anzeigeSortieren();  // Carl, Bob, Anna
        markiere(1);
        QTest::mouseClick(knopf("cbnDelSpieler"), Qt::LeftButton);
        QCOMPARE(spalte(1), QStringList({"Bob", "Anna"}));
        QVERIFY(!f_->turnier().spieler[3].belegt);
        QVERIFY(f_->turnier().spieler[1].belegt);
    }

    // With the current cell cleared, aktuelleZeile reports 0 and the delete button must do
    // nothing.
    void loeschenOhneMarkierteZeile() {
        tippe(QStringLiteral("Anna"));
        grid()->setCurrentCell(-1, -1);
        QCOMPARE(grid()->aktuelleZeile(), 0);
        QTest::mouseClick(knopf("cbnDelSpieler"), Qt::LeftButton);
        QCOMPARE(f_->turnier().spielerAnzahl, 1);
        QCOMPARE(grid()->zeilen(), 2);
    }

    // During a round deleting is ignored: the count, the box and the grid rows all stay.
    void loeschenWaehrendEinerRundeTutNichts() {
        tippe(QStringLiteral("Anna Bob"));
        f_->turnier().angezeigteRunde = 1;
        markiere(1);
        QTest::mouseClick(knopf("cbnDelSpieler"), Qt::LeftButton);
        QCOMPARE(f_->turnier().spielerAnzahl, 2);
        QCOMPARE(anzahl(), QStringLiteral("2"));
        QCOMPARE(grid()->zeilen(), 3);
    }

    // The rename dialog is an input dialog whose prompt names the current player; the answer,
    // comma and spaces included, becomes the whole name.
    void umbenennen() {
        tippe(QStringLiteral("Anna Bob"));
        markiere(2);
        dialoge_->eingaben.enqueue(QStringLiteral("Berta Maria, B."));
        QTest::mouseClick(knopf("cbnNameÄndern"), Qt::LeftButton);
        QCOMPARE(dialoge_->aufrufe.size(), 1);
        QCOMPARE(dialoge_->aufrufe[0].art, DialogAufruf::Eingabe);
        QCOMPARE(dialoge_->aufrufe[0].text, QStringLiteral("Neuer Name von Bob?"));
        QCOMPARE(f_->turnier().spieler[2].name, QStringLiteral("Berta Maria, B."));
        QCOMPARE(spalte(1), QStringList({"Anna", "Berta Maria, B."}));
    }

    // Names the files cannot hold are refused with one warning that names each with its reason;
    // the names around them are registered as typed and the box ends empty.
    void nichtSpeicherbareNamenGetippt() {
        // One character longer than the name limit, so the name is refused for its length.
        const QString lang = QString(MAX_NAMENSLAENGE + 1, QLatin1Char('x'));
        // setText is used rather than key clicks because a typed Tab would move focus instead of
        // entering a tab character; the tab keeps "Carl\tD" as one name.
        feld()->setText(QStringLiteral("Anna Şahin_Yılmaz Bob ") + lang +
                        QStringLiteral(" Carl\tD"));
        QTest::keyClick(feld(), Qt::Key_Return);
        QCOMPARE(spalte(1), QStringList({"Anna", "Bob"}));
        QCOMPARE(anzahl(), QStringLiteral("2"));
        QCOMPARE(feld()->text(), QString());
        // One warning lists every refused name with its reason: the offending character with its
        // code point, the long name cut to 40 characters plus an ellipsis, and the control
        // character shown as U+FFFD.
        QCOMPARE(dialoge_->meldungen(),
                 QStringList{
                     QStringLiteral("Nicht übernommen:\n„Şahin_Yılmaz“ enthält das Zeichen „Ş“ "
                                    "(U+015E), das die Dateien des Programms (Windows-1252) nicht "
                                    "speichern können\n„") +
                     QString(40, QLatin1Char('x')) +
                     QStringLiteral("…“ ist länger als 100 Zeichen\n„Carl\uFFFDD“ enthält "
                                    "ein Steuerzeichen (U+0009)")});
        QCOMPARE(dialoge_->aufrufe.last().symbol, Symbol::Warnung);
    }

    // A long pasted list of such names is shown by its first ten and counted.
    void vieleNichtSpeicherbareNamen() {
        // Twenty-five names, each containing a character the file encoding cannot hold, followed
        // by one valid name.
        QString text;
        for (int i = 1; i <= 25; ++i) text += QStringLiteral("王%1 ").arg(i);
        feld()->setText(text + QStringLiteral("Anna"));
        QTest::keyClick(feld(), Qt::Key_Return);
        QCOMPARE(spalte(1), QStringList({"Anna"}));
        const QStringList zeilen = dialoge_->meldungen().value(0).split(QLatin1Char('\n'));
        // Twelve lines: the heading, ten names and a count of the rest.
        QCOMPARE(zeilen.size(), 12);
        QVERIFY(zeilen[10].startsWith(QStringLiteral("„王10“ enthält das Zeichen „王“")));
        // 25 refused names minus the 10 listed gives 15.
        QCOMPARE(zeilen[11], QStringLiteral("und 15 weitere"));
    }

    // A refused rename keeps the old name and reports the reason in one message.
    void umbenennenInNichtSpeicherbarenNamen() {
        tippe(QStringLiteral("Anna"));
        markiere(1);
        dialoge_->eingaben.enqueue(QStringLiteral("李_Wei"));
        QTest::mouseClick(knopf("cbnNameÄndern"), Qt::LeftButton);
        QCOMPARE(f_->turnier().spieler[1].name, QStringLiteral("Anna"));
        QCOMPARE(spalte(1), QStringList({"Anna"}));
        QCOMPARE(dialoge_->meldungen(),
                 QStringList{QStringLiteral(
                     "Der Name wurde nicht geändert: „李_Wei“ enthält das Zeichen „李“ (U+674E), "
                     "das die Dateien des Programms (Windows-1252) nicht speichern können")});
    }

    // An empty answer and a cancelled dialog, the fake's reply when its queue is empty, both leave
    // the name unchanged.
    void umbenennenLeerOderAbgebrochen() {
        tippe(QStringLiteral("Anna"));
        markiere(1);
        dialoge_->eingaben.enqueue(QString());
        QTest::mouseClick(knopf("cbnNameÄndern"), Qt::LeftButton);
        // The second click still opens the dialog, hence two recorded calls.
        QTest::mouseClick(knopf("cbnNameÄndern"), Qt::LeftButton);  // empty queue: cancelled
        QCOMPARE(dialoge_->aufrufe.size(), 2);
        QCOMPARE(f_->turnier().spieler[1].name, QStringLiteral("Anna"));
        QCOMPARE(spalte(1), QStringList({"Anna"}));
    }

    // Without a current row the rename asks nothing at all.
    void umbenennenOhneMarkierteZeileFragtNicht() {
        tippe(QStringLiteral("Anna"));
        grid()->setCurrentCell(-1, -1);
        QTest::mouseClick(knopf("cbnNameÄndern"), Qt::LeftButton);
        QVERIFY(dialoge_->aufrufe.isEmpty());
    }

    // Unlike adding and deleting, renaming is allowed while a round is shown.
    void umbenennenWaehrendEinerRunde() {
        tippe(QStringLiteral("Anna"));
        f_->turnier().angezeigteRunde = 2;
        markiere(1);
        dialoge_->eingaben.enqueue(QStringLiteral("Anke"));
        QTest::mouseClick(knopf("cbnNameÄndern"), Qt::LeftButton);
        QCOMPARE(spalte(1), QStringList({"Anke"}));
    }

    // bereiteGridMenueVor fills the toggle action for the row under the point: its text names the
    // player and the new status, and its data holds the player id.
    void aktivUmschaltenUeberDasMenue() {
        tippe(QStringLiteral("Anna Bob"));
        QAction* toggle = aktion("M_ToggleAktiv");
        // The point is the centre of row 1, so the menu is prepared for Anna.
        QVERIFY(f_->bereiteGridMenueVor(mitte(1)));
        QCOMPARE(toggle->text(), QStringLiteral("Anna in den deaktiven Status setzen"));
        QCOMPARE(toggle->data().toInt(), 1);
        toggle->trigger();
        QCOMPARE(spalte(3), QStringList({"Nein", "Ja"}));
        QVERIFY(!f_->turnier().spieler[1].aktiv);
        QVERIFY(f_->bereiteGridMenueVor(mitte(1)));
        QCOMPARE(toggle->text(), QStringLiteral("Anna in den aktiven Status setzen"));
        toggle->trigger();
        QCOMPARE(spalte(3), QStringList({"Ja", "Ja"}));
        QVERIFY(f_->bereiteGridMenueVor(mitte(2)));
        QCOMPARE(toggle->text(), QStringLiteral("Bob in den deaktiven Status setzen"));
        QCOMPARE(toggle->data().toInt(), 2);
    }

    // Points outside player rows must return false and leave the action as it was.
    void kopfzeileUndLeererBereichOeffnenKeinMenue() {
        tippe(QStringLiteral("Anna"));
        QAction* toggle = aktion("M_ToggleAktiv");
        const QString vorher = toggle->text();
        // A negative y lies above the viewport, in the header.
        QVERIFY(!f_->bereiteGridMenueVor(QPoint(10, -5)));
        // Near the bottom of the viewport, below the single player row, is empty area.
        QVERIFY(!f_->bereiteGridMenueVor(QPoint(10, grid()->viewport()->height() - 2)));
        QCOMPARE(toggle->text(), vorher);
    }

    // A real right click opens the menu; the timer acts inside the menu's own event loop.
    void rechtsklickOeffnetDasMenue() {
        tippe(QStringLiteral("Anna Bob"));
        markiere(2);
        QString gezeigt;
        // A zero timer runs once an event loop turns, which is the menu's loop while it is open;
        // it records the menu's object name and first action, triggers it and closes the menu.
        QTimer::singleShot(0, this, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup) return;
            gezeigt = popup->objectName() + ":" + popup->actions().value(0)->text();
            popup->actions().value(0)->trigger();
            popup->close();
        });
        QTest::mouseClick(grid()->viewport(), Qt::RightButton, {}, mitte(1));
        QCOMPARE(gezeigt, QString::fromUtf8("M_GridMenü:Anna in den deaktiven Status setzen"));
        QCOMPARE(spalte(3), QStringList({"Nein", "Ja"}));
        // Row 2 was marked, and right clicking row 1 toggled Anna without moving the current row.
        QCOMPARE(grid()->aktuelleZeile(), 2);  // the current row stays
    }

    // After "Neu" and "Öffnen" the grid was rebuilt and has no current row; the pop-up menu must
    // not make one, nor move a row the director marked afterwards.
    void rechtsklickLaesstDieAktuelleZeileNachNeuUndOeffnen_data() {
        QTest::addColumn<bool>("oeffnen");
        QTest::addColumn<int>("markiert");
        QTest::newRow("Neu, keine Zeile") << false << 0;
        QTest::newRow("Neu, Zeile 3") << false << 3;
        QTest::newRow("Öffnen, keine Zeile") << true << 0;
        QTest::newRow("Öffnen, Zeile 3") << true << 3;
    }
    // Opening uses the same file for saving and opening, each queued for its own dialog.
    void rechtsklickLaesstDieAktuelleZeileNachNeuUndOeffnen() {
        QFETCH(bool, oeffnen);
        QFETCH(int, markiert);
        tippe(QStringLiteral("Anna Bob Carl Dora"));
        // The tournament is started first, giving the save file a tournament to hold before it is
        // opened again.
        if (oeffnen) {
            w_->start()->click();
            const QString datei = w_->datei(QStringLiteral("turnier.sav"));
            dialoge_->dateien.enqueue(datei);
            w_->menue("M_Speichern");
            dialoge_->dateien.enqueue(datei);
            w_->menue("M_Öffnen");
        } else {
            w_->menue("M_Neu");
            tippe(QStringLiteral("Anna Bob Carl Dora"));
        }
        if (markiert > 0) markiere(markiert);
        // Two toggles of the same row bring the player back to active, and the current row is
        // checked after each.
        for (int mal = 0; mal < 2; ++mal) {
            QTimer::singleShot(0, this, [&] {
                if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    popup->actions().value(0)->trigger();
                    popup->close();
                }
            });
            QTest::mouseClick(grid()->viewport(), Qt::RightButton, {}, mitte(2));
            // Lets the timer run if no menu was opened, so it cannot fire in a later test step.
            QCoreApplication::processEvents();
            QCOMPARE(grid()->aktuelleZeile(), markiert);
        }
        // The row's id is mapped to its slot, since slots and rows need not match after opening.
        QCOMPARE(f_->turnier().spieler[getSpielerPos(f_->turnier(), grid()->zeilenDatum(2))].aktiv,
                 true);  // switched twice
    }

    void rechtsklickAufDieKopfzeileOeffnetNichts() {
        tippe(QStringLiteral("Anna"));
        bool geoeffnet = false;
        // One timer covers both clicks: it fires in the first event loop that runs, a pop-up's own
        // or the processEvents call below.
        QTimer::singleShot(0, this, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                geoeffnet = true;
                popup->close();
            }
        });
        QHeaderView* kopf = grid()->horizontalHeader();
        QTest::mouseClick(kopf->viewport(), Qt::RightButton, {}, QPoint(20, kopf->height() / 2));
        // The empty area below the only player row, as in
        // kopfzeileUndLeererBereichOeffnenKeinMenue.
        QTest::mouseClick(grid()->viewport(), Qt::RightButton, {},
                          QPoint(20, grid()->viewport()->height() - 2));
        QCoreApplication::processEvents();
        QVERIFY(!geoeffnet);
    }

    void aktivBleibtNachAnzeigeSortierungBeimSpieler() {
        tippe(QStringLiteral("Anna Bob Carl"));
        grid()->setCurrentCell(0, 1);
        grid()->anzeigeSortieren();  // Carl, Bob, Anna
        QVERIFY(f_->bereiteGridMenueVor(mitte(1)));
        QCOMPARE(aktion("M_ToggleAktiv")->text(),
                 QStringLiteral("Carl in den deaktiven Status setzen"));
        aktion("M_ToggleAktiv")->trigger();
        QCOMPARE(spalte(3), QStringList({"Nein", "Ja", "Ja"}));
        QVERIFY(!f_->turnier().spieler[3].aktiv);
    }

    void aktivUmschaltenWaehrendEinerRunde() {
        tippe(QStringLiteral("Anna"));
        f_->turnier().angezeigteRunde = 3;
        QVERIFY(f_->bereiteGridMenueVor(mitte(1)));
        aktion("M_ToggleAktiv")->trigger();
        QCOMPARE(spalte(3), QStringList({"Nein"}));
    }

    // The clock is fixed so the status text's time can be compared exactly.
    void spieler151() {
        uhrFestlegen(QDateTime(QDate(2024, 5, 1), QTime(14, 5, 33)));
        QStringList namen;
        for (int i = 1; i <= 150; ++i) namen << QStringLiteral("S%1").arg(i);
        // setText and one Return fill the registry to 150 far faster than key clicks.
        feld()->setText(namen.join(' '));
        QTest::keyClick(feld(), Qt::Key_Return);
        QCOMPARE(anzahl(), QStringLiteral("150"));
        QCOMPARE(f_->statusbarPanelText(1), QString());

        // At the limit further names are dropped, the box still empties, and the status bar
        // reports it with the time instead of a dialog.
        tippe(QStringLiteral("Emil Fritz"));
        QCOMPARE(f_->turnier().spielerAnzahl, 150);
        QCOMPARE(anzahl(), QStringLiteral("150"));
        QCOMPARE(grid()->zeilen(), 151);
        QCOMPARE(feld()->text(), QString());
        QCOMPARE(f_->statusbarPanelText(1),
                 QStringLiteral("Maximale Spielerzahl erreicht (14:05:33)"));
        QVERIFY(dialoge_->aufrufe.isEmpty());
    }

    // Only panel 1 takes text in this test; panels 0 and 2 are ignored, and the flag appends the
    // clock time in parentheses.
    void statusleiste() {
        uhrFestlegen(QDateTime(QDate(2024, 5, 1), QTime(9, 0, 1)));
        f_->setStatusbarText(QStringLiteral("Hallo"), 1, false);
        QCOMPARE(f_->statusbarPanelText(1), QStringLiteral("Hallo"));
        f_->setStatusbarText(QStringLiteral("Zu weit"), 2, true);  // dropped
        f_->setStatusbarText(QStringLiteral("Null"), 0, false);    // dropped
        QCOMPARE(f_->statusbarPanelText(1), QStringLiteral("Hallo"));
        f_->setStatusbarText(QStringLiteral("Mit Zeit"), 1, true);
        QCOMPARE(f_->statusbarPanelText(1), QStringLiteral("Mit Zeit (09:00:01)"));
    }

    // The points are written straight into the first four slots, then the table is recalculated
    // from them.
    void tabelleNeuBerechnen() {
        tippe(QStringLiteral("Anna Bob Carl Dora"));
        Turnier& t = f_->turnier();
        t.spieler[1].moduspunkte[0] = 10;
        t.spieler[1].spielpunkte[0] = 50;
        t.spieler[2].moduspunkte[0] = 12;
        t.spieler[2].spielpunkte[0] = 20;
        t.spieler[3].moduspunkte[0] = 10;
        t.spieler[3].spielpunkte[0] = 50;
        // Dora is inactive, so her 99 mode points do not rank her ahead of the active players.
        t.spieler[4].moduspunkte[0] = 99;
        t.spieler[4].aktiv = false;
        aktion("M_TabelleNeuBerechnen")->trigger();
        QCOMPARE(grid()->zellText(1, 1), QStringLiteral("Bob"));
        // Bob first on 12; Anna and Carl tie on 10 mode points and 50 game points and share rank
        // 2; inactive Dora ranks 4.
        QCOMPARE(spalte(0), QStringList({"1", "2", "2", "4"}));
        QCOMPARE(grid()->zellText(4, 1), QStringLiteral("Dora"));
        QCOMPARE(spalte(3), QStringList({"Ja", "Ja", "Ja", "Nein"}));
        QCOMPARE(spalte(5), QStringList({"12", "10", "10", "99"}));
        QCOMPARE(grid()->columnCount(), 6);  // no rounds before the start
        // Recalculating reorders the player array itself, so slot 1 now holds Bob, whose id 2 is
        // the row data of row 1.
        QCOMPARE(t.spieler[1].name, QStringLiteral("Bob"));
        QCOMPARE(grid()->zeilenDatum(1), 2);
    }
};

QTEST_MAIN(TestForm1Register)
#include "tst_form1_register.moc"
