// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionen/form2bausteine.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

QGroupBox* optionsRahmen(const QString& rahmenName, const QString& titel, const QString& name,
                         QButtonGroup*& gruppe, std::initializer_list<OptionsKnopf> knoepfe,
                         Qt::Orientation richtung, QWidget* eltern) {
    auto* rahmen = new QGroupBox(titel, eltern);
    rahmen->setObjectName(rahmenName);
    // The orientation picks a vertical or horizontal layout; the cast gives both branches of the
    // conditional one type.
    QBoxLayout* layout = richtung == Qt::Vertical
                             ? static_cast<QBoxLayout*>(new QVBoxLayout(rahmen))
                             : new QHBoxLayout(rahmen);
    // The group is owned by eltern, not by the frame, and the caller receives it through the
    // reference.
    gruppe = new QButtonGroup(eltern);
    for (const OptionsKnopf& o : knoepfe) {
        auto* knopf = new QRadioButton(QString::fromUtf8(o.text), rahmen);
        // A button for option 2 of name "x" is named "x(2)".
        knopf->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(o.index));
        knopf->setToolTip(QString::fromUtf8(o.tooltip));
        // The button's id is the option code, so the group's checkedId() gives the chosen option
        // directly.
        gruppe->addButton(knopf, o.index);
        layout->addWidget(knopf);
    }
    // The stretch after the buttons keeps them packed at the start of the frame.
    layout->addStretch();
    return rahmen;
}

QLineEdit* textfeld(const QString& name, const QString& tooltip, QWidget* eltern) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    feld->setToolTip(tooltip);
    return feld;
}

void zeigeText(QLineEdit* feld, const QString& text) {
    // An unchanged text returns before setText, which would reset the cursor and the undo history.
    if (feld->text() == text) return;
    // Blocking the signals keeps textChanged from reaching the page's handlers, so a shown value
    // is not written back as an edit.
    const QSignalBlocker still(feld);
    feld->setText(text);
}

void zeigeSchalter(QCheckBox* schalter, bool an) {
    // Blocked signals keep toggled from firing, so the page's handlers do not treat a shown value
    // as a click.
    const QSignalBlocker still(schalter);
    schalter->setChecked(an);
}

void zeile(QGridLayout* layout, const QString& beschriftung, QWidget* feld, QWidget* daneben) {
    // The new row goes after the grid's current rows, so calls build the page top to bottom in
    // call order.
    const int z = layout->rowCount();
    // The label has no parent here; adding it to the layout gives it the layout's widget as
    // parent.
    layout->addWidget(new QLabel(beschriftung), z, 0);
    layout->addWidget(feld, z, 1);
    if (daneben) layout->addWidget(daneben, z, 2);
}
