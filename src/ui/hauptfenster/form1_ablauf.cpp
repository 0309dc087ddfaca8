// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament's course in the main window: the clicks of start, redraw, navigation, new
// tournament and leaving the program, each forwarded to one step of the session, and what the
// window draws of the session: the round and player counts, the phase, "Runde Ok?".

#include "core/turnierablauf.h"
#include "ui/gemeinsam/ftpimhintergrund.h"
#include "ui/hauptfenster/form1.h"
#include "ui/optionen/form2.h"
#include "ui/spielplaneditor/form3.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

// How long the hint of a start button pressed without "Runde Ok?" stays in the status bar.
constexpr int RUNDE_OK_HINWEIS_MS = 6000;

QString startknopfText(Turnierphase phase) {
    switch (phase) {
        case Turnierphase::NichtGestartet:
            return QStringLiteral("Start");
        case Turnierphase::Laeuft:
            return QStringLiteral("Nächste Runde");
        case Turnierphase::Endstand:
            break;
    }
    return QStringLiteral("Endstand");
}

}  // namespace

void Form1::verbindeAblauf() {
    connect(cbnStart_, &QPushButton::clicked, this, &Form1::cbnStartClick);
    connect(cbnRundeZurueck_, &QPushButton::clicked, this, &Form1::cbnRundeZurückClick);
    connect(cbnRundeVor_, &QPushButton::clicked, this, &Form1::cbnRundeVorClick);
    connect(cbnShowOptions_, &QPushButton::clicked, this, &Form1::cbnShowOptionsClick);
    connect(chkRundeOk_, &QCheckBox::toggled, sitzung_.get(), &Turniersitzung::setzeRundeOk);
    connect(mNeu_, &QAction::triggered, this, &Form1::M_NeuClick);
    connect(mLetzteRundeNeu_, &QAction::triggered, this, &Form1::M_LetzteRundeNeuClick);
}

void Form1::folgeSitzung() {
    Turniersitzung* s = sitzung_.get();
    for (auto signal : {&Turniersitzung::rundeAusgelost, &Turniersitzung::rundeGezeigt})
        connect(s, signal, this, &Form1::zeigeRundennummer);
    connect(s, &Turniersitzung::spielerEingetragen, this, &Form1::zeigeSpielerAnzahl);
    connect(s, &Turniersitzung::spielerGeloescht, this, &Form1::zeigeSpielerAnzahl);
    connect(s, &Turniersitzung::geladen, this, &Form1::zeigeSpielerAnzahl);
    connect(s, &Turniersitzung::geleert, this, [this] {
        zeigeSpielerAnzahl();
        zeigeRundennummer();
        cbnStart_->setEnabled(true);
    });
    connect(s, &Turniersitzung::phaseGeaendert, this, &Form1::zeigePhase);
    connect(s, &Turniersitzung::rundeOkGeaendert, chkRundeOk_, &QCheckBox::setChecked);
    connect(s, &Turniersitzung::hinweis, this,
            [this](const QString& text) { setStatusbarText(text, 1, true); });
    connect(s, &Turniersitzung::seiteGeschrieben, this, &Form1::ladeSeiteHoch);
}

void Form1::zeigeSpielerAnzahl() {
    txtSpieleranzahl_->setText(QString::number(sitzung_->turnier().spielerAnzahl));
}

void Form1::zeigeRundennummer() {
    txtRunde_->setText(QString::number(sitzung_->turnier().angezeigteRunde));
}

// The button's caption and its tag ("1" before the start, "2" after) follow the phase; "Runde
// Ok?" can be ticked once a round is out.
void Form1::zeigePhase() {
    const Turnierphase phase = sitzung_->turnier().phase;
    cbnStart_->setProperty(
        "tag", phase == Turnierphase::NichtGestartet ? QStringLiteral("1") : QStringLiteral("2"));
    cbnStart_->setText(startknopfText(phase));
    chkRundeOk_->setEnabled(phase != Turnierphase::NichtGestartet);
}

void Form1::ladeSeiteHoch() {
    const Optionen& optionen = sitzung_->optionen();
    if (!optionen.ftp.verwenden) return;
    ftpUploadImHintergrund(true, optionen, ordner_, *dialoge_,
                           form2_->isVisible() ? static_cast<QWidget*>(form2_) : this);
}

void Form1::cbnStartClick() {
    if (sitzung_->drueckeStart() != Startschritt::Keiner) return;
    // The status bar's own message, over the numbered panels for a few seconds.
    statusBar()->showMessage(
        QStringLiteral("Erst „Runde Ok?“ ankreuzen, dann „%1“ klicken.").arg(cbnStart_->text()),
        RUNDE_OK_HINWEIS_MS);
}

void Form1::M_LetzteRundeNeuClick() {
    sitzung_->loseLetzteRundeNeuAus();
}

void Form1::M_NeuClick() {
    sitzung_->neu();
}

void Form1::cbnRundeZurückClick() {
    sitzung_->zeigeVorherigeRunde();
}

void Form1::cbnRundeVorClick() {
    sitzung_->zeigeNaechsteRunde();
}

void Form1::cbnShowOptionsClick() {
    form2_->show();
    form2_->raise();
}

void Form1::M_SpielplaneditorClick() {
    if (turnierLaeuft(sitzung_->turnier())) form3_->oeffne();
}

void Form1::closeEvent(QCloseEvent* ereignis) {
    if (!sitzung_->beende()) {
        ereignis->ignore();
        return;
    }
    ereignis->accept();
    // Ends the program with every window, the hidden ones included.
    QCoreApplication::quit();
}
