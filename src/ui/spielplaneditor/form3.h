// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule editor: the seating of the newest drawn round as player IDs (upper grid, typed
// into) and names (lower grid, following the upper one). The chair and table commands of the
// ID grid's context menu change the round at once; typed IDs reach the round only through
// "Übernehmen", which checks them first. Modeless; closing it only hides it.

#include "core/dialoge.h"
#include "core/turnier.h"

#include <QWidget>
#include <functional>

class EditorGrid;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class Form3 : public QWidget {
    Q_OBJECT
public:
    // tischnummerOffset gives the current "TischNr.:" text of the options dialog.
    Form3(Turnier& turnier, Dialoge& dialoge, std::function<QString()> tischnummerOffset,
          QWidget* eltern = nullptr);

    // Reads the newest round into both grids; typed IDs that were not applied are dropped.
    void init();

    EditorGrid* gridID() const { return gridID_; }
    EditorGrid* gridName() const { return gridName_; }
    QMenu* menueGrid() const { return menueGrid_; }

signals:
    // An edited seating has been checked and written into the round.
    void spielplanUebernommen();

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

    Turnier& turnier_;
    Dialoge& dialoge_;
    std::function<QString()> tischnummerOffset_;

    QLabel* label1_ = nullptr;
    QLineEdit* txtBearbeitungsrunde_ = nullptr;
    QPushButton* cbnSpielplanNeuEinlesen_ = nullptr;
    QPushButton* cbnSpielplanUebernehmen_ = nullptr;
    EditorGrid* gridID_ = nullptr;
    EditorGrid* gridName_ = nullptr;
    QMenu* menueGrid_ = nullptr;
};
