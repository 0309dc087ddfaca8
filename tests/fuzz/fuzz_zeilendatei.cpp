// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 line files: bytes survive the code page both ways; every line reads as each of
// the five written forms without harm, and a line written as text reads back unchanged.

#include "files/zeilendatei.h"
#include "fuzz/fuzzhilfe.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray bytes = fuzz::bytes(daten, groesse);
    FUZZ_PRUEFE(zuWindows1252(ausWindows1252(bytes)) == bytes);

    const auto zeilen = leseTextdatei(fuzz::alsDatei(QStringLiteral("zeilen.dat"), daten, groesse));
    FUZZ_PRUEFE(zeilen.has_value());
    ZeilenLeser leser(*zeilen);
    for (int i = 0; leser.ok() && i < zeilen->size(); ++i) {
        switch (i % 5) {
            case 0:
                leser.text();
                break;
            case 1:
                leser.int16();
                break;
            case 2:
                leser.int32();
                break;
            case 3:
                FUZZ_PRUEFE(std::isfinite(leser.zahl()));
                break;
            default:
                leser.flag();
                break;
        }
    }

    ZeilenSchreiber schreiber;
    for (const QString& zeile : *zeilen) schreiber.text(zeile);
    const QString pfad = fuzz::pfad(QStringLiteral("texte.dat"));
    FUZZ_PRUEFE(schreiber.schreiben(pfad));
    const auto wieder = leseTextdatei(pfad);
    FUZZ_PRUEFE(wieder && wieder->size() == zeilen->size());
    ZeilenLeser texte(*wieder);
    for (const QString& zeile : *zeilen) FUZZ_PRUEFE(texte.text() == zeile);
    return 0;
}
