// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/serie/serienliste_druck.h"

#include "ui/gemeinsam/drucktabelle.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <vector>

namespace {

// The job's second value is true for more events than this, the landscape case: 5 events stay
// upright, and 6 go landscape.
constexpr int kHochkantBisEvents = 5;

}  // namespace

Druckauftrag serienlisteAuftrag(const Serie& serie, const QList<SerienZeile>& tabelle,
                                const QDateTime& zeitpunkt) {
    std::vector<QStringList> zeilen;
    for (const SerienZeile& z : tabelle) zeilen.push_back(serienZeilenTexte(z));
    Drucktabelle liste(serienKopf(serie), std::move(zeilen));
    liste.setzeSchlusszeile(serienRegelText(serie.regeln));
    // The page frame carries the title, or a fixed name when the series has none, the number of
    // events, and the time in the locale's short format.
    const Seitenrahmen rahmen{
        serie.titel.isEmpty() ? QStringLiteral("Kabri") : serie.titel,
        QStringLiteral("Serienwertung nach %1 Turnieren").arg(serie.events.size()),
        QStringLiteral("Stand: ") + QLocale().toString(zeitpunkt, QLocale::ShortFormat)};
    // The list and the frame are captured by value, so the drawing job keeps its own copies after
    // this function returns.
    return {QStringLiteral("Serienwertung"), serie.events.size() > kHochkantBisEvents,
            [liste, rahmen](QPagedPaintDevice& geraet) { liste.zeichne(geraet, rahmen); }};
}
