// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/druck/form1druck.h"

#include "core/turnierablauf.h"
#include "core/uhr.h"
#include "core/zahlen.h"
#include "planning/auslosungstexte.h"
#include "planning/tischnummer.h"
#include "results/rangliste.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Adds the entry at the end of the menu and gives it the object name as well as its text, so the
// action can be found by name through QObject::findChild.
QAction* eintrag(QMenu* menue, const char* name, const QString& text) {
    QAction* aktion = menue->addAction(text);
    aktion->setObjectName(QString::fromUtf8(name));
    return aktion;
}

// For "Tischliste" and round 3 this gives "Tischliste Runde 3…"; for round 0 or less it gives just
// "Tischliste…", so the entries still read sensibly before any round is shown.
QString mitRunde(const char* dokument, int runde) {
    const QString text = QString::fromUtf8(dokument);
    return (runde > 0 ? text + QStringLiteral(" Runde ") + QString::number(runde) : text) +
           QStringLiteral("…");
}

}  // namespace

Form1Druck::Form1Druck(const Turniersitzung& sitzung, const HandySitzung& handy,
                       QMenuBar* menueleiste, QObject* eltern)
    : QObject(eltern),
      sitzung_(sitzung),
      turnier_(sitzung.turnier()),
      handy_(handy),
      dialoge_(sitzung.dialoge()),
      optionen_(sitzung.optionen()) {
    menue_ = menueleiste->addMenu(QStringLiteral("Drucken"));
    menue_->setObjectName(QStringLiteral("M_Drucken"));
    // The four round entries start without text; aktualisiereTexte at the end of the constructor
    // fills it in. The standings entry names no round, so its text is fixed here.
    tischliste_ = eintrag(menue_, "M_DruckTischliste", QString());
    ergebniszettel_ = eintrag(menue_, "M_DruckErgebniszettel", QString());
    sitzplan_ = eintrag(menue_, "M_DruckSitzplanNachNamen", QString());
    auslosungsbericht_ = eintrag(menue_, "M_DruckAuslosungsbericht", QString());
    rangliste_ = eintrag(menue_, "M_DruckRangliste", QStringLiteral("Rangliste…"));
    connect(tischliste_, &QAction::triggered, this, &Form1Druck::tischlisteDrucken);
    connect(ergebniszettel_, &QAction::triggered, this, &Form1Druck::ergebniszettelDrucken);
    connect(sitzplan_, &QAction::triggered, this, &Form1Druck::sitzplanNachNamenDrucken);
    connect(auslosungsbericht_, &QAction::triggered, this, &Form1Druck::auslosungsberichtDrucken);
    connect(rangliste_, &QAction::triggered, this, &Form1Druck::ranglisteDrucken);

    // Drawing, showing and clearing a round each change angezeigteRunde, so each of them renews
    // the entry texts.
    connect(&sitzung, &Turniersitzung::rundeAusgelost, this, &Form1Druck::aktualisiereTexte);
    connect(&sitzung, &Turniersitzung::rundeGezeigt, this, &Form1Druck::aktualisiereTexte);
    connect(&sitzung, &Turniersitzung::geleert, this, &Form1Druck::aktualisiereTexte);
    // The menu checks once more when it opens.
    connect(menue_, &QMenu::aboutToShow, this, &Form1Druck::aktualisiereTexte);
    // Run once at once, so the menu never shows the empty texts the round entries were created
    // with.
    aktualisiereTexte();
}

void Form1Druck::aktualisiereTexte() {
    // The shown round, not the number of drawn rounds, so browsing back to round 2 makes every
    // entry say "Runde 2".
    const int runde = turnier_.angezeigteRunde;
    tischliste_->setText(mitRunde("Tischliste", runde));
    ergebniszettel_->setText(mitRunde("Ergebniszettel", runde));
    sitzplan_->setText(mitRunde("Sitzplan nach Namen", runde));
    auslosungsbericht_->setText(mitRunde("Auslosungsbericht", runde));
}

Druckkopf Form1Druck::druckkopf() const {
    const HtmlOptionen& html = optionen_.html;
    // A name that is empty or only spaces falls back to anwendungsTitel(). eintragsAdressen stays
    // empty here; only the score slips fill it.
    const QString name = html.turniername.trimmed();
    Druckkopf kopf{name.isEmpty() ? anwendungsTitel() : name,
                   ersteTischnummer(html.tischnummeroffset), jetzt(), html.ergebnisAdresse};
    kopf.startspieler = turnier_.einstellungen.startplaetzeAusgleichen;
    return kopf;
}

void Form1Druck::tischlisteDrucken() {
    const Turnier& t = turnier_;
    // Each print action returns without a preview while turnierLaeuft is false.
    if (!turnierLaeuft(t)) return;
    dialoge_.druckvorschau(tischlisteAuftrag(t, t.angezeigteRunde, druckkopf()));
}

void Form1Druck::ergebniszettelDrucken() {
    const Turnier& t = turnier_;
    if (!turnierLaeuft(t)) return;
    Druckkopf kopf = druckkopf();
    // The phone entry's addresses of the shown round, read only for this document and placed into
    // a copy of the header.
    kopf.eintragsAdressen = handy_.eintragsadressen(t.angezeigteRunde);
    dialoge_.druckvorschau(ergebniszettelAuftrag(t, t.angezeigteRunde, kopf));
}

void Form1Druck::sitzplanNachNamenDrucken() {
    const Turnier& t = turnier_;
    if (!turnierLaeuft(t)) return;
    dialoge_.druckvorschau(sitzplanNachNamenAuftrag(t, t.angezeigteRunde, druckkopf()));
}

void Form1Druck::auslosungsberichtDrucken() {
    const Turnier& t = turnier_;
    if (!turnierLaeuft(t)) return;
    const int runde = t.angezeigteRunde;
    // The draw may be absent for this round. The figures still come from the report, and
    // auslosungsKennzahlen is told whether a draw exists.
    const std::optional<Auslosung> auslosung = sitzung_.auslosung(runde);
    const Auslosungsbericht bericht = sitzung_.auslosungsbericht(runde);
    const Druckkopf kopf = druckkopf();
    Auslosungsseite seite{runde, auslosungsKennzahlen(bericht, auslosung.has_value())};
    // The rows go in this order: the figures, one row per fixed table labelled with the player's
    // name, then the draw options.
    if (auslosung)
        for (const FesterTischErgebnis& e : auslosung->festeTische)
            seite.zeilen.append({QStringLiteral("Fester Tisch ") + getSpielername(t, e.id),
                                 festerTischText(t, e, kopf.tischnummerOffset)});
    seite.zeilen += auslosungsOptionen(t.einstellungen);
    dialoge_.druckvorschau(auslosungsberichtAuftrag(seite, kopf));
}

void Form1Druck::ranglisteDrucken() {
    const Turnier& t = turnier_;
    if (!turnierLaeuft(t)) return;
    // No round number is passed, because the standings cover every drawn round.
    dialoge_.druckvorschau(ranglisteAuftrag(aktuellerStand(t), druckkopf()));
}
