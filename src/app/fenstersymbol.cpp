#include "app/fenstersymbol.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon kabriSymbol() {
    // Drawn here rather than through the SVG icon plug-in, so that the program needs nothing
    // that its package's library dependencies do not bring.
    QSvgRenderer zeichner(QStringLiteral(":/kabri.svg"));
    QIcon symbol;
    for (int groesse : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap bild(groesse, groesse);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        zeichner.render(&maler);
        maler.end();
        symbol.addPixmap(bild);
    }
    return symbol;
}
