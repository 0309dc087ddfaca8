#include "files/zeilendatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "support/deutsch.h"

class TestZeilendatei : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;  // the written forms must not follow the regional settings

private slots:
    void zahlText_data() {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0 << "12";
        QTest::newRow("negative whole") << -3.0 << "-3";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("one third") << 1.0 / 3 << "0.333333333333333";
        QTest::newRow("two thirds rounds up") << 2.0 / 3 << "0.666666666666667";
        QTest::newRow("binary noise dropped") << 0.1 + 0.2 << "0.3";
        QTest::newRow("large, no grouping") << 1234567.125 << "1234567.125";
        QTest::newRow("huge, no exponent") << 1e20 << "100000000000000000000";
        QTest::newRow("tiny, no exponent") << -1e-5 << "-0.00001";
    }
    void zahlText() {
        QFETCH(double, wert);
        QFETCH(QString, text);
        QCOMPARE(::zahlText(wert), text);
    }

    void schreibenUndZuruecklesen() {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("a.dat"));
        ZeilenSchreiber z;
        z.text(QStringLiteral("Jörg \"Joe\", Müller"));
        z.text(QString());
        z.int16(-32768);
        z.int32(2147483647);
        z.zahl(-2.5);
        z.flag(true);
        z.flag(false);
        QVERIFY(z.schreiben(pfad));

        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\"J\xF6rg \"Joe\", M\xFCller\"\r\n\"\"\r\n-32768\r\n"
                                         "2147483647\r\n-2.5\r\n#TRUE#\r\n#FALSE#\r\n"));

        ZeilenLeser l(z.zeilen());
        QCOMPARE(l.text(), QStringLiteral("Jörg \"Joe\", Müller"));
        QCOMPARE(l.text(), QString());
        QCOMPARE(l.int16(), std::int16_t(-32768));
        QCOMPARE(l.int32(), std::int32_t(2147483647));
        QCOMPARE(l.zahl(), -2.5);
        QCOMPARE(l.flag(), true);
        QCOMPARE(l.flag(), false);
        QVERIFY(l.ok());
        l.text();  // past the end
        QVERIFY(!l.ok());
    }

    void leserAkzeptiert() {
        ZeilenLeser l({".5", "-.25", "0.5", " 7 ", "\"a\"  "});
        QCOMPARE(l.zahl(), 0.5);
        QCOMPARE(l.zahl(), -0.25);
        QCOMPARE(l.zahl(), 0.5);
        QCOMPARE(l.int16(1, 15), std::int16_t(7));
        QCOMPARE(l.text(), QStringLiteral("a"));
        QVERIFY(l.ok());
    }

    void leserLehntAb_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("int16 text") << "int16"
                                    << "abc";
        QTest::newRow("int16 empty") << "int16"
                                     << "";
        QTest::newRow("int16 fraction") << "int16"
                                        << "1.5";
        QTest::newRow("int16 too large") << "int16"
                                         << "32768";
        QTest::newRow("int16 out of range") << "int16 1..15"
                                            << "16";
        QTest::newRow("int32 too large") << "int32"
                                         << "2147483648";
        QTest::newRow("double with comma") << "zahl"
                                           << "1,5";
        QTest::newRow("double text") << "zahl"
                                     << "abc";
        QTest::newRow("double nan") << "zahl"
                                    << "nan";
        QTest::newRow("flag as number") << "flag"
                                        << "-1";
        QTest::newRow("flag without hashes") << "flag"
                                             << "TRUE";
        QTest::newRow("text without quotes") << "text"
                                             << "Savefile";
        QTest::newRow("text with one quote") << "text"
                                             << "\"Savefile";
    }
    void leserLehntAb() {
        QFETCH(QString, form);
        QFETCH(QString, zeile);
        ZeilenLeser l({zeile, "\"danach\""});
        if (form == "int16") QCOMPARE(l.int16(), std::int16_t(0));
        if (form == "int16 1..15") QCOMPARE(l.int16(1, 15), std::int16_t(0));
        if (form == "int32") QCOMPARE(l.int32(), 0);
        if (form == "zahl") QCOMPARE(l.zahl(), 0.0);
        if (form == "flag") QCOMPARE(l.flag(), false);
        if (form == "text") QCOMPARE(l.text(), QString());
        QVERIFY(!l.ok());
        // The failure sticks: the next, well-formed line is not read as if nothing happened.
        QCOMPARE(l.text(), QString());
        QVERIFY(!l.ok());
    }
};

QTEST_GUILESS_MAIN(TestZeilendatei)
#include "tst_zeilendatei.moc"
