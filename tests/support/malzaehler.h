// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts the paint events of the widgets it filters, to show that a change is really drawn (or
// drawn only once).

#include <QEvent>
#include <QObject>

class Malzaehler : public QObject {
public:
    int anzahl = 0;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) ++anzahl;
        return QObject::eventFilter(ziel, ereignis);
    }
};
