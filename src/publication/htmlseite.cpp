// SPDX-License-Identifier: GPL-3.0-or-later
// Lines are joined from many pieces; the builder sizes each line once instead of per piece.
#define QT_USE_QSTRINGBUILDER

#include "publication/htmlseite.h"

#include "core/dateien.h"
#include "core/spielerindex.h"
#include "core/zahlen.h"
#include "files/textdatei.h"
#include "publication/htmlbausteine.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <array>

namespace {

// Builds the results page into one HtmlText and either writes it as a file or returns it as lines.
// schreibeSeite fixes the order: head, one seating table per played round, the standings, the
// explanation of the scoring mode, then the foot. Seitennamen is built once per page, so each name
// is escaped once and found by id through SpielerIndex. waehleHtmlDatei picks the target file and
// falls back to the default file beside the program when the configured folder is missing.
QString zahl(int wert) {
    return QString::number(wert);
}

// Shortest regional text of a double with at most 15 significant digits.
QString kurzeZahl(double wert) {
    // Printing with 15 significant digits and reading back drops binary noise: 0.1+0.2 becomes 0.3
    // instead of 0.30000000000000004.
    double gerundet = QString::number(wert, 'g', 15).toDouble();
    // A rounded -0 compares equal to 0 and is replaced by +0, so no "-0" is printed.
    if (gerundet == 0) gerundet = 0;
    QLocale locale;
    // Without group separators 1234.5 stays "1234,5" in a German locale instead of "1.234,5".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(gerundet, 'f', QLocale::FloatingPointShortest);
}

// The slot of every id and every slot's name as the page writes it, escaped once per page
// instead of once per seat.
class Seitennamen {
public:
    // Slots 1 to MAX_SPIELER are filled; slot 0 is left empty.
    explicit Seitennamen(const Turnier& t) : index_(t) {
        for (int s = 1; s <= MAX_SPIELER; ++s) html_[s] = html(t.spieler[s].name);
    }
    int pos(int id) const { return index_.pos(id); }
    // A negative slot gives the empty name, so such a seat prints an empty cell.
    const QString& name(int pos) const { return pos < 0 ? leer_ : html_[pos]; }

private:
    SpielerIndex index_;
    std::array<QString, MAX_SPIELER + 1> html_;
    QString leer_;
};

void runde(HtmlText& z, const Turnier& t, const Seitennamen& namen, const HtmlOptionen& o, int r) {
    // Columns are sized for the round's largest table: one label column, then one name and one
    // points column per seat; tables of 4 give span 2*4+1 = 9.
    const int maxGroesse = t.maxTischGroesse[r];
    z << QStringLiteral("<H3>Runde ") + zahl(r) + QStringLiteral("</H3>")
      << QStringLiteral("<table border=\"1\" bgcolor = \"#") + spielplanfarbe(o) +
             QStringLiteral("\">")
      << QStringLiteral("<colgroup width=\"150\" span=\"") + zahl(2 * maxGroesse + 1) +
             QStringLiteral("\">")
      << (o.tischbez.size() > 2 ? QStringLiteral("<col width=\"150\">")
                                : QStringLiteral("<col width=\"90\">"));
    for (int i = 0; i < maxGroesse; ++i) z << QStringLiteral("<col width=\"120\">");
    for (int i = 0; i < maxGroesse; ++i) z << QStringLiteral("<col width=\"30\">");
    z << QStringLiteral("</colgroup>");

    // Table numbers are shifted by the offset option: table 1 prints as erste, table 2 as erste+1.
    const int erste = ersteTischnummer(o.tischnummeroffset);
    for (int tisch = 1; tisch <= t.tischeProRunde[r]; ++tisch) {
        const int groesse = t.tischGroesse[r][tisch];
        const QString nummer = zahl(tisch + erste - 1);
        z << QStringLiteral("<tr>")
          << (o.tischbez.isEmpty()
                  ? QString(QStringLiteral("<th>Tisch ") + nummer + QStringLiteral("</th>"))
                  : QString(QStringLiteral("<th>/game ") + html(o.tischbez) + nummer +
                            QStringLiteral("</th>")));
        // Slots found while writing the names are kept, so the points pass reads the same players
        // without looking them up again.
        std::array<int, MAX_SITZE + 1> pos{};
        for (int sitz = 1; sitz <= groesse; ++sitz) {
            pos[sitz] = namen.pos(t.sitzplan[r][tisch][sitz]);
            z << QStringLiteral("<td>") + namen.name(pos[sitz]) + QStringLiteral("</td>");
        }
        // Tables smaller than the largest are padded with empty name cells up to maxGroesse.
        for (int sitz = groesse + 1; sitz <= maxGroesse; ++sitz) z << QStringLiteral("<td></td>");
        // A seat without a player gets an empty points cell.
        for (int sitz = 1; sitz <= groesse; ++sitz) {
            z << QStringLiteral("<td>") +
                     (pos[sitz] < 0 ? QString() : zahl(t.spieler[pos[sitz]].spielpunkte[r])) +
                     QStringLiteral("</td>");
        }
        z << QStringLiteral("</tr>");
    }
    z << QStringLiteral("</table>");
}

void tabelle(HtmlText& z, const Turnier& t, const Seitennamen& namen, const HtmlOptionen& o) {
    // Players are listed in slot order 1 to spielerAnzahl with their platz; the points come from
    // index 0, while the round tables use index r for round r.
    z << QStringLiteral("<br><br><br>")
      << QStringLiteral("<H3>Tabelle nach %1 von %2 Runden </H3>")
             .arg(t.gespielteRunden)
             .arg(t.einstellungen.rundenzahl)
      << QStringLiteral("<table border=\"1\" bgcolor = \"#") + tabellenfarbe(o) +
             QStringLiteral("\">")
      << QStringLiteral("<colgroup width=\"100\" span=\"4\">")
      << QStringLiteral("<col width=\"30\">") << QStringLiteral("<col width=\"150\">")
      << QStringLiteral("<col width=\"55\">") << QStringLiteral("<col width=\"55\">")
      << QStringLiteral("</colgroup>") << QStringLiteral("<tr>")
      << htmlZelle(QStringLiteral("th"), QStringLiteral("Platz"))
      << htmlZelle(QStringLiteral("th"), QStringLiteral("Name"))
      << htmlZelle(QStringLiteral("th"), QStringLiteral("Moduspunkte<sup>1)</sup>"))
      << htmlZelle(QStringLiteral("th"), QStringLiteral("Spielpunkte")) + QStringLiteral("</tr>");
    for (int p = 1; p <= t.spielerAnzahl; ++p) {
        const SpielerDaten& s = t.spieler[p];
        z << QStringLiteral("<tr>")
          << htmlZelle(QStringLiteral("td"), zahl(s.platz) + QLatin1Char('.'))
          << htmlZelle(QStringLiteral("td"), namen.name(p))
          << htmlZelle(QStringLiteral("td"), formatModuspunkte(s.moduspunkte[0]))
          << htmlZelle(QStringLiteral("td"), zahl(s.spielpunkte[0])) << QStringLiteral("</tr>");
    }
    z << QStringLiteral("</table>");
}

// A point-key value; table sizes outside the key table (tables of one player) stay empty.
QString schluesselwert(const TurnierEinstellungen& e, int groesse, int platz) {
    if (groesse < MIN_TISCHGROESSE_SCHLUESSEL || groesse > MAX_TISCHGROESSE_SCHLUESSEL)
        return QString();
    return kurzeZahl(e.punkteTabelle[groesse][platz]);
}

void moduserklaerung(HtmlText& z, const Turnier& t, const HtmlOptionen& o) {
    const TurnierEinstellungen& e = t.einstellungen;
    z << QStringLiteral("<br><br><b><sup>1)</sup>Moduspunkte:</b>");
    // In points-only mode one sentence replaces the key table.
    if (e.modus == kennzahl(Spielmodus::NurPunkte)) {
        z << QStringLiteral("Jeder erzielte Spielpunkt wird 1 zu 1 gewertet");
        return;
    }
    const int s = e.spielerProTisch;
    z << QStringLiteral("<table border=\"1\" bgcolor = \"#") + tabellenfarbe(o) +
             QStringLiteral("\">")
      << QStringLiteral("<colgroup width=\"100\" span=\"4\">");
    for (int i = 0; i < 4; ++i) z << QStringLiteral("<col width=\"70\">");
    z << QStringLiteral("</colgroup>") << QStringLiteral("<tr>")
      << htmlZelle(QStringLiteral("th"), QStringLiteral("Platz"));
    // Key columns cover one player fewer and one more than spielerProTisch: 4 per table gives
    // columns 3, 4 and 5 and rows for places 1 to 5, capped at MAX_SITZE.
    for (int groesse = s - 1; groesse <= s + 1; ++groesse)
        z << htmlZelle(QStringLiteral("th"), zahl(groesse) + QStringLiteral(" Spieler"));
    for (int platz = 1; platz <= qMin(s + 1, MAX_SITZE); ++platz) {
        z << QStringLiteral("<tr>")
          << htmlZelle(QStringLiteral("td"),
                       QStringLiteral("<b>") + zahl(platz) + QStringLiteral(". Platz</b>"));
        for (int groesse = s - 1; groesse <= s + 1; ++groesse)
            z << htmlZelle(QStringLiteral("td"), schluesselwert(e, groesse, platz));
        z << QStringLiteral("</tr>");
    }
    z << QStringLiteral("</table>");
    // Only the quotient-bonus mode adds the bonus formula, with the factor printed by kurzeZahl.
    if (e.modus == kennzahl(Spielmodus::PlatzQuotientenBonus))
        z << QStringLiteral("Zusätzlich erhält jeder Spieler [eigenePunkte]/[PunkteSieger]*") +
                 kurzeZahl(e.quotientenBonus) + QStringLiteral(" Punkte")
          << QStringLiteral("<br>Negativer \"Bonus\" ist nicht möglich");
}

void schreibeSeite(HtmlText& z, const Turnier& t, const HtmlOptionen& optionen) {
    htmlKopf(z, optionen.turniername, optionen);
    const Seitennamen namen(t);
    for (int r = 1; r <= t.gespielteRunden; ++r) runde(z, t, namen, optionen, r);
    tabelle(z, t, namen, optionen);
    moduserklaerung(z, t, optionen);
    htmlFuss(z);
}

}  // namespace

