// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/serienregeltexte.h"

#include "core/zahlen.h"
#include "results/serienwertung.h"

#include <QStringList>

namespace {

const QChar kTrenner = QLatin1Char(';');
const QChar kAliasZeichen = QLatin1Char('=');

}  // namespace

QList<double> lesePlatzpunkte(const QString& text) {
    QList<double> punkte;
    // Empty parts are skipped and unreadable or out-of-bound parts are dropped, so later values
    // move up: "25; x; 16" gives 25 and 16, and 16 becomes the points of place 2.
    for (const QString& teil : text.split(kTrenner, Qt::SkipEmptyParts))
        if (const auto wert = leseZahl(teil); wert && istSerienPlatzpunkteWert(*wert))
            punkte << *wert;
    return punkte;
}

QString platzpunkteText(const QList<double>& punkte) {
    QStringList teile;
    for (const double p : punkte) teile << formatDezimal(p);
    return teile.join(QStringLiteral("; "));
}

QList<SerienAlias> leseAliase(const QString& text) {
    QList<SerienAlias> aliase;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        // Only the first "=" splits the line, so "A = B = C" makes "A" count as "B = C".
        const int gleich = zeile.indexOf(kAliasZeichen);
        if (gleich < 0) continue;
        const QString von = zeile.left(gleich).trimmed(), nach = zeile.mid(gleich + 1).trimmed();
        // Lines without "=" or with an empty side are skipped without a message.
        if (!von.isEmpty() && !nach.isEmpty()) aliase << SerienAlias(von, nach);
    }
    return aliase;
}

QString aliasText(const QList<SerienAlias>& aliase) {
    QStringList zeilen;
    for (const SerienAlias& a : aliase) zeilen << a.first + QStringLiteral(" = ") + a.second;
    return zeilen.join(QLatin1Char('\n'));
}
