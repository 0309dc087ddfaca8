// SPDX-License-Identifier: GPL-3.0-or-later
// The names the files can hold: the code page, control characters and the length limit.

#include "core/spielername.h"

#include <QtTest>

// Tests the check that decides whether a name can be stored, and the short form a name takes
// inside a message.
class TestSpielername : public QObject {
    Q_OBJECT

private slots:
    void pruefung_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("grund");
        // Every code-page reason ends with this suffix, so the rows below append it to the part
        // that names the character.
        const QString ausserhalb =
            QStringLiteral(", das die Dateien des Programms (Windows-1252) nicht speichern können");
        QTest::newRow("einfach") << QStringLiteral("Anna") << QString();
        // All of these characters exist in Windows-1252, so the name passes, including €, Œ, the
        // no-break space and ÿ.
        QTest::newRow("Umlaute, Euro, Œ, geschütztes Leerzeichen")
            << QStringLiteral("Jürgen_Krämer€Œ\u00A0ÿ") << QString();
        QTest::newRow("Blank, Komma, Anführung")
            << QStringLiteral("Berta Maria, \"B.\"") << QString();
        QTest::newRow("genau an der Grenze")
            << QString(MAX_NAMENSLAENGE, QLatin1Char('x')) << QString();
        // The expected text names 100 characters, so this row holds only while MAX_NAMENSLAENGE is
        // 100.
        QTest::newRow("ein Zeichen zu lang") << QString(MAX_NAMENSLAENGE + 1, QLatin1Char('x'))
                                             << QStringLiteral("ist länger als 100 Zeichen");
        QTest::newRow("türkisch") << QStringLiteral("Şahin_Yılmaz")
                                  << QStringLiteral("enthält das Zeichen „Ş“ (U+015E)") +
                                         ausserhalb;
        QTest::newRow("chinesisch")
            << QStringLiteral("王_Fang")
            << QStringLiteral("enthält das Zeichen „王“ (U+738B)") + ausserhalb;
        // The emoji takes two UTF-16 units in a QString, yet the reason shows the whole character
        // and its full code point U+1F600, not a surrogate half.
        QTest::newRow("außerhalb der Grundebene")
            << QStringLiteral("Anna😀")
            << QStringLiteral("enthält das Zeichen „😀“ (U+1F600)") + ausserhalb;
        QTest::newRow("Tab") << QStringLiteral("Anna\tBob")
                             << QStringLiteral("enthält ein Steuerzeichen (U+0009)");
        QTest::newRow("NUL") << QString(QChar(0)) + QStringLiteral("A")
                             << QStringLiteral("enthält ein Steuerzeichen (U+0000)");
        // "\r\n" holds two control characters, and only the first one, U+000D, is reported.
        QTest::newRow("Zeilenende")
            << QStringLiteral("Anna\r\n") << QStringLiteral("enthält ein Steuerzeichen (U+000D)");
        QTest::newRow("DEL") << QStringLiteral("A\x7F")
                             << QStringLiteral("enthält ein Steuerzeichen (U+007F)");
        // A byte the code page leaves undefined reads as the C1 control of its value.
        QTest::newRow("C1") << QStringLiteral("A\u0081")
                            << QStringLiteral("enthält ein Steuerzeichen (U+0081)");
    }
    // namensFehler gives an empty string for a storable name and the reason text otherwise.
    void pruefung() {
        QFETCH(QString, name);
        QFETCH(QString, grund);
        QCOMPARE(namensFehler(name), grund);
    }

    // A message shows a long name only in part and a control character as a visible sign.
    void meldung_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("kurz") << QStringLiteral("Anna") << QStringLiteral("„Anna“");
        QTest::newRow("lang") << QString(5000000, QLatin1Char('x'))
                              << QStringLiteral("„") + QString(40, QLatin1Char('x')) +
                                     QStringLiteral("…“");
        QTest::newRow("Steuerzeichen")
            << QStringLiteral("A\tB") + QChar(0) << QStringLiteral("„A\uFFFDB\uFFFD“");
        // The 39 x's and two emoji make 43 UTF-16 units. A cut at 40 would split the first emoji's
        // surrogate pair, so that emoji is dropped whole and only the 39 x's stay before the
        // ellipsis.
        QTest::newRow("kein halbes Zeichen am Schnitt")
            << QString(39, QLatin1Char('x')) + QStringLiteral("😀😀")
            << QStringLiteral("„") + QString(39, QLatin1Char('x')) + QStringLiteral("…“");
    }
    void meldung() {
        QFETCH(QString, name);
        QFETCH(QString, gezeigt);
        QCOMPARE(nameInMeldung(name), gezeigt);
        // namensMeldung joins the shown form of the name and the given text with one blank.
        QCOMPARE(namensMeldung(name, QStringLiteral("ist zu lang")),
                 gezeigt + QStringLiteral(" ist zu lang"));
    }
};

QTEST_GUILESS_MAIN(TestSpielername)
#include "tst_spielername.moc"
