// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/csv.h"

#include <QRegularExpression>

namespace {

const QChar kAnfuehrung = QLatin1Char('"');

// A number as the standings file writes it: an optional minus, digits, and a decimal comma with
// digits.
bool istZahl(const QString& wert) {
    static const QRegularExpression zahl(
        QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+(,[0-9]+)?")));
    return zahl.match(wert).hasMatch();
}

// A spreadsheet runs a cell that starts with "=", "+", "-" or "@" as a formula; some programs
// drop a tab or CR in front on import and run what follows.
bool siehtAusWieFormel(const QString& wert) {
    return !wert.isEmpty() && QStringLiteral("=+-@\t\r").contains(wert.front()) && !istZahl(wert);
}

bool brauchtAnfuehrung(const QString& wert, QChar trenner) {
    if (wert.isEmpty()) return false;
    if (wert.front().isSpace() || wert.back().isSpace()) return true;
    for (const QChar c : wert)
        if (c == trenner || c == kAnfuehrung || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    return false;
}

}  // namespace

QString csvFeld(const QString& wert, QChar trenner) {
    const bool formel = siehtAusWieFormel(wert);
    if (!formel && !brauchtAnfuehrung(wert, trenner)) return wert;
    QString innen = formel ? QLatin1Char('\'') + wert : wert;
    innen.replace(kAnfuehrung, QStringLiteral("\"\""));
    return kAnfuehrung + innen + kAnfuehrung;
}

QString csvZeile(const QStringList& felder, QChar trenner) {
    QStringList teile;
    teile.reserve(felder.size());
    for (const QString& feld : felder) teile << csvFeld(feld, trenner);
    return teile.join(trenner);
}

QList<QStringList> leseCsv(const QString& text, QChar trenner) {
    QList<QStringList> saetze;
    leseCsv(text, trenner, [&saetze](const QStringList& satz) {
        saetze << satz;
        return true;
    });
    return saetze;
}

void leseCsv(const QString& text, QChar trenner,
             const std::function<bool(const QStringList&)>& weiter) {
    QStringList satz;
    QString feld;
    bool feldBegonnen = false;  // the field has a character or a quote
    bool inAnfuehrung = false;
    auto schliesseFeld = [&] {
        satz << feld;
        feld.clear();
        feldBegonnen = false;
    };
    // False once the caller wants no more records.
    auto schliesseSatz = [&] {
        schliesseFeld();
        const bool mehr = weiter(satz);
        satz.clear();
        return mehr;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inAnfuehrung) {
            if (c != kAnfuehrung) {
                feld += c;
            } else if (i + 1 < text.size() && text[i + 1] == kAnfuehrung) {
                feld += kAnfuehrung;
                ++i;
            } else {
                inAnfuehrung = false;
            }
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            if (!schliesseSatz()) return;
        } else if (c == trenner) {
            schliesseFeld();
        } else if (c == kAnfuehrung && !feldBegonnen) {
            // Only a quote at the start of a field opens a quoted field; elsewhere it is a
            // character of the field.
            inAnfuehrung = true;
            feldBegonnen = true;
        } else {
            feld += c;
            feldBegonnen = true;
        }
    }
    // A last record without its line end.
    if (feldBegonnen || !satz.isEmpty()) schliesseSatz();
}

QChar erkenneTrenner(const QString& text) {
    bool inAnfuehrung = false;
    bool hatTab = false;
    bool hatKomma = false;
    for (const QChar c : text) {
        if (c == kAnfuehrung) inAnfuehrung = !inAnfuehrung;
        if (inAnfuehrung) continue;
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) break;
        if (c == QLatin1Char(';')) return c;
        hatTab = hatTab || c == QLatin1Char('\t');
        hatKomma = hatKomma || c == QLatin1Char(',');
    }
    if (hatTab) return QLatin1Char('\t');
    return hatKomma ? QLatin1Char(',') : QLatin1Char(';');
}
