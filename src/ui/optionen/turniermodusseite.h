// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page "Turniermodus" of the options dialog: the tournament options with their six frames, which
// a running tournament locks, and the point-key table of the chosen scoring mode.

#include "core/dialoge.h"
#include "core/optionen.h"
#include "core/programmordner.h"
#include "core/turnier.h"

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
    // The point-key grid shows and edits `punkteTabelle`; its files lie in `ordner`.
    TurniermodusSeite(PunkteTabelle& punkteTabelle, Programmordner ordner, Dialoge& dialoge);

    // The selected option of each group (0 for a group without a selection) and the typed texts.
    TurnierOptionen werte() const;
    // Each option selection has the effect of a click on it before the next value is set; a code
    // without a button leaves its group as it is.
    void setWerte(const TurnierOptionen& werte);

    // Enables (true) or locks (false) the six frames.
    void sperreEinstellungen(bool freigeben);
    // Fills the point-key table and grid from the current mode's file (or its default file).
    void loadPunkteSchlüssel(bool useDefault);

private:
    QGroupBox* bauePunkteschluesselRahmen();

    void optSpielplanClick(int index);
    void optModusClick(int index);
    void cbnEliminationsinfoClick();
    void cbnPunkteSchlüsselSpeichernClick();

    PunkteTabelle& punkteTabelle_;
    Programmordner ordner_;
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
};
