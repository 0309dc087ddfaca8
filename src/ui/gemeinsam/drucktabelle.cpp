// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/drucktabelle.h"

#include "ui/gemeinsam/druckseiten.h"

#include <QPagedPaintDevice>
#include <algorithm>
#include <numeric>

namespace {

constexpr double kSchrift = 9;    // points
constexpr double kZeile = 5.5;    // mm
constexpr double kPolster = 1.5;  // mm on either side of a cell's text
constexpr double kMinNamensbreite = 40;
// Column 0 is centred and column 1 is left aligned with a minimum width; every other column is set
// right.
constexpr int kSpaltePlatz = 0;
constexpr int kSpalteName = 1;
const QColor kKopfGrau(220, 220, 220);
const QColor kZeilenGrau(240, 240, 240);

Qt::Alignment ausrichtung(int spalte) {
    const Qt::Alignment waagrecht = spalte == kSpalteName    ? Qt::AlignLeft
                                    : spalte == kSpaltePlatz ? Qt::AlignHCenter
                                                             : Qt::AlignRight;
    return waagrecht | Qt::AlignVCenter;
}

}  // namespace

Drucktabelle::Drucktabelle(QStringList kopf, std::vector<QStringList> zeilen)
    : kopf_(std::move(kopf)), zeilen_(std::move(zeilen)), kopfzeile_(kZeile) {}

// Two head lines are used from now on, even when the list of groups is empty.
void Drucktabelle::setzeGruppen(QList<Gruppe> gruppen, double kopfzeile) {
    gruppen_ = std::move(gruppen);
    gruppenzeile_ = true;
    kopfzeile_ = kopfzeile;
}

// Each column is as wide as the widest of its bold head and its cells, plus the padding on both
// sides. Each row must have a text for every head.
std::vector<double> Drucktabelle::spaltenbreiten(const Druckflaeche& f) const {
    const QFont normal = Druckflaeche::schrift(kSchrift);
    const QFont fett = Druckflaeche::schrift(kSchrift, true);
    std::vector<double> breiten(kopf_.size());
    for (int s = 0; s < kopf_.size(); ++s) {
        double b = f.textbreite(kopf_[s], fett);
        for (const QStringList& zeile : zeilen_) b = std::max(b, f.textbreite(zeile[s], normal));
        breiten[s] = b + 2 * kPolster;
    }
    // The check keeps a table with a single column from indexing past its end.
    if (kSpalteName < int(breiten.size()))
        breiten[kSpalteName] = std::max(breiten[kSpalteName], kMinNamensbreite);
    // A group's head wider than its columns widens each of them by the same share.
    for (const Gruppe& g : gruppen_) {
        double fehlt = f.textbreite(g.kopf, fett) + 2 * kPolster;
        // Example: a group head needing 30 mm over columns of 10 and 12 mm leaves 8 mm, so each
        // column grows by 4 mm. The group's columns must lie inside the table.
        for (int s = g.ersteSpalte; s < g.ersteSpalte + g.spalten; ++s) fehlt -= breiten[s];
        if (fehlt > 0)
            for (int s = g.ersteSpalte; s < g.ersteSpalte + g.spalten; ++s)
                breiten[s] += fehlt / g.spalten;
    }
    return breiten;
}

// The list as set on one device: the columns fitted to the page, type and heights scaled with
// them.
struct Drucktabelle::Satz {
    std::vector<double> breiten;
    std::vector<double> links;  // of each column, and the right end of the last
    double polster;
    double zeile;
    double kopfzeile;
    int kopfzeilen;
    QFont zellSchrift;
    QFont kopfSchrift;

    double tabellenbreite() const { return links.back(); }
};

// Only shrinks, never enlarges. Example: columns of 250 mm on a 200 mm area give a scale of 0.8,
// and widths, padding, row and head heights and type size are all multiplied by it.
Drucktabelle::Satz Drucktabelle::setze(const Druckflaeche& f) const {
    Satz satz;
    satz.breiten = spaltenbreiten(f);
    const double mass =
        std::min(1.0, f.breite() / std::accumulate(satz.breiten.begin(), satz.breiten.end(), 0.0));
    for (double& b : satz.breiten) b *= mass;
    // links gets one entry more than breiten: links[0] is 0 and each later entry is the running
    // sum, so links.back() is the table width.
    satz.links.assign(satz.breiten.size() + 1, 0);
    std::partial_sum(satz.breiten.begin(), satz.breiten.end(), satz.links.begin() + 1);
    satz.polster = kPolster * mass;
    satz.zeile = kZeile * mass;
    satz.kopfzeile = kopfzeile_ * mass;
    satz.kopfzeilen = gruppenzeile_ ? 2 : 1;
    satz.zellSchrift = Druckflaeche::schrift(kSchrift * mass);
    satz.kopfSchrift = Druckflaeche::schrift(kSchrift * mass, true);
    return satz;
}

