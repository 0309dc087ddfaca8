// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prize-money window "Preisgeld Tool": shares the pot among the winner rows, keeps winner
// lists as profiles in the Data folder and copies names and amounts to the clipboard.
// Modeless and created once; closing it only hides it, and each opening starts again with init.

#include "core/dialoge.h"
#include "core/programmordner.h"
#include "core/turnier.h"

#include <QWidget>

class PreisgeldGrid;
class QListWidget;
class QPushButton;

class Form4 : public QWidget {
    Q_OBJECT
public:
    Form4(Turnier& turnier, Programmordner ordner, Dialoge& dialoge, QWidget* eltern = nullptr);

    // Lays the grid out, lists the profiles and loads the first one.
    void init();

    // filePreisgeld: loads the selected profile and computes it.
    void filePreisgeldClick();
    void cbnAddClick();
    void cbnDeleteClick();
    void cbnBerechneClick();
    // Saves the winner list into the Data folder under the name chosen in the save dialog.
    void cbnSaveClick();
    // The names and amounts as text on the clipboard.
    void cbnExportClick();

    PreisgeldGrid* gridPreisgeld() const { return gridPreisgeld_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void erzeugeSteuerelemente();
    // Creates the Data folder when it is missing; false, after a message, when that fails.
    bool sichereDataOrdner();
    // Lists the profiles anew; keeps the selected name selected and loads nothing.
    void zeigeProfile();

    Turnier& turnier_;
    Programmordner ordner_;
    Dialoge& dialoge_;

    QPushButton* cbnAdd_ = nullptr;
    QPushButton* cbnDelete_ = nullptr;
    QPushButton* cbnBerechne_ = nullptr;
    QPushButton* cbnSave_ = nullptr;
    QPushButton* cbnExport_ = nullptr;
    PreisgeldGrid* gridPreisgeld_ = nullptr;
    QListWidget* filePreisgeld_ = nullptr;
    // The profile list's current row when the mouse was pressed on it: a click on the entry
    // that is already selected loads it again.
    int zeileBeimDruck_ = -1;
};
