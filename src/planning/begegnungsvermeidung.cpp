// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/begegnungsvermeidung.h"

#include "planning/begegnungen.h"
#include "planning/sitzhistorie.h"
#include "planning/vereine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The weights of what a swap changes. Each is larger than all a single swap can change below it
// (at most 12 pairs, 28 short-table rounds and two moves of up to 74 tables), so the aims are
// met in their order: repeats, club meetings, short-table rounds, then every table beyond the
// first a player was moved, then every table a player was moved.
constexpr std::int64_t KOSTEN_WIEDERHOLUNG = 1'000'000'000'000;
constexpr std::int64_t KOSTEN_VEREIN = 10'000'000'000;
constexpr std::int64_t KOSTEN_KURZER_TISCH = 100'000'000;
constexpr std::int64_t KOSTEN_WEITER_TISCH = 100'000;

bool istEliminationsrunde(const Turnier& t, int runde) {
    if (t.einstellungen.spielplanArt != kennzahl(SpielplanArt::SchweizerElimination)) return false;
    if (t.ersteEliminationsrunde > 0) return runde >= t.ersteEliminationsrunde;
    // A loaded tournament does not know where its elimination rounds begin; they are the rounds
    // with fewer seats than players.
    int sitze = 0;
    for (int tisch = 1; tisch <= std::min(int(t.tischeProRunde[runde]), MAX_TISCHE); ++tisch)
        sitze += t.tischGroesse[runde][tisch];
    return sitze < t.spielerAnzahl;
}

// The seating of one round as a local search sees it: players by their order in the drawn
// seating, each at a table, swapped pairwise between tables.
class Sitzordnung {
public:
    Sitzordnung(const Turnier& t, int runde, const Vermeidungsziele& ziele)
        : weiteste_(std::max(1, ziele.weitesteVerschiebung)) {
        const Begegnungen vorher(t, ziele.wiederholungen ? runde - 1 : 0);
        const Sitzhistorie historie(t, ziele.kurzeTische ? runde - 1 : 0);
        const Vereinsnummern verein = vereineDerSpieler(t);
        std::vector<int> vereinVon;
        std::size_t groesster = 0;
        for (const QList<int>& ids : tischeDerRunde(t, runde)) {
            std::vector<int> tisch;
            for (int id : ids) {
                const int pos = getSpielerPos(t, id);
                const bool aktiv = pos > 0 && t.spieler[pos].belegt && t.spieler[pos].aktiv;
                const int nr = int(ids_.size());
                ids_.push_back(id);
                aktiv_.push_back(aktiv);
                startTisch_.push_back(int(tische_.size()));
                tischVon_.push_back(int(tische_.size()));
                kurzeRunden_.push_back(historie.von(id).kurzeTische);
                vereinVon.push_back(ziele.vereine && aktiv ? verein[id] : 0);
                tisch.push_back(nr);
            }
            groesster = std::max(groesster, tisch.size());
            tische_.push_back(std::move(tisch));
        }
        for (const std::vector<int>& tisch : tische_)
            kurz_.push_back(ziele.kurzeTische && tisch.size() < groesster);
        const int n = int(ids_.size());
        konflikt_.assign(std::size_t(n) * n, 0);
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b) {
                if (a == b || !aktiv_[a] || !aktiv_[b]) continue;
                std::int64_t& k = konflikt_[std::size_t(a) * n + b];
                if (vorher.getroffen(ids_[a], ids_[b])) k += KOSTEN_WIEDERHOLUNG;
                if (vereinVon[a] != 0 && vereinVon[a] == vereinVon[b]) k += KOSTEN_VEREIN;
            }
        }
    }

    // Swaps until no allowed swap lowers the costs; after each swap the neighbouring tables come
    // first again, so a longer swap is made only where no shorter one helps.
    void verbessere() {
        const int weiteste = std::min(int(tische_.size()) - 1, 2 * weiteste_);
        int weite = 1;
        while (weite <= weiteste) weite = tauscheBesten(weite) ? 1 : weite + 1;
    }

    // Writes the tables back in the seats of the round, each table in the drawn order.
    void schreibe(Turnier& t, int runde) {
        for (std::size_t tisch = 0; tisch < tische_.size(); ++tisch) {
            std::vector<int> spieler = tische_[tisch];
            std::sort(spieler.begin(), spieler.end());
            for (std::size_t sitz = 0; sitz < spieler.size(); ++sitz)
                t.sitzplan[runde][tisch + 1][sitz + 1] =
                    static_cast<std::int16_t>(ids_[spieler[sitz]]);
        }
    }

