// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/vereine.h"

#include "core/verein.h"
#include "planning/begegnungen.h"

#include <QHash>

// Clubs are numbered in order of first appearance by slot, from 1; players without a club key keep
// 0.
Vereinsnummern vereineDerSpieler(const Turnier& t) {
    Vereinsnummern nummern{};
    QHash<QString, int> vereine;
    for (int s = 1; s <= MAX_SPIELER; ++s) {
        const SpielerDaten& sp = t.spieler[s];
        if (!sp.belegt || sp.id < 1 || sp.id > MAX_SPIELER) continue;
        const QString schluessel = vereinsSchluessel(sp.name);
        if (schluessel.isEmpty()) continue;
        auto it = vereine.constFind(schluessel);
        // A new key gets the next number, size + 1.
        if (it == vereine.constEnd()) it = vereine.insert(schluessel, int(vereine.size()) + 1);
        nummern[sp.id] = it.value();
    }
    return nummern;
}

int vereinsbegegnungen(const Turnier& t, int runde) {
    const Vereinsnummern verein = vereineDerSpieler(t);
    // IDs outside 1..MAX_SPIELER count as no club.
    auto nummer = [&](int id) { return id >= 1 && id <= MAX_SPIELER ? verein[id] : 0; };
    int anzahl = 0;
    for (const QList<int>& tisch : tischeDerRunde(t, runde))
        for (int a = 0; a < tisch.size(); ++a)
            for (int b = a + 1; b < tisch.size(); ++b)
                anzahl += nummer(tisch[a]) != 0 && nummer(tisch[a]) == nummer(tisch[b]);
    return anzahl;
}
