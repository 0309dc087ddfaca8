// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's recovery copies (see files/wiederherstellungskopie.h): the copy of the
// tournament in memory follows every change once the event has been answered, at most every
// ABSTAND_MS. "Neu" removes it, and so does leaving the program when nothing changed since the
// last save, autosave or opened file; otherwise leaving keeps it for the next start. At start a
// copy left by an unclean end, or kept by a clean one, is offered once; "Datei" → "Letzten Stand
// wiederherstellen" loads the tournament last discarded.

#include "core/dialoge.h"
#include "core/turnier.h"
#include "files/wiederherstellungskopie.h"
#include "sitzung/turniersitzung.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QMenu;

class Wiederherstellung : public QObject {
    Q_OBJECT
public:
    // The shortest time between the starts of two copies.
    static constexpr int ABSTAND_MS = 250;
    // A copy that failed is tried again after this time, changed or not.
    static constexpr int WIEDERHOLEN_MS = 1000;

    // A note in the status bar, so that the director goes on.
    using Hinweis = std::function<void(const QString& text)>;

    // Copies the session's tournament into the program folder's "Data" and follows the session
    // from then on; adds "Letzten Stand wiederherstellen" at the end of the menu "Datei".
    // `nimmZurueck` takes a note back while the status bar still shows it.
    Wiederherstellung(Turniersitzung& sitzung, Hinweis zeige, Hinweis nimmZurueck, QMenu* datei);
    // Writes a change still waiting for its copy, and waits for the worker.
    ~Wiederherstellung() override;

    // Where the start moved an unusable copy; "" when it moved none.
    const QString& beiseiteGelegteKopie() const { return beiseiteGelegt_; }

    // A job for a file that follows the tournament beside the copy (the phone entry's reports):
    // run by the copies' worker in order with them; a failure is shown as a copy's is.
    void schreibeMit(std::function<bool()> job);

signals:
    // The copy left by the last run (an unclean end, or a clean one with changes not saved) has
    // been opened at start.
    void kopieGeoeffnet();

private:
    // The tournament in memory has changed.
    void turnierGeaendert();
    // "Öffnen", "Neu" or the menu entry are about to discard the tournament in memory: with
    // players it becomes the last state.
    void sichereVerworfenes();
    // "Neu", or leaving with nothing unsaved: the copy of the tournament in memory is not needed
    // any more.
    void nichtMehrNoetig();
    // Leaving the program: changes not saved keep the copy, marked for the next start's question.
    void beimVerlassen();
    // Once the program has started: a swap of the last state cut off by a kill is taken back, a
    // copy that is no whole save file is moved aside (legeUnbrauchbareKopieBeiseite, told in the
    // status bar), and a copy holding a tournament is offered; "Ja" opens it as "Öffnen" does,
    // "Nein" leaves it until the next change.
    void frageBeimStart();
    // Writes the copy of the tournament in memory now, when a change waits for it.
    void schreibeAusstehende();
    void schreibeKopie();
    // A job of the worker failed: the status bar says so, and the copy is tried again shortly.
    void kopieFehlgeschlagen();
    // A copy reached the disk: the folder can be written again, so a failure's note goes and the
    // autosaves missed meanwhile are written.
    void kopieGeschrieben();
    void letztenStandWiederherstellen();
    // The copy refused at start becomes the tournament left (at `ziel`) before anything replaces
    // it.
    void legeAbgelehnteBeiseite(const QString& ziel);

    Turniersitzung& sitzung_;
    const Turnier& turnier_;
    Dialoge& dialoge_;
    Hinweis zeige_;
    Hinweis nimmZurueck_;
    QString kopiePfad_;
    QString vorherPfad_;
    QString vorherNeuPfad_;
    // Where a discarded tournament goes: "Vorher.bak", or "VorherNeu.bak" while the last state is
    // being brought back.
    QString verworfenesZiel_;
    Kopienschreiber schreiber_;
    QTimer takt_;
    QTimer wiederholen_;
    QElapsedTimer seitKopie_;
    bool abgelehnt_ = false;
    // Changed since the last save, autosave or file opened.
    bool ungesichert_ = false;
    bool fehlerGezeigt_ = false;
    QString beiseiteGelegt_;
};
