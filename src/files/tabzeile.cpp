// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/tabzeile.h"

namespace {

const QChar kTab = QLatin1Char('\t');

// Each backslash is doubled before anything else, so the literal characters backslash and t become
// backslash, backslash, t. unmaskiert reads that back as backslash and t rather than as a tab.
QString maskiert(const QString& feld) {
    QString aus;
    aus.reserve(feld.size());
    for (const QChar c : feld) {
        if (c == QLatin1Char('\\'))
            aus += QStringLiteral("\\\\");
        else if (c == kTab)
            aus += QStringLiteral("\\t");
        else if (c == QLatin1Char('\n'))
            aus += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            aus += QStringLiteral("\\r");
        else
            aus += c;
    }
    return aus;
}

std::optional<QString> unmaskiert(const QString& feld) {
    QString aus;
    aus.reserve(feld.size());
    for (int i = 0; i < feld.size(); ++i) {
        if (feld[i] != QLatin1Char('\\')) {
            aus += feld[i];
            continue;
        }
        // A backslash as the last character of a field is a cut-off escape; the whole field is
        // refused.
        if (++i == feld.size()) return std::nullopt;
        const QChar c = feld[i];
        if (c == QLatin1Char('\\'))
            aus += c;
        else if (c == QLatin1Char('t'))
            aus += kTab;
        else if (c == QLatin1Char('n'))
            aus += QLatin1Char('\n');
        else if (c == QLatin1Char('r'))
            aus += QLatin1Char('\r');
        else
            return std::nullopt;
    }
    return aus;
}

}  // namespace

QString tabZeile(const QStringList& felder) {
    QStringList teile;
    // No field keeps a raw tab after maskiert, so joining on tab stays unambiguous.
    for (const QString& f : felder) teile << maskiert(f);
    return teile.join(kTab);
}

std::optional<QStringList> tabFelder(const QString& zeile) {
    QStringList felder;
    // Splitting an empty line yields one empty field. An empty list, written as an empty line,
    // reads back as one empty field.
    for (const QString& roh : zeile.split(kTab)) {
        const auto feld = unmaskiert(roh);
        // One bad field refuses the whole line; no partial list is returned.
        if (!feld) return std::nullopt;
        felder << *feld;
    }
    return felder;
}
