// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry of the right-hand elements, as numbers (pure helper) and in the window.

#include "support/fakedialoge.h"
#include "ui/gemeinsam/masse.h"
#include "ui/hauptfenster/form1.h"
#include "ui/hauptfenster/form1_geometrie.h"
#include "ui/hauptfenster/spielergrid.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The layout after the first resize of the 10275 x 7155 window.
RechteSpalte erstesLayout() {
    RechteSpalte s;
    passeAnFenstergroesseAn(s, 10275, 7155);
    return s;
}

// The values stay in twips: no pixel conversion happens here, and QCOMPARE then shows all four
// edges at once when a test fails.
QRect alsRect(const TwipsRechteck& r) {
    return QRect(r.links, r.oben, r.breite, r.hoehe);
}

}  // namespace

class TestForm1Layout : public QObject {
    Q_OBJECT

private slots:
    // All four elements share left 1560 and width 6975; from top to bottom they are the player
    // grid, the divider bar, the round grid and the result box.
    void anfangsgeometrie() {
        const RechteSpalte s;
        QCOMPARE(alsRect(s.gridSpieler), QRect(1560, 120, 6975, 3495));
        QCOMPARE(alsRect(s.barTrennlinie), QRect(1560, 3600, 6975, 135));
        QCOMPARE(alsRect(s.gridSpielplan), QRect(1560, 3720, 6975, 2295));
        QCOMPARE(alsRect(s.txtResultString), QRect(1560, 6120, 6975, 525));
    }

    // Each width is 10275 - 1800 = 8475. The bar's top is 3030, so the grid's height is 3030 - 120
    // = 2910 and the round grid starts at 3030 + 135 = 3165. The result box sits at 7155 - 525 -
    // 1080 = 5550, which leaves the round grid 5550 - 3165 = 2385.
    void ersteAnordnung() {
        const RechteSpalte s = erstesLayout();
        QCOMPARE(s.barTrennlinie.oben, 3030);  // 7155 - 525 - 3600
        QCOMPARE(alsRect(s.gridSpieler), QRect(1560, 120, 8475, 2910));
        QCOMPARE(alsRect(s.barTrennlinie), QRect(1560, 3030, 8475, 135));
        QCOMPARE(alsRect(s.gridSpielplan), QRect(1560, 3165, 8475, 2385));
        QCOMPARE(alsRect(s.txtResultString), QRect(1560, 5550, 8475, 525));
    }

    // At 11000 the bar lands at 11000 - 525 - 3600 - 600 = 6275. The round grid is 11000 - 6410 -
    // 525 - 1080 = 2985 high, and the player grid is 6275 - 120 = 6155 high; its top does not
    // move.
    void vergroessertAuf11000() {
        RechteSpalte s = erstesLayout();
        passeAnFenstergroesseAn(s, 10275, 11000);
        QCOMPARE(s.barTrennlinie.oben, 6275);
        QCOMPARE(s.gridSpielplan.oben, 6410);
        QCOMPARE(s.gridSpielplan.hoehe, 2985);
        QCOMPARE(s.txtResultString.oben, 9395);
        QCOMPARE(s.gridSpieler.hoehe, 6155);
        QCOMPARE(s.gridSpieler.oben, 120);
    }

    // A delta of -2000 moves the bar from 6275 to 4275, and the other three elements are stacked
    // again from there. The dragged position does not survive the next resize.
    void trennlinieNachObenZiehen() {
        RechteSpalte s = erstesLayout();
        passeAnFenstergroesseAn(s, 10275, 11000);
        platziereTrennlinie(s, 11000, -2000);
        QCOMPARE(s.barTrennlinie.oben, 4275);
        QCOMPARE(s.gridSpieler.hoehe, 4155);
        QCOMPARE(s.gridSpielplan.oben, 4410);
        QCOMPARE(s.gridSpielplan.hoehe, 11000 - 4410 - 525 - 1080);
        QCOMPARE(s.txtResultString.oben, 4410 + s.gridSpielplan.hoehe);
        // The next resize moves it back down.
        passeAnFenstergroesseAn(s, 10275, 11000);
        QCOMPARE(s.barTrennlinie.oben, 6275);
    }

