// SPDX-License-Identifier: GPL-3.0-or-later
// The file menus of the main window: saving and opening a tournament, the placement export and
// rewriting the results page.

#include "core/turnierablauf.h"
#include "files/platzierungen.h"
#include "files/speicherdatei.h"
#include "ui/hauptfenster/form1.h"

#include <QAction>

// Each file-menu entry is connected to its own handler here; the handlers that follow do no work
// of their own beyond the dialog and one call.
void Form1::verbindeDateimenues() {
    connect(mSpeichern_, &QAction::triggered, this, &Form1::M_SpeichernClick);
    connect(mOeffnen_, &QAction::triggered, this, &Form1::M_ÖffnenClick);
    connect(mExportPlatzierungen_, &QAction::triggered, this, &Form1::M_ExportPlatzierungenClick);
    connect(mHtmlNeuErstellen_, &QAction::triggered, this, &Form1::M_HTMLNeuErstellenClick);
}

void Form1::M_SpeichernClick() {
    // Before any round has been played, saving ends here without showing the file dialog.
    if (!rundenGespielt(sitzung_->turnier())) return;
    const QString pfad = dialoge_->dateiSpeichern(kSpeicherdateiFilter);
    // An empty path, as from a cancelled dialog, leaves the session untouched.
    if (pfad.isEmpty()) return;
    sitzung_->speichere(pfad);
}

void Form1::M_ÖffnenClick() {
    const QString pfad = dialoge_->dateiOeffnen(kSpeicherdateiFilter);
    // As with saving, an empty path from the dialog opens nothing.
    if (!pfad.isEmpty()) sitzung_->oeffne(pfad);
}

void Form1::M_ExportPlatzierungenClick() {
    // Unlike the other entries, the export is not a session step: it is handed the tournament, the
    // program folder and the dialogs directly.
    PlatzierungenExportieren(sitzung_->turnier(), ordner_, *dialoge_);
}

void Form1::M_HTMLNeuErstellenClick() {
    sitzung_->erstelleSeiteNeu();
}
