#pragma once
// The main window: player registry, standings grid, round grid and the tournament's lifecycle.

#include "core/programmordner.h"
#include "core/turnier.h"
#include "ui/qtdialoge.h"

#include <QMainWindow>

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // programmName: the executable's file name without extension.
    Form1(Programmordner ordner, QString programmName, QWidget* eltern = nullptr);

    Turnier& turnier() { return turnier_; }

private:
    Programmordner ordner_;
    QString programmName_;
    Turnier turnier_;
    QtDialoge dialoge_{this};
};
