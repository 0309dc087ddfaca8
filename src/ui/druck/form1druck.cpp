// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/druck/form1druck.h"

#include "core/turnierablauf.h"
#include "core/uhr.h"
#include "core/zahlen.h"
#include "planning/tischnummer.h"
#include "results/rangliste.h"
#include "ui/hauptfenster/form1.h"
#include "ui/optionen/form2.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* eintrag(QMenu* menue, const char* name, const QString& text) {
    QAction* aktion = menue->addAction(text);
    aktion->setObjectName(QString::fromUtf8(name));
    return aktion;
}

QString mitRunde(const char* dokument, int runde) {
    const QString text = QString::fromUtf8(dokument);
    return (runde > 0 ? text + QStringLiteral(" Runde ") + QString::number(runde) : text) +
           QStringLiteral("…");
}

}  // namespace

Form1Druck::Form1Druck(Form1& fenster) : QObject(&fenster), fenster_(fenster) {
    menue_ = fenster.menuBar()->addMenu(QStringLiteral("Drucken"));
    menue_->setObjectName(QStringLiteral("M_Drucken"));
    tischliste_ = eintrag(menue_, "M_DruckTischliste", QString());
    ergebniszettel_ = eintrag(menue_, "M_DruckErgebniszettel", QString());
    rangliste_ = eintrag(menue_, "M_DruckRangliste", QStringLiteral("Rangliste…"));
    connect(tischliste_, &QAction::triggered, this, &Form1Druck::tischlisteDrucken);
    connect(ergebniszettel_, &QAction::triggered, this, &Form1Druck::ergebniszettelDrucken);
    connect(rangliste_, &QAction::triggered, this, &Form1Druck::ranglisteDrucken);

    // The round box shows every change of the shown round; the menu checks once more when it
    // opens.
    connect(menue_, &QMenu::aboutToShow, this, &Form1Druck::aktualisiereTexte);
    if (auto* txtRunde = fenster.findChild<QLineEdit*>(QStringLiteral("txtRunde")))
        connect(txtRunde, &QLineEdit::textChanged, this, &Form1Druck::aktualisiereTexte);
    aktualisiereTexte();
}

void Form1Druck::aktualisiereTexte() {
    const int runde = fenster_.turnier().angezeigteRunde;
    tischliste_->setText(mitRunde("Tischliste", runde));
    ergebniszettel_->setText(mitRunde("Ergebniszettel", runde));
}

Druckkopf Form1Druck::druckkopf() const {
    const HtmlOptionen html = fenster_.form2()->optionen().html;
    const QString name = html.turniername.trimmed();
    return {name.isEmpty() ? anwendungsTitel() : name, ersteTischnummer(html.tischnummeroffset),
            jetzt()};
}

void Form1Druck::tischlisteDrucken() {
    const Turnier& t = fenster_.turnier();
    if (!turnierLaeuft(t)) return;
    fenster_.dialoge().druckvorschau(tischlisteAuftrag(t, t.angezeigteRunde, druckkopf()));
}

void Form1Druck::ergebniszettelDrucken() {
    const Turnier& t = fenster_.turnier();
    if (!turnierLaeuft(t)) return;
    fenster_.dialoge().druckvorschau(ergebniszettelAuftrag(t, t.angezeigteRunde, druckkopf()));
}

void Form1Druck::ranglisteDrucken() {
    const Turnier& t = fenster_.turnier();
    if (!turnierLaeuft(t)) return;
    fenster_.dialoge().druckvorschau(ranglisteAuftrag(aktuellerStand(t), druckkopf()));
}
