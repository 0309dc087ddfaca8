// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Suspends a widget's drawing for a bulk change and restores it at the end of the scope.

#include <QWidget>

class Zeichenpause {
public:
    // Remembers whether the widget itself had its drawing switched off (not a parent), so nested
    // pauses and a paused parent window are left as they were.
    explicit Zeichenpause(QWidget& widget)
        : widget_(widget), warAus_(widget.testAttribute(Qt::WA_ForceUpdatesDisabled)) {
        widget_.setUpdatesEnabled(false);
    }
    ~Zeichenpause() { widget_.setUpdatesEnabled(!warAus_); }

    Zeichenpause(const Zeichenpause&) = delete;
    Zeichenpause& operator=(const Zeichenpause&) = delete;

private:
    QWidget& widget_;
    bool warAus_;
};
