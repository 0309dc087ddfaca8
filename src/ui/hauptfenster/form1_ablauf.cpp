// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament's course in the main window: the full reset, start, further rounds, final
// standings, redraw of the newest round, round navigation, new tournament and leaving the program.

#include "core/turnierablauf.h"
#include "files/einstellungsdatei.h"
#include "files/speicherdatei.h"
#include "planning/spielplan.h"
#include "planning/tischplan.h"
#include "publication/htmlseite.h"
#include "results/rangliste.h"
#include "ui/beamer/form1beamer.h"
#include "ui/gemeinsam/ftpimhintergrund.h"
#include "ui/hauptfenster/form1.h"
#include "ui/hauptfenster/spielergrid.h"
#include "ui/hauptfenster/spielplangrid.h"
#include "ui/hauptfenster/wiederherstellung.h"
#include "ui/optionen/form2.h"
#include "ui/preisgeld/form4.h"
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
    connect(mNeu_, &QAction::triggered, this, &Form1::M_NeuClick);
    connect(mLetzteRundeNeu_, &QAction::triggered, this, &Form1::M_LetzteRundeNeuClick);
}

void Form1::cbnStartClick() {
    switch (startSchritt(turnier_, chkRundeOk_->isChecked())) {
        case Startschritt::TurnierStarten:
            starteTurnier();
            break;
        case Startschritt::NaechsteRunde:
            naechsteRunde();
            break;
        case Startschritt::Endstand:
            zeigeEndstand();
            break;
        case Startschritt::Keiner:
            // The status bar's own message, over the numbered panels for a few seconds.
            statusBar()->showMessage(
                QStringLiteral("Erst „Runde Ok?“ ankreuzen, dann „%1“ klicken.")
                    .arg(cbnStart_->text()),
                RUNDE_OK_HINWEIS_MS);
            break;
    }
}

// The button's caption and its tag ("1" before the start, "2" after) follow the phase; "Runde
// Ok?" can be ticked once a round is out.
void Form1::zeigePhase() {
    const Turnierphase phase = turnier_.phase;
    cbnStart_->setProperty(
        "tag", phase == Turnierphase::NichtGestartet ? QStringLiteral("1") : QStringLiteral("2"));
    cbnStart_->setText(startknopfText(phase));
    chkRundeOk_->setEnabled(phase != Turnierphase::NichtGestartet);
}

void Form1::starteTurnier() {
    if (!form2_->prüfeEinstellungen()) {
        dialoge_->meldung(QStringLiteral("Fehlerhafte Einstellungen"));
        return;
    }
    // The settings file is written next; a password it would cut is refused before anything
    // changes.
    if (!ftpPasswortPasst(optionen_.ftp)) {
        dialoge_->meldung(passwortZuLangMeldung(), Symbol::Warnung);
        return;
    }
    form2_->OptionenÜbernehmen();
    form2_->saveEinstellungen();  // a failure has been shown; the tournament starts all the same
    resetSpielplan(turnier_);
    // A refused plan leaves the settings unlocked, so Start can be pressed again after a fix.
    if (!TischplanErstellen(turnier_, *dialoge_)) return;
    form2_->sperreEinstellungen(false);
    gridSpieler_->initGridSpielerRunden();
    SpielplanErstellen(turnier_, kennzahl(SortArt::Zufall), *dialoge_);
    beamer_->neueRunde();
    zeigeNeueRunde();
    sichereRunde();
    setzeLaufendenZustand();
    form3_->init();
}

void Form1::setzeLaufendenZustand() {
    setzeLaufend(turnier_);
    zeigePhase();
    chkRundeOk_->setChecked(false);
}

void Form1::naechsteRunde() {
    SpielplanErstellen(turnier_, kennzahl(auslosungsModus(turnier_)), *dialoge_);
    beamer_->neueRunde();
    zeigeNeueRunde();
    gridSpieler_->redrawGridSpieler();
    sichereRunde();
    chkRundeOk_->setChecked(false);
    // The editor holds the new round, whether it is shown or not.
    form3_->init();
}

