// SPDX-License-Identifier: GPL-3.0-or-later
// Prize-money profiles: any bytes are read without a crash and without rows the input does not
// hold; a profile read whole saves and loads again with every row. Texts are written in quotes
// without escaping, so a text holding a quote changes once; after that saving and loading
// change nothing.

#include "files/preisgeldprofil.h"
#include "fuzz/fuzzhilfe.h"

namespace {

bool gleich(const QList<PreisgeldEintrag>& a, const QList<PreisgeldEintrag>& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].platz != b[i].platz || a[i].prozent != b[i].prozent) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray eingabe = fuzz::bytes(daten, groesse);
    const PreisgeldProfil profil = lesePreisgeldProfil(eingabe);
    // Every row takes at least two line ends.
    FUZZ_PRUEFE(profil.zeilen.size() <= eingabe.count('\n') + eingabe.count('\r'));
    if (profil.status != PreisgeldProfil::Status::Gelesen) return 0;

    const QString datei = fuzz::pfad(QStringLiteral("profil.pgf"));
    FUZZ_PRUEFE(speicherePreisgeldProfil(datei, profil.zeilen));
    const PreisgeldProfil einmal = ladePreisgeldProfil(datei);
    FUZZ_PRUEFE(einmal.status == PreisgeldProfil::Status::Gelesen);
    FUZZ_PRUEFE(einmal.zeilen.size() == profil.zeilen.size());
    FUZZ_PRUEFE(speicherePreisgeldProfil(datei, einmal.zeilen));
    const PreisgeldProfil zweimal = ladePreisgeldProfil(datei);
    FUZZ_PRUEFE(zweimal.status == PreisgeldProfil::Status::Gelesen);
    FUZZ_PRUEFE(gleich(zweimal.zeilen, einmal.zeilen));
    return 0;
}
