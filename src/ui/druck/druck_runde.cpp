// SPDX-License-Identifier: GPL-3.0-or-later
// The documents of one round: the table list for the wall and the score slips.

#include "planning/tischnummer.h"
#include "ui/druck/druckdokumente.h"
#include "ui/druck/druckflaeche.h"

#include <QPagedPaintDevice>
#include <algorithm>

namespace {

int anzahlSeiten(int eintraege, int proSeite) {
    return std::max(1, (eintraege + proSeite - 1) / proSeite);
}

int meisteNamen(const QList<DruckTisch>& tische) {
    int meiste = 1;
    for (const DruckTisch& tisch : tische) meiste = std::max(meiste, int(tisch.namen.size()));
    return meiste;
}

QString rundenText(int runde) {
    return QStringLiteral("Runde ") + QString::number(runde);
}

// Table list: names in 22 points (capitals about 5.5 mm high, readable from two metres).
namespace tischliste {
constexpr int kSpalten = 2;
constexpr double kSpaltenabstand = 6;
constexpr double kZeilenabstand = 5;
constexpr double kPolster = 3;
constexpr double kKopfzeile = 12;
constexpr double kNamenszeile = 9.5;

double blockhoehe(int namen) {
    return 2 * kPolster + kKopfzeile + namen * kNamenszeile;
}

void zeichne(QPagedPaintDevice& geraet, const QList<DruckTisch>& tische,
             const Seitenrahmen& rahmen) {
    Druckflaeche f(geraet);
    const double oben = Druckflaeche::kKopfhoehe;
    const double platz = f.hoehe() - oben - Druckflaeche::kFusshoehe - 4;
    const double hoehe = blockhoehe(meisteNamen(tische));
    const int zeilen = std::max(1, int((platz + kZeilenabstand) / (hoehe + kZeilenabstand)));
    const int proSeite = zeilen * kSpalten;
    const int seiten = anzahlSeiten(tische.size(), proSeite);
    const double breite = (f.breite() - (kSpalten - 1) * kSpaltenabstand) / kSpalten;

    for (int seite = 0; seite < seiten; ++seite) {
        if (seite > 0) f.neueSeite();
        f.seitenrahmen(rahmen, seite + 1, seiten);
        const int bis = std::min<int>(tische.size(), (seite + 1) * proSeite);
        for (int i = seite * proSeite; i < bis; ++i) {
            const int platzAufSeite = i - seite * proSeite;
            const double x = (platzAufSeite % kSpalten) * (breite + kSpaltenabstand);
            const double y = oben + (platzAufSeite / kSpalten) * (hoehe + kZeilenabstand);
            f.rechteck(QRectF(x, y, breite, hoehe), 0.5);
            const double innen = breite - 2 * kPolster;
            f.text(QRectF(x + kPolster, y + kPolster, innen, kKopfzeile),
                   QStringLiteral("Tisch ") + tische[i].label, Druckflaeche::schrift(26, true));
            double zeile = y + kPolster + kKopfzeile;
            for (const QString& name : tische[i].namen) {
                f.text(QRectF(x + kPolster, zeile, innen, kNamenszeile), name,
                       Druckflaeche::schrift(22));
                zeile += kNamenszeile;
            }
        }
    }
}
}  // namespace tischliste

// Score slips across the whole width, as many as fit a page.
namespace zettel {
constexpr double kAbstand = 8;  // the cut line runs in its middle
constexpr double kPolster = 3;
constexpr double kTitelzeile = 7;
constexpr double kSpaltenkopf = 7;
constexpr double kSpielerzeile = 9.5;
constexpr double kPunktebreite = 28;
constexpr double kUnterschriftbreite = 62;

double hoehe(int namen) {
    return 2 * kPolster + kTitelzeile + kSpaltenkopf + namen * kSpielerzeile;
}

void zeichneZettel(Druckflaeche& f, double y, const DruckTisch& tisch, const QString& turnier,
                   const QString& runde) {
    const double breite = f.breite();
    const double unterschrift = breite - kUnterschriftbreite;
    const double punkte = unterschrift - 6 - kPunktebreite;
    double zeile = y + kPolster;
    f.text(QRectF(0, zeile, punkte, kTitelzeile), turnier, Druckflaeche::schrift(12, true));
    f.text(QRectF(punkte, zeile, breite - punkte, kTitelzeile),
           runde + QStringLiteral(" – Tisch ") + tisch.label, Druckflaeche::schrift(14, true),
           Qt::AlignRight | Qt::AlignVCenter);
    zeile += kTitelzeile;
    const QFont kopf = Druckflaeche::schrift(9);
    const Qt::Alignment unten = Qt::AlignLeft | Qt::AlignBottom;
    f.text(QRectF(0, zeile, punkte - 4, kSpaltenkopf - 1), QStringLiteral("Spieler"), kopf, unten);
    f.text(QRectF(punkte, zeile, kPunktebreite, kSpaltenkopf - 1), QStringLiteral("Punkte"), kopf,
           unten);
    f.text(QRectF(unterschrift, zeile, kUnterschriftbreite, kSpaltenkopf - 1),
           QStringLiteral("Unterschrift"), kopf, unten);
    zeile += kSpaltenkopf;
    for (const QString& name : tisch.namen) {
        f.text(QRectF(0, zeile, punkte - 4, kSpielerzeile), name, Druckflaeche::schrift(14));
        f.rechteck(QRectF(punkte, zeile + 1, kPunktebreite, kSpielerzeile - 2), 0.4);
        f.linie(QPointF(unterschrift, zeile + kSpielerzeile - 1.5),
                QPointF(breite, zeile + kSpielerzeile - 1.5), 0.3);
        zeile += kSpielerzeile;
    }
}

void zeichne(QPagedPaintDevice& geraet, const QList<DruckTisch>& tische, const QString& turnier,
             int runde) {
    Druckflaeche f(geraet);
    const double platz = f.hoehe() - Druckflaeche::kFusshoehe;
    const double h = hoehe(meisteNamen(tische));
    const int proSeite = std::max(1, int((platz + kAbstand) / (h + kAbstand)));
    const int seiten = anzahlSeiten(tische.size(), proSeite);

    for (int seite = 0; seite < seiten; ++seite) {
        if (seite > 0) f.neueSeite();
        const int von = seite * proSeite;
        const int bis = std::min<int>(tische.size(), von + proSeite);
        for (int i = von; i < bis; ++i) {
            const double y = (i - von) * (h + kAbstand);
            if (i > von)
                f.linie(QPointF(0, y - kAbstand / 2), QPointF(f.breite(), y - kAbstand / 2), 0.3,
                        Qt::DashLine);
            zeichneZettel(f, y, tische[i], turnier, rundenText(runde));
        }
        // Only the foot line: every slip carries its own heading.
        f.fusszeile(QString(), seite + 1, seiten);
    }
}
}  // namespace zettel

}  // namespace

