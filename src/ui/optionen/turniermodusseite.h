// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page "Turniermodus" of the options dialog: the tournament options with their six frames, which
// a running tournament locks, and the point-key table of the chosen scoring mode. An editor of
// the settings: every edit goes to them at once, and the controls show what they hold whenever
// they change (the elimination field and the point-key frame follow the last choice).

#include "core/dialoge.h"
#include "sitzung/einstellungen.h"

#include <QList>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class PunkteSchluesselGrid;

class TurniermodusSeite : public QWidget {
    Q_OBJECT
public:
    // The "Info" box opens through `dialoge`.
    TurniermodusSeite(Einstellungen& einstellungen, Dialoge& dialoge);

private:
    QGroupBox* bauePunkteschluesselRahmen();
    // The frame "Sitzplätze": the seating options beyond the rules, at the foot of the right
    // column in the room below the key's frame, so that no other control moves or grows (the
    // option frames take a share of their column's free room) and the key's frame may hide.
    QGroupBox* baueSitzplatzRahmen();
    // The controls as the settings stand.
    void zeigeWerte();
    void zeigePunkteschluesselRahmen();
    void cbnEliminationsinfoClick();

    Einstellungen& einstellungen_;
    Dialoge& dialoge_;

    QButtonGroup* optSpielplan_ = nullptr;
    QButtonGroup* optModus_ = nullptr;
    QButtonGroup* optSpielerzahl_ = nullptr;
    QButtonGroup* optUnpassendeSpielerzahl_ = nullptr;
    QList<QGroupBox*> rahmen_;  // the frames locked while a tournament runs
    QGroupBox* frmPunkteschluessel_ = nullptr;
    PunkteSchluesselGrid* gridPunkteschluessel_ = nullptr;
    QLabel* lblEliminationsrunden_ = nullptr;
    QLabel* lblQuotientenBonus_ = nullptr;
    QLineEdit* txtRundenzahl_ = nullptr;
    QLineEdit* txtEliminationsrunden_ = nullptr;
    QLineEdit* txtQuotientBonus_ = nullptr;
    QCheckBox* chkBegegnungenVermeiden_ = nullptr;  // in frmSpielplan, so it is locked with it
    // The boxes of frmSitzplaetze and the option each shows.
    QList<QPair<QCheckBox*, bool TurnierOptionen::*>> sitzSchalter_;
};
