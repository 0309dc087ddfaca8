// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small tournaments with their table plan, for the tests of the draw.

#include "planning/tischplan.h"
#include "support/fakedialoge.h"
#include "support/turnierbau.h"

#include <QStringList>

// "S1".."Sn"; with clubs, player s is of the club "Verein (s mod vereine)": "S7 (Verein 1)".
inline QStringList spielernamen(int n, int vereine = 0) {
    QStringList namen;
    for (int s = 1; s <= n; ++s)
        namen << (vereine > 0 ? QStringLiteral("S%1 (Verein %2)").arg(s).arg(s % vereine)
                              : QStringLiteral("S%1").arg(s));
    return namen;
}

// Registers the names (IDs 1..n) and makes the table plan; false when the plan is refused.
inline bool planeTurnier(Turnier& t, const QStringList& namen, int proTisch, int runden,
                         UnpassendeSpielerzahl politik, SpielplanArt art = SpielplanArt::Schweizer,
                         const QString& eliminationsrunden = QString()) {
    meldeSpieler(t, namen);
    TurnierEinstellungen& e = t.einstellungen;
    e.spielerProTisch = static_cast<std::int16_t>(proTisch);
    e.rundenzahl = static_cast<std::int16_t>(runden);
    e.unpassendeSpielerzahl = kennzahl(politik);
    e.spielplanArt = kennzahl(art);
    e.eliminationsrunden = eliminationsrunden;
    FakeDialoge dialoge;
    return TischplanErstellen(t, dialoge);
}
