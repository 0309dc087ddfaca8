// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page "Handy" of the options dialog: the address and port the phone entry listens on and the
// rule for what it takes without the director. Never locked; an editor of the settings like the
// other pages. The address list is this computer's LAN addresses and 127.0.0.1, read again each
// time the page is shown; an address chosen before that is gone now stays in the list.

#include "sitzung/einstellungen.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QSpinBox;

class HandySeite : public QWidget {
    Q_OBJECT
public:
    explicit HandySeite(Einstellungen& einstellungen);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void zeigeAdressen();
    void zeigeWerte();

    Einstellungen& einstellungen_;
    QComboBox* cboHandyAdresse_ = nullptr;
    QSpinBox* spnHandyPort_ = nullptr;
    QButtonGroup* optHandyRegel_ = nullptr;
};
