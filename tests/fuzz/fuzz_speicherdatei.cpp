// SPDX-License-Identifier: GPL-3.0-or-later
// The save file: any bytes load or are refused with a message; a loaded tournament saves, loads
// again and saves to the same bytes.

#include "files/speicherdatei.h"
#include "fuzz/fuzzhilfe.h"
#include "support/fakedialoge.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QString eingabe = fuzz::alsDatei(QStringLiteral("eingabe.sav"), daten, groesse);
    FakeDialoge dialoge;
    auto t = std::make_unique<Turnier>();
    if (!DatenLaden(*t, eingabe, dialoge)) {
        FUZZ_PRUEFE(dialoge.meldungen().size() == 1);
        return 0;
    }
    const QString erste = fuzz::pfad(QStringLiteral("erste.sav"));
    const QString zweite = fuzz::pfad(QStringLiteral("zweite.sav"));
    FUZZ_PRUEFE(DatenSpeichern(*t, erste, dialoge));
    auto wieder = std::make_unique<Turnier>();
    FUZZ_PRUEFE(DatenLaden(*wieder, erste, dialoge));
    FUZZ_PRUEFE(DatenSpeichern(*wieder, zweite, dialoge));
    FUZZ_PRUEFE(fuzz::inhalt(erste) == fuzz::inhalt(zweite));
    FUZZ_PRUEFE(dialoge.aufrufe.isEmpty());
    return 0;
}
