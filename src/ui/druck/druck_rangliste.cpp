// SPDX-License-Identifier: GPL-3.0-or-later
// The standings as a printed list.

#include "core/zahlen.h"
#include "ui/druck/druckdokumente.h"
#include "ui/gemeinsam/druckflaeche.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr double kSchrift = 9;      // points
constexpr double kZeile = 5.5;      // mm
constexpr double kKopfzeile = 4.5;  // mm, each of the two lines of the column heads
constexpr double kPolster = 1.5;    // mm on either side of a cell's text
constexpr double kMinNamensbreite = 40;
constexpr int kHochkantBisRunden = 3;
constexpr int kSpalteName = 1;
constexpr int kSummenspalten = 4;  // place, name, mode points, game points
const QColor kKopfGrau(220, 220, 220);
const QColor kZeilenGrau(240, 240, 240);

struct Tabelle {
    // The lower line of the column heads; above each round's two columns stands "Runde n".
    QStringList kopf;
    int runden = 0;
    std::vector<QStringList> zeilen;
};

// Columns as the player grid shows them: totals, then per drawn round game and mode points.
Tabelle ranglistenTabelle(const Turnier& t) {
    Tabelle tab;
    tab.runden = std::clamp(int(t.gespielteRunden), 0, MAX_RUNDEN);
    tab.kopf = {QStringLiteral("Platz"), QStringLiteral("Name"), QStringLiteral("Moduspkt."),
                QStringLiteral("Spielpkt.")};
    for (int r = 1; r <= tab.runden; ++r)
        tab.kopf << QStringLiteral("Spiel") << QStringLiteral("Modus");
    const int anzahl = std::clamp(int(t.spielerAnzahl), 0, MAX_SPIELER);
    for (int s = 1; s <= anzahl; ++s) {
        const SpielerDaten& sp = t.spieler[s];
        QStringList zeile{QString::number(sp.platz), sp.name, formatModuspunkte(sp.moduspunkte[0]),
                          QString::number(sp.spielpunkte[0])};
        for (int r = 1; r <= tab.runden; ++r)
            zeile << QString::number(sp.spielpunkte[r]) << formatModuspunkte(sp.moduspunkte[r]);
        tab.zeilen.push_back(zeile);
    }
    return tab;
}

QString rundenKopf(int runde) {
    return QStringLiteral("Runde ") + QString::number(runde);
}

// The first of the two columns of a round.
int rundenSpalte(int runde) {
    return kSummenspalten + 2 * (runde - 1);
}

// Every column as wide as its widest text (millimetres at full type size); a round's two
// columns together at least as wide as "Runde n".
std::vector<double> spaltenbreiten(const Druckflaeche& f, const Tabelle& tab) {
    const QFont normal = Druckflaeche::schrift(kSchrift);
    const QFont fett = Druckflaeche::schrift(kSchrift, true);
    std::vector<double> breiten(tab.kopf.size());
    for (int s = 0; s < tab.kopf.size(); ++s) {
        double b = f.textbreite(tab.kopf[s], fett);
        for (const QStringList& zeile : tab.zeilen) b = std::max(b, f.textbreite(zeile[s], normal));
        breiten[s] = b + 2 * kPolster;
    }
    breiten[kSpalteName] = std::max(breiten[kSpalteName], kMinNamensbreite);
    for (int r = 1; r <= tab.runden; ++r) {
        const int s = rundenSpalte(r);
        const double fehlt =
            f.textbreite(rundenKopf(r), fett) + 2 * kPolster - breiten[s] - breiten[s + 1];
        if (fehlt > 0) {
            breiten[s] += fehlt / 2;
            breiten[s + 1] += fehlt / 2;
        }
    }
    return breiten;
}

