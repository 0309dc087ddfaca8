// SPDX-License-Identifier: GPL-3.0-or-later
// The file menus of the main window: saving and opening a tournament, the placement export and
// rewriting the results page.

#include "core/turnierablauf.h"
#include "files/platzierungen.h"
#include "files/speicherdatei.h"
#include "ui/hauptfenster/form1.h"
#include "ui/hauptfenster/spielergrid.h"
#include "ui/hauptfenster/wiederherstellung.h"
#include "ui/optionen/form2.h"

#include <QAction>
#include <QLineEdit>

void Form1::verbindeDateimenues() {
    connect(mSpeichern_, &QAction::triggered, this, &Form1::M_SpeichernClick);
    connect(mOeffnen_, &QAction::triggered, this, &Form1::M_ÖffnenClick);
    connect(mExportPlatzierungen_, &QAction::triggered, this, &Form1::M_ExportPlatzierungenClick);
    connect(mHtmlNeuErstellen_, &QAction::triggered, this, &Form1::M_HTMLNeuErstellenClick);
}

void Form1::M_SpeichernClick() {
    if (!rundenGespielt(turnier_)) return;
    const QString pfad = dialoge_->dateiSpeichern(kSpeicherdateiFilter);
    if (pfad.isEmpty()) return;
    DatenSpeichern(turnier_, pfad, *dialoge_);
}

void Form1::M_ÖffnenClick() {
    const QString pfad = dialoge_->dateiOeffnen(kSpeicherdateiFilter);
    if (pfad.isEmpty()) return;
    ladeTurnier(pfad);
}

void Form1::ladeTurnier(const QString& pfad) {
    wiederherstellung_->sichereVerworfenes();
    resetTurnier();
    // The copy is taken once the event has been answered: the loaded tournament, or the empty
    // one a failed read leaves.
    turnierGeaendert();
    // A file that fails to load clears the settings record; the point keys the reset loaded
    // stay, so a tournament started next scores as after "Neu".
    const PunkteTabelle punkteSchluessel = turnier_.einstellungen.punkteTabelle;
    if (!DatenLaden(turnier_, pfad, *dialoge_)) {
        turnier_.einstellungen.punkteTabelle = punkteSchluessel;
        return;
    }
    // The save file has no place for this option; the loaded tournament goes on as the options
    // dialog says now.
    turnier_.einstellungen.begegnungenVermeiden = form2_->optionen().turnier.begegnungenVermeiden;
    zeigeGeladenesTurnier();
}

// The loaded tournament goes on where it stood; the settings stay unlocked and the options
// dialog keeps its values.
void Form1::zeigeGeladenesTurnier() {
    txtSpieleranzahl_->setText(QString::number(turnier_.spielerAnzahl));
    setzeLaufendenZustand();
    zeigeRunde();
    gridSpieler_->redrawGridSpieler();
}

void Form1::M_ExportPlatzierungenClick() {
    PlatzierungenExportieren(turnier_, ordner_, *dialoge_);
}

void Form1::M_HTMLNeuErstellenClick() {
    if (!turnierLaeuft(turnier_)) return;
    generiereHTML();
}
