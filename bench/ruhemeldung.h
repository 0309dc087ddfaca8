// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up benchmark's children all end the same way, so that they are timed alike: show the
// window and, once the event queue has run empty for the first time, print the machine's shared
// monotonic clock in nanoseconds and quit. Qt Widgets only, for the yardstick program too.

#include <QApplication>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <chrono>

// Nanoseconds on the clock that every process of the machine shares.
inline qint64 jetztNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline int zeigeUndMeldeRuhe(QApplication& app, QWidget& fenster) {
    fenster.show();
    QTimer::singleShot(0, &app, [&app] {
        QTextStream(stdout) << jetztNs() << Qt::endl;
        app.quit();
    });
    return app.exec();
}
