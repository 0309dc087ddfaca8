// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/meldungsliste.h"

QStringList gekuerzteListe(const QStringList& zeilen) {
    // Eleven lines stay whole, as a summary line would save nothing; twelve become ten plus "… und
    // 2 weitere (12 insgesamt)".
    if (zeilen.size() <= GENANNTE_ZEILEN + 1) return zeilen;
    return zeilen.mid(0, GENANNTE_ZEILEN) << QStringLiteral("… und %1 weitere (%2 insgesamt)")
                                                 .arg(zeilen.size() - GENANNTE_ZEILEN)
                                                 .arg(zeilen.size());
}
