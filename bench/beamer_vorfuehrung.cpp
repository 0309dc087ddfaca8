// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the projector view full screen for a screenshot (scripts/beamer-bilder): 150 players,
// round 3 shown, and one of "sitzplan" (seating by name, the clock running at 42:17),
// "rangliste" (the standings after three rounds, ranked afresh, no clock) or "uhr" (seating, the
// clock in its last minutes at 03:47). The clock stands still. Prints "bereit" once the view is
// drawn and runs until it is ended.

#include "bench/beamerturnier.h"
#include "core/uhr.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString bild = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (bild != QLatin1String("sitzplan") && bild != QLatin1String("rangliste") &&
        bild != QLatin1String("uhr")) {
        QTextStream(stderr) << "beamer_vorfuehrung sitzplan|rangliste|uhr\n";
        return 2;
    }
    BeamerTurnier b(3);
    BeamerAnsicht& ansicht = *b.ansicht;
    ansicht
        .findChild<QAction*>(bild == QLatin1String("rangliste")
                                 ? QStringLiteral("M_BeamerNurRangliste")
                                 : QStringLiteral("M_BeamerNurSitzplan"))
        ->trigger();
    // The standings ranked afresh after the round's results ("Tabelle neu berechnen").
    if (bild == QLatin1String("rangliste")) b.menue("M_TabelleNeuBerechnen");
    if (bild != QLatin1String("rangliste")) {
        const QDateTime start(QDate(2027, 3, 6), QTime(19, 0));
        uhrFestlegen(start);
        b.menue("M_RundenzeitStarten");
        const int vergangen = bild == QLatin1String("uhr") ? 56 * 60 + 13 : 17 * 60 + 43;
        uhrFestlegen(start.addSecs(vergangen));
        ansicht.zeigeUhr();
    }
    QTimer::singleShot(1000, [] { QTextStream(stdout) << "bereit" << Qt::endl; });
    return app.exec();
}
