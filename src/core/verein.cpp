// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/verein.h"

QString verein(const QString& name) {
    const QString text = name.trimmed();
    if (!text.endsWith(QLatin1Char(')'))) return QString();
    int tiefe = 0;
    for (int i = int(text.size()) - 1; i >= 0; --i) {
        if (text[i] == QLatin1Char(')')) ++tiefe;
        if (text[i] != QLatin1Char('(') || --tiefe > 0) continue;
        // The opening bracket of the last one: a club needs a name before it.
        if (text.left(i).trimmed().isEmpty()) return QString();
        return text.mid(i + 1, text.size() - i - 2).simplified();
    }
    return QString();
}

QString vereinsSchluessel(const QString& name) {
    // A name typed into the registry or read from a list holds "_" for every blank.
    return verein(name).replace(QLatin1Char('_'), QLatin1Char(' ')).simplified().toCaseFolded();
}
