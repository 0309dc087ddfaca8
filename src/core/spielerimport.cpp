// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spielerimport.h"

#include "core/spielerregister.h"

#include <QHash>

namespace {

// At most this many names are listed in a message; the rest are counted.
constexpr int kGezeigteNamen = 10;

QString namensliste(const QStringList& namen) {
    QString liste = namen.mid(0, kGezeigteNamen).join(QStringLiteral(", "));
    if (namen.size() > kGezeigteNamen)
        liste += QStringLiteral(" und ") + QString::number(namen.size() - kGezeigteNamen) +
                 QStringLiteral(" weitere");
    return liste;
}

}  // namespace

QStringList mehrfachAngemeldet(const Turnier& t, const QStringList& namen) {
    QHash<QString, int> anzahl;
    for (int s = 1; s <= MAX_SPIELER; ++s)
        if (t.spieler[s].belegt) ++anzahl[t.spieler[s].name];
    QStringList mehrfach;
    for (const QString& name : namen)
        if (anzahl.value(name) > 1 && !mehrfach.contains(name)) mehrfach << name;
    return mehrfach;
}

QString importBericht(const SpielerImport& ergebnis, const QStringList& mehrfach) {
    QString text = QString::number(ergebnis.uebernommen) + QStringLiteral(" Spieler übernommen, ") +
                   QString::number(ergebnis.ohnePlatz.size()) + QStringLiteral(" übersprungen.");
    if (!ergebnis.ohnePlatz.isEmpty())
        text += QStringLiteral("\n\nÜbersprungen (") + meldungMaximaleSpielerzahl() +
                QStringLiteral("): ") + namensliste(ergebnis.ohnePlatz);
    if (!mehrfach.isEmpty())
        text += QStringLiteral(
                    "\n\nAchtung, diese Namen sind jetzt mehrfach angemeldet; Ergebnisstrings "
                    "können diese Spieler nicht unterscheiden: ") +
                namensliste(mehrfach);
    return text;
}
