// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Result entry in the main window: Enter in the result box runs the result strings, key presses
// in the round grid edit its result cells. Both always apply to the round shown; the stored
// values, tables and player rows are redrawn as they change.

#include "core/dialoge.h"
#include "core/turnier.h"
#include "results/ergebnisstring.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringView>

class QKeyEvent;
class QPlainTextEdit;
class SpielerGrid;
class SpielplanGrid;

class ErgebnisEingabe : public QObject, private ErgebnisBeobachter {
    Q_OBJECT
public:
    // Watches the keys of the result box and the round grid; a child of `eltern`.
    ErgebnisEingabe(Turnier& turnier, Dialoge& dialoge, QPlainTextEdit* txtResultString,
                    SpielplanGrid* gridSpielplan, SpielerGrid* gridSpieler, QObject* eltern);

signals:
    // Stored game points changed (a result line taken, a typed cell).
    void ergebnisseGeaendert();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Returns whether the key is used up here (false lets the box insert the line break).
    bool enterImErgebnisfeld();
    // Returns whether the key is used up here (false leaves it to the grid's own navigation).
    bool tasteImGrid(const QKeyEvent& taste);

    void restTextGeaendert(QStringView rest) override;
    void tischErgebnisseGeaendert(int tisch, int runde) override;
    void spielerZeileGeaendert(int id) override;
    void ereignisseAbarbeiten() override;
    void meldungFolgt() override;
    // Puts the rest into the box once, when it differs from what the box shows.
    void zeigeRest();

    Turnier& turnier_;
    Dialoge& dialoge_;
    QPlainTextEdit* txtResultString_;
    SpielplanGrid* gridSpielplan_;
    SpielerGrid* gridSpieler_;
    // A run lets pending events through; an Enter among them must not start a second run.
    bool laeuft_ = false;
    // During a run: the text still left (a view into the processed text) and the clock that
    // lets pending events through only now and then, so a pasted round is one change on screen.
    QStringView rest_;
    bool restGezeigt_ = true;
    QElapsedTimer seitEreignissen_;
};
