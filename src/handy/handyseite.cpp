// SPDX-License-Identifier: GPL-3.0-or-later
#include "handy/handyseite.h"

#include "publication/htmlbausteine.h"
#include "results/moduspunkte.h"

namespace {

// Small enough to read at 360 pixels with large fields and buttons for the thumb.
const QString STIL = QStringLiteral(
    "body{font-family:sans-serif;font-size:18px;margin:8px;max-width:40em}"
    "h1{font-size:1.3em}table{border-collapse:collapse;width:100%}"
    "th,td{padding:6px 4px;border-bottom:1px solid #ccc;text-align:left}"
    "td:first-child{overflow-wrap:anywhere}td+td{white-space:nowrap}"
    "input{font-size:1.1em;width:5em}button{font-size:1.1em;padding:8px 16px;margin:6px 0}"
    ".fehler{color:#a00}.stand{font-weight:bold}");

// The title is escaped for both <title> and <h1>. The empty data: icon keeps the browser from
// requesting a favicon, and the viewport line makes the narrow layout hold on phones.
QString kopf(const QString& titel) {
    return QStringLiteral(
               "<!DOCTYPE html>\r\n<html lang=\"de\"><head><meta charset=\"utf-8\">\r\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
               "<link rel=\"icon\" href=\"data:,\">\r\n<title>") +
           html(titel) + QStringLiteral("</title>\r\n<style>") + STIL +
           QStringLiteral("</style></head>\r\n<body>\r\n<h1>") + html(titel) +
           QStringLiteral("</h1>\r\n");
}

const QString FUSS = QStringLiteral("</body></html>\r\n");

// Only the value is escaped; the name goes in as given, so callers pass fixed names.
QString verborgen(const QString& name, const QString& wert) {
    return QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">").arg(name, html(wert));
}

// Without an action, the form posts back to the page's own address. Each form carries the one-time
// code in the field "code" that leseFormular reads.
QString formularBeginn(const QString& code) {
    return QStringLiteral("<form method=\"post\">") + verborgen(QStringLiteral("code"), code);
}

// The field names sitz1..sitzN and the pattern of at most ten digits with an optional minus match
// what leseFormular and lesePunkte accept. Cells are computed once per column. value() gives an
// empty cell when a column or vorbelegt holds fewer entries than there are names.
QString tabelle(const Tischseite& s) {
    QString t = QStringLiteral("<table>\r\n<tr><th>Spieler</th>");
    for (const Seitenspalte& sp : s.spalten) t += QStringLiteral("<th>") + html(sp.titel) + "</th>";
    if (s.eingabe) t += QStringLiteral("<th>Punkte</th>");
    t += QStringLiteral("</tr>\r\n");
    QList<QStringList> zellen;
    for (const Seitenspalte& sp : s.spalten) zellen << punkteMitPlatz(sp.punkte);
    for (int sitz = 0; sitz < s.namen.size(); ++sitz) {
        const QString feld = QStringLiteral("sitz%1").arg(sitz + 1);
        t += QStringLiteral("<tr><td>");
        t += s.eingabe
                 ? QStringLiteral("<label for=\"%1\">%2</label>").arg(feld, html(s.namen[sitz]))
                 : html(s.namen[sitz]);
        t += QStringLiteral("</td>");
        for (const QStringList& spalte : zellen)
            t += QStringLiteral("<td>") + html(spalte.value(sitz)) + QStringLiteral("</td>");
        if (s.eingabe)
            t += QStringLiteral(
                     "<td><input id=\"%1\" name=\"%1\" type=\"text\" inputmode=\"numeric\" "
                     "pattern=\"-?[0-9]{1,10}\" autocomplete=\"off\" required value=\"%2\"></td>")
                     .arg(feld, html(s.vorbelegt.value(sitz)));
        t += QStringLiteral("</tr>\r\n");
    }
    return t + QStringLiteral("</table>\r\n");
}

// Sends the column's numbers as hidden seat fields, so a tap reports exactly those numbers.
// QString::number writes only digits and a minus, as lesePunkte expects. The column title appears
// on the button only when there is more than one column.
QString stimmtFormular(const Tischseite& s, const Seitenspalte& sp) {
    QString f = formularBeginn(s.formularcode);
    for (int sitz = 0; sitz < sp.punkte.size(); ++sitz)
        f += verborgen(QStringLiteral("sitz%1").arg(sitz + 1), QString::number(sp.punkte[sitz]));
    const QString text = s.spalten.size() > 1 ? QStringLiteral("Stimmt (%1)").arg(html(sp.titel))
                                              : QStringLiteral("Stimmt");
    return f + QStringLiteral("<button type=\"submit\">") + text +
           QStringLiteral("</button></form>\r\n");
}

}  // namespace

// Seat indices go in as ids. After platziereNachSpielpunkten, each text is written back at its id,
// so the result stays in seat order even if the ranking reorders the list.
QStringList punkteMitPlatz(const Punkteliste& punkte) {
    QList<TischWertung> tabelle;
    for (int sitz = 0; sitz < punkte.size(); ++sitz) {
        TischWertung w;
        w.id = static_cast<std::int16_t>(sitz);
        w.spielpunkte = punkte[sitz];
        tabelle << w;
    }
    platziereNachSpielpunkten(tabelle);
    QStringList texte(punkte.size());
    for (const TischWertung& w : tabelle)
        texte[w.id] = QStringLiteral("%1 (%2.)").arg(w.spielpunkte).arg(w.platz);
    return texte;
}

// The page runs in this order: heading, state line, the hint (marked as an error when fehler is
// set), the receipt line, then the table with or without the input form. After that comes one
// Stimmt form per column marked stimmt, and the problem button only while no problem has been
// reported. Every form carries the same one-time code. The UTF-8 bytes match the charset declared
// in the head.
QByteArray tischseite(const Tischseite& s) {
    QString text = kopf(QStringLiteral("Runde %1 – Tisch %2").arg(s.runde).arg(s.tisch));
    text += QStringLiteral("<p class=\"stand\">Stand: ") + html(zustandsText(s.zustand));
    if (s.problem) text += QStringLiteral(" – Problem gemeldet");
    text += QStringLiteral("</p>\r\n");
    if (!s.hinweis.isEmpty())
        text += QStringLiteral("<p%1>").arg(s.fehler ? QStringLiteral(" class=\"fehler\"") : "") +
                html(s.hinweis) + QStringLiteral("</p>\r\n");
    if (s.quittung) text += QStringLiteral("<p>Fehler? Bitte beim Turnierleiter melden</p>\r\n");

    if (s.eingabe) {
        text += formularBeginn(s.formularcode) + QStringLiteral("\r\n") + tabelle(s) +
                QStringLiteral("<button type=\"submit\">Melden</button></form>\r\n");
    } else {
        text += tabelle(s);
    }
    for (const Seitenspalte& sp : s.spalten)
        if (sp.stimmt) text += stimmtFormular(s, sp);
    if (!s.problem)
        text += formularBeginn(s.formularcode) +
                verborgen(QStringLiteral("aktion"), QStringLiteral("problem")) +
                QStringLiteral("<button type=\"submit\">Problem melden</button></form>\r\n");
    return (text + FUSS).toUtf8();
}

// The sentence is escaped like the title.
QByteArray hinweisseite(const QString& titel, const QString& text) {
    return (kopf(titel) + QStringLiteral("<p>") + html(text) + QStringLiteral("</p>\r\n") + FUSS)
        .toUtf8();
}
