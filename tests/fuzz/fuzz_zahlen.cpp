// SPDX-License-Identifier: GPL-3.0-or-later
// Number checks on typed text: the checks nest, a passed check gives a value in its range, and the
// first table number always fits 16 bits.

#include "core/zahlen.h"
#include "fuzz/fuzzhilfe.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::ordner();  // the German locale
    const QString text = QString::fromUtf8(fuzz::bytes(daten, groesse));
    const bool ganz16 = istGanzzahl16(text, 0, 0);
    const bool ganz32 = istGanzzahl32(text, 0, 0);
    const bool zahl = istZahl(text, 0, 0);
    FUZZ_PRUEFE(!ganz16 || ganz32);
    FUZZ_PRUEFE(!ganz32 || zahl);

    const int erste = ersteTischnummer(text);
    FUZZ_PRUEFE(-32768 <= erste && erste <= 32767);
    if (!zahl) {
        FUZZ_PRUEFE(erste == 0);
        return 0;
    }
    const auto wert = leseZahl(text);
    FUZZ_PRUEFE(wert && std::isfinite(*wert));
    FUZZ_PRUEFE(erste == (ganz16 ? static_cast<int>(*wert) : 0));
    if (istGanzzahl16(text, 1, 15)) FUZZ_PRUEFE(*wert >= 1 && *wert <= 15);
    if (istZahl(text, 0, 1000)) FUZZ_PRUEFE(*wert >= 0 && *wert <= 1000);
    FUZZ_PRUEFE(!formatModuspunkte(*wert).isEmpty());
    FUZZ_PRUEFE(leseZahl(formatZahl(*wert, 2)).has_value());
    FUZZ_PRUEFE(leseZahl(formatDezimal(*wert)).has_value());
    return 0;
}
