// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's part of the projector view and the round clock, under "Funktion":
// "Beamer-Ansicht…" (F11) opens the view, made at its first opening; "Rundenzeit" sets the
// clock's duration, starts, pauses and resets it. An open view follows every change of the
// session and of the options; a newly drawn round resets the clock.

#include "core/dialoge.h"
#include "core/optionen.h"
#include "core/rundenuhr.h"
#include "core/turnier.h"
#include "handy/handysitzung.h"
#include "sitzung/turniersitzung.h"

#include <QObject>
#include <memory>

class BeamerAnsicht;
class QAction;
class QMenu;
class QWidget;

class Form1Beamer : public QObject {
    Q_OBJECT
public:
    // Adds the entries to the end of `funktion`; the view shows the session's tournament and the
    // options as they stand, on a screen other than `fenster`'s when there is one, and while the
    // phone entry is on the tables that have still to report.
    Form1Beamer(const Turniersitzung& sitzung, const HandySitzung& handy, QMenu* funktion,
                QWidget* fenster);
    ~Form1Beamer() override;

private:
    // The tournament, the round shown or the options have changed: an open view follows.
    void turnierGeaendert();
    // A round has been drawn: the clock stands at its full duration again.
    void neueRunde();
    void oeffneAnsicht();
    // "Dauer festlegen…": asks for the minutes; refuses anything but a whole number in range.
    void legeDauerFest();
    // The clock has changed: its entries and an open view follow.
    void uhrGeaendert();
    void zeigeUhrzustand();
    // "Offen: T3, T17, T22" while the phone entry is on and tables have no result yet.
    QString meldezeile() const;

    const Turnier& turnier_;
    const HandySitzung& handy_;
    const Optionen& optionen_;
    Dialoge& dialoge_;
    QWidget* fenster_;
    Rundenuhr uhr_;
    // A window of its own, not the main window's child, so that minimising the main window
    // leaves the projector alone; it goes with this object.
    std::unique_ptr<BeamerAnsicht> ansicht_;
    QAction* starten_ = nullptr;
    QAction* anhalten_ = nullptr;
    QAction* zuruecksetzen_ = nullptr;
};
