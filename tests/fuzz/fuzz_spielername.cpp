// SPDX-License-Identifier: GPL-3.0-or-later
// Names: any bytes as one typed name (UTF-8) and as a list file (text and CSV). Every name the
// check accepts, and every name a list gives, survives a save and a load byte for byte; a list
// never gives more names than there are places.

#include "core/spielername.h"
#include "core/spielerregister.h"
#include "files/speicherdatei.h"
#include "files/spielerliste.h"
#include "fuzz/fuzzhilfe.h"
#include "support/fakedialoge.h"

#include <memory>

namespace {

void pruefeGespeichert(const QStringList& namen) {
    auto t = std::make_unique<Turnier>();
    for (const QString& name : namen) {
        FUZZ_PRUEFE(namensFehler(name).isEmpty());
        FUZZ_PRUEFE(addSpieler(*t, name) > 0);
    }
    FakeDialoge dialoge;
    const QString datei = fuzz::pfad(QStringLiteral("namen.sav"));
    FUZZ_PRUEFE(DatenSpeichern(*t, datei, dialoge));
    auto gelesen = std::make_unique<Turnier>();
    FUZZ_PRUEFE(DatenLaden(*gelesen, datei, dialoge));
    FUZZ_PRUEFE(gelesen->spielerAnzahl == namen.size());
    for (int s = 1; s <= namen.size(); ++s) FUZZ_PRUEFE(gelesen->spieler[s].name == namen[s - 1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray bytes = fuzz::bytes(daten, groesse);
    const QString getippt = QString::fromUtf8(bytes);
    if (namensFehler(getippt).isEmpty())
        pruefeGespeichert({getippt});
    else
        FUZZ_PRUEFE(nameInMeldung(getippt).size() <= 43);

    const auto text = dekodiereListe(bytes);
    if (!text) return 0;
    for (const bool csv : {false, true}) {
        const Spielerliste liste = namenAusListe(*text, csv);
        FUZZ_PRUEFE(liste.namen.size() <= MAX_SPIELER);
        FUZZ_PRUEFE(!liste.abgebrochen || liste.namen.size() == MAX_SPIELER);
        pruefeGespeichert(liste.namen);
    }
    return 0;
}