void Drucktabelle::zelle(Druckflaeche& f, const Satz& satz, int spalte, double y, double hoehe,
                         const QString& text, const QFont& schrift) const {
    // The text box is inset by the scaled padding on both sides of the column.
    f.text(QRectF(satz.links[spalte] + satz.polster, y, satz.breiten[spalte] - 2 * satz.polster,
                  hoehe),
           text, schrift, ausrichtung(spalte));
}

void Drucktabelle::zeichneKopf(Druckflaeche& f, const Satz& satz, double oben) const {
    // A filled band with a stroke of 0 covers every head line.
    f.rechteck(QRectF(0, oben, satz.tabellenbreite(), satz.kopfzeilen * satz.kopfzeile), 0,
               kKopfGrau);
    for (const Gruppe& g : gruppen_) {
        double breite = 0;
        for (int s = g.ersteSpalte; s < g.ersteSpalte + g.spalten; ++s) breite += satz.breiten[s];
        f.text(QRectF(satz.links[g.ersteSpalte], oben, breite, satz.kopfzeile), g.kopf,
               satz.kopfSchrift, Qt::AlignCenter);
    }
    // Column heads take the last head line; with groups, the group heads take the first line above
    // them.
    const double y = oben + (satz.kopfzeilen - 1) * satz.kopfzeile;
    for (int s = 0; s < kopf_.size(); ++s)
        zelle(f, satz, s, y, satz.kopfzeile, kopf_[s], satz.kopfSchrift);
}

void Drucktabelle::zeichne(QPagedPaintDevice& geraet, const Seitenrahmen& rahmen) const {
    Druckflaeche f(geraet);
    const Satz satz = setze(f);
    Druckraster raster;
    raster.oben = Druckflaeche::kopfhoehe(rahmen);
    raster.kopf = satz.kopfzeilen * satz.kopfzeile;
    raster.zeile = satz.zeile;
    raster.freieZeilen = schlusszeile_.isEmpty() ? 0 : 1;
    raster.spaltenbreite = satz.tabellenbreite();
    // Druckseiten is given the scaled row and head heights, so rows per page follow the scale.
    const Druckseiten seiten(f, raster, int(zeilen_.size()));
    const double breite = satz.tabellenbreite();

    seiten.zeichne(f, rahmen, [&](int seite) {
        zeichneKopf(f, satz, raster.oben);
        // A page without rows still gets its closing rule, right under the heads.
        double unten = raster.oben + raster.kopf;  // of the last row
        for (int i = seiten.von(seite); i < seiten.bis(seite); ++i) {
            const double y = seiten.platz(i).ecke.y();
            // Every other row lightly shaded, so the eye keeps to its line.
            if (i % 2 == 1) f.rechteck(QRectF(0, y, breite, satz.zeile), 0, kZeilenGrau);
            for (int s = 0; s < zeilen_[i].size(); ++s)
                zelle(f, satz, s, y, satz.zeile, zeilen_[i][s], satz.zellSchrift);
            unten = y + satz.zeile;
        }
        f.linie(QPointF(0, unten), QPointF(breite, unten), 0.3);
        // A thin rule before every group keeps its columns together.
        for (const Gruppe& g : gruppen_) {
            const double x = satz.links[g.ersteSpalte];
            // Group rules run from the top of the heads to the last row of the page.
            f.linie(QPointF(x, raster.oben), QPointF(x, unten), 0.1);
        }
        // The closing line goes on the last page only, 1 mm below the rule, in the row that
        // freieZeilen kept free.
        if (seite == seiten.seiten() - 1 && !schlusszeile_.isEmpty())
            f.text(QRectF(0, unten + 1, f.breite(), satz.zeile), schlusszeile_, satz.zellSchrift);
    });
}
