#include "core/turnierablauf.h"

namespace {

constexpr int ZUFAELLIGER_SPIELPLAN = 3;
constexpr int MODUS_ZUFALL = 1;
constexpr int MODUS_TABELLE = 2;

}  // namespace

bool turnierLaeuft(const Turnier& t) {
    return t.angezeigteRunde > 0;
}

bool rundenGespielt(const Turnier& t) {
    return t.gespielteRunden > 0;
}

bool rundeZurueckMoeglich(const Turnier& t) {
    return t.angezeigteRunde > 1;
}

bool rundeVorMoeglich(const Turnier& t) {
    return t.angezeigteRunde > 0 && t.angezeigteRunde < t.gespielteRunden;
}

bool alleRundenGespielt(const Turnier& t) {
    return t.gespielteRunden >= t.einstellungen.rundenzahl;
}

int auslosungsModus(const Turnier& t) {
    return t.einstellungen.spielplanArt == ZUFAELLIGER_SPIELPLAN ? MODUS_ZUFALL : MODUS_TABELLE;
}
