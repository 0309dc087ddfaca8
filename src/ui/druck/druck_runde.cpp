// SPDX-License-Identifier: GPL-3.0-or-later
// The documents of one round: the table list for the wall, the score slips and the seating by
// name.

#include "planning/sitzplannachnamen.h"
#include "planning/tischnummer.h"
#include "ui/druck/druckdokumente.h"
#include "ui/gemeinsam/druckseiten.h"

#include <QPagedPaintDevice>
#include <algorithm>

namespace {

// The largest name count over all tables, but at least 1, so an empty list still gives a row
// height. Example: tables with 4, 3 and 4 names give 4, and every block is sized for the fullest
// table.
int meisteNamen(const QList<DruckTisch>& tische) {
    int meiste = 1;
    for (const DruckTisch& tisch : tische) meiste = std::max(meiste, int(tisch.namen.size()));
    return meiste;
}

QString rundenText(int runde) {
    return QStringLiteral("Runde ") + QString::number(runde);
}

// With `markieren`, "Startspieler" in small type at the right end of a name's box; returns the
// room left for the name.
QRectF startspielerMarke(Druckflaeche& f, const QRectF& box, bool markieren) {
    // Without a mark the whole box is left for the name.
    if (!markieren) return box;
    const QFont schrift = Druckflaeche::schrift(10, true);
    const double breite = f.textbreite(STARTSPIELER, schrift) + 2;
    f.text(QRectF(box.right() - breite, box.top(), breite, box.height()), STARTSPIELER, schrift,
           Qt::AlignRight | Qt::AlignVCenter);
    // The name's box loses the mark's width on the right, so a long name does not run into it.
    return box.adjusted(0, 0, -breite, 0);
}

// Table list: names in 22 points (capitals about 5.5 mm high, readable from two metres).
namespace tischliste {
constexpr int kSpalten = 2;
constexpr double kSpaltenabstand = 6;
constexpr double kZeilenabstand = 5;
constexpr double kPolster = 3;
constexpr double kKopfzeile = 12;
constexpr double kNamenszeile = 9.5;

// Example: 4 names give 2·3 + 12 + 4·9.5 = 56.
double blockhoehe(int namen) {
    return 2 * kPolster + kKopfzeile + namen * kNamenszeile;
}

void zeichneBlock(Druckflaeche& f, QPointF ecke, double breite, double hoehe,
                  const DruckTisch& tisch, bool startspieler) {
    const double x = ecke.x(), y = ecke.y();
    f.rechteck(QRectF(x, y, breite, hoehe), 0.5);
    const double innen = breite - 2 * kPolster;
    f.text(QRectF(x + kPolster, y + kPolster, innen, kKopfzeile),
           QStringLiteral("Tisch ") + tisch.label, Druckflaeche::schrift(26, true));
    double zeile = y + kPolster + kKopfzeile;
    for (int i = 0; i < tisch.namen.size(); ++i) {
        const QRectF box(x + kPolster, zeile, innen, kNamenszeile);
        // Only the first name gets the mark, and only if seat 1 is taken: druckTische leaves empty
        // seats out, so with seat 1 empty the first name belongs to a later seat.
        f.text(startspielerMarke(f, box, startspieler && i == 0 && tisch.ersterSitzBesetzt),
               tisch.namen[i], Druckflaeche::schrift(22));
        zeile += kNamenszeile;
    }
}

void zeichne(QPagedPaintDevice& geraet, const QList<DruckTisch>& tische, const Seitenrahmen& rahmen,
             bool startspieler) {
    Druckflaeche f(geraet);
    Druckraster raster;
    raster.oben = Druckflaeche::kopfhoehe(rahmen);
    raster.unten = 4;
    // Every block gets the height of the fullest table, so the grid has rows of one height.
    raster.zeile = blockhoehe(meisteNamen(tische));
    raster.zeilenabstand = kZeilenabstand;
    raster.spalten = kSpalten;
    // Example: a width of 190 gives (190 − 6) / 2 = 92 per column.
    raster.spaltenbreite = (f.breite() - (kSpalten - 1) * kSpaltenabstand) / kSpalten;
    raster.spaltenabstand = kSpaltenabstand;
    const Druckseiten seiten(f, raster, tische.size());
    // von and bis give the range of table indices that fall on each page.
    seiten.zeichne(f, rahmen, [&](int seite) {
        for (int i = seiten.von(seite); i < seiten.bis(seite); ++i)
            zeichneBlock(f, seiten.platz(i).ecke, raster.spaltenbreite, raster.zeile, tische[i],
                         startspieler);
    });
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
constexpr double kQrSeite = 16;  // quiet zone included
constexpr double kQrAbstand = 3;
// The phone entry's block at the right edge: its QR code (quiet zone included) and under it the
// address and the code; the signatures beside it are narrower.
constexpr double kHandyBreite = 46;
constexpr double kHandyQr = 27;
constexpr double kHandyAdresse = 4;
constexpr double kHandyCode = 5;
constexpr double kHandyUnterschriftbreite = 44;

// A table's entry address and its QR code.
struct Eintrag {
    QString adresse;
    QrCode qr;
};

// Example with 4 names: the slip is 6 + 7 + 7 + 38 = 58, the entry block 6 + 27 + 4 + 5 = 42, so
// 58 either way. With 2 names the slip is 39 and the block raises it to 42.
double hoehe(int namen, bool mitEintrag) {
    const double zettel = 2 * kPolster + kTitelzeile + kSpaltenkopf + namen * kSpielerzeile;
    const double block = 2 * kPolster + kHandyQr + kHandyAdresse + kHandyCode;
    return mitEintrag ? std::max(zettel, block) : zettel;
}

void zeichneEintrag(Druckflaeche& f, double y, const Eintrag& eintrag) {
    const double x = f.breite() - kHandyBreite;
    const Qt::Alignment mitte = Qt::AlignHCenter | Qt::AlignVCenter;
    double zeile = y + kPolster;
    f.qrCode(QRectF(x, zeile, kHandyBreite, kHandyQr), eintrag.qr);
    zeile += kHandyQr;
    f.text(QRectF(x, zeile, kHandyBreite, kHandyAdresse), eintrag.adresse, Druckflaeche::schrift(7),
           mitte);
    zeile += kHandyAdresse;
    // The code shown is the part of the address after its last '/'.
    const QString code = eintrag.adresse.section(QLatin1Char('/'), -1);
    f.text(QRectF(x, zeile, kHandyBreite, kHandyCode), QStringLiteral("Code ") + code,
           Druckflaeche::schrift(10, true), mitte);
}

void zeichneZettel(Druckflaeche& f, double y, const DruckTisch& tisch, const QString& turnier,
                   const QString& runde, const QrCode& qr, const Eintrag& eintrag,
                   bool startspieler) {
    // A slip gets the phone block only if its own address is not empty; otherwise it uses the full
    // width.
    const bool mitEintrag = !eintrag.adresse.isEmpty();
    if (mitEintrag) zeichneEintrag(f, y, eintrag);
    // Positions are counted from the right. Example for a width of 190 with an entry: rechts 141,
    // unterschrift 97, punkte 63. Without an entry: 190, 128 and 94.
    const double rechts = mitEintrag ? f.breite() - kHandyBreite - kQrAbstand : f.breite();
    const double unterschrift =
        rechts - (mitEintrag ? kHandyUnterschriftbreite : kUnterschriftbreite);
    const double punkte = unterschrift - 6 - kPunktebreite;
    // The code takes the top right corner; the round and the signature lines end left of it.
    const double breite = qr.istLeer() ? rechts : rechts - kQrSeite - kQrAbstand;
    f.qrCode(QRectF(rechts - kQrSeite, y + kPolster, kQrSeite, kQrSeite), qr);
    double zeile = y + kPolster;
    f.text(QRectF(0, zeile, punkte, kTitelzeile), turnier, Druckflaeche::schrift(12, true));
    f.text(QRectF(punkte, zeile, breite - punkte, kTitelzeile),
           runde + QStringLiteral(" – Tisch ") + tisch.label, Druckflaeche::schrift(14, true),
           Qt::AlignRight | Qt::AlignVCenter);
    zeile += kTitelzeile;
    const QFont kopf = Druckflaeche::schrift(9);
    const Qt::Alignment unten = Qt::AlignLeft | Qt::AlignBottom;
    // The "Spieler" head is as wide as the name boxes below it, punkte − 4.
    f.text(QRectF(0, zeile, punkte - 4, kSpaltenkopf - 1), QStringLiteral("Spieler"), kopf, unten);
    f.text(QRectF(punkte, zeile, kPunktebreite, kSpaltenkopf - 1), QStringLiteral("Punkte"), kopf,
           unten);
    f.text(QRectF(unterschrift, zeile, breite - unterschrift, kSpaltenkopf - 1),
           QStringLiteral("Unterschrift"), kopf, unten);
    zeile += kSpaltenkopf;
    for (int i = 0; i < tisch.namen.size(); ++i) {
        const QRectF box(0, zeile, punkte - 4, kSpielerzeile);
        f.text(startspielerMarke(f, box, startspieler && i == 0 && tisch.ersterSitzBesetzt),
               tisch.namen[i], Druckflaeche::schrift(14));
        // The points box sits 1 inside the row at top and bottom. The signature line runs 1.5
        // above the row's bottom edge.
        f.rechteck(QRectF(punkte, zeile + 1, kPunktebreite, kSpielerzeile - 2), 0.4);
        f.linie(QPointF(unterschrift, zeile + kSpielerzeile - 1.5),
                QPointF(breite, zeile + kSpielerzeile - 1.5), 0.3);
        zeile += kSpielerzeile;
    }
}

void zeichne(QPagedPaintDevice& geraet, const QList<DruckTisch>& tische, const QString& turnier,
             int runde, const QrCode& qr, const QList<Eintrag>& eintraege, bool startspieler) {
    Druckflaeche f(geraet);
    Druckraster raster;
    // If any slip has an entry, every slip gets the taller height, because the grid uses one row
    // height for all slips.
    const bool mitEintrag = std::any_of(eintraege.cbegin(), eintraege.cend(),
                                        [](const Eintrag& e) { return !e.adresse.isEmpty(); });
    raster.zeile = hoehe(meisteNamen(tische), mitEintrag);
    raster.zeilenabstand = kAbstand;
    const Druckseiten seiten(f, raster, tische.size());
    // Only the foot line: every slip carries its own heading.
    seiten.zeichneMitFusszeile(f, [&](int seite) {
        for (int i = seiten.von(seite); i < seiten.bis(seite); ++i) {
            const double y = seiten.platz(i).ecke.y();
            // A dashed cut line runs through the middle of the gap between slips on the same page;
            // there is none above a page's first slip.
            if (i > seiten.von(seite))
                f.linie(QPointF(0, y - kAbstand / 2), QPointF(f.breite(), y - kAbstand / 2), 0.3,
                        Qt::DashLine);
            // QList::value gives an empty Eintrag for tables past the end of the list, so those
            // slips have no phone block.
            zeichneZettel(f, y, tische[i], turnier, rundenText(runde), qr, eintraege.value(i),
                          startspieler);
        }
    });
}
}  // namespace zettel

// Seating by name: per column the heads "Name", "Tisch", "Platz" and one line per player in
// 16 points, every second line shaded so that the eye keeps to it across the column.
namespace sitzplan {
constexpr double kSpaltenabstand = 5;
constexpr double kLuecke = 3;  // between name, table and seat
constexpr double kKopfzeile = 7;
constexpr double kZeile = 8.5;
constexpr double kUnterlaenge = 1;  // below the texts' boxes, so that they sit on one line
const QColor kSchattierung(232, 232, 232);

QFont namensschrift() {
    return Druckflaeche::schrift(16);
}
QFont tischschrift() {
    return Druckflaeche::schrift(16, true);
}
QFont kopfschrift() {
    return Druckflaeche::schrift(10, true);
}

// A column of the page; from its right end: the seat, the table, and the name in what is left.
struct Spalten {
    int anzahl;
    double breite;  // of a column
    double tisch;   // of its table part
    double platz;   // of its seat part
    // Example: breite 60, tisch 10 and platz 5 give sitzLinks 55, tischLinks 42 and namensbreite
    // 39.
    double tischLinks() const { return sitzLinks() - kLuecke - tisch; }
    double sitzLinks() const { return breite - platz; }
    double namensbreite() const { return tischLinks() - kLuecke; }
};

// Three columns when the longest name, table and seat fit one of three, else two.
Spalten spalten(const Druckflaeche& f, const QList<Sitzplatz>& plaetze) {
    const QFont name = namensschrift();
    const QFont tisch = tischschrift();
    const QFont kopf = kopfschrift();
    // Starting from the width of the heads means the heads always fit their parts.
    double namen = f.textbreite(QStringLiteral("Name"), kopf);
    double tische = f.textbreite(QStringLiteral("Tisch"), kopf);
    double sitze = f.textbreite(QStringLiteral("Platz"), kopf);
    for (const Sitzplatz& p : plaetze) {
        namen = std::max(namen, f.textbreite(p.name, name));
        tische = std::max(tische, f.textbreite(p.tisch, tisch));
        // Seat numbers are measured in the name font because zeichnePlatz draws them in it.
        sitze = std::max(sitze, f.textbreite(QString::number(p.sitz), name));
    }
    const auto breite = [&](int anzahl) {
        // Example: a width of 190 gives columns of 60 for three and 92.5 for two.
        return (f.breite() - (anzahl - 1) * kSpaltenabstand) / anzahl;
    };
    // Example: names 40, tables 10 and seats 5 need 40 + 10 + 5 + 6 = 61, which is more than 60,
    // so two columns.
    const int anzahl = namen + tische + sitze + 2 * kLuecke <= breite(3) ? 3 : 2;
    // Only the table and seat parts get their measured widths; the name takes what the column has
    // left.
    return {anzahl, breite(anzahl), tische, sitze};
}

void zeichneKopf(Druckflaeche& f, const Spalten& sp, double x, double y) {
    const QFont kopf = kopfschrift();
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
    f.text(QRectF(x, y, sp.namensbreite(), kKopfzeile), QStringLiteral("Name"), kopf);
    f.text(QRectF(x + sp.tischLinks(), y, sp.tisch, kKopfzeile), QStringLiteral("Tisch"), kopf,
           rechts);
    f.text(QRectF(x + sp.sitzLinks(), y, sp.platz, kKopfzeile), QStringLiteral("Platz"), kopf,
           rechts);
}

void zeichnePlatz(Druckflaeche& f, const Spalten& sp, QPointF ecke, const Sitzplatz& p) {
    // Set on the bottom of their boxes, a name made smaller keeps to the line.
    const double x = ecke.x(), y = ecke.y(), h = kZeile - kUnterlaenge;
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignBottom;
    f.text(QRectF(x, y, sp.namensbreite(), h), p.name, namensschrift(),
           Qt::AlignLeft | Qt::AlignBottom);
    f.text(QRectF(x + sp.tischLinks(), y, sp.tisch, h), p.tisch, tischschrift(), rechts);
    f.text(QRectF(x + sp.sitzLinks(), y, sp.platz, h), QString::number(p.sitz), namensschrift(),
           rechts);
}

void zeichne(QPagedPaintDevice& geraet, const QList<Sitzplatz>& plaetze,
             const Seitenrahmen& rahmen) {
    Druckflaeche f(geraet);
    const Spalten sp = spalten(f, plaetze);
    Druckraster raster;
    raster.oben = Druckflaeche::kopfhoehe(rahmen);
    raster.kopf = kKopfzeile;
    raster.zeile = kZeile;
    raster.unten = 2;
    raster.spalten = sp.anzahl;
    raster.spaltenbreite = sp.breite;
    raster.spaltenabstand = kSpaltenabstand;
    // Column by column: the places fill one column from top to bottom before the next one starts.
    raster.spaltenweise = true;
    const Druckseiten seiten(f, raster, plaetze.size());
    seiten.zeichne(f, rahmen, [&](int seite) {
        for (int i = seiten.von(seite); i < seiten.bis(seite); ++i) {
            const Druckseiten::Platz platz = seiten.platz(i);
            // The heads above a column as it begins.
            if (platz.zeile == 0) zeichneKopf(f, sp, platz.ecke.x(), raster.oben);
            // Rows 1, 3, 5 and so on of each column are shaded, with a fill and no outline.
            if (platz.zeile % 2 == 1)
                f.rechteck(QRectF(platz.ecke, QSizeF(sp.breite, kZeile)), 0, kSchattierung);
            zeichnePlatz(f, sp, platz.ecke, plaetze[i]);
        }
    });
}
}  // namespace sitzplan

}  // namespace

// Rounds outside 1..MAX_RUNDEN give an empty list. Seats holding an id of 0 or less are skipped,
// so a table can list fewer names than it has seats.
QList<DruckTisch> druckTische(const Turnier& t, int runde, int tischnummerOffset) {
    QList<DruckTisch> tische;
    if (runde < 1 || runde > MAX_RUNDEN) return tische;
    const int anzahl = tischanzahl(t, runde);
    for (int tisch = 1; tisch <= anzahl; ++tisch) {
        // ersterSitzBesetzt records whether seat 1 is taken, because after skipping empty seats
        // the names no longer show it.
        DruckTisch d{tischLabel(tisch, tischnummerOffset), {}, t.sitzplan[runde][tisch][1] > 0};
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
    const Seitenrahmen rahmen{kopf.turniername, titel, QString(),
                              ergebnisQrCode(kopf.ergebnisAdresse)};
    const QList<DruckTisch> tische = druckTische(t, runde, kopf.tischnummerOffset);
    // The tables and the frame are gathered now and copied into the job, so it prints the state at
    // the time the job was made.
    return {titel, false, [tische, rahmen, start = kopf.startspieler](QPagedPaintDevice& geraet) {
                tischliste::zeichne(geraet, tische, rahmen, start);
            }};
}

Druckauftrag ergebniszettelAuftrag(const Turnier& t, int runde, const Druckkopf& kopf) {
    const QList<DruckTisch> tische = druckTische(t, runde, kopf.tischnummerOffset);
    const QString turnier = kopf.turniername;
    const QrCode qr = ergebnisQrCode(kopf.ergebnisAdresse);
    QList<zettel::Eintrag> eintraege;
    // The addresses become entries in their order; the slips take them by table index.
    for (const QString& adresse : kopf.eintragsAdressen)
        eintraege.append({adresse, qrCode(adresse)});
    return {QStringLiteral("Ergebniszettel ") + rundenText(runde), false,
            [tische, turnier, runde, qr, eintraege,
             start = kopf.startspieler](QPagedPaintDevice& geraet) {
                zettel::zeichne(geraet, tische, turnier, runde, qr, eintraege, start);
            }};
}

Druckauftrag sitzplanNachNamenAuftrag(const Turnier& t, int runde, const Druckkopf& kopf) {
    const QString titel = QStringLiteral("Sitzplan nach Namen ") + rundenText(runde);
    const Seitenrahmen rahmen{kopf.turniername, titel, QString(),
                              ergebnisQrCode(kopf.ergebnisAdresse)};
    // Unlike the other jobs, this one passes no table list to its drawing; it passes the seats
    // from sitzplanNachNamen.
    const QList<Sitzplatz> plaetze = sitzplanNachNamen(t, runde, kopf.tischnummerOffset);
    return {titel, false, [plaetze, rahmen](QPagedPaintDevice& geraet) {
                sitzplan::zeichne(geraet, plaetze, rahmen);
            }};
}
