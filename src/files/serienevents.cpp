// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/serienevents.h"

#include "core/turnier.h"
#include "files/meldungsliste.h"
#include "files/speicherdatei.h"
#include "results/rangliste.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace {

// The path is shown with the platform's separators, and the title goes before it only when the
// event has one, so a message names the event as the director knows it.
QString eventName(const SerienEvent& e) {
    const QString datei = QDir::toNativeSeparators(e.datei);
    return e.titel.isEmpty() ? datei : e.titel + QStringLiteral(" (") + datei + QLatin1Char(')');
}

// The file's time to the second, as the series file keeps it.
QDateTime aenderungszeit(const QFileInfo& info) {
    QDateTime zeit = info.lastModified().toUTC();
    // The milliseconds are dropped because the series file keeps the time only to the second; a
    // time with milliseconds would never equal the stored one, and every event would be reported
    // as changed on each read.
    return zeit.addMSecs(-zeit.time().msec());
}

}  // namespace

GelesenesEvent leseEvent(const QString& pfad) {
    // About 70 KB; on the heap, so that a worker thread's small stack would do too.
    auto t = std::make_unique<Turnier>();
    GelesenesEvent gelesen;
    gelesen.fehler = ladeSpeicherdatei(*t, pfad);
    if (!gelesen.fehler.isEmpty()) return gelesen;
    // A file that reads but has no played round or no player holds no standings, so it gets its
    // own message instead of counting as an event with no places.
    if (t->gespielteRunden < 1 || t->spielerAnzahl < 1) {
        gelesen.fehler = QStringLiteral("Die Datei enthält kein gespieltes Turnier.");
        return gelesen;
    }
    // The record is ranked before the places are taken, so that `platz` holds the place of the
    // standings.
    ordneNachRangliste(*t);
    EventErgebnis ergebnis;
    ergebnis.plaetze.reserve(t->spielerAnzahl);
    // Players sit at indexes 1 to spielerAnzahl; slots that are not `belegt` are skipped, and each
    // place takes the mode points at index 0.
    for (int s = 1; s <= t->spielerAnzahl; ++s) {
        const SpielerDaten& sp = t->spieler[s];
        if (sp.belegt) ergebnis.plaetze << EventPlatz{sp.name, sp.platz, sp.moduspunkte[0]};
    }
    gelesen.ergebnis = ergebnis;
    return gelesen;
}

std::optional<EventErgebnis> leseSerienEvent(SerienEvent& event, QStringList& meldungen) {
    const QFileInfo info(event.datei);
    if (!info.exists()) {
        meldungen << QStringLiteral("Datei fehlt: ") + eventName(event);
        return std::nullopt;
    }
    const GelesenesEvent gelesen = leseEvent(event.datei);
    if (!gelesen.ergebnis) {
        // Line breaks in the reader's message become blanks, so that each event stays one line of
        // `meldungen`.
        meldungen << QStringLiteral("Nicht lesbar: ") + eventName(event) + QStringLiteral(" – ") +
                         QString(gelesen.fehler).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return std::nullopt;
    }
    const QDateTime zeit = aenderungszeit(info);
    // Size -1 with an invalid time means the event was never read, so it gives no change message;
    // once either is known, a difference in size or in time is reported.
    const bool bekannt = event.groesse >= 0 || event.geaendert.isValid();
    if (bekannt && (event.groesse != info.size() || event.geaendert != zeit))
        meldungen << QStringLiteral("Geändert seit dem letzten Lesen: ") + eventName(event);
    // Size and time are taken over whether or not they changed, so the next reading compares
    // against this one.
    event.groesse = info.size();
    event.geaendert = zeit;
    return gelesen.ergebnis;
}

GeleseneSerie leseSerienEvents(Serie& serie) {
    GeleseneSerie gelesen;
    gelesen.ergebnisse.reserve(serie.events.size());
    // There is one entry per event, in the events' order, so index i of `ergebnisse` belongs to
    // event i even when reading it failed.
    for (SerienEvent& e : serie.events) gelesen.ergebnisse << leseSerienEvent(e, gelesen.meldungen);
    gelesen.meldungen = gekuerzteListe(gelesen.meldungen);
    return gelesen;
}
