// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fenstersymbol.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace {

// Reads and draws the SVG only when a size is asked for, and keeps what it drew. Drawn here
// rather than through the SVG icon plug-in, so that the program needs nothing that its package's
// library dependencies do not bring. Drawing every size up front cost the start-up 2 to 3 ms,
// though most window systems use two or four small sizes and offscreen none.
class SvgSymbolMotor : public QIconEngine {
public:
    explicit SvgSymbolMotor(QString datei) : datei_(std::move(datei)) {}

    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode, QIcon::State) override {
        if (!zeichner_) zeichner_ = std::make_shared<QSvgRenderer>(datei_);
        zeichner_->render(maler, rechteck);
    }

    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        if (groesse.isEmpty()) return QPixmap();
        const auto schluessel = std::make_tuple(groesse.width(), groesse.height(), int(modus));
        auto gezeichnet = bilder_.find(schluessel);
        if (gezeichnet != bilder_.end()) return gezeichnet->second;
        QPixmap bild(groesse);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        paint(&maler, bild.rect(), QIcon::Normal, zustand);
        maler.end();
        // Greyed or highlighted forms as the style makes them for any other icon.
        if (modus != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            bild = QApplication::style()->generatedIconPixmap(modus, bild, &option);
        }
        bilder_.emplace(schluessel, bild);
        return bild;
    }

    QIconEngine* clone() const override { return new SvgSymbolMotor(*this); }

private:
    QString datei_;
    std::shared_ptr<QSvgRenderer> zeichner_;
    std::map<std::tuple<int, int, int>, QPixmap> bilder_;  // by width, height and mode
};

}  // namespace

QIcon kabriSymbol() {
    return QIcon(new SvgSymbolMotor(QStringLiteral(":/kabri.svg")));
}
