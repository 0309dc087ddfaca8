// SPDX-License-Identifier: GPL-3.0-or-later
// The round grid's marks on table labels: a background, bold text and a tooltip per kind.

#include "ui/hauptfenster/spielplangrid.h"

#include <QHeaderView>
#include <QStringList>

namespace {

// How one kind of mark looks: the label cell's background and its line in the tooltip.
struct Aussehen {
    QColor farbe;
    const char* text;
};

Aussehen aussehen(Tischmarke art) {
    switch (art) {
        case Tischmarke::OhneErgebnis:
            return {QColor(255, 214, 120), "Ohne Ergebnis"};
        case Tischmarke::HandyMeldung:
            return {QColor(160, 205, 255), "Handy-Meldung wartet"};
    }
    // Reached only by a value outside the two listed kinds.
    return {};
}

}  // namespace

void SpielplanGrid::markiereTische(Tischmarke art, int runde, const QSet<int>& tische) {
    Marken& m = marken_[art];
    // An unchanged mark does not redraw the labels. The marks are kept with their round, so
    // generiereSpielplanGrid draws them again after every rebuild.
    if (m.runde == runde && m.tische == tische) return;
    m = {runde, tische};
    zeigeTischmarken();
}

QSet<int> SpielplanGrid::markierteTische(Tischmarke art) const {
    const auto m = marken_.find(art);
    if (!gezeigteRunde_ || m == marken_.end() || m->second.runde != gezeigteRunde_) return {};
    QSet<int> gezeigt;
    for (const int tisch : m->second.tische)
        if (tisch >= 1 && tisch < zeilen()) gezeigt.insert(tisch);
    return gezeigt;
}

void SpielplanGrid::zeigeTischmarken() {
    if (!gezeigteRunde_) return;
    QFont fett = verticalHeader()->font();
    fett.setBold(true);
    for (int tisch = 1; tisch < zeilen(); ++tisch) {
        QTableWidgetItem* beschriftung = zelle(tisch, 0);
        if (!beschriftung) continue;
        QStringList texte;
        QColor farbe;
        // std::map walks the kinds in enum order, so OhneErgebnis takes the colour before
        // HandyMeldung.
        for (const auto& [art, m] : marken_) {
            if (m.runde != gezeigteRunde_ || !m.tische.contains(tisch)) continue;
            const Aussehen a = aussehen(art);
            if (texte.isEmpty()) farbe = a.farbe;
            texte << QString::fromUtf8(a.text);
        }
        const bool markiert = !texte.isEmpty();
        // An empty QVariant falls back to the default font and background, which clears an earlier
        // mark on that label.
        beschriftung->setData(Qt::FontRole, markiert ? QVariant(fett) : QVariant());
        beschriftung->setData(Qt::BackgroundRole, markiert ? QVariant(QBrush(farbe)) : QVariant());
        beschriftung->setToolTip(texte.join(QLatin1Char('\n')));
    }
}
