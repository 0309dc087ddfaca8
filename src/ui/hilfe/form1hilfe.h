// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu "Hilfe" of the main window, last in the menu bar: "Kurzanleitung" shows the short
// guide (kurzanleitung.html, a resource of the program) in a window of its own, "Über Kabri"
// the version, the licence and the libraries the program uses.

#include <QObject>
#include <QString>

class Form1;
class QWidget;

// The text of "Über Kabri": version, licence, the libraries with their versions and licences.
QString ueberKabriText();

class Form1Hilfe : public QObject {
    Q_OBJECT
public:
    // Adds the menu to the end of the window's menu bar.
    explicit Form1Hilfe(Form1& fenster);

    // Shows the guide's window (built at the first call) in front.
    void zeigeKurzanleitung();
    // A message with ueberKabriText(), through the window's dialogs.
    void zeigeUeberKabri();

private:
    Form1& fenster_;
    QWidget* kurzanleitung_ = nullptr;
};
