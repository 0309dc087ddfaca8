// The tournament's course in the main window: start, further rounds, final standings, redraw of
// the newest round, round navigation, new tournament and leaving the program.

#include "core/turnierablauf.h"
#include "files/einstellungsdatei.h"
#include "files/speicherdatei.h"
#include "planning/spielplan.h"
#include "planning/tischplan.h"
#include "publication/htmlseite.h"
#include "results/rangliste.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/spielergrid.h"
#include "ui/spielplangrid.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString TAG_NICHT_GESTARTET = QStringLiteral("1");
const QString TAG_LAEUFT = QStringLiteral("2");
constexpr int ERSTE_RUNDE_ZUFALL = 1;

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
    const QString tag = cbnStart_->property("tag").toString();
    if (tag == TAG_NICHT_GESTARTET)
        starteTurnier();
    else if (tag == TAG_LAEUFT && chkRundeOk_->isChecked())
        naechsteRunde();
}

void Form1::starteTurnier() {
    if (!form2_->prüfeEinstellungen()) {
        dialoge_->meldung(QStringLiteral("Fehlerhafte Einstellungen"));
        return;
    }
    // The settings file is written next; a password it would cut is refused before anything
    // changes.
    if (!ftpPasswortPasst(form2_->optionen().ftp)) {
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
    SpielplanErstellen(turnier_, ERSTE_RUNDE_ZUFALL, *dialoge_);
    zeigeNeueRunde();
    sichereRunde();
    setzeLaufendenZustand();
    form3_->init();
}

void Form1::setzeLaufendenZustand() {
    chkRundeOk_->setEnabled(true);
    chkRundeOk_->setChecked(false);
    cbnStart_->setProperty("tag", TAG_LAEUFT);
    cbnStart_->setText(QStringLiteral("Nächste Runde"));
}

void Form1::naechsteRunde() {
    if (alleRundenGespielt(turnier_)) {
        zeigeEndstand();
        return;
    }
    SpielplanErstellen(turnier_, auslosungsModus(turnier_), *dialoge_);
    zeigeNeueRunde();
    gridSpieler_->redrawGridSpieler();
    sichereRunde();
    chkRundeOk_->setChecked(false);
    // The editor holds the new round, whether it is shown or not.
    form3_->init();
}

// "Runde Ok?" stays ticked, so every further press repeats the final standings.
void Form1::zeigeEndstand() {
    cbnStart_->setText(QStringLiteral("Endstand"));
    setSortValue(turnier_, SortArt::Tabelle);
    gridSpieler_->redrawGridSpieler();
    sichereRunde();
}

// A new round has no results yet, so its result cells stay empty.
void Form1::zeigeNeueRunde() {
    txtRunde_->setText(QString::number(turnier_.angezeigteRunde));
    gridSpielplan_->generiereSpielplanGrid(turnier_, form2_->optionen().html.tischnummeroffset);
    gridSpielplan_->SpielplanAnzeigen(turnier_);
}

void Form1::zeigeRunde() {
    zeigeNeueRunde();
    gridSpielplan_->drawPoints(turnier_);
}

void Form1::sichereRunde() {
    // The autosave's flush to disk runs while the page is written.
    AutoSaveImHintergrund autoSave(turnier_, ordner_);
    generiereHTML();
    autoSave.abschliessen(*dialoge_);
}

void Form1::generiereHTML() {
    const HtmlErgebnis ergebnis =
        ::generiereHTML(turnier_, form2_->optionen().html, ordner_, *dialoge_);
    if (ergebnis.ziel.dateinameLeeren) form2_->leereHtmlDateiname();
    // A page that could not be written is not sent: the server keeps the last good one.
    if (ergebnis.geschrieben && form2_->optionen().ftp.verwenden) form2_->ftpUpload(true);
}

void Form1::M_LetzteRundeNeuClick() {
    if (!turnierLaeuft(turnier_)) return;
    // The start button's next-round path then draws the same round number again.
    --turnier_.gespielteRunden;
    chkRundeOk_->setChecked(true);
    cbnStartClick();
}

void Form1::M_NeuClick() {
    if (turnierLaeuft(turnier_) &&
        !dialoge_->frageJaNein(QStringLiteral("Neues Turnier starten und alte Daten verwerfen?")))
        return;
    resetTurnier();
}

void Form1::cbnRundeZurückClick() {
    if (!rundeZurueckMoeglich(turnier_)) return;
    --turnier_.angezeigteRunde;
    zeigeRunde();
}

void Form1::cbnRundeVorClick() {
    if (!rundeVorMoeglich(turnier_)) return;
    ++turnier_.angezeigteRunde;
    zeigeRunde();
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
    // Ends the program with every window, the hidden ones included.
    QCoreApplication::quit();
}
