// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule editor from the main window: created once, opened from the menu while a round is
// shown, and the main window's refresh after an applied seating.

#include "core/turnierablauf.h"
#include "ui/hauptfenster/form1.h"
#include "ui/optionen/form2.h"
#include "ui/spielplaneditor/form3.h"

void Form1::erzeugeSpielplaneditor() {
    // The table labels follow the options dialog's "TischNr.:" as it reads at each use.
    form3_ = new Form3(
        turnier_, *dialoge_, [this] { return form2_->optionen().html.tischnummeroffset; }, this);
    connect(form3_, &Form3::spielplanUebernommen, this, &Form1::spielplanUebernommen);
}

void Form1::M_SpielplaneditorClick() {
    if (!turnierLaeuft(turnier_)) return;
    form3_->show();
    form3_->init();
    form3_->raise();
    form3_->activateWindow();
}

void Form1::spielplanUebernommen() {
    zeigeRunde();
    generiereHTML();
    turnierGeaendert();
}
