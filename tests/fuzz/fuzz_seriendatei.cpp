// SPDX-License-Identifier: GPL-3.0-or-later
// Series files: any bytes are read or refused with one message, in time linear in their size;
// what is read keeps its bounds (place points, aliases, each event once), saves and loads again
// with every event and alias, and a second round trip changes nothing. The aliases read rank a
// table without overflow, every name in it is final, and the places run in order.

#include "files/seriendatei.h"
#include "fuzz/fuzzhilfe.h"
#include "support/fakedialoge.h"

#include <QSet>

namespace {

bool gleich(const Serie& a, const Serie& b) {
    if (a.titel != b.titel || a.regeln.punkte != b.regeln.punkte ||
        a.regeln.platzpunkte != b.regeln.platzpunkte || a.regeln.besteAus != b.regeln.besteAus ||
        a.regeln.mindestens != b.regeln.mindestens || a.aliase != b.aliase ||
        a.events.size() != b.events.size())
        return false;
    for (qsizetype i = 0; i < a.events.size(); ++i) {
        const SerienEvent &x = a.events[i], &y = b.events[i];
        if (x.datei != y.datei || x.datum != y.datum || x.titel != y.titel ||
            x.groesse != y.groesse || x.geaendert != y.geaendert)
            return false;
    }
    return true;
}

Serie lade(const QString& pfad) {
    Serie serie;
    FakeDialoge dialoge;
    FUZZ_PRUEFE(ladeSerie(serie, pfad, dialoge));
    return serie;
}

// One event of every name the aliases mention, in that order, with the table's points.
void pruefeWertung(const Serie& serie) {
    EventErgebnis event;
    for (const SerienAlias& a : serie.aliase)
        for (const QString& name : {a.first, a.second})
            event.plaetze << EventPlatz{name, int(event.plaetze.size()) + 1,
                                        serie.regeln.platzpunkte.value(event.plaetze.size())};
    const QList<SerienZeile> tabelle =
        serienwertung(serie.regeln, {event, std::nullopt}, serie.aliase);
    const SerienNamen namen(serie.aliase);
    int letzterPlatz = 1;
    for (const SerienZeile& z : tabelle) {
        FUZZ_PRUEFE(namen(z.name) == z.name);
        FUZZ_PRUEFE(z.zellen.size() == 2 && !z.zellen[1].gespielt);
        if (z.platz == 0) continue;
        FUZZ_PRUEFE(z.platz >= letzterPlatz);
        letzterPlatz = z.platz;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QString datei = fuzz::alsDatei(QStringLiteral("serie.ksr"), daten, groesse);
    Serie serie;
    FakeDialoge dialoge;
    const bool gelesen = ladeSerie(serie, datei, dialoge);
    // A refusal says why once; a file read may add one warning about events listed twice.
    FUZZ_PRUEFE(gelesen ? dialoge.aufrufe.size() <= 1 : dialoge.aufrufe.size() == 1);
    if (!gelesen) return 0;

    FUZZ_PRUEFE(serie.aliase.size() <= SERIEN_ALIASE_MAX);
    for (const double p : serie.regeln.platzpunkte) FUZZ_PRUEFE(istSerienPlatzpunkteWert(p));
    QSet<QString> dateien;
    for (const SerienEvent& e : serie.events) dateien.insert(eventDateiSchluessel(e.datei));
    FUZZ_PRUEFE(dateien.size() == serie.events.size());
    pruefeWertung(serie);

    const QString neu = fuzz::pfad(QStringLiteral("neu.ksr"));
    FUZZ_PRUEFE(speichereSerie(serie, neu, dialoge));
    const QByteArray einmal = fuzz::inhalt(neu);
    const Serie wieder = lade(neu);
    FUZZ_PRUEFE(wieder.titel == serie.titel && wieder.aliase == serie.aliase);
    FUZZ_PRUEFE(wieder.events.size() == serie.events.size());
    FUZZ_PRUEFE(speichereSerie(wieder, neu, dialoge));
    FUZZ_PRUEFE(fuzz::inhalt(neu) == einmal);
    FUZZ_PRUEFE(gleich(lade(neu), wieder));
    return 0;
}
