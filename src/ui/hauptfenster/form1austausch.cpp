// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hauptfenster/form1austausch.h"

#include "core/spielerimport.h"
#include "core/spielerregister.h"
#include "core/turnierablauf.h"
#include "files/ranglistecsv.h"
#include "files/spielerliste.h"
#include "results/rangliste.h"
#include "ui/gemeinsam/dateiwahl.h"

#include <QAction>
#include <QDir>
#include <QMenu>

// Each of the two menus gets one entry at its end. Registration goes through spielerMelden, so an
// import takes the same path as a name typed by hand.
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
    // Stays NichtLesbar unless leseSpielerliste sets another kind, so any failure other than
    // KeinText is reported as an unreadable file.
    ListenFehler fehler = ListenFehler::NichtLesbar;
    const auto liste = leseSpielerliste(pfad, &fehler);
    if (!liste) {
        dialoge_.meldung((fehler == ListenFehler::KeinText
                              ? QStringLiteral("Die Datei ist keine Textdatei (sie enthält "
                                               "Steuerzeichen) und wurde nicht übernommen:\n")
                              : QStringLiteral("Die Datei konnte nicht gelesen werden:\n")) +
                         QDir::toNativeSeparators(pfad));
        return;
    }
    // Each name takes the way of a name typed into "Neuer Spieler:", refusals included.
    SpielerImport ergebnis;
    // Copies only the Listenbefund part of the list into the result; uebernommen and ohnePlatz are
    // filled by the loop.
    static_cast<Listenbefund&>(ergebnis) = *liste;
    // Example: three names with the second refused give uebernommen 2 and ohnePlatz holding the
    // second name.
    for (const QString& name : liste->namen) {
        if (spielerMelden_(name))
            ++ergebnis.uebernommen;
        else
            ergebnis.ohnePlatz << name;
    }
    // Computed after the loop, so the names just registered are part of the tournament that is
    // checked.
    const QStringList mehrfach = mehrfachAngemeldet(turnier_, liste->namen);
    // Any name without a place, any rejected or nameless line, an aborted read or a duplicate
    // turns the summary into a warning; otherwise it is shown as information.
    const bool warnen = !ergebnis.ohnePlatz.isEmpty() || ergebnis.abgelehntAnzahl > 0 ||
                        ergebnis.ohneNamenAnzahl > 0 || ergebnis.abgebrochen || !mehrfach.isEmpty();
    dialoge_.meldung(importBericht(ergebnis, mehrfach),
                     warnen ? Symbol::Warnung : Symbol::Information);
}

void Form1Austausch::ranglisteAlsCsv() {
    const Turnier& t = turnier_;
    // Returns quietly unless turnierLaeuft holds.
    if (!turnierLaeuft(t)) return;
    const QString pfad = mitFilterEndung(
        dialoge_.dateiSpeichern(kRanglisteCsvFilter, QStringLiteral("Rangliste als CSV speichern"),
                                QStringLiteral("Rangliste.csv")),
        kRanglisteCsvFilter);
    if (pfad.isEmpty()) return;
    // The standings come from aktuellerStand of the tournament, not from the grid's shown order.
    RanglisteCsvExportieren(aktuellerStand(t), pfad, dialoge_);
}
