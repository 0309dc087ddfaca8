// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line label that never asks for more width than the layout has: its text shrinks from the
// largest type size down to the smallest, and what still does not fit is cut with "…". Its size
// hints are those of the largest size, its least width is nothing, so a long text never widens
// its window. text() is what it shows; ganzerText() what it was given.

#include <QLabel>

class SchrumpfendeBeschriftung : public QLabel {
public:
    explicit SchrumpfendeBeschriftung(QWidget* eltern = nullptr) : QLabel(eltern) {}

    void setzeText(const QString& text);
    const QString& ganzerText() const { return ganzerText_; }
    // Pixel sizes of the type, from the largest (where the text fits) to the smallest.
    void setzeSchriftgroessen(int groesste, int kleinste);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QFont schrift(int pixel) const;
    // The type size and the text for the width the label has now.
    void passeAn();

    QString ganzerText_;
    int groesste_ = 12;
    int kleinste_ = 12;
};
