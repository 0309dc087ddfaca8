// SPDX-License-Identifier: GPL-3.0-or-later
#include "publication/qrcode.h"

#include <QPoint>
#include <QtTest>

class TestQrCode : public QObject {
    Q_OBJECT
private slots:
    // The encoder is libqrencode's; this only checks the wrapper's reading of its modules: the
    // three finder patterns sit in the corners, dark ring, light ring, dark 3x3 core.
    void suchmusterInDenEcken() {
        const QrCode code = qrCode(QStringLiteral("https://turnier.example/ergebnis.html"));
        QVERIFY(code.breite >= 21);
        QCOMPARE(int(code.dunkel.size()), code.breite * code.breite);
        const int b = code.breite;
        for (const QPoint ecke : {QPoint(0, 0), QPoint(b - 7, 0), QPoint(0, b - 7)}) {
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 7; ++x) {
                    const bool ring = x == 0 || y == 0 || x == 6 || y == 6;
                    const bool kern = x >= 2 && x <= 4 && y >= 2 && y <= 4;
                    QCOMPARE(code.istDunkel(ecke.x() + x, ecke.y() + y), ring || kern);
                }
        }
        QVERIFY(qrCode(QString()).istLeer());
        QVERIFY(qrCode(QString(8000, 'x')).istLeer());
    }
};

QTEST_GUILESS_MAIN(TestQrCode)
#include "tst_qrcode.moc"
