// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/begegnungsvermeidung.h"

#include "planning/begegnungen.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The costs are compared in this order: repeats, then every table beyond the first neighbour a
// player was moved, then every table a player was moved. The weights keep that order for any
// seating of 150 players at 75 tables.
constexpr std::int64_t KOSTEN_WIEDERHOLUNG = 10'000'000'000;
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
    Sitzordnung(const Turnier& t, int runde) {
        const Begegnungen vorher(t, runde - 1);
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
                tisch.push_back(nr);
            }
            tische_.push_back(std::move(tisch));
        }
        const int n = int(ids_.size());
        getroffen_.assign(std::size_t(n) * n, 0);
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b)
                getroffen_[std::size_t(a) * n + b] =
                    aktiv_[a] && aktiv_[b] && vorher.getroffen(ids_[a], ids_[b]);
    }

    // Swaps until no swap over any distance lowers the costs; after each swap the neighbouring
    // tables come first again, so a longer move is made only where no shorter one helps.
    void verbessere() {
        const int weiteste = int(tische_.size()) - 1;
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
    int getroffen(int a, int b) const { return getroffen_[std::size_t(a) * ids_.size() + b]; }

    std::int64_t kosten(int spieler, int tisch) const {
        const int weg = std::abs(tisch - startTisch_[spieler]);
        return weg + KOSTEN_WEITER_TISCH * std::max(0, weg - 1);
    }

    // Repeats of the player at a table, without the player at `ohne`.
    int treffen(int spieler, int tisch, int ohne) const {
        int anzahl = 0;
        for (int anderer : tische_[tisch])
            if (anderer != ohne) anzahl += getroffen(spieler, anderer);
        return anzahl;
    }

    // How the repeats change when p and q change tables.
    int wiederholungsAenderung(int p, int q) const {
        const int a = tischVon_[p];
        const int b = tischVon_[q];
        return treffen(q, a, p) - treffen(p, a, p) + treffen(p, b, q) - treffen(q, b, q);
    }

    std::int64_t aenderung(int p, int q) const {
        const int a = tischVon_[p];
        const int b = tischVon_[q];
        return KOSTEN_WIEDERHOLUNG * wiederholungsAenderung(p, q) + kosten(p, b) - kosten(p, a) +
               kosten(q, a) - kosten(q, b);
    }

    // Only a player in a repeat, or one already moved more than one table, can gain from a swap
    // over more than one table: the repeat pays for the longer move, or the player comes back.
    bool fuerWeitenTausch(int spieler) const {
        return std::abs(tischVon_[spieler] - startTisch_[spieler]) > 1 ||
               treffen(spieler, tischVon_[spieler], spieler) > 0;
    }

    // Makes the best swap between tables `weite` apart; with weite 1 for any player, farther only
    // for the players of fuerWeitenTausch. False when no swap lowers the costs.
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
                        if (!aktiv_[q]) continue;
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

    std::vector<int> ids_;         // by order in the drawn seating
    std::vector<bool> aktiv_;      // inactive players stay where they are
    std::vector<int> startTisch_;  // table in the drawn seating, from 0
    std::vector<int> tischVon_;
    std::vector<std::vector<int>> tische_;
    std::vector<char> getroffen_;  // both active and met in an earlier round
};

}  // namespace

bool begegnungenVermeidenIn(const Turnier& t, int runde, int modus) {
    return t.einstellungen.begegnungenVermeiden && modus == kennzahl(SortArt::Tabelle) &&
           t.einstellungen.spielplanArt != kennzahl(SpielplanArt::Zufall) && runde >= 2 &&
           runde <= MAX_RUNDEN && !istEliminationsrunde(t, runde);
}

void vermeideWiederholteBegegnungen(Turnier& t, int runde) {
    if (runde < 2 || runde > MAX_RUNDEN) return;
    Sitzordnung ordnung(t, runde);
    ordnung.verbessere();
    ordnung.schreibe(t, runde);
}
