// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/platzierungen.h"

#include "files/zeilendatei.h"

#include <QDir>

bool PlatzierungenExportieren(const Turnier& t, const Programmordner& ordner, Dialoge& dialoge) {
    ZeilenSchreiber z;
    // A marker line comes first, then the player count, then place and name for each player in
    // table order from index 1.
    z.text(QStringLiteral("Platzierungsfile V1"));
    z.int16(t.spielerAnzahl);
    for (int p = 1; p <= t.spielerAnzahl; ++p) {
        z.int16(t.spieler[p].platz);
        z.text(t.spieler[p].name);
    }
    const QString pfad = ordner.datei(kPlatzierungenDatei);
    // Only a failed write reaches the message, which shows the path with the platform's
    // separators.
    if (z.schreiben(pfad)) return true;
    dialoge.meldung(QStringLiteral("Die Platzierungen konnten nicht exportiert werden:\n") +
                    QDir::toNativeSeparators(pfad));
    return false;
}