    // The lower bound is a candidate at or below the grid's top + 1200, which gives 1200. The
    // upper bound is window height - 4125, which is 6875 here. With the bar at 6875 the round grid
    // is 11000 - 7010 - 1605 = 2385 high.
    void trennlinieUntereUndObereGrenze() {
        RechteSpalte s = erstesLayout();
        passeAnFenstergroesseAn(s, 10275, 11000);
        // Candidate exactly at the grid's top + 1200 (1320): the fixed value 1200.
        platziereTrennlinie(s, 11000, 1320 - s.barTrennlinie.oben);
        QCOMPARE(s.barTrennlinie.oben, 1200);
        QCOMPARE(s.gridSpieler.hoehe, 1080);
        QCOMPARE(s.gridSpielplan.oben, 1335);
        // One above: taken as it is.
        platziereTrennlinie(s, 11000, 1321 - s.barTrennlinie.oben);
        QCOMPARE(s.barTrennlinie.oben, 1321);
        // Far above the window.
        platziereTrennlinie(s, 11000, -50000);
        QCOMPARE(s.barTrennlinie.oben, 1200);
        // Far below: window height - 525 - 3600.
        platziereTrennlinie(s, 11000, 50000);
        QCOMPARE(s.barTrennlinie.oben, 11000 - 525 - 3600);
        QCOMPARE(s.gridSpielplan.hoehe, 3600 - 135 - 1080);
        // Just above that bound: taken as it is.
        platziereTrennlinie(s, 11000, -1);
        QCOMPARE(s.barTrennlinie.oben, 11000 - 525 - 3600 - 1);
    }

    // With grid top 500 and the bar at 1600, delta 0 gives the candidate 1600, which is not above
    // 500 + 1200 = 1700, so the bar goes to 1200. The grid's height is then the bar's top minus
    // the grid's top: 1200 - 500 = 700.
    void obereGrenzeIstFestUnabhaengigVomGrid() {
        // The bar's top becomes 1200 even when the player grid starts lower.
        RechteSpalte s;
        s.gridSpieler.oben = 500;
        s.barTrennlinie.oben = 1600;
        platziereTrennlinie(s, 11000, 0);
        QCOMPARE(s.barTrennlinie.oben, 1200);
        QCOMPARE(s.gridSpieler.hoehe, 700);
    }

    // The width is the window width minus 1800. At 1799 that would be -1, so the old 8475 is kept
    // on every element; at 1800 the width becomes 0 and is applied.
    void schmalesFensterBehaeltBreiten() {
        RechteSpalte s = erstesLayout();
        passeAnFenstergroesseAn(s, 1799, 7155);
        QCOMPARE(s.gridSpieler.breite, 8475);
        QCOMPARE(s.barTrennlinie.breite, 8475);
        QCOMPARE(s.gridSpielplan.breite, 8475);
        QCOMPARE(s.txtResultString.breite, 8475);
        passeAnFenstergroesseAn(s, 1800, 7155);
        QCOMPARE(s.gridSpieler.breite, 0);
        QCOMPARE(s.txtResultString.breite, 0);
    }

    // The height 3000 gives the upper bound 3000 - 4125 = -1125, and the candidate 3030 exceeds
    // it. The negative grid height -1245 is skipped, while the round grid still follows the bar at
    // -1125 + 135 = -990.
    void niedrigesFensterUeberspringtNegativeHoehen() {
        RechteSpalte s = erstesLayout();
        passeAnFenstergroesseAn(s, 10275, 3000);
        // Candidate 3030 lies above 1320 and not below 3000 - 4125: the bar goes to -1125.
        QCOMPARE(s.barTrennlinie.oben, -1125);
        QCOMPARE(s.gridSpieler.hoehe, 2910);  // -1245 refused: the old height stays
        QCOMPARE(s.gridSpielplan.oben, -990);
        QCOMPARE(s.gridSpielplan.hoehe, 3000 - (-990) - 525 - 1080);
        QCOMPARE(s.txtResultString.oben, -990 + s.gridSpielplan.hoehe);
        // Bigger again: the candidate -1125 gives 1200, the round grid would then be 4215 high,
        // so the divider goes to 7155 - 525 - 3600 - 600.
        passeAnFenstergroesseAn(s, 10275, 7155);
        QCOMPARE(alsRect(s.barTrennlinie), QRect(1560, 2430, 8475, 135));
        QCOMPARE(s.gridSpieler.hoehe, 2310);
        QCOMPARE(s.gridSpielplan.hoehe, 2985);
    }

    // Whatever the window height, and also after a drag, the bar stays 135 high and the result box
    // 525 high.
    void festeHoehen() {
        RechteSpalte s = erstesLayout();
        for (int hoehe : {3000, 7155, 11000, 20000}) {
            passeAnFenstergroesseAn(s, 12000, hoehe);
            platziereTrennlinie(s, hoehe, -700);
            QCOMPARE(s.barTrennlinie.hoehe, 135);
            QCOMPARE(s.txtResultString.hoehe, 525);
        }
    }