private:
    std::int64_t konflikt(int a, int b) const {
        return konflikt_[std::size_t(a) * ids_.size() + b];
    }

    int weg(int spieler, int tisch) const { return std::abs(tisch - startTisch_[spieler]); }

    // What it costs that the player sits at the table, beside the other players there.
    std::int64_t platzKosten(int spieler, int tisch) const {
        const int w = weg(spieler, tisch);
        const std::int64_t kurz = kurz_[tisch] ? KOSTEN_KURZER_TISCH * kurzeRunden_[spieler] : 0;
        return w + KOSTEN_WEITER_TISCH * std::max(0, w - 1) + kurz;
    }

    // The conflicts of the player with the players at a table, without the player at `ohne`.
    std::int64_t konflikte(int spieler, int tisch, int ohne) const {
        std::int64_t summe = 0;
        for (int anderer : tische_[tisch])
            if (anderer != ohne) summe += konflikt(spieler, anderer);
        return summe;
    }

    // How the costs change when p and q change tables.
    std::int64_t aenderung(int p, int q) const {
        const int a = tischVon_[p];
        const int b = tischVon_[q];
        return konflikte(q, a, p) - konflikte(p, a, p) + konflikte(p, b, q) - konflikte(q, b, q) +
               platzKosten(p, b) - platzKosten(p, a) + platzKosten(q, a) - platzKosten(q, b);
    }

    // Whether both stay within the bound after p and q change tables.
    bool erlaubt(int p, int q) const {
        return weg(p, tischVon_[q]) <= weiteste_ && weg(q, tischVon_[p]) <= weiteste_;
    }

    // Only a player in a conflict, at a short table after short-table rounds, or already moved
    // more than one table, can gain from a swap over more than one table.
    bool fuerWeitenTausch(int spieler) const {
        const int tisch = tischVon_[spieler];
        return weg(spieler, tisch) > 1 || konflikte(spieler, tisch, spieler) > 0 ||
               (kurz_[tisch] && kurzeRunden_[spieler] > 0);
    }

    // Makes the best allowed swap between tables `weite` apart; with weite 1 for any player,
    // farther only for the players of fuerWeitenTausch. False when no swap lowers the costs.
    bool tauscheBesten(int weite) {
        std::int64_t beste = 0;
        int besterP = -1;
        int besterQ = -1;
        const int tische = int(tische_.size());
        for (int a = 0; a < tische; ++a) {
            for (int p : tische_[a]) {
                if (!aktiv_[p] || (weite > 1 && !fuerWeitenTausch(p))) continue;
                for (int b : {a - weite, a + weite}) {
                    if (b < 0 || b >= tische) continue;
                    // With weite 1 each pair of neighbours is seen from the upper table only.
                    if (weite == 1 && b < a) continue;
                    for (int q : tische_[b]) {
                        if (!aktiv_[q] || !erlaubt(p, q)) continue;
                        const std::int64_t wert = aenderung(p, q);
                        // Of equal swaps the one of players nearest in the standings keeps the
                        // tables closest to the drawn order.
                        const bool gleichNaeher = wert == beste && besterP >= 0 &&
                                                  std::abs(q - p) < std::abs(besterQ - besterP);
                        if (wert < beste || gleichNaeher) {
                            beste = wert;
                            besterP = p;
                            besterQ = q;
                        }
                    }
                }
            }
        }
        if (besterP < 0) return false;
        tausche(besterP, besterQ);
        return true;
    }

    void tausche(int p, int q) {
        const int a = tischVon_[p];
        const int b = tischVon_[q];
        *std::find(tische_[a].begin(), tische_[a].end(), p) = q;
        *std::find(tische_[b].begin(), tische_[b].end(), q) = p;
        tischVon_[p] = b;
        tischVon_[q] = a;
    }

    int weiteste_;
    std::vector<int> ids_;         // by order in the drawn seating
    std::vector<bool> aktiv_;      // inactive players stay where they are
    std::vector<int> startTisch_;  // table in the drawn seating, from 0
    std::vector<int> tischVon_;
    std::vector<int> kurzeRunden_;  // earlier rounds at a short table
    std::vector<std::vector<int>> tische_;
    std::vector<bool> kurz_;              // by table: fewer seats than the largest
    std::vector<std::int64_t> konflikt_;  // both active: repeat and club weights of the pair
};

}  // namespace

Vermeidungsziele vermeidungsziele(const Turnier& t, int runde, int modus,
                                  const Auslosungsoptionen& optionen) {
    Vermeidungsziele ziele;
    if (runde < 1 || runde > MAX_RUNDEN || istEliminationsrunde(t, runde)) return ziele;
    ziele.wiederholungen =
        t.einstellungen.begegnungenVermeiden && modus == kennzahl(SortArt::Tabelle) &&
        t.einstellungen.spielplanArt != kennzahl(SpielplanArt::Zufall) && runde >= 2;
    ziele.vereine = optionen.vereineTrennen;
    ziele.kurzeTische = optionen.kurzeTischeReihum;
    return ziele;
}

void verbessereAuslosung(Turnier& t, int runde, const Vermeidungsziele& ziele) {
    if (runde < 1 || runde > MAX_RUNDEN || !ziele.etwas()) return;
    Sitzordnung ordnung(t, runde, ziele);
    ordnung.verbessere();
    ordnung.schreibe(t, runde);
}

Verschiebung verschiebungInPlaetzen(const Turnier& t, int runde) {
    Verschiebung v;
    int platz = 0;
    int spieler = 0;
    long summe = 0;
    for (const QList<int>& tisch : tischeDerRunde(t, runde)) {
        std::vector<int> plaetze;  // the table's places in the plain draw
        std::vector<int> gezogen;  // its players' own places
        for (int id : tisch) {
            if (id == 0) continue;
            plaetze.push_back(++platz);
            gezogen.push_back(getSpielerPos(t, id));
        }
        std::sort(gezogen.begin(), gezogen.end());
        for (std::size_t i = 0; i < plaetze.size(); ++i) {
            const int weg = std::abs(plaetze[i] - gezogen[i]);
            v.groesste = std::max(v.groesste, weg);
            summe += weg;
            ++spieler;
        }
    }
    v.mittlere = spieler > 0 ? double(summe) / spieler : 0;
    return v;
}
