// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/spielplan.h"

#include "planning/startplaetze.h"
#include "results/rangliste.h"

#include <algorithm>

namespace {

QString losEntschied() {
    return QStringLiteral(
        "Die Eliminierung war nicht eindeutig und es musste das Los "
        "entscheiden.\r\nDies eventuell im Spielplaneditor anpassen");
}

}  // namespace

Auslosung SpielplanErstellen(Turnier& t, int modus, Dialoge& dialoge,
                             const Auslosungsoptionen& optionen) {
    Auslosung auslosung;
    // At MAX_RUNDEN the tournament is left untouched and an empty report comes back.
    if (t.gespielteRunden >= MAX_RUNDEN) return auslosung;
    // The count goes up first, because SpieltagEintragen seats round gespielteRunden.
    const int runde = ++t.gespielteRunden;
    t.angezeigteRunde = t.gespielteRunden;
    // Any other modus code keeps the current slot order.
    if (modus == kennzahl(SortArt::Zufall)) setSortValue(t, SortArt::Zufall);
    if (modus == kennzahl(SortArt::Tabelle)) setSortValue(t, SortArt::Tabelle);
    SpieltagEintragen(t, dialoge);
    const Vermeidungsziele ziele = vermeidungsziele(t, runde, modus, optionen);
    // Without an aim, verschiebung stays zero.
    if (ziele.etwas()) {
        verbessereAuslosung(t, runde, ziele);
        auslosung.verschiebung = verschiebungInPlaetzen(t, runde);
    }
    // Fixed tables are placed on the seating the improvement left. After that, start places are
    // chosen only within tables.
    auslosung.festeTische = setzeFesteTische(t, runde, optionen.festeTische);
    if (optionen.startplaetzeAusgleichen) ordneStartplaetze(t, runde);
    return auslosung;
}

void SpieltagEintragen(Turnier& t, Dialoge& dialoge) {
    const int runde = t.gespielteRunden;
    if (runde < 1 || runde > MAX_RUNDEN) return;
    const int tische = tischanzahl(t, runde);
    // The clamp keeps the slot loop within the player array.
    const int anzahl = std::clamp(int(t.spielerAnzahl), 0, MAX_SPIELER);

    int tisch = 1;
    int sitz = 1;
    for (int i = 1; i <= anzahl; ++i) {
        // All chairs are filled. Slot i is the first player left out, and a tie with slot i-1
        // means ranks alone could not decide the cut.
        if (tisch > tische) {
            const bool gleicherPlatz = i > 1 && t.spieler[i].platz == t.spieler[i - 1].platz;
            if (t.einstellungen.spielplanArt == kennzahl(SpielplanArt::SchweizerElimination) &&
                gleicherPlatz)
                dialoge.meldung(losEntschied());
            return;
        }
        t.sitzplan[runde][tisch][sitz] = t.spieler[i].id;
        // A table is full once sitz reaches its size, which is capped at MAX_SITZE.
        if (sitz >= std::min(int(t.tischGroesse[runde][tisch]), MAX_SITZE)) {
            ++tisch;
            sitz = 1;
        } else {
            ++sitz;
        }
    }
    // Chairs added in the schedule editor can outnumber the players; a redraw leaves them empty
    // rather than keeping the old seating there, which would seat a player twice.
    for (; tisch <= tische; ++tisch, sitz = 1)
        for (; sitz <= std::min(int(t.tischGroesse[runde][tisch]), MAX_SITZE); ++sitz)
            t.sitzplan[runde][tisch][sitz] = 0;
}
