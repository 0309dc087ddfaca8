// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the default locale to German (Germany) for the lifetime of a test object.

#include <QLocale>

struct DeutschesGebietsschema {
    DeutschesGebietsschema() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
};
