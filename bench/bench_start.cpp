// Start-up to the idle main window beside an empty Qt main window, each as a process of its own,
// alternately, 9 times: the time from starting the process until it has shown its window and
// its event queue has run empty for the first time. The child reads the system's monotonic clock
// at that moment and prints it, so the tearing down of the windows afterwards is not counted.
// Prints both medians and the ratio; exits with 1 when the main window takes 1.5 times as long or
// more. Run it with QT_QPA_PLATFORM=offscreen.

#include "bench/stilledialoge.h"
#include "ui/form1.h"

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Nanoseconds on the clock that every process of the machine shares.
qint64 jetztNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The child: shows its window and, as soon as the event loop is idle, prints the clock and ends.
int zeigeUndEnde(QApplication& app, QWidget& fenster) {
    fenster.show();
    QTimer::singleShot(0, &app, [&app] {
        QTextStream(stdout) << jetztNs() << Qt::endl;
        app.quit();
    });
    return app.exec();
}

// Microseconds from starting the child until it was idle.
qint64 prozessDauer(const QString& art) {
    QProcess kind;
    const qint64 start = jetztNs();
    kind.start(QCoreApplication::applicationFilePath(), {art});
    kind.waitForFinished(-1);
    const qint64 ruhig = kind.readAllStandardOutput().trimmed().toLongLong();
    if (ruhig <= start)
        qFatal("Das Kindfenster \"%s\" meldete keinen ruhigen Zustand", qPrintable(art));
    return (ruhig - start) / 1000;
}

qint64 median(std::vector<qint64> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.value(1) == QLatin1String("leer")) {
        QMainWindow fenster;
        return zeigeUndEnde(app, fenster);
    }
    if (argumente.value(1) == QLatin1String("kabri")) {
        QTemporaryDir ordner;
        StilleDialoge dialoge;
        Form1 fenster(Programmordner(ordner.path()), QStringLiteral("kabri"), &dialoge);
        return zeigeUndEnde(app, fenster);
    }

    std::vector<qint64> leer, kabri;
    for (int i = 0; i < 9; ++i) {
        leer.push_back(prozessDauer(QStringLiteral("leer")));
        kabri.push_back(prozessDauer(QStringLiteral("kabri")));
    }
    const double verhaeltnis = double(median(kabri)) / double(median(leer));
    QTextStream(stdout) << QStringLiteral(
                               "Start-up bis zum ruhenden Fenster: leeres Hauptfenster "
                               "%1 ms, Kabri %2 ms, %3x\n")
                               .arg(median(leer) / 1000.0, 0, 'f', 1)
                               .arg(median(kabri) / 1000.0, 0, 'f', 1)
                               .arg(verhaeltnis, 0, 'f', 2);
    return verhaeltnis < 1.5 ? 0 : 1;
}