void zeichne(QPagedPaintDevice& geraet, const Tabelle& tab, const Seitenrahmen& rahmen) {
    Druckflaeche f(geraet);
    // A list wider than the page is set in smaller type.
    std::vector<double> breiten = spaltenbreiten(f, tab);
    const double gesamt = std::accumulate(breiten.begin(), breiten.end(), 0.0);
    const double mass = std::min(1.0, f.breite() / gesamt);
    for (double& b : breiten) b *= mass;
    std::vector<double> links(breiten.size() + 1, 0);
    std::partial_sum(breiten.begin(), breiten.end(), links.begin() + 1);
    const double tabellenbreite = links.back();
    const QFont zellSchrift = Druckflaeche::schrift(kSchrift * mass);
    const QFont kopfSchrift = Druckflaeche::schrift(kSchrift * mass, true);
    const double polster = kPolster * mass;
    const double zeilenhoehe = kZeile * mass;
    const double kopfzeile = kKopfzeile * mass;

    const double oben = Druckflaeche::kKopfhoehe;
    const double platz = f.hoehe() - oben - Druckflaeche::kFusshoehe - 2 * kopfzeile;
    const int proSeite = std::max(1, int(platz / zeilenhoehe));
    const int anzahl = int(tab.zeilen.size());
    const int seiten = std::max(1, (anzahl + proSeite - 1) / proSeite);

    auto zelle = [&](int spalte, double y, double hoehe, const QString& text,
                     const QFont& schrift) {
        const Qt::Alignment waagrecht = spalte == kSpalteName
                                            ? Qt::AlignLeft
                                            : (spalte == 0 ? Qt::AlignHCenter : Qt::AlignRight);
        f.text(QRectF(links[spalte] + polster, y, breiten[spalte] - 2 * polster, hoehe), text,
               schrift, waagrecht | Qt::AlignVCenter);
    };
    for (int seite = 0; seite < seiten; ++seite) {
        if (seite > 0) f.neueSeite();
        f.seitenrahmen(rahmen, seite + 1, seiten);
        f.rechteck(QRectF(0, oben, tabellenbreite, 2 * kopfzeile), 0, kKopfGrau);
        for (int r = 1; r <= tab.runden; ++r) {
            const int s = rundenSpalte(r);
            f.text(QRectF(links[s], oben, breiten[s] + breiten[s + 1], kopfzeile), rundenKopf(r),
                   kopfSchrift, Qt::AlignCenter);
        }
        for (int s = 0; s < tab.kopf.size(); ++s)
            zelle(s, oben + kopfzeile, kopfzeile, tab.kopf[s], kopfSchrift);

        double y = oben + 2 * kopfzeile;
        const int bis = std::min(anzahl, (seite + 1) * proSeite);
        for (int i = seite * proSeite; i < bis; ++i) {
            // Every other row lightly shaded, so the eye keeps to its line.
            if (i % 2 == 1) f.rechteck(QRectF(0, y, tabellenbreite, zeilenhoehe), 0, kZeilenGrau);
            for (int s = 0; s < tab.zeilen[i].size(); ++s)
                zelle(s, y, zeilenhoehe, tab.zeilen[i][s], zellSchrift);
            y += zeilenhoehe;
        }
        f.linie(QPointF(0, y), QPointF(tabellenbreite, y), 0.3);
        // A thin rule before every round keeps its two columns together.
        for (int r = 1; r <= tab.runden; ++r) {
            const double x = links[rundenSpalte(r)];
            f.linie(QPointF(x, oben), QPointF(x, y), 0.1);
        }
    }
}

}  // namespace

Druckauftrag ranglisteAuftrag(const Turnier& t, const Druckkopf& kopf) {
    const Tabelle tab = ranglistenTabelle(t);
    const Seitenrahmen rahmen{
        kopf.turniername,
        QStringLiteral("Rangliste nach Runde ") + QString::number(t.gespielteRunden),
        QStringLiteral("Stand: ") + QLocale().toString(kopf.zeitpunkt, QLocale::ShortFormat)};
    return {QStringLiteral("Rangliste"), t.gespielteRunden > kHochkantBisRunden,
            [tab, rahmen](QPagedPaintDevice& geraet) { zeichne(geraet, tab, rahmen); }};
}
