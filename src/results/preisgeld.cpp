#include "results/preisgeld.h"

#include "core/zahlen.h"
#include "core/zufall.h"
#include "results/rangliste.h"

#include <algorithm>

namespace {

constexpr int MAX_ZIEHUNGEN = 9999;
const QString FEHLER_NAME = QStringLiteral("Error");
const QString LOS = QStringLiteral("?");

// The name in a random slot 1..spielerAnzahl (slot 1 when nobody is registered).
QString zieheName(const Turnier& t) {
    const int slot = 1 + static_cast<int>(t.spielerAnzahl * zufall());
    return t.spieler[std::clamp(slot, 1, MAX_SPIELER)].name;
}

// A drawn name that none of rows 0..zeile shows yet; the row's own earlier name counts too.
QString gelosterName(const Turnier& t, const QList<PreisgeldZeile>& zeilen, int zeile) {
    for (int ziehung = 0; ziehung < MAX_ZIEHUNGEN; ++ziehung) {
        const QString name = zieheName(t);
        const bool vergeben = std::any_of(zeilen.begin(), zeilen.begin() + zeile + 1,
                                          [&](const PreisgeldZeile& z) { return z.name == name; });
        if (!vergeben) return name;
    }
    return FEHLER_NAME;
}

QString nameFuer(const Turnier& t, const QList<PreisgeldZeile>& zeilen, int zeile) {
    const QString& platz = zeilen[zeile].platz;
    if (istGanzzahl16(platz, 1, MAX_SPIELER)) return t.spieler[int(*leseZahl(platz))].name;
    if (platz == LOS) return gelosterName(t, zeilen, zeile);
    return QString();
}

}  // namespace

QString talerText(double betrag) {
    return formatDezimal(betrag);
}

PreisgeldSummen berechnePreisgeld(Turnier& t, QList<PreisgeldZeile>& zeilen) {
    setSortValue(t, SortArt::Tabelle);
    const double topf = double(t.spielerAnzahl) * TALER_PRO_SPIELER;
    int prozentSumme = 0;
    double talerSumme = 0;
    for (int i = 0; i < zeilen.size(); ++i) {
        PreisgeldZeile& zeile = zeilen[i];
        if (!istGanzzahl16(zeile.prozent, 1, 100)) continue;
        const int prozent = int(*leseZahl(zeile.prozent));
        zeile.taler = talerText(topf * (prozent / 100.0));
        zeile.name = nameFuer(t, zeilen, i);
        prozentSumme += prozent;
        talerSumme += leseZahl(zeile.taler).value_or(0);
    }
    return {QString::number(prozentSumme), talerText(talerSumme)};
}

std::optional<QString> tippePreisgeld(int spalte, const QString& zellText, QChar zeichen) {
    if (spalte != Platz && spalte != Prozent) return std::nullopt;
    if (zeichen >= QLatin1Char('0') && zeichen <= QLatin1Char('9'))
        return zellText == LOS ? QString(zeichen) : zellText + zeichen;
    if (zeichen == QLatin1Char('\b')) return QString();
    if (zeichen == QLatin1Char('?') && spalte == Platz) return LOS;
    return std::nullopt;
}

QString preisgeldExportText(const QList<PreisgeldZeile>& zeilen) {
    const QString tab = QStringLiteral("\t");
    const QString zeilenende = QStringLiteral("\r\n");
    QString text = QStringLiteral("Name") + tab + QStringLiteral("Taler") + zeilenende;
    for (const PreisgeldZeile& z : zeilen) text += z.name + tab + z.taler + zeilenende;
    return text;
}
