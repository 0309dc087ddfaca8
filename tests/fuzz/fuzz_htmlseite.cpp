// SPDX-License-Identifier: GPL-3.0-or-later
// The results page with hostile texts: player names and every text of the options dialog carry a
// marker, which must never reach the page unescaped, whatever else they hold.

#include "fuzz/fuzzhilfe.h"
#include "publication/htmlseite.h"
#include "support/turnierbau.h"

namespace {

const QString kMarke = QStringLiteral("<x-kabri a=\"x-kabri\">");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::ordner();  // the German locale
    // The input is split at code 0 into texts: first the dialog's, then the player names.
    const QStringList teile = fuzz::text(daten, groesse).split(QChar(0));
    auto teil = [&teile](int i) { return i < teile.size() ? teile[i] : QString(); };

    HtmlOptionen o;
    o.tischnummeroffset = teil(0);
    o.tischbez = teil(1) + kMarke;
    o.turniername = teil(2) + kMarke;
    o.homepageLink = teil(3).isEmpty() ? QString() : teil(3) + kMarke;
    o.farbDefHTML = teil(4) + kMarke;
    o.farbDefSpielplan = teil(5) + kMarke;
    o.farbDefTabelle = teil(6) + kMarke;

    QStringList namen;
    for (int i = 7; i < teile.size() && namen.size() < 30; ++i) namen << teile[i] + kMarke;
    while (namen.size() < 4) namen << kMarke;
    Turnier t;
    meldeSpieler(t, namen);
    QList<QList<int>> tische;
    for (int id = 1; id <= namen.size(); ++id) {
        if ((id - 1) % 4 == 0) tische << QList<int>();
        tische.last() << id;
    }
    setzeRunde(t, 1, tische);
    t.einstellungen.rundenzahl = 2;
    t.einstellungen.modus = static_cast<std::int16_t>(groesse % 4 + 1);
    t.einstellungen.spielerProTisch = 4;
    for (int p = 1; p <= t.spielerAnzahl; ++p) {
        const int wert = p < static_cast<int>(groesse) ? static_cast<std::int8_t>(daten[p]) : p;
        t.spieler[p].spielpunkte[1] = t.spieler[p].spielpunkte[0] = wert * 1000003;
        t.spieler[p].moduspunkte[1] = t.spieler[p].moduspunkte[0] = wert / 4.0;
        t.spieler[p].platz = static_cast<std::int16_t>(p);
    }

    const QString seite = htmlZeilen(t, o).join(QStringLiteral("\r\n"));
    FUZZ_PRUEFE(!seite.contains(QStringLiteral("<x-kabri")));
    FUZZ_PRUEFE(!seite.contains(QStringLiteral("\"x-kabri")));
    return 0;
}
