// SPDX-License-Identifier: GPL-3.0-or-later
// Point-key files: any bytes load or are refused with a message; a saved key loads again and
// saves to the same bytes.

#include "files/punkteschluessel.h"
#include "fuzz/fuzzhilfe.h"
#include "support/fakedialoge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const Programmordner ordner(fuzz::ordner().path());
    const QString datei = fuzz::alsDatei(QStringLiteral("bonus.pks"), daten, groesse);
    FakeDialoge dialoge;
    const auto tabelle = loadPunkteSchlüssel(ordner, 2, false, dialoge);
    if (!tabelle) {
        FUZZ_PRUEFE(dialoge.meldungen().size() == 1);
        return 0;
    }
    FUZZ_PRUEFE(speicherePunkteSchlüssel(ordner, 2, *tabelle, dialoge));
    const QByteArray gespeichert = fuzz::inhalt(datei);
    const auto wieder = loadPunkteSchlüssel(ordner, 2, false, dialoge);
    FUZZ_PRUEFE(wieder.has_value());
    FUZZ_PRUEFE(speicherePunkteSchlüssel(ordner, 2, *wieder, dialoge));
    FUZZ_PRUEFE(fuzz::inhalt(datei) == gespeichert);
    FUZZ_PRUEFE(dialoge.aufrufe.isEmpty());
    return 0;
}
