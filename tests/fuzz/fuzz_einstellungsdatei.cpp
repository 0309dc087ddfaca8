// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: every value read lies in its range; what a start writes reads back the same.

#include "core/optionenpruefung.h"
#include "files/einstellungsdatei.h"
#include "files/inidatei.h"
#include "fuzz/fuzzhilfe.h"
#include "support/optionentexte.h"

namespace {

bool imBereich(int wert, int min, int max) {
    return min <= wert && wert <= max;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QString datei = fuzz::alsDatei(QStringLiteral("Kabri.ini"), daten, groesse);
    const Optionen o = ladeEinstellungen(datei);
    const TurnierOptionen& t = o.turnier;
    FUZZ_PRUEFE(imBereich(t.spielplanArt, 1, 3) && imBereich(t.modus, 1, 4));
    FUZZ_PRUEFE(imBereich(t.spielerProTisch, 2, 6) && imBereich(t.unpassendeSpielerzahl, 1, 4));
    FUZZ_PRUEFE(imBereich(t.rundenzahl.toInt(), 1, 15));
    FUZZ_PRUEFE(imBereich(o.html.tischnummeroffset.toInt(), 1, 10000));
    for (const QString& wert : seitenTexte(o, false))
        FUZZ_PRUEFE(wert.size() <= INI_WERT_MAX_LAENGE);

    TurnierEinstellungen e;
    OptionenÜbernehmen(e, t);
    FUZZ_PRUEFE(saveEinstellungen(datei, e, o));
    const Optionen wieder = ladeEinstellungen(datei);
    // The password is written only when it is to be kept, and a start refuses one that would
    // not fit.
    const bool passwortPasst = o.ftp.passwortSpeichern && ftpPasswortPasst(o.ftp);
    FUZZ_PRUEFE(seitenTexte(wieder, passwortPasst) == seitenTexte(o, passwortPasst));
    FUZZ_PRUEFE(wieder.turnier.spielplanArt == t.spielplanArt && wieder.turnier.modus == t.modus);
    FUZZ_PRUEFE(wieder.turnier.rundenzahl == t.rundenzahl);
    return 0;
}
