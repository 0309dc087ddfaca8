// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zahlen.h"

#include <QLocale>
#include <cmath>

namespace {

// Conditions shared by all three checks: the locale parser takes it, no letter range "A".."z", no
// ".".
std::optional<double> pruefeGrundform(const QString& text) {
    // The range 'A'..'z' also covers the signs between 'Z' and 'a'. It rejects exponent forms such
    // as "1e5" and words like "inf". A dot never passes, whatever the locale's decimal or group
    // separator.
    for (const QChar c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('z')) return std::nullopt;
        if (c == QLatin1Char('.')) return std::nullopt;
    }
    return leseZahl(text);
}

bool imBereich(double wert, double untergrenze, double obergrenze) {
    // Equal bounds switch the range test off, as in (0, 0).
    return untergrenze == obergrenze || (untergrenze <= wert && wert <= obergrenze);
}

bool istGanzzahl(const QString& text, double untergrenze, double obergrenze, double min,
                 double max) {
    const auto wert = pruefeGrundform(text);
    // The type limits apply even when the range test is off, so "40000" fails the 16-bit check.
    if (!wert || *wert < min || *wert > max) return false;
    // The trunc comparison refuses fractions such as "2,5" in a German locale.
    return imBereich(*wert, untergrenze, obergrenze) && std::trunc(*wert) == *wert;
}

}  // namespace

std::optional<double> leseZahl(const QString& text) {
    bool ok = false;
    const double wert = QLocale().toDouble(text.trimmed(), &ok);
    // Both a failed parse and a non-finite value yield no value.
    if (!ok || !std::isfinite(wert)) return std::nullopt;
    return wert;
}

bool istGanzzahl16(const QString& text, double untergrenze, double obergrenze) {
    return istGanzzahl(text, untergrenze, obergrenze, -32768.0, 32767.0);
}

bool istGanzzahl32(const QString& text, double untergrenze, double obergrenze) {
    return istGanzzahl(text, untergrenze, obergrenze, -2147483648.0, 2147483647.0);
}

bool istZahl(const QString& text, double untergrenze, double obergrenze) {
    const auto wert = pruefeGrundform(text);
    return wert && imBereich(*wert, untergrenze, obergrenze);
}

int ersteTischnummer(const QString& text) {
    // istGanzzahl16 has already accepted the text, so leseZahl holds a whole number within 16
    // bits. "3" gives 3 and "3,5" gives 0.
    return istGanzzahl16(text, 0, 0) ? static_cast<int>(*leseZahl(text)) : 0;
}

QString formatModuspunkte(double wert) {
    // The range test comes before the cast, so the cast always gets a value an int holds. In
    // German, 12.0 gives "12", 12.5 gives "12,50" and 40000.0 gives "40000,00".
    if (std::trunc(wert) == wert && wert >= -32768.0 && wert <= 32767.0)
        return QString::number(static_cast<int>(wert));
    return formatZahl(wert, 2);
}

QString formatZahl(double wert, int nachkommastellen) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(wert, 'f', nachkommastellen);
}

QString formatDezimal(double wert) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // wert == 0 is also true for -0.0, so -0.0 is written as 0.
    return locale.toString(wert == 0 ? 0.0 : wert, 'g', 15);  // no "-0"
}
