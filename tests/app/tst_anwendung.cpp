// SPDX-License-Identifier: GPL-3.0-or-later
// The program's set-up before its main window: the window icon drawn at the sizes asked for, and
// the number rules on systems with other regional settings.

#include "app/anwendung.h"
#include "app/fenstersymbol.h"
#include "support/deckendepunkte.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QtTest>
#ifdef KABRI_SYMBOL_SVG
#include <QSvgRenderer>
#endif

namespace {

#ifdef KABRI_SYMBOL_SVG
// Reference image: the SVG resource rendered straight into a transparent image of the asked size,
// in the same format the icon's pixmap is converted to, so the comparison sees only pixels.
QImage direktGezeichnet(int groesse) {
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    QSvgRenderer(QStringLiteral(":/kabri.svg")).render(&maler);
    return bild;
}
#endif

}  // namespace

class TestAnwendung : public QObject {
    Q_OBJECT

private slots:
    void symbolInJederGroesse_data() {
        QTest::addColumn<int>("groesse");
        // Each size runs as its own row named by the number.
        for (int groesse : {16, 32, 48, 256}) QTest::addRow("%d", groesse) << groesse;
    }
    void symbolInJederGroesse() {
        QFETCH(int, groesse);
        const QImage bild = kabriSymbol()
                                .pixmap(QSize(groesse, groesse))
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(bild.size(), QSize(groesse, groesse));
        // Guards against an empty or nearly transparent icon: for 32 pixels, more than 256 of the
        // 1024 must count as opaque.
        QVERIFY(deckendePunkte(bild) > groesse * groesse / 4);
#ifdef KABRI_SYMBOL_SVG
        QCOMPARE(bild, direktGezeichnet(groesse));
#endif
    }

    // A disabled window shows its icon greyed like any other.
    void symbolGesperrt() {
        const QIcon symbol = kabriSymbol();
        const QImage normal = symbol.pixmap(QSize(32, 32)).toImage();
        const QImage gesperrt = symbol.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
        QCOMPARE(gesperrt.size(), normal.size());
        QVERIFY(gesperrt != normal);
        // Asking for the disabled pixmap leaves the normal one unchanged.
        QCOMPARE(symbol.pixmap(QSize(32, 32)).toImage(), normal);
    }

    // Each row pairs the system's locale with the default locale expected after set-up:
    // decimal-point English and Swiss German both become German (Germany); French (France) stays
    // as it is.
    void zahlenregeln_data() {
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QLocale>("erwartet");
        const QLocale deutsch(QLocale::German, QLocale::Germany);
        QTest::newRow("Dezimalpunkt")
            << QLocale(QLocale::English, QLocale::UnitedStates) << deutsch;
        QTest::newRow("Schweiz") << QLocale(QLocale::German, QLocale::Switzerland) << deutsch;
        QTest::newRow("Dezimalkomma") << QLocale(QLocale::French, QLocale::France)
                                      << QLocale(QLocale::French, QLocale::France);
    }
    void zahlenregeln() {
        QFETCH(QLocale, system);
        QFETCH(QLocale, erwartet);
        // The old default is restored before comparing, because a failing QCOMPARE leaves the
        // function and would otherwise leave the changed locale to later tests.
        const QLocale vorher;
        QLocale::setDefault(system);
        richteAnwendungEin();
        const QLocale danach;
        QLocale::setDefault(vorher);
        QCOMPARE(danach.name(), erwartet.name());
        // The set-up must also give the application a window icon.
        QVERIFY(!QApplication::windowIcon().isNull());
    }
};

QTEST_MAIN(TestAnwendung)
#include "tst_anwendung.moc"
