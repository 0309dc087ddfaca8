// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/homepagelink.h"

#include <QtTest>

// Table-driven check of istErlaubterHomepageLink: absolute http or https links and scheme-less
// links must pass, every other or disguised scheme must be refused.
class TestHomepageLink : public QObject {
    Q_OBJECT
private slots:
    void pruefung_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("https") << "https://verein.example/liga?j=2027" << true;
        QTest::newRow("http groß") << "HTTP://verein.example/" << true;
        // Links without a scheme pass: relative, from the root, and protocol-relative with a host.
        QTest::newRow("relativ") << "../liga/tabelle.html" << true;
        QTest::newRow("ab der Wurzel") << "/verein/" << true;
        QTest::newRow("ohne Schema mit Host") << "//verein.example/" << true;
        // A colon does not make a scheme in these two rows: after a slash, or after a leading
        // digit, the text is still expected to pass.
        QTest::newRow("Doppelpunkt nach Schrägstrich") << "liga/12:30.html" << true;
        QTest::newRow("Doppelpunkt nach Ziffer am Anfang") << "2027:liga.html" << true;
        QTest::newRow("leer") << "" << false;
        // Other schemes are refused in any mix of case, and so is a scheme built of letters with -
        // . + between them.
        QTest::newRow("javascript") << "javascript:alert(document.cookie)" << false;
        QTest::newRow("javascript gemischt") << "JaVaScRiPt:alert(1)" << false;
        QTest::newRow("data") << "data:text/html,<script>alert(1)</script>" << false;
        QTest::newRow("vbscript") << "vbscript:msgbox(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://verein.example/" << false;
        QTest::newRow("Schema mit Zeichen") << "x-a.b+c:irgendwas" << false;
        // Whitespace or a control character inside or before a scheme must not get it through:
        // each such row expects a refusal.
        QTest::newRow("Tab im Schema") << "java\tscript:alert(1)" << false;
        QTest::newRow("Zeilenende im Schema") << "java\nscript:alert(1)" << false;
        QTest::newRow("Leerzeichen davor") << " javascript:alert(1)" << false;
        QTest::newRow("Steuerzeichen davor") << "\x01javascript:alert(1)" << false;
        QTest::newRow("Leerzeichen in der Adresse") << "https://verein.example/a b" << false;
    }
    // Runs once per row of pruefung_data and compares the function's answer with the row's
    // expectation.
    void pruefung() {
        QFETCH(QString, text);
        QFETCH(bool, erlaubt);
        QCOMPARE(istErlaubterHomepageLink(text), erlaubt);
    }
};

QTEST_GUILESS_MAIN(TestHomepageLink)
#include "tst_homepagelink.moc"
