// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/serienwertungcsv.h"

#include "files/ranglistecsv.h"
#include "files/textdatei.h"

#include <QDir>

QByteArray serienwertungCsv(const Serie& serie, const QList<SerienZeile>& tabelle) {
    QList<QStringList> saetze{serienKopf(serie)};
    for (const SerienZeile& z : tabelle) {
        // A place of 0 is written as an empty cell.
        QStringList felder{z.platz ? QString::number(z.platz) : QString(), z.name,
                           QString::number(z.events), csvZahl(z.punkte)};
        // There is one cell per event, in the order of `z.zellen`: empty when not played, the
        // points when counted, and the points in brackets when played but not counted, such as
        // "(12,5)".
        for (const SerienZelle& zelle : z.zellen) {
            if (!zelle.gespielt)
                felder << QString();
            else if (zelle.gewertet)
                felder << csvZahl(zelle.punkte);
            else
                felder << QLatin1Char('(') + csvZahl(zelle.punkte) + QLatin1Char(')');
        }
        saetze << felder;
    }
    return csvDateiBytes(saetze);
}

bool schreibeSerienwertungCsv(const Serie& serie, const QList<SerienZeile>& tabelle,
                              const QString& pfad, Dialoge& dialoge) {
    if (schreibeDateiAtomar(pfad, serienwertungCsv(serie, tabelle))) return true;
    dialoge.meldung(QStringLiteral("Die Serienwertung konnte nicht als CSV gespeichert werden:\n") +
                    QDir::toNativeSeparators(pfad));
    return false;
}
