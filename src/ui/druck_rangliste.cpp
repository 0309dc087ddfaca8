// The standings as a printed list.

#include "core/zahlen.h"
#include "ui/druckdokumente.h"
#include "ui/druckflaeche.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <algorithm>
#include <vector>

namespace {

constexpr double kSchrift = 9;      // points
constexpr double kZeile = 5.5;      // mm
constexpr double kKopfzeile = 6.5;  // mm
constexpr double kPolster = 1.5;    // mm on either side of a cell's text
// The name column is never narrower than this, in the same unit as the other widths, so short
// names still get a readable column.
constexpr double kMinNamensbreite = 40;
// With more drawn rounds than this, the job asks for landscape, which happens from round 4 on.
constexpr int kHochkantBisRunden = 3;

// Each row holds as many texts as the head: 4 plus 2 per drawn round, so 10 with 3 rounds.
struct Tabelle {
    QStringList kopf;
    std::vector<QStringList> zeilen;
};

// Columns as the player grid shows them: totals, then per drawn round game and mode points.
Tabelle ranglistenTabelle(const Turnier& t) {
    // Both counts are clamped to the array limits, so a count out of range cannot read past the
    // arrays.
    const int runden = std::clamp(int(t.gespielteRunden), 0, MAX_RUNDEN);
    Tabelle tab;
    tab.kopf = {QStringLiteral("Platz"), QStringLiteral("Name"), QStringLiteral("Moduspkt."),
                QStringLiteral("Spielpkt.")};
    for (int r = 1; r <= runden; ++r)
        tab.kopf << QStringLiteral("Runde ") + QString::number(r)
                 << QStringLiteral("Modus ") + QString::number(r);
    const int anzahl = std::clamp(int(t.spielerAnzahl), 0, MAX_SPIELER);
    for (int s = 1; s <= anzahl; ++s) {
        // Players are indexed from 1. Index 0 of spielpunkte and moduspunkte holds the totals,
        // index r holds round r.
        const SpielerDaten& sp = t.spieler[s];
        QStringList zeile{QString::number(sp.platz), sp.name, formatModuspunkte(sp.moduspunkte[0]),
                          QString::number(sp.spielpunkte[0])};
        for (int r = 1; r <= runden; ++r)
            zeile << QString::number(sp.spielpunkte[r]) << formatModuspunkte(sp.moduspunkte[r]);
        tab.zeilen.push_back(zeile);
    }
    return tab;
}

constexpr int kSpalteName = 1;

void zeichne(QPagedPaintDevice& geraet, const Tabelle& tab, const Seitenrahmen& rahmen) {
    Druckflaeche f(geraet);
    const QFont normal = Druckflaeche::schrift(kSchrift);
    const QFont fett = Druckflaeche::schrift(kSchrift, true);

    // Every column as wide as its widest text; a list wider than the page gets smaller type.
    std::vector<double> breiten(tab.kopf.size());
    for (int s = 0; s < tab.kopf.size(); ++s) {
        double b = f.textbreite(tab.kopf[s], fett);
        // zeile[s] relies on every row being as long as the head.
        for (const QStringList& zeile : tab.zeilen) b = std::max(b, f.textbreite(zeile[s], normal));
        breiten[s] = b + 2 * kPolster;
    }
    breiten[kSpalteName] = std::max(breiten[kSpalteName], kMinNamensbreite);
    double gesamt = 0;
    for (const double b : breiten) gesamt += b;
    // The scale is applied to the widths, the type size and the row heights. Columns totalling 300
    // against a page of 270 give 0.9: 8.1 pt type and 4.95 mm rows. A list that fits keeps 1.0.
    const double mass = std::min(1.0, f.breite() / gesamt);
    for (double& b : breiten) b *= mass;
    const QFont zellSchrift = Druckflaeche::schrift(kSchrift * mass);
    const QFont kopfSchrift = Druckflaeche::schrift(kSchrift * mass, true);
    const double zeilenhoehe = kZeile * mass;
    const double kopfhoehe = kKopfzeile * mass;

    const double oben = Druckflaeche::kKopfhoehe;
    const double platz = f.hoehe() - oben - Druckflaeche::kFusshoehe - kopfhoehe;
    // At least one row per page and at least one page, so an empty player list still prints one
    // page with the column heads. With 40 rows and 30 per page this gives 2 pages.
    const int proSeite = std::max(1, int(platz / zeilenhoehe));
    const int anzahl = int(tab.zeilen.size());
    const int seiten = std::max(1, (anzahl + proSeite - 1) / proSeite);

    auto zeile = [&](double y, double hoehe, const QStringList& texte, const QFont& schrift) {
        double x = 0;
        for (int s = 0; s < texte.size(); ++s) {
            // The place is centred, the name is left-aligned, and every number is right-aligned.
            const Qt::Alignment ausrichtung =
                (s == kSpalteName ? Qt::AlignLeft : (s == 0 ? Qt::AlignHCenter : Qt::AlignRight)) |
                Qt::AlignVCenter;
            f.text(QRectF(x + kPolster * mass, y, breiten[s] - 2 * kPolster * mass, hoehe),
                   texte[s], schrift, ausrichtung);
            x += breiten[s];
        }
    };
    const double tabellenbreite = gesamt * mass;
    for (int seite = 0; seite < seiten; ++seite) {
        if (seite > 0) f.neueSeite();
        f.seitenrahmen(rahmen, seite + 1, seiten);
        // The grey band behind the heads is drawn first, so the head texts sit on top of it.
        f.rechteck(QRectF(0, oben, tabellenbreite, kopfhoehe), 0, QColor(220, 220, 220));
        zeile(oben, kopfhoehe, tab.kopf, kopfSchrift);
        double y = oben + kopfhoehe;
        // The last page stops at the final row instead of a full page.
        const int bis = std::min(anzahl, (seite + 1) * proSeite);
        for (int i = seite * proSeite; i < bis; ++i) {
            // Every other row lightly shaded, so the eye keeps to its line.
            if (i % 2 == 1)
                f.rechteck(QRectF(0, y, tabellenbreite, zeilenhoehe), 0, QColor(240, 240, 240));
            zeile(y, zeilenhoehe, tab.zeilen[i], zellSchrift);
            y += zeilenhoehe;
        }
        // A thin line closes the rows of each page.
        f.linie(QPointF(0, y), QPointF(tabellenbreite, y), 0.3);
    }
}

}  // namespace

Druckauftrag ranglisteAuftrag(const Turnier& t, const Druckkopf& kopf) {
    // The table is built once here, not each time the pages are drawn.
    const Tabelle tab = ranglistenTabelle(t);
    const Seitenrahmen rahmen{
        kopf.turniername,
        QStringLiteral("Rangliste nach Runde ") + QString::number(t.gespielteRunden),
        QStringLiteral("Stand: ") + QLocale().toString(kopf.zeitpunkt, QLocale::ShortFormat)};
    // The flag is true from 4 drawn rounds on, which is the landscape case.
    return {QStringLiteral("Rangliste"), t.gespielteRunden > kHochkantBisRunden,
            [tab, rahmen](QPagedPaintDevice& geraet) { zeichne(geraet, tab, rahmen); }};
}
