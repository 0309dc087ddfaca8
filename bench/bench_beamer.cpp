// SPDX-License-Identifier: GPL-3.0-or-later
// Times the projector view at full size: 150 players, 4 per table, 12 rounds with results, the
// view at 1920×1080. What the director waits for with the view open (a result line, "-" and "+",
// a page turn; the view's update and painting included) beside the same with the view closed,
// and the name sort and the ranking of the current standings the view does once per update.
// Prints the median and the slowest time of each and exits with 1 when a median reaches one frame
// (16 ms). Run it with QT_QPA_PLATFORM=offscreen.

#include "bench/beamerturnier.h"
#include "core/zahlen.h"
#include "planning/sitzplannachnamen.h"
#include "results/rangliste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr qint64 kEinBild = 16'000;  // µs
constexpr int RUNDEN = 12;

QMap<QString, std::vector<qint64>> zeiten;  // action → every time in µs

void miss(const QString& aktion, const std::function<void()>& tu) {
    QElapsedTimer uhr;
    uhr.start();
    tu();
    // The view's deferred update, then the painting it asked for.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    zeiten[aktion].push_back(uhr.nsecsElapsed() / 1000);
}

qint64 median(std::vector<qint64> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

QString ms(qint64 mikro) {
    return QString::number(mikro / 1000.0, 'f', 2);
}

// The actions with the view as it stands (`wie`: "offen, Sitzplan", "geschlossen", …); each
// pass enters other points (`versatz`), so every line changes its players' totals.
void missAktionen(BeamerTurnier& b, const QString& wie, int versatz) {
    const QStringList zeilen = ergebnisZeilen(b.fenster->turnier(), versatz);
    for (const QString& zeile : zeilen)
        miss(QStringLiteral("Ergebniszeile + Enter (%1)").arg(wie), [&] { b.trageEin(zeile); });
    auto* zurueck = b.element<QPushButton>("cbnRundeZurück");
    auto* vor = b.element<QPushButton>("cbnRundeVor");
    for (int i = 0; i < 15; ++i) {
        miss(QStringLiteral("Runde zurück (%1)").arg(wie), [&] { zurueck->click(); });
        miss(QStringLiteral("Runde vor (%1)").arg(wie), [&] { vor->click(); });
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    BeamerTurnier b(RUNDEN);
    BeamerAnsicht& ansicht = *b.ansicht;
    ansicht.showNormal();
    ansicht.resize(1920, 1080);
    QCoreApplication::processEvents();

    auto zeige = [&](const char* anzeige) {
        ansicht.findChild<QAction*>(QString::fromUtf8(anzeige))->trigger();
        QCoreApplication::processEvents();
    };
    zeige("M_BeamerNurSitzplan");
    missAktionen(b, QStringLiteral("Ansicht offen, Sitzplan"), 1);
    for (int i = 0; i < 30; ++i)
        miss(QStringLiteral("Ansicht: Seite weiter (Sitzplan)"), [&] { ansicht.naechsteSeite(); });
    zeige("M_BeamerNurRangliste");
    missAktionen(b, QStringLiteral("Ansicht offen, Rangliste"), 2);
    for (int i = 0; i < 30; ++i)
        miss(QStringLiteral("Ansicht: Seite weiter (Rangliste)"), [&] { ansicht.naechsteSeite(); });
    ansicht.close();
    QCoreApplication::processEvents();
    missAktionen(b, QStringLiteral("Ansicht geschlossen"), 3);

    const Turnier& t = b.fenster->turnier();
    for (int i = 0; i < 30; ++i)
        miss(QStringLiteral("Sitzplan nach Namen sortieren"), [&] {
            sitzplanNachNamen(t, t.angezeigteRunde, ersteTischnummer(QStringLiteral("1")));
        });
    for (int i = 0; i < 30; ++i)
        miss(QStringLiteral("Aktuellen Stand ordnen"), [&] { aktuellerStand(t); });

    QTextStream aus(stdout);
    bool zuLangsam = false;
    aus << QStringLiteral("%1  Median  Langsamste (ms)\n").arg(QString(), -52);
    for (auto it = zeiten.cbegin(); it != zeiten.cend(); ++it) {
        aus << QStringLiteral("%1: %2  %3\n")
                   .arg(it.key(), -52)
                   .arg(ms(median(it.value())), 6)
                   .arg(ms(*std::max_element(it.value().begin(), it.value().end())), 6);
        zuLangsam = zuLangsam || median(it.value()) >= kEinBild;
    }
    return zuLangsam ? 1 : 0;
}
