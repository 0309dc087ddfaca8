// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: a program that links Qt Widgets and nothing else and
// shows an empty main window, or with "textfeld" one with a single line of text (the first text
// makes any program read the font configuration and load a font). It ends as the benchmark's
// other children do (bench/ruhemeldung.h).

#include "bench/ruhemeldung.h"

#include <QLineEdit>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    if (QCoreApplication::arguments().value(1) == QLatin1String("textfeld")) {
        auto* feld = new QLineEdit(&fenster);
        feld->setText(QStringLiteral("0"));
        fenster.setCentralWidget(feld);
    }
    return zeigeUndMeldeRuhe(app, fenster);
}
