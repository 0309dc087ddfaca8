// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Debian's Chromium, headless, for the tests that look at a page as a browser builds it: the
// arguments of a quiet run with its own profile, and the parts of the page a pattern picks.

#include "support/wine.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// No network of its own, no first-run pages, German; the profile as the Linux browser sees it
// (under Wine through drive Z:).
inline QStringList chromiumArgumente(const QString& profil) {
    return {"--headless",
            "--no-sandbox",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--lang=de-DE",
            "--user-data-dir=" + unixPfad(profil)};
}

// The first group of every match of `muster` in `text`.
inline QStringList alleTreffer(const QString& text, const QString& muster) {
    QStringList treffer;
    auto it = QRegularExpression(muster, QRegularExpression::DotMatchesEverythingOption)
                  .globalMatch(text);
    while (it.hasNext()) treffer << it.next().captured(1);
    return treffer;
}
