// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The building blocks the pages of the options dialog share: frames of option buttons, text
// fields, showing a value in one, and labelled rows (buttons: `knopf` of
// ui/gemeinsam/steuerelemente.h).

#include <qnamespace.h>
#include <QString>
#include <initializer_list>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QWidget;

// One option button: its index (the option code), text and tooltip.
struct OptionsKnopf {
    int index;
    const char* text;
    const char* tooltip;
};

// A frame with one option button per entry, named "name(index)"; the group's ids are the indexes.
QGroupBox* optionsRahmen(const QString& rahmenName, const QString& titel, const QString& name,
                         QButtonGroup*& gruppe, std::initializer_list<OptionsKnopf> knoepfe,
                         Qt::Orientation richtung, QWidget* eltern);

QLineEdit* textfeld(const QString& name, const QString& tooltip, QWidget* eltern);
// Shows a value of the settings in a field without reporting it back as an edit; a field that
// shows it already keeps its cursor and its undo.
void zeigeText(QLineEdit* feld, const QString& text);

// A check box that shows a value of the settings without reporting it back as a click.
void zeigeSchalter(QCheckBox* schalter, bool an);

// Appends a row to a page of text fields below each other: the label, the field and what stands
// beside it.
void zeile(QGridLayout* layout, const QString& beschriftung, QWidget* feld,
           QWidget* daneben = nullptr);
