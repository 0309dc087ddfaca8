// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu "Bearbeiten" of the main window: "Rückgängig: <Schritt>" (Strg+Z) and "Wiederholen:
// <Schritt>" (Strg+Y, also Strg+Umschalt+Z) over the session's undo history (sitzung/verlauf.h),
// each disabled with its bare caption while there is nothing to take back or do again. An undo
// shows the grids as they were, empty result cells and the player list's order included. The
// entries always act on the tournament; the keys act on a text field of the window instead
// (the result box, the name field) while it holds typing of its own to take back or do again.

#include "sitzung/verlauf.h"

#include <QObject>

class Form1;
class QAction;
class QKeyEvent;

class Form1Bearbeiten : public QObject {
    Q_OBJECT
public:
    // Adds the menu to the end of the window's menu bar; the history follows the window's
    // session from now on.
    explicit Form1Bearbeiten(Form1& fenster);
    ~Form1Bearbeiten() override;

    Verlauf& verlauf() { return verlauf_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void zeigeEintraege();
    // The entry whose keys these are, or none.
    QAction* eintragFuer(const QKeyEvent& taste) const;

    Form1& fenster_;
    Verlauf verlauf_;
    QAction* rueckgaengig_ = nullptr;
    QAction* wiederholen_ = nullptr;
};
