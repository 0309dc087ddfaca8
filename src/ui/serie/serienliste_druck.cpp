// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/serie/serienliste_druck.h"

#include "ui/gemeinsam/druckflaeche.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr double kSchrift = 9;    // points
constexpr double kZeile = 5.5;    // mm
constexpr double kPolster = 1.5;  // mm on either side of a cell's text
constexpr double kMinNamensbreite = 40;
constexpr int kHochkantBisEvents = 5;
constexpr int kSpalteName = 1;
const QColor kKopfGrau(220, 220, 220);
const QColor kZeilenGrau(240, 240, 240);

struct Liste {
    QStringList kopf;
    std::vector<QStringList> zeilen;
    QString regeln;
};

void zeichne(QPagedPaintDevice& geraet, const Liste& liste, const Seitenrahmen& rahmen) {
    Druckflaeche f(geraet);
    const QFont normal = Druckflaeche::schrift(kSchrift);
    const QFont fett = Druckflaeche::schrift(kSchrift, true);
    std::vector<double> breiten(liste.kopf.size());
    for (int s = 0; s < liste.kopf.size(); ++s) {
        double b = f.textbreite(liste.kopf[s], fett);
        for (const QStringList& zeile : liste.zeilen)
            b = std::max(b, f.textbreite(zeile[s], normal));
        breiten[s] = b + 2 * kPolster;
    }
    breiten[kSpalteName] = std::max(breiten[kSpalteName], kMinNamensbreite);
    const double mass =
        std::min(1.0, f.breite() / std::accumulate(breiten.begin(), breiten.end(), 0.0));
    for (double& b : breiten) b *= mass;
    std::vector<double> links(breiten.size() + 1, 0);
    std::partial_sum(breiten.begin(), breiten.end(), links.begin() + 1);
    const double tabellenbreite = links.back();
    const QFont zellSchrift = Druckflaeche::schrift(kSchrift * mass);
    const QFont kopfSchrift = Druckflaeche::schrift(kSchrift * mass, true);
    const double zeilenhoehe = kZeile * mass;

    const double oben = Druckflaeche::kKopfhoehe;
    // One line more than the rows: the rules below the last row.
    const double platz = f.hoehe() - oben - Druckflaeche::kFusshoehe - zeilenhoehe;
    const int proSeite = std::max(1, int(platz / zeilenhoehe) - 1);
    const int anzahl = int(liste.zeilen.size());
    const int seiten = std::max(1, (anzahl + proSeite - 1) / proSeite);

    auto zelle = [&](int spalte, double y, const QString& text, const QFont& schrift) {
        const Qt::Alignment waagrecht = spalte == kSpalteName
                                            ? Qt::AlignLeft
                                            : (spalte == 0 ? Qt::AlignHCenter : Qt::AlignRight);
        f.text(QRectF(links[spalte] + kPolster * mass, y, breiten[spalte] - 2 * kPolster * mass,
                      zeilenhoehe),
               text, schrift, waagrecht | Qt::AlignVCenter);
    };
    for (int seite = 0; seite < seiten; ++seite) {
        if (seite > 0) f.neueSeite();
        f.seitenrahmen(rahmen, seite + 1, seiten);
        f.rechteck(QRectF(0, oben, tabellenbreite, zeilenhoehe), 0, kKopfGrau);
        for (int s = 0; s < liste.kopf.size(); ++s) zelle(s, oben, liste.kopf[s], kopfSchrift);
        double y = oben + zeilenhoehe;
        const int bis = std::min(anzahl, (seite + 1) * proSeite);
        for (int i = seite * proSeite; i < bis; ++i) {
            if (i % 2 == 1) f.rechteck(QRectF(0, y, tabellenbreite, zeilenhoehe), 0, kZeilenGrau);
            for (int s = 0; s < liste.zeilen[i].size(); ++s)
                zelle(s, y, liste.zeilen[i][s], zellSchrift);
            y += zeilenhoehe;
        }
        f.linie(QPointF(0, y), QPointF(tabellenbreite, y), 0.3);
        if (seite == seiten - 1)
            f.text(QRectF(0, y + 1, f.breite(), zeilenhoehe), liste.regeln, zellSchrift);
    }
}

}  // namespace

Druckauftrag serienlisteAuftrag(const Serie& serie, const QList<SerienZeile>& tabelle,
                                const QDateTime& zeitpunkt) {
    Liste liste{serienKopf(serie), {}, serienRegelText(serie.regeln)};
    for (const SerienZeile& z : tabelle) liste.zeilen.push_back(serienZeilenTexte(z));
    const Seitenrahmen rahmen{
        serie.titel.isEmpty() ? QStringLiteral("Kabri") : serie.titel,
        QStringLiteral("Serienwertung nach %1 Turnieren").arg(serie.events.size()),
        QStringLiteral("Stand: ") + QLocale().toString(zeitpunkt, QLocale::ShortFormat)};
    return {QStringLiteral("Serienwertung"), serie.events.size() > kHochkantBisEvents,
            [liste, rahmen](QPagedPaintDevice& geraet) { zeichne(geraet, liste, rahmen); }};
}