HtmlZiel waehleHtmlDatei(const HtmlOptionen& optionen, const Programmordner& ordner) {
    const QString standard = ordner.datei(kStandardHtmlDatei);
    // An empty name means the default file, with nothing to clear.
    if (optionen.dateiname.isEmpty()) return {standard, false};
    // A relative name is resolved against the program folder and an absolute one is kept; only the
    // parent folder is checked, not the file itself.
    const QString pfad = QDir(ordner.ordner()).absoluteFilePath(optionen.dateiname);
    if (ordnerExistiert(QFileInfo(pfad).absolutePath())) return {pfad, false};
    // The configured folder is missing: the default file is used, and the flag lets the caller
    // clear the option.
    return {standard, true};
}

QStringList htmlZeilen(const Turnier& t, const HtmlOptionen& optionen) {
    HtmlText seite;
    schreibeSeite(seite, t, optionen);
    // Every line, the last one included, ends in CR LF, so split yields one extra empty element at
    // the end.
    QStringList zeilen = seite.text().split(QStringLiteral("\r\n"));
    zeilen.removeLast();  // after the last line end
    return zeilen;
}

HtmlErgebnis generiereHTML(const Turnier& t, const HtmlOptionen& optionen,
                           const Programmordner& ordner, Dialoge& dialoge) {
    // The target is chosen before writing and returned even when writing fails, so the caller can
    // still act on dateinameLeeren.
    HtmlErgebnis ergebnis{waehleHtmlDatei(optionen, ordner), false};
    HtmlText seite;
    schreibeSeite(seite, t, optionen);
    ergebnis.geschrieben = schreibeDateiAtomar(ergebnis.ziel.pfad, htmlBytes(seite));
    if (!ergebnis.geschrieben)
        dialoge.meldung(QStringLiteral("Die HTML-Seite konnte nicht geschrieben werden:\n") +
                        QDir::toNativeSeparators(ergebnis.ziel.pfad));
    return ergebnis;
}
