/*
 * Builds the main window, keeping the program folder and the executable's name and setting the
 * window's object name and its fixed title.
 */
#include "ui/form1.h"

Form1::Form1(Programmordner ordner, QString programmName, QWidget* eltern)
    : QMainWindow(eltern), ordner_(std::move(ordner)), programmName_(std::move(programmName)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kabri V3.0.1"));
}
