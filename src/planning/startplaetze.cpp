// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/startplaetze.h"

#include "core/zufall.h"
#include "planning/begegnungen.h"
#include "planning/sitzhistorie.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace {

// What decides between two orders of a table, compared field by field.
struct Wertung {
    int startSchuld = 0;   // of the player in seat 1: the higher the better
    int letztSchuld = 0;   // of the player in the last seat: the higher the better
    int wiederholung = 0;  // sum of (games in the seat + 1)^2: the lower the better

    bool besserAls(const Wertung& w) const {
        if (startSchuld != w.startSchuld) return startSchuld > w.startSchuld;
        if (letztSchuld != w.letztSchuld) return letztSchuld > w.letztSchuld;
        return wiederholung < w.wiederholung;
    }
    bool gleich(const Wertung& w) const { return !besserAls(w) && !w.besserAls(*this); }
};

bool istAktiv(const Turnier& t, int id) {
    const int pos = getSpielerPos(t, id);
    return id != 0 && pos > 0 && t.spieler[pos].belegt && t.spieler[pos].aktiv;
}

// An order of the players of one table: indexes into its list of players, seat by seat.
using Reihenfolge = std::array<int, MAX_SITZE>;

// The order that the rule chooses for the 1..MAX_SITZE players.
Reihenfolge besteReihenfolge(const Sitzhistorie& historie, const QList<int>& spieler) {
    const int n = std::min(int(spieler.size()), MAX_SITZE);
    std::array<const Sitzbilanz*, MAX_SITZE> bilanz{};
    for (int i = 0; i < n; ++i) bilanz[i] = &historie.von(spieler[i]);
    Reihenfolge reihenfolge{};
    std::iota(reihenfolge.begin(), reihenfolge.begin() + n, 0);

    Wertung beste;
    std::vector<Reihenfolge> gleichGute;
    do {
        const Sitzbilanz& erster = *bilanz[reihenfolge[0]];
        const Sitzbilanz& letzter = *bilanz[reihenfolge[n - 1]];
        Wertung w{erster.erwartet - ANTEILE * erster.starts,
                  letzter.erwartet - ANTEILE * letzter.letzte, 0};
        for (int sitz = 1; sitz <= n; ++sitz) {
            const int vorher = bilanz[reihenfolge[sitz - 1]]->sitze[sitz];
            w.wiederholung += (vorher + 1) * (vorher + 1);
        }
        if (gleichGute.empty() || w.besserAls(beste)) {
            beste = w;
            gleichGute.assign(1, reihenfolge);
        } else if (w.gleich(beste)) {
            gleichGute.push_back(reihenfolge);
        }
    } while (std::next_permutation(reihenfolge.begin(), reihenfolge.begin() + n));

    if (gleichGute.size() == 1) return gleichGute.front();
    const auto los = std::min(gleichGute.size() - 1, std::size_t(zufall() * gleichGute.size()));
    return gleichGute[los];
}

}  // namespace

void ordneStartplaetze(Turnier& t, int runde) {
    if (runde < 1 || runde > MAX_RUNDEN) return;
    const Sitzhistorie historie(t, runde - 1);
    const QList<QList<int>> tische = tischeDerRunde(t, runde);
    for (int tisch = 1; tisch <= tische.size(); ++tisch) {
        QList<int> aktive;
        QList<int> uebrige;
        for (int id : tische[tisch - 1]) (istAktiv(t, id) ? aktive : uebrige) << id;
        if (aktive.isEmpty()) continue;
        const Reihenfolge reihenfolge = besteReihenfolge(historie, aktive);
        QList<int> neu;
        for (int sitz = 0; sitz < aktive.size(); ++sitz) neu << aktive[reihenfolge[sitz]];
        neu += uebrige;
        for (int sitz = 1; sitz <= neu.size(); ++sitz)
            t.sitzplan[runde][tisch][sitz] = static_cast<std::int16_t>(neu[sitz - 1]);
    }
}
