// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/zeilendatei.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <cstring>
#include <limits>

#include "support/deutsch.h"

class TestZeilendatei : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;  // the written forms must not follow the regional settings

private slots:
    // Expected texts use a decimal point, no grouping, no exponent and at most 15 significant
    // digits; negative zero is written as "0". Example: 0.1 + 0.2 is 0.30000000000000004, which is
    // 0.300000000000000 at 15 digits and shortens to "0.3".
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

    // The written form as Qt produces it through a text round trip; the writer's own formatting
    // must give the same text for every double.
    static QString formDurchQt(double wert) {
        // Rounding through 'g' with 15 digits drops binary noise; the reread double is then
        // printed in its shortest round-trip form in fixed notation.
        double gerundet = QString::number(wert, 'g', 15).toDouble();
        // -0.0 compares equal to 0, so this assignment turns it into +0.0, and negative zero
        // prints as "0".
        if (gerundet == 0) gerundet = 0;
        // The C locale keeps the point as the decimal separator whatever the regional settings
        // are.
        return QLocale::c().toString(gerundet, 'f', QLocale::FloatingPointShortest);
    }

    void zahlTextWieQt_data() {
        QTest::addColumn<double>("wert");
        const double min = std::numeric_limits<double>::min();
        const double denorm = std::numeric_limits<double>::denorm_min();
        // The rows cover exact halves at the 15-digit boundary, where the direction of rounding
        // matters, the ends of the double range, denormals and non-finite values, for which both
        // forms must agree as well.
        const QList<QPair<const char*, double>> werte = {
            {"0.1", 0.1},
            {"1e-5", 1e-5},
            {"123456789012345.6", 123456789012345.6},
            {"1e21", 1e21},
            {"-0.0", -0.0},
            {"2.5", 2.5},
            {"1/3", 1.0 / 3},
            {"-2/3", -2.0 / 3},
            {"9.999999999999995", 9.999999999999995},
            {"0.5 + 1e-16", 0.5 + 1e-16},
            {"999999999999999.5", 999999999999999.5},
            {"2^53 + 1", 9007199254740993.0},
            {"halfway, even digit before", 123456789012344.5},
            {"halfway, odd digit before", 123456789012345.5},
            {"halfway, negative", -123456789012344.5},
            {"halfway, large", 16162078850410850.0},
            {"just below halfway", std::nextafter(123456789012344.5, 0.0)},
            {"1e15", 1e15},
            {"1e-300", 1e-300},
            {"largest", std::numeric_limits<double>::max()},
            {"smallest normal", min},
            {"smallest denormal", denorm},
            {"denormal", 123456 * denorm},
            {"largest denormal", min - denorm},
            {"infinity", std::numeric_limits<double>::infinity()},
            {"minus infinity", -std::numeric_limits<double>::infinity()},
            {"nan", std::numeric_limits<double>::quiet_NaN()},
        };
        for (const auto& [name, wert] : werte) QTest::newRow(name) << wert;
    }
    void zahlTextWieQt() {
        QFETCH(double, wert);
        QCOMPARE(::zahlText(wert), formDurchQt(wert));
    }

    // Doubles of every magnitude from their bit patterns, and the values of typical points.
    void zahlTextWieQtFuerVieleWerte() {
        // A fixed seed, so every run checks the same values.
        QRandomGenerator zufall(14);
        for (int i = 0; i < 100000; ++i) {
            const quint64 bits = zufall.generate64();
            double wert;
            // Random bit patterns give doubles of every exponent; infinities and NaN are skipped
            // because the rows above cover them.
            std::memcpy(&wert, &bits, sizeof wert);
            if (!std::isfinite(wert)) continue;
            QCOMPARE(::zahlText(wert), formDurchQt(wert));
        }
        // Halves with 16 digits lie exactly between two 15-digit decimals.
        for (int i = 0; i < 20000; ++i) {
            // An odd integer between 1e15 and 9e15, halved, ends in .5 with 16 significant digits,
            // so 15-digit rounding must settle a tie (1000000000000001 / 2 = 500000000000000.5).
            // Dividing by 1024 is exact in binary and moves the value to another magnitude.
            const double haelfte = double(zufall.bounded(quint64(1e15), quint64(9e15)) | 1) / 2;
            QCOMPARE(::zahlText(haelfte), formDurchQt(haelfte));
            QCOMPARE(::zahlText(-haelfte / 1024), formDurchQt(-haelfte / 1024));
        }
        // Quotients of small integers, such as -5000 / 7, as the values of points take them.
        for (int zaehler = -5000; zaehler <= 5000; ++zaehler)
            for (const int nenner : {1, 2, 3, 4, 7, 10, 100, 1000})
                QCOMPARE(::zahlText(double(zaehler) / nenner),
                         formDurchQt(double(zaehler) / nenner));
    }

    void schreibenUndZuruecklesen() {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("a.dat"));
        ZeilenSchreiber z;
        // Quotes, a comma and umlauts; the file below holds them as Latin-1 bytes between outer
        // quotes, with the inner quotes unchanged.
        z.text(QStringLiteral("Jörg \"Joe\", Müller"));
        z.text(QString());
        // The limits of int16 and int32 must survive the round trip.
        z.int16(-32768);
        z.int32(2147483647);
        z.zahl(-2.5);
        z.flag(true);
        z.flag(false);
        QVERIFY(z.schreiben(pfad));

        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Each value is on its own line ended by CR LF; flags are written as #TRUE# and #FALSE#.
        QCOMPARE(f.readAll(), QByteArray("\"J\xF6rg \"Joe\", M\xFCller\"\r\n\"\"\r\n-32768\r\n"
                                         "2147483647\r\n-2.5\r\n#TRUE#\r\n#FALSE#\r\n"));

        // The reader takes the lines the writer holds, not the file.
        ZeilenLeser l(z.zeilen());
        QCOMPARE(l.text(), QStringLiteral("Jörg \"Joe\", Müller"));
        QCOMPARE(l.text(), QString());
        QCOMPARE(l.int16(), std::int16_t(-32768));
        QCOMPARE(l.int32(), std::int32_t(2147483647));
        QCOMPARE(l.zahl(), -2.5);
        QCOMPARE(l.flag(), true);
        QCOMPARE(l.flag(), false);
        QVERIFY(l.ok());
        // Reading past the last line puts the reader into its failure state.
        l.text();  // past the end
        QVERIFY(!l.ok());
    }

    // Lenient forms are accepted: a missing leading zero, spaces around a number and spaces after
    // a closing quote.
    void leserAkzeptiert() {
        ZeilenLeser l({".5", "-.25", "0.5", " 7 ", "\"a\"  "});
        QCOMPARE(l.zahl(), 0.5);
        QCOMPARE(l.zahl(), -0.25);
        QCOMPARE(l.zahl(), 0.5);
        // With bounds, the value must lie in 1..15; 7 passes.
        QCOMPARE(l.int16(1, 15), std::int16_t(7));
        QCOMPARE(l.text(), QStringLiteral("a"));
        QVERIFY(l.ok());
    }

    // Each row names the reader call and a line that it must reject.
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
        // A well-formed text follows each bad line, to show that the failure does not clear.
        ZeilenLeser l({zeile, "\"danach\""});
        // A rejected line gives 0, false or an empty text, according to the call.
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
