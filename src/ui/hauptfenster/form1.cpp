// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hauptfenster/form1.h"

#include "core/turnierablauf.h"
#include "ui/beamer/form1beamer.h"
#include "ui/druck/form1druck.h"
#include "ui/gemeinsam/qtdialoge.h"
#include "ui/hauptfenster/fensterlage.h"
#include "ui/hauptfenster/form1austausch.h"
#include "ui/hauptfenster/form1bearbeiten.h"
#include "ui/hauptfenster/form1handy.h"
#include "ui/hauptfenster/spielergrid.h"
#include "ui/hauptfenster/spielplangrid.h"
#include "ui/hauptfenster/wiederherstellung.h"
#include "ui/hilfe/form1hilfe.h"
#include "ui/optionen/form2.h"
#include "ui/preisgeld/form4.h"
#include "ui/serie/form5.h"
#include "ui/spielplaneditor/form3.h"
#include "version.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

namespace {

// Caption: "Kabri V" + version + the credit line.
const char* const CREDIT_ZEILE = " - Turnierverwaltung für Brett- und Kartenspiele";

// The 17 demo players of the program named "KABRI".
const char* const DEMO_NAMEN =
    "Anna Bernd Clara Dieter Emma Fritz Greta Hans Ida Jürgen Karla Lukas Marie Norbert Olga "
    "Paul Rita";

}  // namespace

Form1::Form1(Programmordner ordner, QString programmName, Dialoge* dialoge, QWidget* eltern)
    : QMainWindow(eltern), ordner_(std::move(ordner)), programmName_(std::move(programmName)) {
    setObjectName(QStringLiteral("Form1"));
    if (dialoge) {
        dialoge_ = dialoge;
    } else {
        eigeneDialoge_ = std::make_unique<QtDialoge>(this);
        dialoge_ = eigeneDialoge_.get();
    }
    sitzung_ = std::make_unique<Turniersitzung>(ordner_, *dialoge_);
    handy_ = std::make_unique<HandySitzung>(*sitzung_);
    erzeugeSteuerelemente();
    erzeugeMenues();
    erzeugeFenster();
    verbindeAblauf();
    verbindeDateimenues();
    folgeSitzung();
    startUp();
    new Fensterlage(*this, ordner_.datei(QStringLiteral("Kabri.ini")));
}

Form1::~Form1() = default;

// Start-up steps in their order (the random source is seeded in main.cpp; the session makes the
// folder "Data" and reads the settings).
void Form1::startUp() {
    setWindowTitle(QStringLiteral("Kabri V") + QLatin1String(KABRI_VERSION) +
                   QString::fromUtf8(CREDIT_ZEILE));
    barTrennlinie_->setValue(barTrennlinie_->maximum());
    QDir::setCurrent(ordner_.ordner());
    if (programmName_ == QLatin1String("KABRI"))
        txtAddSpieler_->setText(QString::fromUtf8(DEMO_NAMEN));
    sitzung_->starteProgramm();
}

// The windows beside the main window, hidden until they are asked for; they keep their contents
// for the whole run.
void Form1::erzeugeFenster() {
    form2_ = new Form2(sitzung_->einstellungen(), *dialoge_, this);
    form3_ = new Form3(*sitzung_, this);
    form4_ = new Form4(sitzung_->turnier(), ordner_, *dialoge_, this);
    connect(sitzung_.get(), &Turniersitzung::geleert, form4_, &QWidget::hide);
}

