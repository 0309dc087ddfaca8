// SPDX-License-Identifier: GPL-3.0-or-later
// Times the series standings at full size: 50 saved tournaments of 150 players each (15 rounds,
// as the program writes them) read and ranked, the ranking alone, and one more event added to
// the open series in the series window (its file read, then the ranking, the table and its
// drawing). Prints the medians and the fastest of 9 runs and the peak memory of the process
// before and after the series was read. Exits with 1 when the fastest reading and ranking of the
// 50 events takes 1 s or more, or when the window's part of adding an event (all but the file
// read) takes a frame (16 ms) or more in the fastest run; the fastest run counts, so that other
// load on the machine does not.

#include "bench/stilledialoge.h"
#include "files/seriendatei.h"
#include "files/serienevents.h"
#include "files/speicherdatei.h"
#include "tests/support/vollesturnier.h"
#include "ui/serie/form5.h"

#include <sys/resource.h>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

constexpr int kEvents = 50;
constexpr int kLaeufe = 9;

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

double schnellste(const std::vector<double>& werte) {
    return *std::min_element(werte.begin(), werte.end());
}

// "median / fastest ms"
QString zeiten(const std::vector<double>& werte) {
    return QStringLiteral("%1 / %2 ms")
        .arg(median(werte), 0, 'f', 2)
        .arg(schnellste(werte), 0, 'f', 2);
}

long spitzenspeicherKb() {
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss;
}

// Empties the event queue, so that the window's drawing counts with its step.
void leereWarteschlange() {
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    StilleDialoge dialoge;
    Serie serie;
    serie.regeln.besteAus = 40;
    serie.regeln.mindestens = 10;
    for (int e = 0; e <= kEvents; ++e) {
        SerienEvent event;
        event.datei = ordner.filePath(QStringLiteral("abend%1.sav").arg(e + 1));
        event.titel = QStringLiteral("Abend %1").arg(e + 1);
        if (!DatenSpeichern(vollesTurnier(e), event.datei, dialoge)) return 2;
        serie.events << event;
    }
    const SerienEvent neues = serie.events.takeLast();
    const QString ksr = ordner.filePath(QStringLiteral("saison.ksr"));
    if (!speichereSerie(serie, ksr, dialoge)) return 2;

    const long speicherVorher = spitzenspeicherKb();
    std::vector<double> lesenUndWerten, werten, hinzufuegen, nurLesen, fensteranteil;
    QList<SerienZeile> tabelle;
    for (int lauf = 0; lauf < kLaeufe; ++lauf) {
        QElapsedTimer uhr;
        uhr.start();
        Serie s = serie;
        const GeleseneSerie gelesen = leseSerienEvents(s);
        tabelle = serienwertung(s.regeln, gelesen.ergebnisse, s.aliase);
        lesenUndWerten.push_back(uhr.nsecsElapsed() / 1e6);
        uhr.restart();
        tabelle = serienwertung(s.regeln, gelesen.ergebnisse, s.aliase);
        werten.push_back(uhr.nsecsElapsed() / 1e6);
    }
    const long speicherNachher = spitzenspeicherKb();

    for (int lauf = 0; lauf < kLaeufe; ++lauf) {
        const Optionen optionen;
        Form5 fenster(dialoge, optionen, Programmordner(ordner.path()));
        fenster.show();
        if (!fenster.oeffne(ksr)) return 2;
        leereWarteschlange();
        QElapsedTimer uhr;
        uhr.start();
        const GelesenesEvent gelesen = leseEvent(neues.datei);
        const double lesen = uhr.nsecsElapsed() / 1e6;
        if (!gelesen.ergebnis) return 2;
        uhr.restart();
        fenster.fuegeHinzu({neues.datei});
        leereWarteschlange();
        const double ganz = uhr.nsecsElapsed() / 1e6;
        nurLesen.push_back(lesen);
        hinzufuegen.push_back(ganz);
        fensteranteil.push_back(ganz - lesen);
        if (fenster.serie().events.size() != kEvents + 1) return 2;
    }

    QTextStream aus(stdout);
    aus << kEvents << " Turniere zu " << MAX_SPIELER << " Spielern lesen und werten (Median / "
        << "schnellster Lauf): " << zeiten(lesenUndWerten) << "\n"
        << "  nur werten (" << tabelle.size() << " Zeilen): " << zeiten(werten) << "\n"
        << "ein Turnier hinzufügen im Fenster: " << zeiten(hinzufuegen) << "\n"
        << "  davon die Datei lesen: " << zeiten(nurLesen) << "\n"
        << "  ohne das Lesen (werten, Tabelle, zeichnen): " << zeiten(fensteranteil) << "\n"
        << "Spitzenspeicher: " << speicherVorher / 1024 << " MB vor, " << speicherNachher / 1024
        << " MB nach dem Lesen der Serie\n";
    return schnellste(lesenUndWerten) < 1000 && schnellste(fensteranteil) < 16 ? 0 : 1;
}
