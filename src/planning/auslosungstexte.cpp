// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/auslosungstexte.h"

#include "planning/tischnummer.h"

#include <QStringList>

namespace {

QString zahl(int n) {
    return QString::number(n);
}

QString vonGesamt(int teil, int ganz) {
    return zahl(teil) + QStringLiteral(" von ") + zahl(ganz);
}

}  // namespace

QString vereinsStatus(int runde, int anzahl) {
    // Round 0 or below gives an empty string.
    if (runde < 1) return QString();
    return QStringLiteral("Vereinsbegegnungen in Runde %1: %2").arg(runde).arg(anzahl);
}

QList<QPair<QString, QString>> auslosungsOptionen(const TurnierEinstellungen& e) {
    // The names hold umlauts in UTF-8 literals, so they are converted with fromUtf8.
    const auto zeile = [](const char* name, bool an) {
        return QPair<QString, QString>(QString::fromUtf8(name),
                                       an ? QStringLiteral("an") : QStringLiteral("aus"));
    };
    return {zeile("Wiederholte Begegnungen vermeiden", e.begegnungenVermeiden),
            zeile("Startplätze ausgleichen", e.startplaetzeAusgleichen),
            zeile("Vereinskameraden trennen", e.vereineTrennen),
            zeile("Kurze Tische reihum", e.kurzeTischeReihum)};
}

// The repeats, club meetings, starts and short tables come from the seating and are always shown.
// The move and the fixed tables come from the draw itself and read "nicht bekannt" when `gezogen`
// is false, since the report would only hold zeros there.
QList<QPair<QString, QString>> auslosungsKennzahlen(const Auslosungsbericht& b, bool gezogen) {
    const QString unbekannt = QStringLiteral("nicht bekannt");
    const int plaetze = b.groessteVerschiebung;
    return {
        {QStringLiteral("Wiederholte Begegnungen"), zahl(b.wiederholungen)},
        {QStringLiteral("Vereinsbegegnungen"), zahl(b.vereinsbegegnungen)},
        {QStringLiteral("Startplätze im Band"), vonGesamt(b.startsImBand, b.spielerMitSpiel)},
        {QStringLiteral("Runden am kurzen Tisch"), QStringLiteral("höchstens %1 (mindestens %2)")
                                                       .arg(b.kurzeTischeHoechstens)
                                                       .arg(b.kurzeTischeMindestens)},
        {QStringLiteral("Größte Verschiebung"),
         !gezogen ? unbekannt
                  : zahl(plaetze) +
                        (plaetze == 1 ? QStringLiteral(" Platz") : QStringLiteral(" Plätze"))},
        {QStringLiteral("Feste Tische gehalten"),
         gezogen ? vonGesamt(b.festeTischeGehalten, b.festeTische) : unbekannt},
    };
}

// Each label is followed by a space and its value, e.g. "Runde 3: Wiederholte Begegnungen 2,
// Vereinsbegegnungen 0, …".
QString auslosungsZeile(const Auslosungsbericht& b, bool gezogen) {
    QStringList teile;
    for (const auto& [name, wert] : auslosungsKennzahlen(b, gezogen))
        teile << name + QLatin1Char(' ') + wert;
    return QStringLiteral("Runde %1: ").arg(b.runde) + teile.join(QStringLiteral(", "));
}

// Both labels are built before the switch even where a case does not use them.
QString festerTischText(const Turnier& t, const FesterTischErgebnis& e, int ersteTischnummer) {
    const QString an = QStringLiteral("an ") + tischLabel(e.tisch, ersteTischnummer);
    const QString statt = QStringLiteral(" statt ") + tischLabel(e.wunsch, ersteTischnummer);
    switch (e.stand) {
        case FesterTischStand::Gehalten:
            break;
        case FesterTischStand::Ausgewichen:
            return an + statt + QStringLiteral(" (andere Tischgröße)");
        case FesterTischStand::Kollision:
            return an + statt + QStringLiteral(" (Vorrang hat ") + getSpielername(t, e.vorrang) +
                   QLatin1Char(')');
        case FesterTischStand::NichtGesetzt:
            return QStringLiteral("spielt in dieser Runde nicht");
    }
    // Reached for Gehalten through the break, giving only "an T5".
    return an;
}

// Always passes `gezogen` as true, so the line carries the move and fixed-table counts from `b`.
// The listed exceptions come from `festeTische`, not from the report.
QString auslosungsHinweis(const Turnier& t, const Auslosungsbericht& b,
                          const QList<FesterTischErgebnis>& festeTische, int ersteTischnummer) {
    QStringList abweichungen;
    // Only fixed tables not kept appear, each as the player's name followed by festerTischText,
    // e.g. "Anna an T6 statt T5 (andere Tischgröße)".
    for (const FesterTischErgebnis& e : festeTische)
        if (e.stand != FesterTischStand::Gehalten)
            abweichungen << getSpielername(t, e.id) + QLatin1Char(' ') +
                                festerTischText(t, e, ersteTischnummer);
    const QString zeile = auslosungsZeile(b, true);
    if (abweichungen.isEmpty()) return zeile;
    return zeile + QStringLiteral("; Feste Tische: ") + abweichungen.join(QStringLiteral(", "));
}
