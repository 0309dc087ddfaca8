// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/sitzplannachnamen.h"

#include "planning/tischnummer.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

QList<Sitzplatz> sitzplanNachNamen(const Turnier& t, int runde, int ersteTischnummer) {
    QList<Sitzplatz> plaetze;
    // The round is checked before sitzplan is indexed by it. A round with no tables still yields
    // an empty list.
    if (runde < 1 || runde > MAX_RUNDEN) return plaetze;
    const int tische = tischanzahl(t, runde);
    for (int tisch = 1; tisch <= tische; ++tisch) {
        const int sitze = tischgroesse(t, runde, tisch);
        for (int sitz = 1; sitz <= sitze; ++sitz) {
            const int id = t.sitzplan[runde][tisch][sitz];
            // Empty chairs hold 0 and are left out.
            if (id > 0)
                plaetze.append({getSpielername(t, id), tischLabel(tisch, ersteTischnummer), sitz});
        }
    }
    // The collation keys are made once per name, not once per comparison.
    QCollator sortierung{QLocale()};
    // With case ignored, names differing only in case compare equal and fall back to table and
    // seat order.
    sortierung.setCaseSensitivity(Qt::CaseInsensitive);
    QList<QCollatorSortKey> schluessel;
    schluessel.reserve(plaetze.size());
    for (const Sitzplatz& p : plaetze) schluessel.append(sortierung.sortKey(p.name));
    // Indices are sorted instead of the places, so each place stays paired with its precomputed
    // key.
    QList<int> reihenfolge(plaetze.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    // Already in table and seat order, so a stable sort keeps ties that way.
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](int a, int b) { return schluessel[a].compare(schluessel[b]) < 0; });
    QList<Sitzplatz> sortiert;
    sortiert.reserve(plaetze.size());
    // The places are rebuilt in the sorted index order.
    for (int i : reihenfolge) sortiert.append(plaetze[i]);
    return sortiert;
}