    // The real window: the widgets follow the helper's numbers for the window's outer size.
    void fensterFolgtDerGeometrie() {
        QTemporaryDir ordner;
        FakeDialoge dialoge;
        Form1 f(Programmordner(ordner.path()), QStringLiteral("kabri"), &dialoge);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));

        // The lambda recomputes from a fresh default column. That matches the window only while no
        // drag has moved the bar.
        auto pruefe = [&f]() {
            const QSize aussen = f.aeussereGroesseTwips();
            RechteSpalte erwartet;
            passeAnFenstergroesseAn(erwartet, aussen.width(), aussen.height());
            return erwartet;
        };
        // Each edge is converted separately with the window's scale, the same way the expected
        // rectangles are derived.
        auto pixel = [&f](const TwipsRechteck& r) {
            return QRect(twipsZuPixel(r.links, &f), twipsZuPixel(r.oben, &f),
                         twipsZuPixel(r.breite, &f), twipsZuPixel(r.hoehe, &f));
        };
        auto* grid = f.findChild<QWidget*>(QStringLiteral("gridSpieler"));
        auto* bar = f.findChild<QWidget*>(QStringLiteral("barTrennlinie"));
        auto* plan = f.findChild<QWidget*>(QStringLiteral("gridSpielplan"));
        auto* ergebnis = f.findChild<QWidget*>(QStringLiteral("txtResultString"));

        // The first showing lays out, at the layout's outer size: the frame is inside it.
        QCOMPARE(f.aeussereGroesseTwips(), QSize(10275, 7155));
        QCOMPARE(bar->y(), twipsZuPixel(3030, &f));
        QCOMPARE(f.rechteSpalte().barTrennlinie.oben,
                 f.aeussereGroesseTwips().height() - 525 - 3600);
        QCOMPARE(grid->geometry(), pixel(f.rechteSpalte().gridSpieler));
        QCOMPARE(bar->geometry(), pixel(f.rechteSpalte().barTrennlinie));
        QCOMPARE(plan->geometry(), pixel(f.rechteSpalte().gridSpielplan));
        QCOMPARE(ergebnis->geometry(), pixel(f.rechteSpalte().txtResultString));

        // The resize is asynchronous; QTRY_COMPARE waits until the new size is in effect before
        // the column is read.
        f.resize(twipsZuPixel(12000, &f), twipsZuPixel(11000, &f));
        QTRY_COMPARE(f.size(), QSize(twipsZuPixel(12000, &f), twipsZuPixel(11000, &f)));
        const RechteSpalte gross = f.rechteSpalte();
        QCOMPARE(alsRect(gross.barTrennlinie), alsRect(pruefe().barTrennlinie));
        // This is the same 2985 as the pure 11000-high case, since the outer height is 11000.
        QCOMPARE(gross.gridSpielplan.hoehe, 2985);
        QCOMPARE(grid->geometry(), pixel(gross.gridSpieler));
        QCOMPARE(ergebnis->geometry(), pixel(gross.txtResultString));
        // The result box stays inside the central area above the status bar.
        QVERIFY(ergebnis->geometry().bottom() <= f.centralWidget()->height());
        // The left column never moves.
        QCOMPARE(f.findChild<QWidget*>(QStringLiteral("cbnStart"))->geometry(),
                 QRect(twipsZuPixel(120, &f), twipsZuPixel(3480, &f), twipsZuPixel(1335, &f),
                       twipsZuPixel(375, &f)));
    }

    // The window is sized before it is shown, so the first layout already uses the 11000 height.
    void trennlinieMitDerMausZiehen() {
        QTemporaryDir ordner;
        FakeDialoge dialoge;
        Form1 f(Programmordner(ordner.path()), QStringLiteral("kabri"), &dialoge);
        f.resize(twipsZuPixel(10275, &f), twipsZuPixel(11000, &f));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* bar = f.findChild<QProgressBar*>(QStringLiteral("barTrennlinie"));
        const int obenVorher = f.rechteSpalte().barTrennlinie.oben;

        // Press on the bar, release 2000 twips above its top edge.
        const int y = twipsZuPixel(-2000, bar);
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(20, 3));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(20, y));
        const int erwartet = obenVorher + pixelZuTwips(y, bar);
        QCOMPARE(f.rechteSpalte().barTrennlinie.oben, erwartet);
        QCOMPARE(bar->y(), twipsZuPixel(erwartet, bar));
        // The player grid's top is 120, so its height is the bar's top minus 120.
        QCOMPARE(f.rechteSpalte().gridSpieler.hoehe, erwartet - 120);
        QCOMPARE(f.gridSpieler()->height(), twipsZuPixel(erwartet - 120, bar));

        // A resize puts it back.
        f.resize(f.width() + 10, f.height());
        QTRY_COMPARE(f.rechteSpalte().barTrennlinie.oben, obenVorher);

        // Far up: the fixed minimum.
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(20, 3));
        // -2000 pixels is far above the window, so the bar is held at the minimum of 1200.
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(20, -2000));
        QCOMPARE(f.rechteSpalte().barTrennlinie.oben, 1200);
    }
};

// QTEST_MAIN provides main(). Because a Q_OBJECT class is declared in this .cpp, the moc output
// included below is needed for the slots to be found.
QTEST_MAIN(TestForm1Layout)
#include "tst_form1_layout.moc"
