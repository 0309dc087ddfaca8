// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing pause of the grids: it ends as it began, nested or inside a paused window.

#include "ui/gemeinsam/zeichenpause.h"

#include <QtTest>

class TestZeichenpause : public QObject {
    Q_OBJECT

private slots:
    void verschachtelt() {
        QWidget w;
        {
            Zeichenpause aussen(w);
            {
                Zeichenpause innen(w);
                QVERIFY(!w.updatesEnabled());
            }
            QVERIFY(!w.updatesEnabled());  // the outer pause still holds
        }
        QVERIFY(w.updatesEnabled());
    }

    void ausgeschaltetBleibtAus() {
        QWidget w;
        w.setUpdatesEnabled(false);
        { Zeichenpause pause(w); }
        QVERIFY(!w.updatesEnabled());
    }

    void imPausiertenFenster() {
        // The child only follows its window: once the window draws again, so does the child.
        QWidget fenster;
        auto* kind = new QWidget(&fenster);
        {
            Zeichenpause fensterPause(fenster);
            {
                Zeichenpause kindPause(*kind);
                QVERIFY(!kind->updatesEnabled());
            }
            QVERIFY(!kind->updatesEnabled());
        }
        QVERIFY(fenster.updatesEnabled());
        QVERIFY(kind->updatesEnabled());
    }
};

QTEST_MAIN(TestZeichenpause)
#include "tst_zeichenpause.moc"