// "Runde Ok?" stays ticked, so every further press repeats the final standings.
void Form1::zeigeEndstand() {
    setzeEndstand(turnier_);
    zeigePhase();
    setSortValue(turnier_, SortArt::Tabelle);
    gridSpieler_->redrawGridSpieler();
    sichereRunde();
}

// A new round has no results yet, so its result cells stay empty.
void Form1::zeigeNeueRunde() {
    txtRunde_->setText(QString::number(turnier_.angezeigteRunde));
    gridSpielplan_->generiereSpielplanGrid(turnier_, optionen_.html.tischnummeroffset);
    gridSpielplan_->SpielplanAnzeigen(turnier_);
}

void Form1::zeigeRunde() {
    zeigeNeueRunde();
    gridSpielplan_->drawPoints(turnier_);
    beamer_->turnierGeaendert();
}

void Form1::sichereRunde() {
    // The autosave's flush to disk runs while the page is written.
    AutoSaveImHintergrund autoSave(turnier_, ordner_);
    generiereHTML();
    autoSave.abschliessen(*dialoge_);
    turnierGeaendert();
}

void Form1::generiereHTML() {
    const HtmlErgebnis ergebnis = ::generiereHTML(turnier_, optionen_.html, ordner_, *dialoge_);
    if (ergebnis.ziel.dateinameLeeren) form2_->leereHtmlDateiname();
    // A page that could not be written is not sent: the server keeps the last good one.
    if (ergebnis.geschrieben && optionen_.ftp.verwenden)
        ftpUploadImHintergrund(true, optionen_, ordner_, *dialoge_,
                               form2_->isVisible() ? static_cast<QWidget*>(form2_) : this);
}

void Form1::zeigeUebernommenenSpielplan() {
    zeigeRunde();
    generiereHTML();
    turnierGeaendert();
}

void Form1::M_LetzteRundeNeuClick() {
    if (!nimmLetzteRundeZurueck(turnier_)) return;
    chkRundeOk_->setChecked(true);
    cbnStartClick();
}

void Form1::resetTurnier() {
    leereTurnier(turnier_);
    // The options dialog comes to life hidden at the first reset; it reads the settings file then.
    if (!form2_) form2_ = new Form2(turnier_, optionen_, ordner_, *dialoge_, this);
    form2_->initOptionen();
    form2_->loadPunkteSchlüssel(false);
    if (!form3_) erzeugeSpielplaneditor();
    form3_->hide();
    if (!form4_) form4_ = new Form4(turnier_, ordner_, *dialoge_, this);
    form4_->hide();
    txtSpieleranzahl_->setText(QStringLiteral("0"));
    txtRunde_->setText(QStringLiteral("0"));
    chkRundeOk_->setChecked(false);
    zeigePhase();
    cbnStart_->setEnabled(true);
    gridSpieler_->initGridSpieler();
    // Without a round the grid keeps only its header row.
    gridSpielplan_->generiereSpielplanGrid(turnier_, QString());
    gridSpielplan_->setRowCount(0);
    beamer_->turnierGeaendert();
}

void Form1::M_NeuClick() {
    if (turnierLaeuft(turnier_) &&
        !dialoge_->frageJaNein(QStringLiteral("Neues Turnier starten und alte Daten verwerfen?")))
        return;
    wiederherstellung_->sichereVerworfenes();
    wiederherstellung_->nichtMehrNoetig();
    resetTurnier();
}

void Form1::cbnRundeZurückClick() {
    if (!zeigeVorherigeRunde(turnier_)) return;
    zeigeRunde();
    turnierGeaendert();
}

void Form1::cbnRundeVorClick() {
    if (!zeigeNaechsteRunde(turnier_)) return;
    zeigeRunde();
    turnierGeaendert();
}

void Form1::cbnShowOptionsClick() {
    form2_->show();
    form2_->raise();
}

void Form1::closeEvent(QCloseEvent* ereignis) {
    if (turnierLaeuft(turnier_) && !dialoge_->frageJaNein(QStringLiteral("Beenden?"))) {
        ereignis->ignore();
        return;
    }
    ereignis->accept();
    wiederherstellung_->nichtMehrNoetig();
    // Ends the program with every window, the hidden ones included.
    QCoreApplication::quit();
}
