// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule editor: the seating of the newest drawn round as player IDs (upper grid, typed
// into) and names (lower grid, following the upper one). The chair and table commands of the
// ID grid's context menu change the round at once; typed IDs reach the round only through
// "Übernehmen", which checks them first; both are steps of the session. Every newly drawn round
// is read in, shown or not; a new tournament hides the window. Modeless; closing it only hides
// it.

#include "core/optionen.h"
#include "core/turnier.h"
#include "sitzung/turniersitzung.h"

#include <QWidget>

class EditorGrid;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class Form3 : public QWidget {
    Q_OBJECT
public:
    // The table labels follow "TischNr.:" of the options as it reads at each use.
    explicit Form3(Turniersitzung& sitzung, QWidget* eltern = nullptr);

    // Reads the newest round into both grids; typed IDs that were not applied are dropped.
    void init();
    // "Spielplaneditor": shown with the newest round, in front.
    void oeffne();

    EditorGrid* gridID() const { return gridID_; }
    EditorGrid* gridName() const { return gridName_; }
    QMenu* menueGrid() const { return menueGrid_; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void erzeugeSteuerelemente();
    void erzeugeMenue();
    void cbnSpielplanÜbernehmenClick();
    void updateEditorGrids();
    void oeffneMenue(const QPoint& global);
    void M_AddChairClick();
    void M_DelChairClick();
    void M_DelTableClick();
    void M_addTableClick();
    // Returns whether the key is used up here.
    bool tasteImIdGrid(const QKeyEvent& taste);
    void zifferGetippt(QChar ziffer);

    Turniersitzung& sitzung_;
    const Turnier& turnier_;
    const HtmlOptionen& html_;

    QLabel* label1_ = nullptr;
    QLineEdit* txtBearbeitungsrunde_ = nullptr;
    QPushButton* cbnSpielplanNeuEinlesen_ = nullptr;
    QPushButton* cbnSpielplanUebernehmen_ = nullptr;
    EditorGrid* gridID_ = nullptr;
    EditorGrid* gridName_ = nullptr;
    QMenu* menueGrid_ = nullptr;
};
