// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Result entry in the main window: Enter in the result box runs the result strings, key presses
// in the round grid edit its result cells, both as steps of the session. Both always apply to the
// round shown; the grids follow the session as the stored values change.

#include "results/ergebnisstring.h"
#include "sitzung/turniersitzung.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringView>

class QKeyEvent;
class QPlainTextEdit;
class SpielplanGrid;

class ErgebnisEingabe : public QObject, private ErgebnisBeobachter {
    Q_OBJECT
public:
    // Watches the keys of the result box and the round grid; a child of `eltern`.
    ErgebnisEingabe(Turniersitzung& sitzung, QPlainTextEdit* txtResultString,
                    SpielplanGrid* gridSpielplan, QObject* eltern);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Returns whether the key is used up here (false lets the box insert the line break).
    bool enterImErgebnisfeld();
    // Returns whether the key is used up here (false leaves it to the grid's own navigation).
    bool tasteImGrid(const QKeyEvent& taste);

    void restTextGeaendert(QStringView rest) override;
    void ereignisseAbarbeiten() override;
    void meldungFolgt() override;
    // Puts the rest into the box once, when it differs from what the box shows.
    void zeigeRest();

    Turniersitzung& sitzung_;
    QPlainTextEdit* txtResultString_;
    SpielplanGrid* gridSpielplan_;
    // A run lets pending events through; an Enter among them must not start a second run.
    bool laeuft_ = false;
    // During a run: the text still left (a view into the processed text) and the clock that
    // lets pending events through only now and then, so a pasted round is one change on screen.
    QStringView rest_;
    bool restGezeigt_ = true;
    QElapsedTimer seitEreignissen_;
};
