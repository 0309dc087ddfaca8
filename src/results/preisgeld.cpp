// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/preisgeld.h"

#include "core/zahlen.h"
#include "core/zufall.h"
#include "results/rangliste.h"

#include <QHash>
#include <algorithm>

namespace {

constexpr int MAX_ZIEHUNGEN = 9999;
const QString FEHLER_NAME = QStringLiteral("Error");
const QString LOS = QStringLiteral("?");

// The name column of the rows up to the current one; a name may stand in several rows.
class GezeigteNamen {
public:
    void dazu(const QString& name) { ++anzahl_[name]; }
    void weg(const QString& name) {
        if (--anzahl_[name] == 0) anzahl_.remove(name);
    }
    bool enthaelt(const QString& name) const { return anzahl_.contains(name); }

private:
    QHash<QString, int> anzahl_;
};

// The slots a draw picks from: 1..spielerAnzahl, slot 1 when nobody is registered.
int losSlots(const Turnier& t) {
    return std::clamp(int(t.spielerAnzahl), 1, MAX_SPIELER);
}

QString zieheName(const Turnier& t) {
    const int slot = 1 + static_cast<int>(t.spielerAnzahl * zufall());
    return t.spieler[std::clamp(slot, 1, MAX_SPIELER)].name;
}

bool alleVergeben(const Turnier& t, const GezeigteNamen& vergeben) {
    for (int slot = 1; slot <= losSlots(t); ++slot)
        if (!vergeben.enthaelt(t.spieler[slot].name)) return false;
    return true;
}

// A drawn name that no row up to the current one shows, the row's own earlier name included;
// "Error" when 9999 draws find none. A free name comes up with a chance of at least 1 in 150 per
// draw, so once as many draws as there are slots have failed, a look at the slots tells whether
// any is free at all; if none is, the remaining draws could only fail as well.
QString gelosterName(const Turnier& t, const GezeigteNamen& vergeben) {
    for (int ziehung = 1; ziehung <= MAX_ZIEHUNGEN; ++ziehung) {
        const QString name = zieheName(t);
        if (!vergeben.enthaelt(name)) return name;
        if (ziehung == losSlots(t) && alleVergeben(t, vergeben)) break;
    }
    return FEHLER_NAME;
}

QString nameFuer(const Turnier& t, const QString& platz, const GezeigteNamen& vergeben) {
    if (istGanzzahl16(platz, 1, MAX_SPIELER)) return t.spieler[int(*leseZahl(platz))].name;
    if (platz == LOS) return gelosterName(t, vergeben);
    return QString();
}

}  // namespace

PreisgeldSummen berechnePreisgeld(Turnier& t, QList<PreisgeldZeile>& zeilen) {
    setSortValue(t, SortArt::Tabelle);
    const double topf = double(t.spielerAnzahl) * TALER_PRO_SPIELER;
    int prozentSumme = 0;
    double talerSumme = 0;
    GezeigteNamen vergeben;
    for (PreisgeldZeile& zeile : zeilen) {
        vergeben.dazu(zeile.name);
        if (!istGanzzahl16(zeile.prozent, 1, 100)) continue;
        const int prozent = int(*leseZahl(zeile.prozent));
        zeile.taler = formatDezimal(topf * (prozent / 100.0));
        const QString name = nameFuer(t, zeile.platz, vergeben);
        vergeben.weg(zeile.name);
        vergeben.dazu(name);
        zeile.name = name;
        prozentSumme += prozent;
        talerSumme += leseZahl(zeile.taler).value_or(0);
    }
    return {QString::number(prozentSumme), formatDezimal(talerSumme)};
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
