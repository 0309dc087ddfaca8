// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window with a started tournament whose newest round is seated by hand, and the schedule
// editor driven as the director drives it: menu entry, right clicks, pop-up menu, keys, buttons.

#include "support/turnierbau.h"
#include "ui/form1testfenster.h"
#include "ui/spielplaneditor/editorgrid.h"
#include "ui/spielplaneditor/form3.h"

#include <QHeaderView>
#include <QMenu>

// IDs 1..12 in this order.
inline QStringList zwoelfNamen() {
    return {"Jan",  "Kai",  "Lea",  "Max",   "Anna", "Bob",
            "Carl", "Dora", "Emil", "Frida", "Gabi", "Hans"};
}

class Form3Testfenster : public Form1Testfenster {
public:
    // Registers the players (IDs in this order) and starts three rounds in mode "Erst Platz dann
    // Punkte" (place points n - p of the default key file).
    void starte(const QStringList& namen = zwoelfNamen()) {
        for (const QString& name : namen) fenster->addSpieler(name);
        stelleEin([](Optionen& o) {
            o.turnier.rundenzahl = QStringLiteral("3");
            o.turnier.modus = 3;
        });
        start()->click();
    }
    // Puts the player records of these IDs into slots 1, 2, ... in this order, as a sort would.
    void ordneSlots(const QList<int>& ids) {
        Turnier vorher = turnier();
        for (int i = 0; i < ids.size(); ++i)
            turnier().spieler[i + 1] = vorher.spieler[getSpielerPos(vorher, ids[i])];
    }
    // Seats round 1 by hand and opens the editor from the menu.
    void oeffneMit(const QList<QList<int>>& tische) {
        setzeRunde(turnier(), 1, tische);
        menue("M_Spielplaneditor");
    }

    Form3& editor() { return *fenster->form3(); }
    EditorGrid& ids() { return *editor().gridID(); }
    EditorGrid& namen() { return *editor().gridName(); }
    QMenu& menueGrid() { return *editor().menueGrid(); }
    void klickeImEditor(const char* knopf) {
        editor().findChild<QPushButton*>(QString::fromUtf8(knopf))->click();
    }

    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(&ids(), k, m);
    }
    // "0".."9" as digit keys, "B" Backspace, "E" Enter, anything else as the letter X.
    void tasten(const QString& folge) {
        for (QChar c : folge) taste(tasteFuer(c));
    }
    static Qt::Key tasteFuer(QChar c) {
        if (c.isDigit()) return Qt::Key(Qt::Key_0 + c.digitValue());
        if (c == QLatin1Char('B')) return Qt::Key_Backspace;
        if (c == QLatin1Char('E')) return Qt::Key_Return;
        return Qt::Key_X;
    }
    // The director's way to put an ID into a chair: the cell, Backspace, the digits.
    void tippe(int tisch, int stuhl, const QString& ziffern) {
        ids().setzeAktuelleZelle(tisch, stuhl);
        tasten(QStringLiteral("B") + ziffern);
    }

    // Right click on cell (tisch, stuhl) of the ID grid; stuhl 0 is the row label.
    void rechtsklick(int tisch, int stuhl) {
        if (stuhl == 0) {
            QHeaderView* kopf = ids().verticalHeader();
            const int mitte =
                kopf->sectionViewportPosition(tisch - 1) + kopf->sectionSize(tisch - 1) / 2;
            QTest::mousePress(kopf->viewport(), Qt::RightButton, {}, QPoint(5, mitte));
            return;
        }
        const QRect zelle = ids().visualRect(ids().model()->index(tisch - 1, stuhl - 1));
        QTest::mousePress(ids().viewport(), Qt::RightButton, {}, zelle.center());
    }
    // Right click below the last row of the ID grid.
    void rechtsklickUnterDenZeilen() {
        const QPoint unten(5, ids().viewport()->height() - 3);
        QTest::mousePress(ids().viewport(), Qt::RightButton, {}, unten);
    }
    // A command of the opened pop-up menu.
    void waehle(const char* eintrag) {
        QVERIFY(menueGrid().isVisible());
        editor().findChild<QAction*>(QString::fromUtf8(eintrag))->trigger();
        menueGrid().hide();
    }
};
