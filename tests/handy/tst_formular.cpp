// SPDX-License-Identifier: GPL-3.0-or-later
// The fields the phone page posts and the game points typed into them.

#include "handy/formular.h"

#include <QtTest>

// Each `_data` slot fills a table whose columns its matching slot fetches by name, and QtTest runs
// that slot once per row, so a new case is one more `newRow` with a value for every column.
class TestFormular : public QObject {
    Q_OBJECT

private slots:
    // Accepted texts may carry surrounding spaces and leading zeros and span the full 32-bit
    // range; refused ones include a lone sign, a plus sign, decimal and thousands marks, values
    // one past the range, a non-ASCII digit and an inner space. The value column of refused rows
    // is never read.
    void punkte_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<int>("wert");
        QTest::newRow("Zahl") << "61" << true << 61;
        QTest::newRow("negativ") << "-5" << true << -5;
        QTest::newRow("Leerzeichen") << " 7 " << true << 7;
        QTest::newRow("führende Null") << "007" << true << 7;
        QTest::newRow("größte") << "2147483647" << true << 2147483647;
        // 2147483648 does not fit an int, so the smallest value is written as a long long and
        // converted; a plain negated int literal would not give it.
        QTest::newRow("kleinste") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("leer") << "" << false << 0;
        QTest::newRow("nur Minus") << "-" << false << 0;
        QTest::newRow("Plus") << "+5" << false << 0;
        QTest::newRow("Komma") << "1,5" << false << 0;
        QTest::newRow("Tausenderpunkt") << "1.000" << false << 0;
        QTest::newRow("Text") << "vierzig" << false << 0;
        QTest::newRow("über 32 Bit") << "2147483648" << false << 0;
        QTest::newRow("12 Stellen") << "123456789012" << false << 0;
        QTest::newRow("arabische Ziffer") << QStringLiteral("٣") << false << 0;
        QTest::newRow("Leerzeichen innen") << "1 0" << false << 0;
    }

    // The value is dereferenced only for rows expected to parse, so an empty optional is never
    // read.
    void punkte() {
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        QFETCH(int, wert);
        const auto punkte = lesePunkte(text);
        QCOMPARE(punkte.has_value(), gueltig);
        if (gueltig) QCOMPARE(*punkte, wert);
    }

    void formular_data() {
        QTest::addColumn<QByteArray>("koerper");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("sitze");
        QTest::addColumn<bool>("problem");
        // `sitz2` comes before `sitz1` in the body, yet the expected list is {"61", "40"}: seats
        // are ordered by their number, not by the order of the fields.
        QTest::newRow("Meldung") << QByteArray("code=AB12&sitz2=40&sitz1=61") << true << "AB12"
                                 << QStringList{"61", "40"} << false;
        // `%42` decodes to a letter and `+` to a space, so the seat keeps " -5 " as raw text;
        // trimming and parsing the number is left to `lesePunkte`.
        QTest::newRow("Escapes") << QByteArray("code=A%42&sitz1=+-5%20") << true << "AB"
                                 << QStringList{" -5 "} << false;
        // `aktion=problem` with no seat fields is accepted and only sets the problem flag.
        QTest::newRow("Problem") << QByteArray("code=X&aktion=problem") << true << "X"
                                 << QStringList{} << true;
        // Empty parts from leading, doubled or trailing `&` are skipped rather than refused.
        QTest::newRow("leere Teile")
            << QByteArray("&code=X&&sitz1=1&") << true << "X" << QStringList{"1"} << false;
        // The refused rows below cover a gap in the seat numbers, seats outside 1 to 7, a repeated
        // seat or code, an unknown field, an unknown action, a part without `=`, a truncated or
        // non-hex escape and an escape that is not valid UTF-8.
        QTest::newRow("Lücke") << QByteArray("code=X&sitz1=1&sitz3=3") << false << ""
                               << QStringList{} << false;
        QTest::newRow("Sitz 8") << QByteArray("code=X&sitz8=1") << false << "" << QStringList{}
                                << false;
        QTest::newRow("Sitz 0") << QByteArray("code=X&sitz0=1") << false << "" << QStringList{}
                                << false;
        QTest::newRow("doppelt") << QByteArray("code=X&sitz1=1&sitz1=2") << false << ""
                                 << QStringList{} << false;
        QTest::newRow("zweiter Code")
            << QByteArray("code=X&code=Y") << false << "" << QStringList{} << false;
        QTest::newRow("fremdes Feld")
            << QByteArray("code=X&admin=1") << false << "" << QStringList{} << false;
        QTest::newRow("andere Aktion")
            << QByteArray("code=X&aktion=loeschen") << false << "" << QStringList{} << false;
        QTest::newRow("ohne =") << QByteArray("code") << false << "" << QStringList{} << false;
        QTest::newRow("kaputtes Escape")
            << QByteArray("code=%4") << false << "" << QStringList{} << false;
        QTest::newRow("kein Hex") << QByteArray("code=%G1") << false << "" << QStringList{}
                                  << false;
        QTest::newRow("kein UTF-8")
            << QByteArray("code=%FF") << false << "" << QStringList{} << false;
    }

    // For refused rows the code, seats and problem columns are placeholders, so the slot stops
    // after checking that nothing was returned.
    void formular() {
        QFETCH(QByteArray, koerper);
        QFETCH(bool, gueltig);
        QFETCH(QString, code);
        QFETCH(QStringList, sitze);
        QFETCH(bool, problem);
        const auto f = leseFormular(koerper);
        QCOMPARE(f.has_value(), gueltig);
        if (!gueltig) return;
        QCOMPARE(f->code, code);
        QCOMPARE(f->sitze, sitze);
        QCOMPARE(f->problem, problem);
    }
};

QTEST_GUILESS_MAIN(TestFormular)
#include "tst_formular.moc"
