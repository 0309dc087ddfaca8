// SPDX-License-Identifier: GPL-3.0-or-later
// Point-key files: any bytes load or are refused with a message; an accepted value is finite and
// within +-PUNKTE_SCHLUESSEL_MAX, negative ones and those beyond what typing takes included; a
// saved key loads again and saves to the same bytes; every accepted table survives a full
// tournament scored with it in each mode that uses it through a save and a load, and no mode point
// of it overflows.

#include "files/punkteschluessel.h"
#include "files/speicherdatei.h"
#include "fuzz/fuzzhilfe.h"
#include "results/moduspunkte.h"
#include "support/fakedialoge.h"
#include "support/vollesturnier.h"

#include <cmath>
#include <memory>

namespace {

void pruefeWerte(const PunkteTabelle& tabelle) {
    for (int groesse = MIN_TISCHGROESSE_SCHLUESSEL; groesse <= MAX_TISCHGROESSE_SCHLUESSEL;
         ++groesse)
        for (int platz = 1; platz <= MAX_SITZE; ++platz)
            FUZZ_PRUEFE(std::abs(tabelle[groesse][platz]) <= PUNKTE_SCHLUESSEL_MAX);
}

// The full-size tournament scored anew with the key in the mode, mode 4 at the largest quotient
// bonus.
void pruefeImTurnier(const PunkteTabelle& tabelle, Spielmodus modus, FakeDialoge& dialoge) {
    static const Turnier vorlage = vollesTurnier();
    auto t = std::make_unique<Turnier>(vorlage);
    t->einstellungen.punkteTabelle = tabelle;
    t->einstellungen.modus = kennzahl(modus);
    t->einstellungen.quotientenBonus = QUOTIENTEN_BONUS_MAX;
    for (int r = 1; r <= t->gespielteRunden; ++r)
        for (int tisch = 1; tisch <= t->tischeProRunde[r]; ++tisch)
            berechneModusPunkte(*t, t->sitzplan[r][tisch][1], r);
    for (int p = 1; p <= t->spielerAnzahl; ++p)
        for (const double m : t->spieler[p].moduspunkte) FUZZ_PRUEFE(std::isfinite(m));

    const QString datei = fuzz::pfad(QStringLiteral("turnier.sav"));
    FUZZ_PRUEFE(DatenSpeichern(*t, datei, dialoge));
    auto gelesen = std::make_unique<Turnier>();
    FUZZ_PRUEFE(DatenLaden(*gelesen, datei, dialoge));
    FUZZ_PRUEFE(gelesen->einstellungen.punkteTabelle == tabelle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const Programmordner ordner(fuzz::ordner().path());
    const QString datei = fuzz::alsDatei(QStringLiteral("bonus.pks"), daten, groesse);
    FakeDialoge dialoge;
    const auto tabelle = loadPunkteSchlüssel(ordner, 2, false, dialoge);
    if (!tabelle) {
        FUZZ_PRUEFE(dialoge.meldungen().size() == 1);
        return 0;
    }
    FUZZ_PRUEFE(speicherePunkteSchluessel(ordner, 2, *tabelle, dialoge));
    const QByteArray gespeichert = fuzz::inhalt(datei);
    const auto wieder = loadPunkteSchlüssel(ordner, 2, false, dialoge);
    FUZZ_PRUEFE(wieder.has_value());
    FUZZ_PRUEFE(speicherePunkteSchluessel(ordner, 2, *wieder, dialoge));
    FUZZ_PRUEFE(fuzz::inhalt(datei) == gespeichert);
    pruefeWerte(*tabelle);
    for (const Spielmodus modus : {Spielmodus::PunktePlatzBonus, Spielmodus::ErstPlatzDannPunkte,
                                   Spielmodus::PlatzQuotientenBonus})
        pruefeImTurnier(*tabelle, modus, dialoge);
    FUZZ_PRUEFE(dialoge.aufrufe.isEmpty());
    return 0;
}
