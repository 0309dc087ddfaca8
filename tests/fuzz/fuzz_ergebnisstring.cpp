// SPDX-License-Identifier: GPL-3.0-or-later
// Result strings typed or pasted into the result box, applied to a running round: no input harms
// the tournament's sums, and only the round shown takes points.

#include "fuzz/fuzzhilfe.h"
#include "results/ergebnisstring.h"
#include "support/fakedialoge.h"
#include "support/turnierbau.h"

namespace {

class StillerBeobachter : public ErgebnisBeobachter {
public:
    void restTextGeaendert(QStringView) override {}
    void tischErgebnisseGeaendert(int, int) override {}
    void spielerZeileGeaendert(int) override {}
    void ereignisseAbarbeiten() override {}
};

// Round 2 is shown; Otto has no seat in it.
Turnier laufendeRunde() {
    Turnier t;
    meldeSpieler(t, {"Anna", "Bob", "Carl", "Dora", "Emil", "Fred", "Ida", "Otto", "Anna B."});
    setzeRunde(t, 1, {{1, 2, 3, 4}, {5, 6, 7, 8, 9}});
    setzeRunde(t, 2, {{4, 7}, {5, 6, 9}, {1, 2, 3}});
    t.einstellungen.modus = 4;
    t.einstellungen.spielerProTisch = 3;
    t.einstellungen.quotientenBonus = 1;
    for (int s = 2; s <= 7; ++s)
        for (int p = 1; p <= s; ++p) t.einstellungen.punkteTabelle[s][p] = 2.0 * (s - p);
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::ordner();  // the German locale
    static const Turnier vorher = laufendeRunde();
    Turnier t = vorher;
    FakeDialoge dialoge;
    StillerBeobachter beobachter;
    verarbeiteErgebnisString(t, QString::fromUtf8(fuzz::bytes(daten, groesse)), dialoge,
                             beobachter);

    for (int p = 1; p <= t.spielerAnzahl; ++p) {
        const SpielerDaten& s = t.spieler[p];
        std::int64_t summe = 0;
        for (int r = 1; r <= t.gespielteRunden; ++r) summe += s.spielpunkte[r];
        FUZZ_PRUEFE(summe == s.spielpunkte[0]);
        FUZZ_PRUEFE(s.spielpunkte[1] == 0);  // only the shown round takes results
    }
    return 0;
}
