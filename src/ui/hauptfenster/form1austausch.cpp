// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hauptfenster/form1austausch.h"

#include "core/spielerimport.h"
#include "core/spielerregister.h"
#include "core/turnierablauf.h"
#include "files/ranglistecsv.h"
#include "files/spielerliste.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

Form1Austausch::Form1Austausch(Turnier& turnier, Dialoge& dialoge, SpielerMelden spielerMelden,
                               QMenu* datei, QMenu* exportMenue, QObject* eltern)
    : QObject(eltern),
      turnier_(turnier),
      dialoge_(dialoge),
      spielerMelden_(std::move(spielerMelden)) {
    QAction* importieren = datei->addAction(QStringLiteral("Spieler importieren…"));
    importieren->setObjectName(QStringLiteral("M_SpielerImportieren"));
    connect(importieren, &QAction::triggered, this, &Form1Austausch::spielerImportieren);
    QAction* csv = exportMenue->addAction(QStringLiteral("Rangliste als CSV…"));
    csv->setObjectName(QStringLiteral("M_ExportRanglisteCsv"));
    connect(csv, &QAction::triggered, this, &Form1Austausch::ranglisteAlsCsv);
}

void Form1Austausch::spielerImportieren() {
    if (!registerOffen(turnier_)) return;
    const QString pfad =
        dialoge_.dateiOeffnen(kSpielerlisteFilter, QStringLiteral("Spieler importieren"));
    if (pfad.isEmpty()) return;
    const auto namen = leseSpielerliste(pfad);
    if (!namen) {
        dialoge_.meldung(QStringLiteral("Die Datei konnte nicht gelesen werden:\n") +
                         QDir::toNativeSeparators(pfad));
        return;
    }
    // Each name takes the way of a name typed into "Neuer Spieler:", refusals included.
    SpielerImport ergebnis;
    for (const QString& name : *namen) {
        if (spielerMelden_(name))
            ++ergebnis.uebernommen;
        else
            ergebnis.ohnePlatz << name;
    }
    const QStringList mehrfach = mehrfachAngemeldet(turnier_, *namen);
    const bool warnen = !ergebnis.ohnePlatz.isEmpty() || !mehrfach.isEmpty();
    dialoge_.meldung(importBericht(ergebnis, mehrfach),
                     warnen ? Symbol::Warnung : Symbol::Information);
}

void Form1Austausch::ranglisteAlsCsv() {
    const Turnier& t = turnier_;
    if (!turnierLaeuft(t)) return;
    QString pfad =
        dialoge_.dateiSpeichern(kRanglisteCsvFilter, QStringLiteral("Rangliste als CSV speichern"),
                                QStringLiteral("Rangliste.csv"));
    if (pfad.isEmpty()) return;
    if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".csv");
    RanglisteCsvExportieren(t, pfad, dialoge_);
}
