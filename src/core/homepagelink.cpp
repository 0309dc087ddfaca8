// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/homepagelink.h"

#include <algorithm>

namespace {

bool istAsciiBuchstabe(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// A scheme as a browser reads it: an ASCII letter, then letters, digits, "+", "-" or ".", up to
// the first ":". Empty when the address has none (it is relative).
QString schema(const QString& text) {
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(':')) return text.left(i).toLower();
        const bool erlaubt =
            istAsciiBuchstabe(c) ||
            (i > 0 && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') ||
                       c == QLatin1Char('-') || c == QLatin1Char('.')));
        if (!erlaubt) return QString();
    }
    return QString();
}

}  // namespace

bool istErlaubterHomepageLink(const QString& text) {
    const bool sauber = std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control;
    });
    if (text.isEmpty() || !sauber) return false;
    const QString art = schema(text);
    return art.isEmpty() || art == QLatin1String("http") || art == QLatin1String("https");
}
