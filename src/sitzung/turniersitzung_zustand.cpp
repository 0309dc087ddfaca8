// SPDX-License-Identifier: GPL-3.0-or-later
// The session's whole state, taken and put back for the undo history.

#include "sitzung/turniersitzung.h"

Sitzungszustand Turniersitzung::zustand() const {
    return {turnier_, rundeOk_, einstellungen_.gesperrt(), festeTische_, auslosungen_};
}

void Turniersitzung::stelleHer(const Sitzungszustand& zustand) {
    const PunkteTabelle punkteSchluessel = turnier_.einstellungen.punkteTabelle;
    const std::int16_t sortRichtung = turnier_.sortRichtung;
    turnier_ = zustand.turnier;
    turnier_.einstellungen.punkteTabelle = punkteSchluessel;
    turnier_.sortRichtung = sortRichtung;
    einstellungen_.sperreEinstellungen(!zustand.einstellungenGesperrt);
    festeTische_ = zustand.festeTische;
    auslosungen_ = zustand.auslosungen;
    letzteTippstelle_.reset();

    // The views empty themselves and draw the tournament anew: before the start as the players
    // were registered, after it as an opened file.
    emit geleert();
    emit phaseGeaendert(turnier_.phase);
    if (turnier_.phase == Turnierphase::NichtGestartet) {
        QList<int> plaetze;
        for (int slot = 1; slot <= MAX_SPIELER; ++slot)
            if (turnier_.spieler[slot].belegt) plaetze << slot;
        if (!plaetze.isEmpty()) emit spielerEingetragen(plaetze);
    } else {
        emit rundeGezeigt(turnier_.angezeigteRunde);
        emit rangfolgeGeaendert();
    }
    emit geladen();
    setzeRundeOk(zustand.rundeOk);
    if (turnierLaeuft(turnier_)) sichereRunde(false);
    emit geaendert();
}
