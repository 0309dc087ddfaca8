// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ergebnisadresse.h"

#include <QtTest>

// Table-driven check of istErgebnisAdresse: each row pairs a text with whether it must be accepted
// as a result address.
class TestErgebnisadresse : public QObject {
    Q_OBJECT
private slots:
    void pruefung_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gut");
        QTest::newRow("https") << "https://turnier.example/ergebnis.html" << true;
        QTest::newRow("http mit Port und Abfrage") << "http://192.168.1.5:8080/t?r=3" << true;
        // The scheme is expected to match in any case, and a host with an umlaut must pass.
        QTest::newRow("Schema groß") << "HTTPS://turnier.example/" << true;
        QTest::newRow("Umlaut-Domain") << "https://würfel.example/" << true;
        // Refused rows: empty text, no scheme, any scheme but http or https, no host, and any
        // space or line break, even a single one at the end.
        QTest::newRow("leer") << "" << false;
        QTest::newRow("ohne Schema") << "turnier.example/ergebnis.html" << false;
        QTest::newRow("ftp") << "ftp://turnier.example/ergebnis.html" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ohne Host") << "https:///ergebnis.html" << false;
        QTest::newRow("Leerzeichen") << "https://turnier.example/mein ergebnis.html" << false;
        QTest::newRow("Leerzeichen am Ende") << "https://turnier.example/ " << false;
        QTest::newRow("Zeilenumbruch") << "https://turnier.example/\nx" << false;
    }
    // Runs once per row of pruefung_data; QFETCH takes the columns by the names given there.
    void pruefung() {
        QFETCH(QString, text);
        QFETCH(bool, gut);
        QCOMPARE(istErgebnisAdresse(text), gut);
    }
};

QTEST_GUILESS_MAIN(TestErgebnisadresse)
#include "tst_ergebnisadresse.moc"
