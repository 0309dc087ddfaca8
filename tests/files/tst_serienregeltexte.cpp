// SPDX-License-Identifier: GPL-3.0-or-later
// The series' rules as typed: points by place and spellings, read and written back.

#include "files/serienregeltexte.h"
#include "support/deutsch.h"

#include <QtTest>

// Checks that the place points and alias lines typed for a series are read into lists, and that
// writing such a list and reading it again gives the same list.
class TestSerienregeltexte : public QObject {
    Q_OBJECT

    DeutschesGebietsschema deutsch_;

private slots:
    // Parts split on ';' and are trimmed; a part that is not a number with a decimal comma, like "
    // x " or an empty one, is dropped, so ";25;; x ; 3 ;" reads as 25 and 3, while negatives and
    // zero stay.
    void platzpunkte_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<double>>("punkte");
        QTest::newRow("wie vorgeschlagen")
            << "25; 20; 16; 13; 11; 10" << QList<double>{25, 20, 16, 13, 11, 10};
        QTest::newRow("Dezimalkomma ohne Leerzeichen") << "16,5;8,25" << QList<double>{16.5, 8.25};
        QTest::newRow("leere Teile und Wörter fallen weg")
            << ";25;; x ; 3 ;" << QList<double>{25, 3};
        QTest::newRow("negativ und null") << "-2; 0" << QList<double>{-2, 0};
        QTest::newRow("leer") << "" << QList<double>{};
    }
    void platzpunkte() {
        QFETCH(QString, text);
        QFETCH(QList<double>, punkte);
        QCOMPARE(lesePlatzpunkte(text), punkte);
        // Written in the window's form, the points read back the same.
        QCOMPARE(lesePlatzpunkte(platzpunkteText(punkte)), punkte);
    }

    void platzpunkteSchreiben_data() {
        QTest::addColumn<QList<double>>("punkte");
        QTest::addColumn<QString>("text");
        QTest::newRow("ganze und halbe") << QList<double>{25, 20, 16.5} << "25; 20; 16,5";
        // 0.1 + 0.2 is 0.30000000000000004 as a double; written with 15 significant digits it
        // prints as "0,3", and whole numbers print with no decimal part.
        QTest::newRow("15 Stellen") << QList<double>{0.1 + 0.2} << "0,3";
        QTest::newRow("keine") << QList<double>{} << "";
    }
    void platzpunkteSchreiben() {
        QFETCH(QList<double>, punkte);
        QTEST(platzpunkteText(punkte), "text");
    }

    // Lines split at line breaks with "\r" and spaces trimmed; only the first '=' splits, and a
    // line without one or with either side empty is dropped.
    void aliase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<SerienAlias>>("aliase");
        QTest::newRow("eine Zeile, eine ohne Gleichheitszeichen")
            << QString::fromUtf8("Müller_H = Hans_Müller\nkein Alias")
            << QList<SerienAlias>{
                   {QString::fromUtf8("Müller_H"), QString::fromUtf8("Hans_Müller")}};
        QTest::newRow("eingefügt mit CR LF und Leerzeichen")
            << "a=b\r\n  c =  d  " << QList<SerienAlias>{{"a", "b"}, {"c", "d"}};
        QTest::newRow("eine Seite leer") << " = x\ny = \n=" << QList<SerienAlias>{};
        QTest::newRow("das erste Gleichheitszeichen trennt")
            << "a = b = c" << QList<SerienAlias>{{"a", "b = c"}};
        QTest::newRow("leer") << "" << QList<SerienAlias>{};
    }
    void aliase() {
        QFETCH(QString, text);
        QFETCH(QList<SerienAlias>, aliase);
        QCOMPARE(leseAliase(text), aliase);
        // Written by aliasText and read again, the same list must come back.
        QCOMPARE(leseAliase(aliasText(aliase)), aliase);
    }

    void aliaseSchreiben() {
        // Pairs are written as "name = target" joined by '\n' with no break after the last; no
        // pairs give empty text.
        QCOMPARE(aliasText({{"a", "b"}, {QString::fromUtf8("Müller_H"), "Hans"}}),
                 QString::fromUtf8("a = b\nMüller_H = Hans"));
        QCOMPARE(aliasText({}), QString());
    }
};

QTEST_GUILESS_MAIN(TestSerienregeltexte)
#include "tst_serienregeltexte.moc"
