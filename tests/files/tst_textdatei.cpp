#include "files/textdatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestTextdatei : public QObject {
    Q_OBJECT

private slots:
    void windows1252_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("Anna 12") << QByteArray("Anna 12");
        QTest::newRow("umlauts") << QStringLiteral("Plätze ü ß")
                                 << QByteArray("Pl\xE4tze \xFC \xDF");
        QTest::newRow("euro and quotes")
            << QStringLiteral("5 € „x“") << QByteArray("5 \x80 \x84x\x93");
        QTest::newRow("latin-1 upper half")
            << QStringLiteral("\u00A0\u00FF") << QByteArray("\xA0\xFF");
        QTest::newRow("undefined bytes") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D")
                                         << QByteArray("\x81\x8D\x8F\x90\x9D");
    }

    void windows1252() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(zuWindows1252(text), bytes);
        QCOMPARE(ausWindows1252(bytes), text);
    }

    void unbekannteZeichenWerdenFragezeichen() {
        QCOMPARE(zuWindows1252(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    }

    void schreibenUndLesen() {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("a.txt"));
        QVERIFY(schreibeTextdatei(
            pfad, {QStringLiteral("Punkteschlüsseldatei"), QString(), QStringLiteral("1")}));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Punkteschl\xFCsseldatei\r\n\r\n1\r\n"));
        const auto zeilen = leseTextdatei(pfad);
        QVERIFY(zeilen);
        QCOMPARE(*zeilen, QStringList({QStringLiteral("Punkteschlüsseldatei"), QString(),
                                       QStringLiteral("1")}));
    }

    void fehlendeDateiUndFehlgeschlagenesSchreiben() {
        QTemporaryDir dir;
        QVERIFY(!leseTextdatei(dir.filePath(QStringLiteral("fehlt"))));
        QString fehler;
        QVERIFY(!schreibeTextdatei(dir.filePath(QStringLiteral("kein/ordner/a.txt")),
                                   {QStringLiteral("x")}, &fehler));
        QVERIFY(!fehler.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTextdatei)
#include "tst_textdatei.moc"
