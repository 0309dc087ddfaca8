// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spielerimport.h"

#include "core/spielerregister.h"

#include <QHash>

namespace {

// The first names of a list of `anzahl` names; the rest are counted.
QString namensliste(const QStringList& namen, qsizetype anzahl,
                    const QString& trenner = QStringLiteral(", ")) {
    // mid stops at the list's end; anzahl decides the tail, so a count of 13 with only 10 names
    // kept gives ten names and " und 3 weitere".
    QString liste = namen.mid(0, GEZEIGTE_NAMEN).join(trenner);
    if (anzahl > GEZEIGTE_NAMEN)
        liste += QStringLiteral(" und ") + QString::number(anzahl - GEZEIGTE_NAMEN) +
                 QStringLiteral(" weitere");
    return liste;
}

QString namensliste(const QStringList& namen) {
    // The list's own length is the count, for lists that hold every name.
    return namensliste(namen, namen.size());
}

}  // namespace

QStringList mehrfachAngemeldet(const Turnier& t, const QStringList& namen) {
    // Counts every occupied slot by exact name, players registered before this import included.
    QHash<QString, int> anzahl;
    for (int s = 1; s <= MAX_SPIELER; ++s)
        if (t.spieler[s].belegt) ++anzahl[t.spieler[s].name];
    QStringList mehrfach;
    for (const QString& name : namen)
        if (anzahl.value(name) > 1 && !mehrfach.contains(name)) mehrfach << name;
    return mehrfach;
}

QString importBericht(const SpielerImport& ergebnis, const QStringList& mehrfach) {
    // Full counts, not the shortened lists, so names and rows beyond the shown ones count too.
    const qsizetype uebersprungen =
        ergebnis.ohnePlatz.size() + ergebnis.abgelehntAnzahl + ergebnis.ohneNamenAnzahl;
    // The header line always comes first, even when nothing was skipped: "5 Spieler übernommen, 0
    // übersprungen."
    QString text = QString::number(ergebnis.uebernommen) + QStringLiteral(" Spieler übernommen, ") +
                   QString::number(uebersprungen) + QStringLiteral(" übersprungen.");
    if (!ergebnis.ohnePlatz.isEmpty())
        text += QStringLiteral("\n\nÜbersprungen (") + meldungMaximaleSpielerzahl() +
                QStringLiteral("): ") + namensliste(ergebnis.ohnePlatz);
    if (ergebnis.abgelehntAnzahl > 0)
        text += QStringLiteral("\n\nÜbersprungen (Name nicht speicherbar): ") +
                namensliste(ergebnis.abgelehnt, ergebnis.abgelehntAnzahl, QStringLiteral("; "));
    if (ergebnis.ohneNamenAnzahl > 0) {
        QStringList zeilen;
        // Only the stored rows become "Zeile n" texts; ohneNamenAnzahl gives the true total for
        // the tail.
        for (const int zeile : ergebnis.ohneNamen) zeilen << QStringLiteral("Zeile %1").arg(zeile);
        text += QStringLiteral("\n\nÜbersprungen (ohne Namen): ") +
                namensliste(zeilen, ergebnis.ohneNamenAnzahl);
    }
    if (ergebnis.abgebrochen)
        text += QStringLiteral(
                    "\n\nDie Liste enthält mehr als %1 Namen; gelesen wurden nur die "
                    "ersten %1.")
                    .arg(MAX_SPIELER);
    if (!mehrfach.isEmpty())
        text += QStringLiteral(
                    "\n\nAchtung, diese Namen sind jetzt mehrfach angemeldet; Ergebnisstrings "
                    "können diese Spieler nicht unterscheiden: ") +
                namensliste(mehrfach);
    return text;
}
