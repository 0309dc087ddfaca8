// SPDX-License-Identifier: GPL-3.0-or-later
#define QT_USE_QSTRINGBUILDER

#include "publication/serienseite.h"

#include "files/textdatei.h"
#include "publication/htmlbausteine.h"

#include <QDir>

namespace {

// Writes the series standings as an HTML page from the shared head, table and foot pieces: a
// header row from serienKopf, one row per SerienZeile, then the escaped rule text. serienSeite
// returns the bytes, and schreibeSerienSeite writes them atomically and tells the director when
// that fails.
const QString kTh = QStringLiteral("th");
const QString kTd = QStringLiteral("td");

}  // namespace

QByteArray serienSeite(const Serie& serie, const QList<SerienZeile>& tabelle,
                       const HtmlOptionen& optionen) {
    HtmlText z;
    htmlKopf(z, serie.titel.isEmpty() ? optionen.turniername : serie.titel, optionen);
    z << QStringLiteral("<H3>Serienwertung nach %1 Turnieren</H3>").arg(serie.events.size())
      << QStringLiteral("<table border=\"1\" bgcolor = \"#") + tabellenfarbe(optionen) +
             QStringLiteral("\">")
      << QStringLiteral("<tr>");
    for (const QString& kopf : serienKopf(serie)) z << htmlZelle(kTh, html(kopf));
    z << QStringLiteral("</tr>");
    for (const SerienZeile& zeile : tabelle) {
        z << QStringLiteral("<tr>");
        const QStringList texte = serienZeilenTexte(zeile);
        // The first column is the place: a non-empty one gets a trailing dot and is not escaped,
        // so "3" becomes "3."; every other cell is escaped.
        for (int i = 0; i < texte.size(); ++i)
            z << htmlZelle(
                kTd, i == 0 && !texte[i].isEmpty() ? texte[i] + QLatin1Char('.') : html(texte[i]));
        z << QStringLiteral("</tr>");
    }
    z << QStringLiteral("</table>") << QStringLiteral("<br>") + html(serienRegelText(serie.regeln));
    htmlFuss(z);
    return htmlBytes(z);
}

bool schreibeSerienSeite(const Serie& serie, const QList<SerienZeile>& tabelle,
                         const HtmlOptionen& optionen, const QString& pfad, Dialoge& dialoge) {
    if (schreibeDateiAtomar(pfad, serienSeite(serie, tabelle, optionen))) return true;
    dialoge.meldung(QStringLiteral("Die HTML-Seite konnte nicht geschrieben werden:\n") +
                    QDir::toNativeSeparators(pfad));
    return false;
}
