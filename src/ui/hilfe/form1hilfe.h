// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu "Hilfe" of the main window, last in the menu bar: "Kurzanleitung" shows the short
// guide (kurzanleitung.html, a resource of the program) in a window of its own, which Esc closes;
// "Über Kabri" the version, the licence and the libraries the program uses.

#include <QObject>
#include <QString>

class Dialoge;
class QMenuBar;
class QWidget;

// The text of "Über Kabri": version, licence, the libraries with their versions and licences.
QString ueberKabriText();

class Form1Hilfe : public QObject {
    Q_OBJECT
public:
    // Adds the menu to the end of `menues`; the guide's window is a child of `fenster`.
    Form1Hilfe(Dialoge& dialoge, QMenuBar* menues, QWidget* fenster);

    // Shows the guide's window (built at the first call) in front.
    void zeigeKurzanleitung();
    // A message with ueberKabriText(), through the dialog seam.
    void zeigeUeberKabri();

private:
    Dialoge& dialoge_;
    QWidget* fenster_;
    QWidget* kurzanleitung_ = nullptr;
};
