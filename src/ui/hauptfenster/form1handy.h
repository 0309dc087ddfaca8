// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's part of the phone entry, under "Funktion": the switch "Ergebnismeldung per
// Handy" (off at every start; a port that cannot be opened is shown in a message and leaves it
// off; while on the status bar shows the address) and "Eingegangene Meldungen…" (the inbox,
// made at its first opening). It marks the tables with a waiting report in the round grid and
// keeps the reports file beside the recovery copy: written by the copy's worker after every
// change once the entry has been used in this run, removed with the copy (or at start when the
// copy is not opened), and read back when the copy is opened at start.

#include "handy/handysitzung.h"
#include "sitzung/turniersitzung.h"

#include <QObject>
#include <memory>

class MeldungsEingang;
class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class SpielplanGrid;
class Wiederherstellung;

class Form1Handy : public QObject {
    Q_OBJECT
public:
    // Adds the entries to the end of `funktion` and a panel to the end of `leiste`.
    Form1Handy(HandySitzung& handy, const Turniersitzung& sitzung, QMenu* funktion,
               QStatusBar* leiste, SpielplanGrid* grid, Wiederherstellung& wiederherstellung,
               QWidget* fenster);
    ~Form1Handy() override;

private:
    void schalte(bool an);
    void zeigeSchalter();
    void folgeMeldungen();
    void sichereMeldungen();
    // After the copy's own jobs: the reports file is removed when the copy was.
    void folgeDerKopie();
    // A job of the copies' worker that removes the reports file, unless a file lies at
    // `ausserNebenKopie` (none given: always).
    void entferneMeldedatei(const QString& ausserNebenKopie);
    void stelleMeldungenWiederHer();

    HandySitzung& handy_;
    const Turniersitzung& sitzung_;
    SpielplanGrid* grid_;
    Wiederherstellung& wiederherstellung_;
    QWidget* fenster_;
    QAction* schalter_ = nullptr;
    QLabel* adresse_ = nullptr;
    MeldungsEingang* eingang_ = nullptr;
    QString meldedatei_;
    // Set once the entry was switched on or its file read back; before that nothing is written.
    bool meldedateiFuehren_ = false;
    // The state the worker writes next: only the newest counts, so changes in a burst make one
    // job.
    struct Ablage;
    std::shared_ptr<Ablage> ablage_;
};
