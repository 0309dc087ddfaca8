// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/htmlfarbe.h"

#include <algorithm>

bool istHtmlFarbe(const QString& text) {
    // Both letter cases pass: "0a0b0c" and "0A0B0C" are both accepted.
    const auto hex = [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
               (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    };
    // The length test also refuses an empty text, for which all_of alone would be true.
    return text.size() == 6 && std::all_of(text.begin(), text.end(), hex);
}
