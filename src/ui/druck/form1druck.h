// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu "Drucken" of the main window: the table list, the score slips and the seating by name
// of the shown round and the standings, each in the print preview. The entries of the round
// documents name the shown round.

#include "core/dialoge.h"
#include "core/optionen.h"
#include "core/turnier.h"
#include "handy/handysitzung.h"
#include "sitzung/turniersitzung.h"
#include "ui/druck/druckdokumente.h"

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

class Form1Druck : public QObject {
    Q_OBJECT
public:
    // Adds the menu to the end of `menueleiste`. The documents show the session's tournament,
    // their header the options as they stand, the score slips the tables' entry addresses of the
    // phone entry while it is on; the previews open through the session's dialogs.
    Form1Druck(const Turniersitzung& sitzung, const HandySitzung& handy, QMenuBar* menueleiste,
               QObject* eltern);

    // "Tischliste Runde n…", "Ergebniszettel Runde n…", "Sitzplan nach Namen Runde n…" and
    // "Auslosungsbericht Runde n…" for the shown round n; it follows every round the session
    // shows.
    void aktualisiereTexte();
    // The menu entries; each does nothing while no round is shown. The standings are ranked
    // afresh for the document (aktuellerStand), the player grid stays as it is.
    void tischlisteDrucken();
    void ergebniszettelDrucken();
    void sitzplanNachNamenDrucken();
    // "Auslosungsbericht Runde n…": the figures of the shown round's draw.
    void auslosungsberichtDrucken();
    void ranglisteDrucken();

    // The tournament's name from the options dialog ("Kabri" when it is empty), its table-number
    // offset, the current time, the results page's address and whether seat 1 is the starting
    // player's ("Startplätze ausgleichen").
    Druckkopf druckkopf() const;

private:
    const Turniersitzung& sitzung_;
    const Turnier& turnier_;
    const HandySitzung& handy_;
    Dialoge& dialoge_;
    const Optionen& optionen_;
    QMenu* menue_ = nullptr;
    QAction* tischliste_ = nullptr;
    QAction* ergebniszettel_ = nullptr;
    QAction* sitzplan_ = nullptr;
    QAction* auslosungsbericht_ = nullptr;
    QAction* rangliste_ = nullptr;
};
