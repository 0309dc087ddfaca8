// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the projector view full screen for a screenshot (scripts/beamer-bilder): 150 players,
// round 3 shown, and one of "sitzplan" (seating by name, the clock running at 42:17),
// "rangliste" (the standings after three rounds, no clock), "uhr" (seating, the clock in its last
// minutes at 03:47) or "titel" (seating, the clock at 42:17, a tournament name of 100
// characters), with the QR code of a results address. The clock stands still. Prints "bereit"
// once the view is drawn and runs until it is ended.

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
        bild != QLatin1String("uhr") && bild != QLatin1String("titel")) {
        QTextStream(stderr) << "beamer_vorfuehrung sitzplan|rangliste|uhr|titel\n";
        return 2;
    }
    BeamerTurnier b(3);
    BeamerAnsicht& ansicht = *b.ansicht;
    // The results page's address, so that its QR code shows in the corner.
    Optionen werte = b.fenster->sitzung().einstellungen().optionen();
    werte.html.ergebnisAdresse = QStringLiteral("https://verein.example/turnier.html");
    if (bild == QLatin1String("titel"))
        werte.html.turniername = QStringLiteral(
            "Herbstturnier der Spielefreunde Musterstadt, offene Meisterschaft im "
            "Mehrpersonenspiel 2026, Tag 1/2");
    b.fenster->sitzung().einstellungen().setzeOptionen(werte);
    ansicht
        .findChild<QAction*>(bild == QLatin1String("rangliste")
                                 ? QStringLiteral("M_BeamerNurRangliste")
                                 : QStringLiteral("M_BeamerNurSitzplan"))
        ->trigger();
    if (bild != QLatin1String("rangliste")) {
        const QDateTime start(QDate(2027, 3, 6), QTime(19, 0));
        uhrFestlegen(start);
        b.menue("M_RundenzeitStarten");
        const int vergangen = bild == QLatin1String("uhr") ? 56 * 60 + 13 : 17 * 60 + 43;
        uhrFestlegen(start.addSecs(vergangen));
        ansicht.zeigeUhr();
    }
    // The view takes the options' address within a second.
    QTimer::singleShot(2500, [] { QTextStream(stdout) << "bereit" << Qt::endl; });
    return app.exec();
}
