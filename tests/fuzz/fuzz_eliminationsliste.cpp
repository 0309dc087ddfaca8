// SPDX-License-Identifier: GPL-3.0-or-later
// The elimination list: any text gives -1 or a table count 0..75; a list that passes the check
// gives a count for every round, and its last value for the check itself.

#include "core/eliminationsliste.h"
#include "fuzz/fuzzhilfe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::ordner();  // the German locale
    const QString liste = QString::fromUtf8(fuzz::bytes(daten, groesse));
    const int ganz = getEliminationstischFromTextfeld(liste, -1);
    FUZZ_PRUEFE(ganz == -1 || (1 <= ganz && ganz <= 75));
    int letzter = -1;
    for (int k = 1; k <= 20; ++k) {
        const int wert = getEliminationstischFromTextfeld(liste, k);
        FUZZ_PRUEFE(wert == -1 || (0 <= wert && wert <= 75));
        if (ganz != -1) FUZZ_PRUEFE(wert != -1);
        letzter = wert;
    }
    if (ganz != -1 && liste.count(QLatin1Char(';')) < 19) FUZZ_PRUEFE(letzter == ganz);
    return 0;
}
