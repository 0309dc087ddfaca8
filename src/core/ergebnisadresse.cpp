// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ergebnisadresse.h"

#include <QUrl>
#include <algorithm>

bool istErgebnisAdresse(const QString& text) {
    // The whole raw text is scanned apart from the parse, so a blank or control character anywhere
    // refuses it.
    const bool sauber = std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control;
    });
    const QUrl url(text, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    return sauber && url.isValid() && (schema == "http" || schema == "https") &&
           !url.host().isEmpty();
}
