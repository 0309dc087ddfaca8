// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/uhr.h"

namespace {
QDateTime& festeZeit() {
    // A default QDateTime is invalid, so jetzt() reads the real clock until uhrFestlegen stores a
    // valid time.
    static QDateTime zeit;
    return zeit;
}
}  // namespace

QDateTime jetzt() {
    return festeZeit().isValid() ? festeZeit() : QDateTime::currentDateTime();
}

void uhrFestlegen(const QDateTime& zeitpunkt) {
    festeZeit() = zeitpunkt;
}
