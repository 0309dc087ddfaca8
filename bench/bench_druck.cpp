// SPDX-License-Identifier: GPL-3.0-or-later
// Times the printed documents of a full-size tournament written into PDF files: 150 players at
// tables of 2 (75 tables), 15 drawn rounds; the seating by name also with the QR code of the
// results page, its making (the sort) and its drawing apart. Exits with 1 when the score slips
// take a second or more.

#include "bench/stilledialoge.h"
#include "core/zufall.h"
#include "planning/spielplan.h"
#include "planning/tischplan.h"
#include "ui/druck/druckdokumente.h"
#include "ui/gemeinsam/druckflaeche.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A fixed seed, so each run draws the same seatings.
    zufallSaeen(1);
    auto t = std::make_unique<Turnier>();
    for (int s = 1; s <= MAX_SPIELER; ++s) {
        t->spieler[s].belegt = t->spieler[s].aktiv = true;
        t->spieler[s].name = QStringLiteral("Spielerin_Nummer_%1").arg(s);
        // Every slot from 1 to MAX_SPIELER is filled and active, with its own starting place and a
        // long name.
        t->spieler[s].platz = static_cast<std::int16_t>(s);
    }
    t->spielerAnzahl = MAX_SPIELER;
    t->einstellungen.spielerProTisch = 2;
    t->einstellungen.rundenzahl = MAX_RUNDEN;
    // With 2 per table, 150 players fill exactly 75 tables.
    t->einstellungen.unpassendeSpielerzahl = kennzahl(UnpassendeSpielerzahl::Verbieten);
    t->einstellungen.spielplanArt = kennzahl(SpielplanArt::Schweizer);
    StilleDialoge dialoge;
    // Exits with 2 when the table plan cannot be made.
    if (!TischplanErstellen(*t, dialoge)) return 2;
    // All rounds are drawn at random, with no results entered.
    for (int runde = 1; runde <= MAX_RUNDEN; ++runde)
        SpielplanErstellen(*t, kennzahl(SortArt::Zufall), dialoge);

    const Druckkopf kopf{QStringLiteral("Sommerturnier"), 1, QDateTime::currentDateTime()};
    QTemporaryDir ordner;
    QTextStream aus(stdout);
    qint64 zettel = 0;
    // Each print job is built here, before any clock starts, so the loop below times only the PDF
    // writing.
    const std::pair<const char*, Druckauftrag> dokumente[] = {
        {"Ergebniszettel", ergebniszettelAuftrag(*t, MAX_RUNDEN, kopf)},
        {"Tischliste", tischlisteAuftrag(*t, MAX_RUNDEN, kopf)},
        {"Rangliste", ranglisteAuftrag(*t, kopf)}};
    for (const auto& [name, auftrag] : dokumente) {
        QElapsedTimer uhr;
        uhr.start();
        if (!schreibePdf(auftrag, ordner.filePath(QString::fromLatin1(name) + ".pdf"))) return 2;
        const qint64 dauer = uhr.nsecsElapsed();
        // Only the first document, the score slips, sets the exit code.
        if (zettel == 0) zettel = dauer;
        aus << name << ": " << dauer / 1'000'000 << " ms\n";
    }

    Druckkopf mitAdresse = kopf;
    mitAdresse.ergebnisAdresse = QStringLiteral("https://www.verein.de/turniere/sommer.html");
    // The second pass differs only by the results address; both passes write to the same file, so
    // the second overwrites the first.
    for (const Druckkopf& k : {kopf, mitAdresse}) {
        QElapsedTimer uhr;
        uhr.start();
        const Druckauftrag auftrag = sitzplanNachNamenAuftrag(*t, MAX_RUNDEN, k);
        const qint64 machen = uhr.nsecsElapsed();
        if (!schreibePdf(auftrag, ordner.filePath(QStringLiteral("Sitzplan.pdf")))) return 2;
        // The drawing time is the total time minus the time spent making the job.
        const qint64 zeichnen = uhr.nsecsElapsed() - machen;
        aus << "Sitzplan nach Namen" << (k.ergebnisAdresse.isEmpty() ? "" : " mit QR-Code")
            << ": machen " << QString::number(machen / 1e6, 'f', 2) << " ms, zeichnen "
            << zeichnen / 1'000'000 << " ms\n";
    }
    // 1'000'000'000 ns is one second.
    return zettel < 1'000'000'000 ? 0 : 1;
}
