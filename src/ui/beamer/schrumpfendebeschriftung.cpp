// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/beamer/schrumpfendebeschriftung.h"

#include <QFontMetrics>
#include <algorithm>

void SchrumpfendeBeschriftung::setzeText(const QString& text) {
    // An unchanged text does nothing. Otherwise the size hint, which is the text's width at the
    // largest size, changes, so the layout is told before the text is fitted to the current width.
    if (text == ganzerText_) return;
    ganzerText_ = text;
    updateGeometry();
    passeAn();
}

void SchrumpfendeBeschriftung::setzeSchriftgroessen(int groesste, int kleinste) {
    // Sizes below 1 become 1, and a largest size below the smallest is raised to it; for example
    // (8, 10) gives 10 and 10.
    kleinste = std::max(1, kleinste);
    groesste = std::max(kleinste, groesste);
    if (groesste == groesste_ && kleinste == kleinste_) return;
    groesste_ = groesste;
    kleinste_ = kleinste;
    updateGeometry();
    passeAn();
}

QFont SchrumpfendeBeschriftung::schrift(int pixel) const {
    QFont f = font();
    f.setPixelSize(pixel);
    return f;
}

QSize SchrumpfendeBeschriftung::sizeHint() const {
    const QFontMetrics masse(schrift(groesste_));
    const QMargins rand = contentsMargins();
    return {masse.horizontalAdvance(ganzerText_) + rand.left() + rand.right(),
            masse.height() + rand.top() + rand.bottom()};
}

QSize SchrumpfendeBeschriftung::minimumSizeHint() const {
    // A least width of 0 lets the layout squeeze the label as far as it likes; passeAn then
    // shrinks and cuts the text.
    return {0, sizeHint().height()};
}

void SchrumpfendeBeschriftung::resizeEvent(QResizeEvent* ereignis) {
    QLabel::resizeEvent(ereignis);
    passeAn();
}

void SchrumpfendeBeschriftung::passeAn() {
    const int breite = contentsRect().width();
    // The width grows about in step with the type size: a first guess, then down to a fit.
    const int volleBreite = QFontMetrics(schrift(groesste_)).horizontalAdvance(ganzerText_);
    // Example: 300 wide, with the text 600 wide at 40 pixels, gives a first guess of 20. The loop
    // then steps down until the text fits, but never below kleinste_.
    int pixel = volleBreite <= breite
                    ? groesste_
                    : std::max(kleinste_, int(qint64(groesste_) * breite / volleBreite));
    while (pixel > kleinste_ &&
           QFontMetrics(schrift(pixel)).horizontalAdvance(ganzerText_) > breite)
        --pixel;
    const QFont neu = schrift(pixel);
    // Font and text are set only when they differ, which avoids needless updates.
    if (neu != font()) setFont(neu);
    const QString gezeigt =
        QFontMetrics(neu).elidedText(ganzerText_, Qt::ElideRight, std::max(0, breite));
    if (gezeigt != text()) setText(gezeigt);
}