void Form1::erzeugeMenues() {
    auto eintrag = [](QMenu* menue, const char* name, const char* text) {
        QAction* aktion = menue->addAction(QString::fromUtf8(text));
        aktion->setObjectName(QString::fromUtf8(name));
        return aktion;
    };
    auto menue = [this](const char* name, const char* titel) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(titel));
        m->setObjectName(QString::fromUtf8(name));
        return m;
    };
    menuBar()->setObjectName(QStringLiteral("MenuBar"));

    QMenu* datei = menue("M_Datei", "Datei");
    mNeu_ = eintrag(datei, "M_Neu", "Neu");
    mSpeichern_ = eintrag(datei, "M_Speichern", "Speichern");
    mOeffnen_ = eintrag(datei, "M_Öffnen", "Öffnen");
    wiederherstellung_ = std::make_unique<Wiederherstellung>(
        *sitzung_, [this](const QString& text) { setStatusbarText(text, 1, true); },
        [this](const QString& text) {
            if (statusbarPanelText(1).startsWith(text)) setStatusbarText(QString(), 1, false);
        },
        datei);
    new Form1Bearbeiten(*this);  // directly after "Datei"

    QMenu* exportMenue = menue("M_Export", "Export");
    mExportPlatzierungen_ = eintrag(exportMenue, "M_ExportPlatzierungen", "Platzierungen");

    QMenu* funktion = menue("M_Funktion", "Funktion");
    mHtmlNeuErstellen_ = eintrag(funktion, "M_HTMLNeuErstellen", "HTML neu erstellen");
    mLetzteRundeNeu_ = eintrag(funktion, "M_LetzteRundeNeu", "Letzte Spielrunde neu erstelllen");
    mTabelleNeuBerechnen_ = eintrag(funktion, "M_TabelleNeuBerechnen", "Tabelle neu berechnen");
    connect(mTabelleNeuBerechnen_, &QAction::triggered, this, &Form1::tabelleNeuBerechnen);
    new Form1Beamer(*sitzung_, *handy_, funktion, this);
    new Form1Handy(*handy_, *sitzung_, funktion, statusBar(), gridSpielplan_, *wiederherstellung_,
                   this);

    // The usual desktop keys trigger the entries themselves, so they pass the same guards.
    mNeu_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mOeffnen_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mSpeichern_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mTabelleNeuBerechnen_->setShortcut(QKeySequence(Qt::Key_F5));

    QMenu* tools = menue("M_Tools", "Tools");
    mSpielplaneditor_ = eintrag(tools, "M_Spielplaneditor", "Spielplaneditor");
    connect(mSpielplaneditor_, &QAction::triggered, this, &Form1::M_SpielplaneditorClick);
    mPreisgeld_ = eintrag(tools, "M_Preisgeld", "Preisgeld");
    connect(mPreisgeld_, &QAction::triggered, this, &Form1::M_PreisgeldClick);
    // After the entries above: the series window, made at its first opening.
    connect(eintrag(tools, "M_Serienwertung", "Serienwertung…"), &QAction::triggered, this, [this] {
        if (!form5_) form5_ = new Form5(*dialoge_, sitzung_->optionen(), ordner_, this);
        form5_->zeige();
    });

    // Lists in and out, and the menu "Drucken" after the menus above.
    new Form1Austausch(
        sitzung_->turnier(), *dialoge_, [this](const QString& name) { return addSpieler(name); },
        datei, exportMenue, this);
    new Form1Druck(*sitzung_, *handy_, menuBar(), this);
    new Form1Hilfe(*dialoge_, menuBar(), this);  // last in the menu bar

    // The pop-up menu of the player grid; never shown in the menu bar.
    mGridMenue_ = new QMenu(QStringLiteral("GridMenü"), this);
    mGridMenue_->setObjectName(QStringLiteral("M_GridMenü"));
    mToggleAktiv_ = eintrag(mGridMenue_, "M_ToggleAktiv", "Aktiv");
    connect(mToggleAktiv_, &QAction::triggered, this, &Form1::toggleAktivAusMenue);
    mFesterTisch_ = eintrag(mGridMenue_, "M_FesterTisch", "Fester Tisch…");
    connect(mFesterTisch_, &QAction::triggered, this,
            [this] { sitzung_->frageFestenTisch(mFesterTisch_->data().toInt()); });
}

// Always available; re-ranks with the stored totals and recomputes no points.
void Form1::tabelleNeuBerechnen() {
    sitzung_->berechneTabelleNeu();
}

void Form1::M_PreisgeldClick() {
    if (!turnierLaeuft(sitzung_->turnier())) return;
    form4_->show();
    form4_->init();
    form4_->activateWindow();
}
