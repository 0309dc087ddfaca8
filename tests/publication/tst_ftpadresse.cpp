// SPDX-License-Identifier: GPL-3.0-or-later
// Server names as directors type them into txtFTPServer.

#include "publication/ftpadresse.h"

#include <QtTest>

class TestFtpAdresse : public QObject {
    Q_OBJECT

private slots:
    // A server name without a port gets port 21.
    void gueltig_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("Name") << "ftp.example.org"
                              << "ftp.example.org" << 21;
        QTest::newRow("Adresse mit Port") << "192.0.2.7:2121"
                                          << "192.0.2.7" << 2121;
        QTest::newRow("Name mit Port") << "ftp.example.org:990"
                                       << "ftp.example.org" << 990;
        // The brackets around an IPv6 address are dropped from the host.
        QTest::newRow("IPv6 mit Port") << "[2001:db8::7]:2121"
                                       << "2001:db8::7" << 2121;
        // The host comes back in lower case.
        QTest::newRow("Großbuchstaben") << "FTP.Example.ORG"
                                        << "ftp.example.org" << 21;
    }
    void gueltig() {
        QFETCH(QString, server);
        QFETCH(QString, host);
        QFETCH(int, port);
        // The result is empty for rejected input. Here it must hold a value, which is read through
        // ->.
        const auto adresse = leseFtpAdresse(server);
        QVERIFY(adresse);
        QCOMPARE(adresse->host, host);
        QCOMPARE(adresse->port, port);
    }

    // Port 0 and ports above 65535 are rejected. So is anything beyond a host and port: path,
    // user, scheme, blank, query or anchor.
    void ungueltig_data() {
        QTest::addColumn<QString>("server");
        QTest::newRow("leer") << "";
        QTest::newRow("Port keine Zahl") << "ftp.example.org:abc";
        QTest::newRow("Port 0") << "ftp.example.org:0";
        QTest::newRow("Port zu groß") << "ftp.example.org:65536";
        QTest::newRow("mit Pfad") << "ftp.example.org/htdocs";
        QTest::newRow("mit Benutzer") << "kabri@ftp.example.org";
        QTest::newRow("mit Schema") << "ftp://ftp.example.org";
        QTest::newRow("Leerzeichen") << "ftp example.org";
        QTest::newRow("mit Abfrage") << "ftp.example.org?x";
        QTest::newRow("mit Anker") << "ftp.example.org#x";
    }
    void ungueltig() {
        QFETCH(QString, server);
        // Every row must give an empty result.
        QVERIFY(!leseFtpAdresse(server));
    }
};

QTEST_GUILESS_MAIN(TestFtpAdresse)
#include "tst_ftpadresse.moc"
