// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zahlen.h"

#include <QLocale>
#include <QtTest>

// Tests the number checks against bounds and locale, the reading of a table number, and the
// display of mode points.
class TestZahlen : public QObject {
    Q_OBJECT

private slots:
    // Each row sets a default locale, so it goes back to C after every test function.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Each row gives a locale name, the text, the lower and upper bound, and the expected results
    // of the 16-bit, 32-bit and any-number checks.
    void pruefungen_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("unten");
        QTest::addColumn<double>("oben");
        QTest::addColumn<bool>("ganz16");
        QTest::addColumn<bool>("ganz32");
        QTest::addColumn<bool>("zahl");

        const QString de = QStringLiteral("de_DE"), c = QStringLiteral("C");
        QTest::newRow("de 7 with blanks in 1..15")
            << de << " 7 " << 1.0 << 15.0 << true << true << true;
        QTest::newRow("de 16 outside 1..15")
            << de << "16" << 1.0 << 15.0 << false << false << false;
        // With 16 accepted under bounds 5 to 5, equal bounds switch the range check off rather
        // than demand exactly 5. The 0 to 0 rows below rely on this.
        QTest::newRow("de 16 with equal bounds")
            << de << "16" << 5.0 << 5.0 << true << true << true;
        // Under de_DE the dot is neither a decimal nor an accepted group separator, so "7.0" and
        // "1.000" fail all three checks.
        QTest::newRow("de 7.0") << de << "7.0" << 0.0 << 0.0 << false << false << false;
        QTest::newRow("de 1e3") << de << "1e3" << 0.0 << 0.0 << false << false << false;
        QTest::newRow("de 40000") << de << "40000" << 0.0 << 0.0 << false << true << true;
        QTest::newRow("de empty") << de << "" << 0.0 << 0.0 << false << false << false;
        QTest::newRow("de blank") << de << "  " << 0.0 << 0.0 << false << false << false;
        QTest::newRow("de 2,5") << de << "2,5" << 0.0 << 0.0 << false << false << true;
        QTest::newRow("de -3") << de << "-3" << 0.0 << 0.0 << true << true << true;
        QTest::newRow("de group 1.000") << de << "1.000" << 0.0 << 0.0 << false << false << false;
        QTest::newRow("de inf") << de << "inf" << 0.0 << 0.0 << false << false << false;
        QTest::newRow("de nan") << de << "nan" << 0.0 << 0.0 << false << false << false;
        QTest::newRow("de word") << de << "drei" << 0.0 << 0.0 << false << false << false;
        QTest::newRow("de caret") << de << "5^" << 0.0 << 0.0 << false << false << false;
        // -32768 is the lowest 16-bit value and 32768 the first one above it. 2147483648, one
        // above the 32-bit maximum, still counts as a plain number.
        QTest::newRow("de -32768") << de << "-32768" << 0.0 << 0.0 << true << true << true;
        QTest::newRow("de 32768") << de << "32768" << 0.0 << 0.0 << false << true << true;
        QTest::newRow("de 2147483648")
            << de << "2147483648" << 0.0 << 0.0 << false << false << true;
        QTest::newRow("de 0,5 in 0..1000")
            << de << "0,5" << 0.0 << 1000.0 << false << false << true;
        // 1000,5 exceeds the upper bound 1000 by half, so even the any-number check fails.
        QTest::newRow("de 1000,5 above 1000")
            << de << "1000,5" << 0.0 << 1000.0 << false << false << false;
        // Under C neither the dot nor the comma fraction counts as a number, while the whole
        // number 12 passes.
        QTest::newRow("C 2.5 has a dot") << c << "2.5" << 0.0 << 0.0 << false << false << false;
        QTest::newRow("C 2,5 is no number") << c << "2,5" << 0.0 << 0.0 << false << false << false;
        QTest::newRow("C 12") << c << "12" << 1.0 << 15.0 << true << true << true;
        QTest::newRow("C inf") << c << "inf" << 0.0 << 0.0 << false << false << false;
    }

    void pruefungen() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, unten);
        QFETCH(double, oben);
        QLocale::setDefault(QLocale(locale));
        QTEST(istGanzzahl16(text, unten, oben), "ganz16");
        QTEST(istGanzzahl32(text, unten, oben), "ganz32");
        QTEST(istZahl(text, unten, oben), "zahl");
    }

    // Only 16-bit integers come back as numbers, negative ones included. Anything else, such as
    // 32768, a fraction, a word or an empty text, yields 0.
    void ersteTischnummer_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("nummer");
        QTest::newRow("usual") << "1" << 1;
        QTest::newRow("with blanks") << " 11 " << 11;
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("16-bit top") << "32767" << 32767;
        QTest::newRow("beyond 16 bits") << "32768" << 0;
        QTest::newRow("int top") << "2147483647" << 0;
        QTest::newRow("beyond int") << "99999999999" << 0;
        QTest::newRow("fraction") << "2,5" << 0;
        QTest::newRow("word") << "elf" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void ersteTischnummer() {
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The scope operator reaches the free function, which the slot of the same name would
        // hide.
        QTEST(::ersteTischnummer(text), "nummer");
    }

    // Whole values within 16 bits show no decimals. Others get two decimals with the German comma,
    // so 40000 shows ",00" and 1/3 rounds to "0,33".
    void moduspunkte_data() {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0 << "12";
        QTest::newRow("negative whole") << -3.0 << "-3";
        QTest::newRow("half") << 12.5 << "12,50";
        QTest::newRow("whole beyond 16 bits") << 40000.0 << "40000,00";
        QTest::newRow("lowest 16-bit") << -32768.0 << "-32768";
        QTest::newRow("third") << 1.0 / 3.0 << "0,33";
    }

    void moduspunkte() {
        QFETCH(double, wert);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QTEST(formatModuspunkte(wert), "text");
    }
};

QTEST_GUILESS_MAIN(TestZahlen)
#include "tst_zahlen.moc"
