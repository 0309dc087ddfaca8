// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/optionenpruefung.h"

#include "core/eliminationsliste.h"
#include "core/zahlen.h"

#include <cstdint>

namespace {
// A group with no selected button (0) keeps the record's current value instead of writing 0.
void uebernimmAuswahl(std::int16_t& feld, int auswahl) {
    if (auswahl != 0) feld = static_cast<std::int16_t>(auswahl);
}
}  // namespace

bool prüfeEinstellungen(const TurnierOptionen& optionen, const QString& tischnummeroffset) {
    if (!istGanzzahl16(tischnummeroffset, 1, 10000)) return false;
    if (!istGanzzahl16(optionen.rundenzahl, 1, MAX_RUNDEN)) return false;
    // With k = -1 the whole list is checked, so -1 means an empty or invalid list.
    if (optionen.spielplanArt == kennzahl(SpielplanArt::SchweizerElimination) &&
        getEliminationstischFromTextfeld(optionen.eliminationsrunden, -1) == -1)
        return false;
    // Only mode 4 needs a valid bonus text; other modes ignore it and OptionenÜbernehmen stores 0.
    if (optionen.modus == kennzahl(Spielmodus::PlatzQuotientenBonus) &&
        !istZahl(optionen.quotientBonus, -QUOTIENTEN_BONUS_MAX, QUOTIENTEN_BONUS_MAX))
        return false;
    return true;
}

void OptionenÜbernehmen(TurnierEinstellungen& e, const TurnierOptionen& optionen) {
    uebernimmAuswahl(e.spielplanArt, optionen.spielplanArt);
    uebernimmAuswahl(e.modus, optionen.modus);
    uebernimmAuswahl(e.spielerProTisch, optionen.spielerProTisch);
    uebernimmAuswahl(e.unpassendeSpielerzahl, optionen.unpassendeSpielerzahl);
    // Assumes prüfeEinstellungen passed; an unreadable text would become 0 rounds.
    e.rundenzahl = static_cast<std::int16_t>(leseZahl(optionen.rundenzahl).value_or(0));
    e.eliminationsrunden = optionen.eliminationsrunden;
    // Reads the mode just copied; with no mode selected, the record's earlier mode decides.
    e.quotientenBonus = e.modus == kennzahl(Spielmodus::PlatzQuotientenBonus)
                            ? leseZahl(optionen.quotientBonus).value_or(0)
                            : 0;
    e.begegnungenVermeiden = optionen.begegnungenVermeiden;
    e.startplaetzeAusgleichen = optionen.startplaetzeAusgleichen;
    e.vereineTrennen = optionen.vereineTrennen;
    e.kurzeTischeReihum = optionen.kurzeTischeReihum;
}

void initOptionen(TurnierEinstellungen& e) {
    // Replaces every field with a default-constructed record, the point-key table included.
    e = TurnierEinstellungen{};
}
