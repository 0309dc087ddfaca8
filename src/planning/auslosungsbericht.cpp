// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/auslosungsbericht.h"

#include "planning/begegnungen.h"
#include "planning/sitzhistorie.h"
#include "planning/vereine.h"

#include <algorithm>

Auslosungsbericht auslosungsbericht(const Turnier& t, int runde, const Auslosung& auslosung) {
    Auslosungsbericht b;
    // A round out of range gives an all-zero report with runde 0.
    if (runde < 1 || runde > MAX_RUNDEN) return b;
    b.runde = runde;
    b.wiederholungen = wiederholteBegegnungen(t, runde);
    b.vereinsbegegnungen = vereinsbegegnungen(t, runde);

    const Sitzhistorie historie(t, runde);
    int kurzeSitze = 0;
    for (int id = 1; id <= MAX_SPIELER; ++id) {
        const Sitzbilanz& s = historie.von(id);
        // Players who have not played yet are left out, so spielerMitSpiel counts only those
        // seated so far.
        if (s.spiele == 0) continue;
        ++b.spielerMitSpiel;
        b.startsImBand += imBand(s.starts, s.erwartet);
        b.kurzeTischeHoechstens = std::max(b.kurzeTischeHoechstens, s.kurzeTische);
        kurzeSitze += s.kurzeTische;
    }
    // This is a ceiling division: 10 short seats among 8 players gives (10 + 7) / 8 = 2. Without
    // registered players the value stays 0.
    if (t.spielerAnzahl > 0)
        b.kurzeTischeMindestens = (kurzeSitze + t.spielerAnzahl - 1) / t.spielerAnzahl;

    b.groessteVerschiebung = auslosung.verschiebung.groesste;
    b.festeTische = int(auslosung.festeTische.size());
    // Counts only fixed tables whose state is Gehalten.
    b.festeTischeGehalten = int(std::count_if(
        auslosung.festeTische.begin(), auslosung.festeTische.end(),
        [](const FesterTischErgebnis& e) { return e.stand == FesterTischStand::Gehalten; }));
    return b;
}
