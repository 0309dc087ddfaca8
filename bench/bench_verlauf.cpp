// SPDX-License-Identifier: GPL-3.0-or-later
// Times undo and redo in the main window at full size: 150 players, 4 per table, 15 rounds with
// their results, then "Endstand"; the last 100 steps (results, round draws, the final standings)
// are taken back one by one and done again through the menu entries, with the projector view
// closed and open (1920×1080). Each is timed from the entry until the event queue is empty. Then
// the heap that 100 steps of the history hold, measured after "Öffnen" began a new one. Prints
// the median and the slowest time of each kind of step and the memory; exits with 1 when a
// median reaches one frame (16 ms) or the memory 30 MB. Beside each time, the processor time the
// window's thread spent in it: on a machine shared with other work the difference is mostly the
// wait for a core. Run it with QT_QPA_PLATFORM=offscreen.

#include "bench/beamerturnier.h"
#include "files/speicherdatei.h"
#include "sitzung/sitzungszustand.h"

#include <malloc.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <ctime>
#include <vector>

namespace {

constexpr qint64 kEinBild = 16'000;  // µs
constexpr double kHoechstensMB = 30;

QMap<QString, std::vector<qint64>> zeiten;        // action → every time in µs
QMap<QString, std::vector<qint64>> rechenzeiten;  // action → the window thread's processor time

qint64 rechenzeitMikro() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1'000'000 + t.tv_nsec / 1000;
}

qint64 median(std::vector<qint64> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

QString ms(qint64 mikro) {
    return QString::number(mikro / 1000.0, 'f', 2);
}

// Every step of the history taken back, then done again, each timed under the kind of its step
// ("Ergebnis T7" counts as "Ergebnis").
void missVerlauf(BeamerTurnier& b, const QString& wie) {
    QAction* zurueck = b.element<QAction>("M_Rueckgaengig");
    QAction* wieder = b.element<QAction>("M_Wiederholen");
    const QRegularExpression nummern(QStringLiteral("\\s*(T?\\d+)\\s*"));
    const auto miss = [&](QAction* eintrag, const char* was) {
        if (!eintrag->isEnabled()) return false;
        const QString art = eintrag->text().section(QLatin1Char(':'), 1).replace(nummern, " ");
        QElapsedTimer uhr;
        uhr.start();
        const qint64 rechenzeit = rechenzeitMikro();
        eintrag->trigger();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();  // the view's deferred update, then its painting
        const QString schluessel =
            QStringLiteral("%1:%2 (%3)").arg(QString::fromUtf8(was), art.trimmed(), wie);
        zeiten[schluessel].push_back(uhr.nsecsElapsed() / 1000);
        rechenzeiten[schluessel].push_back(rechenzeitMikro() - rechenzeit);
        return true;
    };
    while (miss(zurueck, "Rückgängig")) {
    }
    while (miss(wieder, "Wiederholen")) {
    }
}

double heapMB() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    BeamerTurnier b(MAX_RUNDEN);
    b.element<QCheckBox>("chkRundeOk")->setChecked(true);
    b.element<QPushButton>("cbnStart")->click();  // "Endstand"
    BeamerAnsicht& ansicht = *b.ansicht;
    ansicht.close();
    QCoreApplication::processEvents();
    missVerlauf(b, QStringLiteral("Ansicht geschlossen"));
    ansicht.showNormal();
    ansicht.resize(1920, 1080);
    QCoreApplication::processEvents();
    missVerlauf(b, QStringLiteral("Ansicht offen"));
    ansicht.close();

    // A new history over the same tournament, then 100 steps that change no size: the heap
    // they add is what the history holds.
    const QString pfad = b.ordner.filePath(QStringLiteral("stand.sav"));
    Turniersitzung& sitzung = b.fenster->sitzung();
    DatenSpeichern(sitzung.turnier(), pfad, b.dialoge);
    sitzung.oeffne(pfad);
    QCoreApplication::processEvents();
    malloc_trim(0);
    const double vorher = heapMB();
    for (int i = 0; i < 100; ++i) sitzung.schalteAktivUm(1 + i % MAX_SPIELER);
    const double speicher = heapMB() - vorher;

    QTextStream aus(stdout);
    bool zuLangsam = false;
    aus << QStringLiteral("%1  Median  Langsamste (ms)  Anzahl  Rechenzeit Median\n")
               .arg(QString(), -54);
    for (auto it = zeiten.cbegin(); it != zeiten.cend(); ++it) {
        aus << QStringLiteral("%1: %2  %3  %4  %5\n")
                   .arg(it.key(), -54)
                   .arg(ms(median(it.value())), 6)
                   .arg(ms(*std::max_element(it.value().begin(), it.value().end())), 6)
                   .arg(it.value().size(), 4)
                   .arg(ms(median(rechenzeiten.value(it.key()))), 6);
        zuLangsam = zuLangsam || median(it.value()) >= kEinBild;
    }
    aus << QStringLiteral("Speicher für 100 Schritte: %1 MB (ein Zustand ohne die Gitter: %2 kB)\n")
               .arg(speicher, 0, 'f', 1)
               .arg(sizeof(Sitzungszustand) / 1024.0, 0, 'f', 1);
    return zuLangsam || speicher >= kHoechstensMB ? 1 : 0;
}
