// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window in a temporary program folder that holds the three default point-key files,
// driven through its own buttons and menu entries, with scripted dialogs and a seeded random
// source.

#include "core/optionen.h"
#include "core/zufall.h"
#include "files/textdatei.h"
#include "results/spielpunkte.h"
#include "support/dateihilfen.h"
#include "support/fakedialoge.h"
#include "ui/hauptfenster/form1.h"
#include "ui/hauptfenster/spielergrid.h"
#include "ui/hauptfenster/spielplangrid.h"
#include "ui/optionen/form2.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

class Form1Testfenster {
public:
    Form1Testfenster() {
        zufallSaeen(20240611);
        kopiereStandardSchluessel(ordner.path());
        fenster = std::make_unique<Form1>(Programmordner(ordner.path()), QStringLiteral("kabri"),
                                          &dialoge);
    }
    ~Form1Testfenster() {
        fenster.reset();
        QDir::setCurrent(QDir::tempPath());  // the window made the program folder current
    }

    QTemporaryDir ordner;
    FakeDialoge dialoge;
    std::unique_ptr<Form1> fenster;

    // Shows the window, for tests that point and click into it.
    bool zeige() {
        fenster->show();
        return QTest::qWaitForWindowExposed(fenster.get());
    }

    Turnier& turnier() { return fenster->turnier(); }
    Form2& optionen() { return *fenster->form2(); }
    Einstellungen& einstellungen() { return fenster->sitzung().einstellungen(); }
    SpielplanGrid& rundenGrid() { return *fenster->gridSpielplan(); }

    template <typename T>
    T* element(const char* name) const {
        return fenster->findChild<T*>(QString::fromUtf8(name));
    }
    QPushButton* start() const { return element<QPushButton>("cbnStart"); }
    QCheckBox* rundeOk() const { return element<QCheckBox>("chkRundeOk"); }
    QString txtRunde() const { return element<QLineEdit>("txtRunde")->text(); }
    QString txtSpieleranzahl() const { return element<QLineEdit>("txtSpieleranzahl")->text(); }
    QString startTag() const { return start()->property("tag").toString(); }
    void klicke(const char* knopf) { element<QPushButton>(knopf)->click(); }
    void menue(const char* eintrag) { element<QAction>(eintrag)->trigger(); }
    // "Runde Ok?" ticked, then the start button.
    void bestaetige() {
        rundeOk()->setChecked(true);
        start()->click();
    }

    // Registers players "Spieler1".."Spielern".
    void melde(int anzahl) {
        for (int i = 1; i <= anzahl; ++i) fenster->addSpieler(QStringLiteral("Spieler%1").arg(i));
    }
    // Changes values of the options dialog as the director would.
    void stelleEin(const std::function<void(Optionen&)>& aendern) {
        Optionen werte = einstellungen().optionen();
        aendern(werte);
        einstellungen().setzeOptionen(werte);
    }
    bool einstellungenFrei() const { return element<QGroupBox>("frmRundenzahl")->isEnabled(); }

    // Game points for every seated player of the shown round, different at every table.
    static std::int32_t punkteFuer(int id, int runde) { return (id * 37 + runde * 11) % 97; }
    void trageErgebnisseEin() {
        Turnier& t = turnier();
        const int r = t.angezeigteRunde;
        for (int tisch = 1; tisch <= t.tischeProRunde[r]; ++tisch)
            for (int sitz = 1; sitz <= t.tischGroesse[r][tisch]; ++sitz) {
                const int id = t.sitzplan[r][tisch][sitz];
                if (id > 0) updateSpielpunkte(t, id, punkteFuer(id, r));
            }
    }

    QString datei(const QString& name) const { return ordner.filePath(name); }
    QString autosave(int runde) const {
        return ordner.filePath(QStringLiteral("Data/AutosaveRunde%1.sav").arg(runde));
    }
    QString seite() const { return ordner.filePath(QStringLiteral("Turnier.html")); }
    QStringList zeilen(const QString& pfad) const {
        return leseTextdatei(pfad).value_or(QStringList());
    }
};
