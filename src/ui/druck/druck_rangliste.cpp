// SPDX-License-Identifier: GPL-3.0-or-later
// The standings as a printed list.

#include "core/zahlen.h"
#include "ui/druck/druckdokumente.h"
#include "ui/gemeinsam/drucktabelle.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <algorithm>
#include <vector>

namespace {

constexpr double kKopfzeile = 4.5;  // mm, each of the two lines of the column heads
constexpr int kHochkantBisRunden = 3;
constexpr int kSummenspalten = 4;  // place, name, mode points, game points

// Columns as the player grid shows them: totals, then per drawn round game and mode points
// under the head "Runde n".
Drucktabelle ranglistenTabelle(const Turnier& t) {
    const int runden = std::clamp(int(t.gespielteRunden), 0, MAX_RUNDEN);
    QStringList kopf{QStringLiteral("Platz"), QStringLiteral("Name"), QStringLiteral("Moduspkt."),
                     QStringLiteral("Spielpkt.")};
    QList<Drucktabelle::Gruppe> gruppen;
    for (int r = 1; r <= runden; ++r) {
        kopf << QStringLiteral("Spiel") << QStringLiteral("Modus");
        gruppen << Drucktabelle::Gruppe{QStringLiteral("Runde ") + QString::number(r),
                                        kSummenspalten + 2 * (r - 1), 2};
    }
    std::vector<QStringList> zeilen;
    const int anzahl = std::clamp(int(t.spielerAnzahl), 0, MAX_SPIELER);
    for (int s = 1; s <= anzahl; ++s) {
        const SpielerDaten& sp = t.spieler[s];
        QStringList zeile{QString::number(sp.platz), sp.name, formatModuspunkte(sp.moduspunkte[0]),
                          QString::number(sp.spielpunkte[0])};
        for (int r = 1; r <= runden; ++r)
            zeile << QString::number(sp.spielpunkte[r]) << formatModuspunkte(sp.moduspunkte[r]);
        zeilen.push_back(zeile);
    }
    Drucktabelle tabelle(kopf, std::move(zeilen));
    tabelle.setzeGruppen(gruppen, kKopfzeile);
    return tabelle;
}

}  // namespace

Druckauftrag ranglisteAuftrag(const Turnier& t, const Druckkopf& kopf) {
    const Drucktabelle tabelle = ranglistenTabelle(t);
    const Seitenrahmen rahmen{
        kopf.turniername,
        QStringLiteral("Rangliste nach Runde ") + QString::number(t.gespielteRunden),
        QStringLiteral("Stand: ") + QLocale().toString(kopf.zeitpunkt, QLocale::ShortFormat)};
    return {QStringLiteral("Rangliste"), t.gespielteRunden > kHochkantBisRunden,
            [tabelle, rahmen](QPagedPaintDevice& geraet) { tabelle.zeichne(geraet, rahmen); }};
}
