// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the idle main window beside an empty Qt main window, each as a process of its own,
// alternately, 9 times: the time from starting the process until it has shown its window and
// its event queue has run empty for the first time. The child reads the system's monotonic clock
// at that moment and prints it, so the tearing down of the windows afterwards is not counted.
// The yardstick is a program of its own that links Qt Widgets only (bench_vergleichsfenster).
// Two more children split the difference: the yardstick with one line of text (the first text
// makes any program read the font configuration and load a font), and this program's own empty
// main window (what loading the libraries the program links costs).
// Prints the medians and the ratios; exits with 1 when the main window takes 1.5 times as long
// as the empty one or more. Run it with QT_QPA_PLATFORM=offscreen.

#include "app/anwendung.h"
#include "bench/ruhemeldung.h"
#include "bench/stilledialoge.h"
#include "ui/hauptfenster/form1.h"

#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace {

// The program's own start, as main() makes it, with its files in a temporary folder.
int kabriKind(QApplication& app) {
    richteAnwendungEin();
    QTemporaryDir ordner;
    StilleDialoge dialoge;
    Form1 fenster(Programmordner(ordner.path()), QStringLiteral("kabri"), &dialoge);
    return zeigeUndMeldeRuhe(app, fenster);
}

// Microseconds from starting the child until it was idle.
qint64 prozessDauer(const QString& programm, const QStringList& argumente) {
    QProcess kind;
    const qint64 start = jetztNs();
    kind.start(programm, argumente);
    kind.waitForFinished(-1);
    const qint64 ruhig = kind.readAllStandardOutput().trimmed().toLongLong();
    if (ruhig <= start)
        qFatal("%s %s meldete keinen ruhigen Zustand", qPrintable(programm),
               qPrintable(argumente.join(' ')));
    return (ruhig - start) / 1000;
}

double medianMs(std::vector<qint64> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2] / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString art = QCoreApplication::arguments().value(1);
    if (art == QLatin1String("kabri")) return kabriKind(app);
    if (art == QLatin1String("leer")) {
        QMainWindow fenster;
        return zeigeUndMeldeRuhe(app, fenster);
    }

    const QString vergleich =
        QCoreApplication::applicationDirPath() + QStringLiteral("/bench_vergleichsfenster");
    const QString selbst = QCoreApplication::applicationFilePath();
    std::vector<qint64> leer, textfeld, eigeneBibliotheken, kabri;
    for (int i = 0; i < 9; ++i) {
        leer.push_back(prozessDauer(vergleich, {}));
        textfeld.push_back(prozessDauer(vergleich, {QStringLiteral("textfeld")}));
        eigeneBibliotheken.push_back(prozessDauer(selbst, {QStringLiteral("leer")}));
        kabri.push_back(prozessDauer(selbst, {QStringLiteral("kabri")}));
    }
    const double leerMs = medianMs(leer);
    QTextStream aus(stdout);
    auto zeile = [&](const char* was, double ms) {
        aus << QStringLiteral("  %1 %2 ms, %3x\n")
                   .arg(QString::fromUtf8(was), -46)
                   .arg(ms, 5, 'f', 1)
                   .arg(ms / leerMs, 0, 'f', 2);
    };
    aus << "Start-up bis zum ruhenden Fenster (Median aus 9):\n";
    zeile("leeres Hauptfenster, nur Qt Widgets", leerMs);
    zeile("dasselbe mit einem Textfeld", medianMs(textfeld));
    zeile("leeres Hauptfenster mit Kabris Bibliotheken", medianMs(eigeneBibliotheken));
    const double kabriMs = medianMs(kabri);
    zeile("Kabri", kabriMs);
    return kabriMs / leerMs < 1.5 ? 0 : 1;
}