QList<DruckTisch> druckTische(const Turnier& t, int runde, int tischnummerOffset) {
    QList<DruckTisch> tische;
    if (runde < 1 || runde > MAX_RUNDEN) return tische;
    const int anzahl = tischanzahl(t, runde);
    for (int tisch = 1; tisch <= anzahl; ++tisch) {
        DruckTisch d{tischLabel(tisch, tischnummerOffset), {}};
        const int sitze = tischgroesse(t, runde, tisch);
        for (int sitz = 1; sitz <= sitze; ++sitz) {
            const int id = t.sitzplan[runde][tisch][sitz];
            if (id > 0) d.namen << getSpielername(t, id);
        }
        tische << d;
    }
    return tische;
}

Druckauftrag tischlisteAuftrag(const Turnier& t, int runde, const Druckkopf& kopf) {
    const QString titel = QStringLiteral("Tischliste ") + rundenText(runde);
    const Seitenrahmen rahmen{kopf.turniername, titel, QString()};
    const QList<DruckTisch> tische = druckTische(t, runde, kopf.tischnummerOffset);
    return {titel, false, [tische, rahmen](QPagedPaintDevice& geraet) {
                tischliste::zeichne(geraet, tische, rahmen);
            }};
}

Druckauftrag ergebniszettelAuftrag(const Turnier& t, int runde, const Druckkopf& kopf) {
    const QList<DruckTisch> tische = druckTische(t, runde, kopf.tischnummerOffset);
    const QString turnier = kopf.turniername;
    return {QStringLiteral("Ergebniszettel ") + rundenText(runde), false,
            [tische, turnier, runde](QPagedPaintDevice& geraet) {
                zettel::zeichne(geraet, tische, turnier, runde);
            }};
}
