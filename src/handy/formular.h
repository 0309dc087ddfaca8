// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields that the phone page's forms post (application/x-www-form-urlencoded), read
// strictly: "code" (the form's one-time code), "sitz1".."sitzN" (the game points per seat) and
// "aktion=problem" (the button "Problem melden").

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

struct Formular {
    QString code;
    bool problem = false;
    QStringList sitze;  // the texts of sitz1..sitzN
};

// nullopt when the body is not one of the page's forms: an unknown or repeated field, a seat
// number out of 1..7 or missing below the highest one, a broken escape or bytes that are no
// UTF-8.
std::optional<Formular> leseFormular(const QByteArray& koerper);

// Game points as the result lines take them, whole numbers with an optional minus: blanks
// around them are allowed, at most 10 digits, within the 32-bit range.
std::optional<std::int32_t> lesePunkte(const QString& text);
