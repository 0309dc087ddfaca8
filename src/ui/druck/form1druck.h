// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu "Drucken" of the main window: the table list and the score slips of the shown round
// and the standings, each in the print preview. The entries of the round documents name the
// shown round.

#include "ui/druck/druckdokumente.h"

#include <QObject>

class Form1;
class QAction;
class QMenu;

class Form1Druck : public QObject {
    Q_OBJECT
public:
    // Adds the menu to the end of the window's menu bar.
    explicit Form1Druck(Form1& fenster);

    // "Tischliste Runde n…" and "Ergebniszettel Runde n…" for the shown round n.
    void aktualisiereTexte();
    // The menu entries; each does nothing while no round is shown. The standings are ranked
    // afresh for the document (aktuellerStand), the player grid stays as it is.
    void tischlisteDrucken();
    void ergebniszettelDrucken();
    void ranglisteDrucken();

    // The tournament's name from the options dialog ("Kabri" when it is empty), its table-number
    // offset and the current time.
    Druckkopf druckkopf() const;

private:
    Form1& fenster_;
    QMenu* menue_ = nullptr;
    QAction* tischliste_ = nullptr;
    QAction* ergebniszettel_ = nullptr;
    QAction* rangliste_ = nullptr;
};
