// SPDX-License-Identifier: GPL-3.0-or-later
// Times the player grid at full size: 150 players, 15 rounds with points, at the size it has in a
// maximised main window. Every action is timed alone and together with the painting it causes.
// Prints the medians and the slowest wall time and the median processor time of each action (the
// processor time is steadier on a busy machine) and exits with 1 when an action's median
// processor time is 16 ms or more. Run it with QT_QPA_PLATFORM=offscreen.

#include "core/spielerregister.h"
#include "tests/support/malzaehler.h"
#include "ui/hauptfenster/spielergrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

void volleTabelle(Turnier& t) {
    for (int i = 1; i <= MAX_SPIELER; ++i) addSpieler(t, QStringLiteral("Spieler%1").arg(i));
    t.einstellungen.rundenzahl = MAX_RUNDEN;
    t.gespielteRunden = MAX_RUNDEN;
    t.angezeigteRunde = MAX_RUNDEN;
    for (int s = 1; s <= MAX_SPIELER; ++s) {
        SpielerDaten& sp = t.spieler[s];
        for (int r = 1; r <= MAX_RUNDEN; ++r) {
            sp.spielpunkte[r] = (s * 37 + r * 11) % 97;
            sp.moduspunkte[r] = ((s + r) % 4) * 1.5;
            sp.spielpunkte[0] += sp.spielpunkte[r];
            sp.moduspunkte[0] += sp.moduspunkte[r];
        }
        sp.platz = static_cast<std::int16_t>(s);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto t = std::make_unique<Turnier>();
    volleTabelle(*t);
    SpielerGrid grid(*t);
    grid.resize(1200, 500);
    grid.show();
    Malzaehler maler;
    grid.viewport()->installEventFilter(&maler);
    grid.redrawGridSpieler();
    QCoreApplication::processEvents();

    QTextStream aus(stdout);
    bool zuLangsam = false;
    const auto miss = [&](const QString& aktion, const std::function<void(int)>& tu) {
        constexpr int WIEDERHOLUNGEN = 40;
        std::vector<double> zeiten;        // ms, with the painting
        std::vector<double> ohneZeichnen;  // ms, the action alone
        std::vector<double> rechenzeit;    // ms, processor, with the painting
        const int malereienVorher = maler.anzahl;
        for (int i = 0; i < WIEDERHOLUNGEN; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            const std::clock_t prozessor = std::clock();
            tu(i);
            ohneZeichnen.push_back(uhr.nsecsElapsed() / 1e6);
            QCoreApplication::processEvents();
            rechenzeit.push_back(1000.0 * double(std::clock() - prozessor) / CLOCKS_PER_SEC);
            zeiten.push_back(uhr.nsecsElapsed() / 1e6);
        }
        const auto mitte = [](std::vector<double>& werte) {
            std::sort(werte.begin(), werte.end());
            return werte[werte.size() / 2];
        };
        const double median = mitte(zeiten);
        const double prozessorMedian = mitte(rechenzeit);
        aus << QStringLiteral(
                   "%1: Median %2 ms (ohne Zeichnen %3 ms), langsamste %4 ms, Prozessor %5 ms, "
                   "%6 Malereien\n")
                   .arg(aktion, -40)
                   .arg(median, 0, 'f', 2)
                   .arg(mitte(ohneZeichnen), 0, 'f', 2)
                   .arg(zeiten.back(), 0, 'f', 2)
                   .arg(prozessorMedian, 0, 'f', 2)
                   .arg(maler.anzahl - malereienVorher);
        zuLangsam = zuLangsam || prozessorMedian >= 16.0;
    };

    // Painting the whole grid without any change: the share of the painting in the times below.
    miss(QStringLiteral("nur Zeichnen"), [&](int) { grid.viewport()->update(); });
    miss(QStringLiteral("redrawGridSpieler"), [&](int) { grid.redrawGridSpieler(); });
    miss(QStringLiteral("updateGridSpieler (eine Zeile)"), [&](int i) {
        t->spieler[1 + i].spielpunkte[0] += 1;
        grid.updateGridSpieler(t->spieler[1 + i].id);
    });
    miss(QStringLiteral("updateGridSpieler (ein Tisch, 4 Zeilen)"), [&](int) {
        for (int s = 1; s <= 4; ++s) {
            t->spieler[s].moduspunkte[0] += 0.5;
            grid.updateGridSpieler(t->spieler[s].id);
        }
    });
    miss(QStringLiteral("anzeigeSortieren (Name)"), [&](int) {
        grid.setCurrentCell(0, 1);
        grid.anzeigeSortieren();
    });
    miss(QStringLiteral("anzeigeSortieren (Moduspkt.)"), [&](int) {
        grid.setCurrentCell(0, 5);
        grid.anzeigeSortieren();
    });
    return zuLangsam ? 1 : 0;
}
