// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/moduspunkte.h"

#include <utility>

namespace {

// Place points of the places von..bis at a table of `spielerZahl` players, averaged over a tie.
// A lone player has no row in the key table; he is scored as the winner of a table of two, like a
// bye, so that the seat the plan could not fill does not cost him the round.
double platzpunkteFuer(const PunkteTabelle& schluessel, int spielerZahl, int von, int bis) {
    if (spielerZahl < MIN_TISCHGROESSE_SCHLUESSEL)
        return schluessel[MIN_TISCHGROESSE_SCHLUESSEL][1];
    double summe = 0;
    for (int platz = von; platz <= bis; ++platz) summe += schluessel[spielerZahl][platz];
    return summe / (bis - von + 1);
}

double quotientenBonus(const TischWertung& eigene, const TischWertung& beste, double faktor) {
    if (beste.spielpunkte == 0) return 0;
    const double bonus = double(eigene.spielpunkte) / double(beste.spielpunkte) * faktor;
    return bonus < 0 ? 0 : bonus;
}

double modusWert(const Turnier& t, const TischWertung& w, const TischWertung& beste) {
    switch (static_cast<Spielmodus>(t.einstellungen.modus)) {
        case Spielmodus::NurPunkte:
            return w.spielpunkte;
        case Spielmodus::PunktePlatzBonus:
            return w.spielpunkte + w.platzpunkte;
        case Spielmodus::ErstPlatzDannPunkte:
            return w.platzpunkte;
        case Spielmodus::PlatzQuotientenBonus:
            return w.platzpunkte + quotientenBonus(w, beste, t.einstellungen.quotientenBonus);
    }
    return 0;
}

}  // namespace

void platziereNachSpielpunkten(QList<TischWertung>& tabelle) {
    const int n = tabelle.size();
    for (bool getauscht = true; getauscht;) {  // stable: equal points keep their seat order
        getauscht = false;
        for (int k = 0; k + 1 < n; ++k) {
            if (tabelle[k].spielpunkte < tabelle[k + 1].spielpunkte) {
                std::swap(tabelle[k], tabelle[k + 1]);
                getauscht = true;
            }
        }
    }

    for (int k = 0; k < n; ++k) {
        const bool gleichAufMitVorgaenger =
            k > 0 && tabelle[k].spielpunkte == tabelle[k - 1].spielpunkte;
        tabelle[k].platz = gleichAufMitVorgaenger ? tabelle[k - 1].platz : std::int16_t(k + 1);
    }
}

QList<TischWertung> werteTisch(const Turnier& t, int runde, int tisch) {
    QList<TischWertung> tabelle;
    if (runde < 1 || runde > MAX_RUNDEN || tisch < 1 || tisch > MAX_TISCHE) return tabelle;

    // A seat left without a player by a manual seating edit (ID 0) takes no part: the remaining
    // players are placed among themselves and scored as a table of their own number.
    const int sitze = qBound(0, int(t.tischGroesse[runde][tisch]), MAX_SITZE);
    for (int sitz = 1; sitz <= sitze; ++sitz) {
        const int id = t.sitzplan[runde][tisch][sitz];
        const int pos = getSpielerPos(t, id);
        if (id < 1 || pos < 0) continue;
        TischWertung w;
        w.id = static_cast<std::int16_t>(id);
        w.spielpunkte = t.spieler[pos].spielpunkte[runde];
        tabelle.append(w);
    }

    platziereNachSpielpunkten(tabelle);
    const int n = tabelle.size();

    // Every member of a tie group shares the average of the places the group occupies.
    for (int k = 0; k < n;) {
        int ende = k;
        while (ende + 1 < n && tabelle[ende + 1].platz == tabelle[k].platz) ++ende;
        const double punkte = platzpunkteFuer(t.einstellungen.punkteTabelle, n, k + 1, ende + 1);
        for (int i = k; i <= ende; ++i) tabelle[i].platzpunkte = punkte;
        k = ende + 1;
    }
    return tabelle;
}

QList<int> berechneModusPunkte(Turnier& t, int id, int runde) {
    QList<int> geaendert;
    const int tisch = getTischNrBySpielerID(t, id, runde);
    if (tisch < 1) return geaendert;

    const QList<TischWertung> tabelle = werteTisch(t, runde, tisch);
    const int bisRunde = qBound(0, int(t.gespielteRunden), MAX_RUNDEN);
    for (const TischWertung& w : tabelle) {
        SpielerDaten& sp = t.spieler[getSpielerPos(t, w.id)];
        sp.moduspunkte[runde] = modusWert(t, w, tabelle.first());
        double summe = 0;
        for (int r = 1; r <= bisRunde; ++r) summe += sp.moduspunkte[r];
        sp.moduspunkte[0] = summe;
        geaendert.append(w.id);
    }
    return geaendert;
}
