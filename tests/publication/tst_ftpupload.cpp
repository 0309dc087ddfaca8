// SPDX-License-Identifier: GPL-3.0-or-later
// The upload and the connection test over libcurl against a real FTP server on 127.0.0.1.

#include "publication/curlftp.h"
#include "publication/ftpupload.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "support/dateihilfen.h"
#include "support/fakedialoge.h"
#include "support/ftptestserver.h"
#include "support/wine.h"

namespace {

// A page with Windows-1252 bytes and CR LF, which a text-mode transfer would change.
const QByteArray kSeite = "<html>\r\n<title>K\xf6ln \x80</title>\r\n</html>\r\n";

// Short limits, so that a stalled server ends a test within seconds.
constexpr FtpZeitlimits kKurz{2, 2};

}  // namespace

class TestFtpUpload : public QObject {
    Q_OBJECT

    QTemporaryDir programm;

    Optionen zugang(const FtpTestServer& server) {
        Optionen o;
        o.ftp.verwenden = true;
        o.ftp.server = server.adresse();
        o.ftp.user = FtpTestServer::user();
        o.ftp.passwort = FtpTestServer::passwort();
        return o;
    }
    QStringList lauf(bool upload, const Optionen& o, const QString& zertifikate = QString(),
                     FtpZeitlimits limits = {}) {
        FakeDialoge dialoge;
        CurlFtpVerbindung verbindung(limits, zertifikate);
        ftpUpload(upload, o, Programmordner(programm.path()), verbindung, dialoge);
        // Every message has an OK button, no icon and the application's title; anything else
        // shows up marked and fails the comparison.
        QStringList texte;
        for (const DialogAufruf& a : dialoge.aufrufe) {
            const bool schlicht =
                a.art == DialogAufruf::Meldung && a.symbol == Symbol::Keines && a.titel.isEmpty();
            texte << (schlicht ? a.text : QStringLiteral("<anders> ") + a.text);
        }
        return texte;
    }

private slots:
    void init() { schreibeDatei(programm.filePath(QStringLiteral("Turnier.html")), kSeite); }

    // A 4xx reply is the server's own failure of one step (a full disk): its code is shown and
    // the connection goes on with the next step. "ablage" empty: nothing is stored.
    void hochladen_data() {
        QTest::addColumn<QString>("verzeichnis");
        QTest::addColumn<QString>("serverDatei");
        QTest::addColumn<QString>("verweigert");  // "<command> <code>": refused once
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<QStringList>("meldungen");
        QTest::newRow("Vorgaben") << ""
                                  << ""
                                  << ""
                                  << "Turnier.html" << QStringList();
        QTest::newRow("Ordner und Name") << "web/2024"
                                         << "cup.html"
                                         << ""
                                         << "web/2024/cup.html" << QStringList();
        QTest::newRow("Ordner ab Wurzel") << "/web/"
                                          << ""
                                          << ""
                                          << "web/Turnier.html" << QStringList();
        QTest::newRow("Name mit Umlaut und Blank") << "web"
                                                   << "Köln Cup.html"
                                                   << ""
                                                   << "web/Köln Cup.html" << QStringList();
        QTest::newRow("Ordner fehlt: Datei im Login-Ordner")
            << "fehlt"
            << ""
            << ""
            << "Turnier.html" << QStringList{"Verzeichnis ungültig! (550)"};
        QTest::newRow("450 auf den Ordnerwechsel: Datei im Login-Ordner")
            << "web"
            << ""
            << "CWD 450"
            << "Turnier.html" << QStringList{"Verzeichnis ungültig! (450)"};
        QTest::newRow("452 auf das Speichern") << "web"
                                               << ""
                                               << "STOR 452"
                                               << "" << QStringList{"Upload fehlgeschlagen! (452)"};
    }
    void hochladen() {
        QFETCH(QString, verzeichnis);
        QFETCH(QString, serverDatei);
        QFETCH(QString, verweigert);
        QFETCH(QString, ablage);
        QFETCH(QStringList, meldungen);
        FtpTestServer server;
        if (!verweigert.isEmpty())
            server.verweigere(verweigert.section(' ', 0, 0), verweigert.section(' ', 1).toInt());
        QVERIFY(server.starte());
        QVERIFY(QDir(server.login.path()).mkpath(QStringLiteral("web/2024")));
        Optionen o = zugang(server);
        o.ftp.verzeichnis = verzeichnis;
        o.ftp.dateiname = serverDatei;

        QCOMPARE(lauf(true, o), meldungen);
        QCOMPARE(server.verbindungen(), 1);
        if (ablage.isEmpty()) {
            QVERIFY(!QDirIterator(server.login.path(), QDir::Files, QDirIterator::Subdirectories)
                         .hasNext());
            return;
        }
        QCOMPARE(dateiInhalt(server.datei(ablage)), kSeite);
        // The copy the page went up as was renamed onto it.
        const QFileInfo seite(server.datei(ablage));
        QCOMPARE(seite.dir().entryList(QDir::Files), QStringList{seite.fileName()});
    }

    // An earlier page on the server is replaced, also by a server that does not rename onto an
    // existing file or does not rename at all; a copy left by a broken upload goes.
    void ersetzen_data() {
        QTest::addColumn<QString>("umbenennen");
        QTest::addColumn<bool>("tls");
        QTest::newRow("Umbenennen über die Seite") << "" << false;
        QTest::newRow("verschlüsselt") << "" << true;
        QTest::newRow("Server benennt nicht über Dateien um") << "nicht-ueber-datei" << false;
        QTest::newRow("Server benennt nicht um") << "nie" << false;
    }
    void ersetzen() {
        QFETCH(QString, umbenennen);
        QFETCH(bool, tls);
        FtpTestServer server;
        if (!umbenennen.isEmpty()) server.weitereArgumente << "--umbenennen" << umbenennen;
        QVERIFY(server.starte(QString(), tls));
        schreibeDatei(server.datei(QStringLiteral("Turnier.html")), "alte Seite\r\n");
        schreibeDatei(server.datei(QStringLiteral("Turnier.html.neu")), "abgebrochen");

        QCOMPARE(lauf(true, zugang(server), server.zertifikat()), QStringList());
        QCOMPARE(dateiInhalt(server.datei(QStringLiteral("Turnier.html"))), kSeite);
        QCOMPARE(QDir(server.login.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("Turnier.html")});
        QCOMPARE(server.verbindungen(), 1);
    }

    // A connection that breaks in the middle of the upload leaves the earlier page whole on the
    // server.
    void abbruchLaesstDieAlteSeite_data() {
        QTest::addColumn<bool>("tls");
        QTest::newRow("unverschlüsselt") << false;
        QTest::newRow("verschlüsselt") << true;
    }
    void abbruchLaesstDieAlteSeite() {
        QFETCH(bool, tls);
        FtpTestServer server;
        server.weitereArgumente << "--abbruch-beim-hochladen"
                                << "2000";
        QVERIFY(server.starte(QString(), tls));
        const QByteArray alt = "alte Seite\r\n";
        schreibeDatei(server.datei(QStringLiteral("Turnier.html")), alt);
        QByteArray gross;
        while (gross.size() < 1000000) gross += kSeite;
        schreibeDatei(programm.filePath(QStringLiteral("Turnier.html")), gross);

        const QStringList meldungen = lauf(true, zugang(server), server.zertifikat(), kKurz);
        QCOMPARE(meldungen.size(), 1);
        QVERIFY2(meldungen[0].startsWith(QStringLiteral("Upload fehlgeschlagen! (")),
                 qPrintable(meldungen[0]));
        QCOMPARE(dateiInhalt(server.datei(QStringLiteral("Turnier.html"))), alt);
    }

    // A rename the server refuses ends in the upload's message; the name stays as it was.
    void umbenennenScheitert() {
        FtpTestServer server;
        QVERIFY(server.starte());
        QVERIFY(QDir(server.login.path()).mkpath(QStringLiteral("Turnier.html/inhalt")));
        QCOMPARE(lauf(true, zugang(server)), QStringList{"Upload fehlgeschlagen! (550)"});
        QVERIFY(QFileInfo(server.datei(QStringLiteral("Turnier.html/inhalt"))).isDir());
    }

    // The page file of txtDateiname, a path relative to the program folder.
    void eigeneSeitendatei() {
        FtpTestServer server;
        QVERIFY(server.starte());
        QVERIFY(QDir(programm.path()).mkpath(QStringLiteral("seiten")));
        schreibeDatei(programm.filePath(QStringLiteral("seiten/cup.html")), "eigene Seite\r\n");
        Optionen o = zugang(server);
        o.html.dateiname = QStringLiteral("seiten/cup.html");
        QCOMPARE(lauf(true, o), QStringList());
        QCOMPARE(dateiInhalt(server.datei(QStringLiteral("Turnier.html"))),
                 QByteArray("eigene Seite\r\n"));
    }

    void verbindungstest_data() {
        QTest::addColumn<QString>("verzeichnis");
        QTest::addColumn<QStringList>("meldungen");
        QTest::newRow("Login-Ordner") << "" << QStringList{"Verbindung erfolgreich!"};
        QTest::newRow("Unterordner") << "web" << QStringList{"Verbindung erfolgreich!"};
        QTest::newRow("Ordner fehlt") << "fehlt" << QStringList{"Verzeichnis ungültig! (550)"};
    }
    void verbindungstest() {
        QFETCH(QString, verzeichnis);
        QFETCH(QStringList, meldungen);
        FtpTestServer server;
        QVERIFY(server.starte());
        QVERIFY(QDir(server.login.path()).mkdir(QStringLiteral("web")));
        Optionen o = zugang(server);
        o.ftp.verzeichnis = verzeichnis;
        QCOMPARE(lauf(false, o), meldungen);
        QVERIFY(QDir(server.login.path()).entryList(QDir::Files).isEmpty());
    }

    // A failed connect shows its status alone, in German, without the password; nothing is
    // stored.
    void verbindungScheitert_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("passwort");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("falsches Passwort")
            << ""
            << "falsch"
            << "530 - Die Anmeldung wurde abgelehnt, Benutzer oder Passwort ist falsch";
        QTest::newRow("kein Server am Port")
            << "127.0.0.1:1"
            << ""
            << "7 - Der Server nimmt keine Verbindung an (\"127.0.0.1:1\")";
        // Needs no network: a name under ".invalid" never resolves.
        QTest::newRow("unbekannter Server")
            << "kabri.invalid"
            << ""
            << "6 - Der Server wurde nicht gefunden (\"kabri.invalid\")";
        QTest::newRow("Servername mit Pfad")
            << "127.0.0.1/web"
            << ""
            << "3 - Der Servername ist ungültig (\"127.0.0.1/web\")";
    }
    void verbindungScheitert() {
        QFETCH(QString, server);
        QFETCH(QString, passwort);
        QFETCH(QString, meldung);
        FtpTestServer ftp;
        QVERIFY(ftp.starte());
        Optionen o = zugang(ftp);
        if (!server.isEmpty()) o.ftp.server = server;
        if (!passwort.isEmpty()) o.ftp.passwort = passwort;
        for (bool upload : {false, true}) QCOMPARE(lauf(upload, o), QStringList{meldung});
        QVERIFY(!QFile::exists(ftp.datei(QStringLiteral("Turnier.html"))));
    }

    // A server that stops answering ends the step it stopped at within the limits, with that
    // step's message; the steps after it fail at once on the broken connection.
    void stillstand_data() {
        QTest::addColumn<QString>("stumm");
        QTest::addColumn<QStringList>("meldungen");
        const QString zeit = QStringLiteral("28 - Zeitüberschreitung, der Server antwortet nicht");
        QTest::newRow("Begrüßung") << "GRUSS" << QStringList{zeit};
        QTest::newRow("Anmeldung") << "PASS" << QStringList{zeit};
        QTest::newRow("Ordnerwechsel")
            << "CWD" << QStringList{"Verzeichnis ungültig! (28)", "Upload fehlgeschlagen! (28)"};
        QTest::newRow("Speichern") << "STOR" << QStringList{"Upload fehlgeschlagen! (28)"};
    }
    void stillstand() {
        QFETCH(QString, stumm);
        QFETCH(QStringList, meldungen);
        FtpTestServer server;
        QVERIFY(server.starte(stumm));
        Optionen o = zugang(server);
        o.ftp.verzeichnis = QStringLiteral("web");
        QVERIFY(QDir(server.login.path()).mkdir(QStringLiteral("web")));
        QElapsedTimer uhr;
        uhr.start();
        QCOMPARE(lauf(true, o, QString(), kKurz), meldungen);
        QVERIFY2(uhr.elapsed() < 12000, qPrintable(QString::number(uhr.elapsed())));
        QCOMPARE(server.verbindungen(), 1);
    }

    // Explicit TLS on control and data connection, against a server that refuses plain FTP.
    void tlsMitVertrautemZertifikat() {
        FtpTestServer server;
        QVERIFY(server.starte(QString(), true));
        QCOMPARE(lauf(true, zugang(server), server.zertifikat()), QStringList());
        QCOMPARE(dateiInhalt(server.datei(QStringLiteral("Turnier.html"))), kSeite);
        QCOMPARE(lauf(false, zugang(server), server.zertifikat()),
                 QStringList{"Verbindung erfolgreich!"});
    }

    void tlsUnvertrautesZertifikatAbgelehnt() {
        if (unterWine()) QSKIP(kWineSchannel);
        FtpTestServer server;
        QVERIFY(server.starte(QString(), true));
        QCOMPARE(lauf(true, zugang(server)),
                 QStringList{"60 - Das Zertifikat des Servers ist nicht vertrauenswürdig"});
        QVERIFY(!QFile::exists(server.datei(QStringLiteral("Turnier.html"))));
    }
};

QTEST_GUILESS_MAIN(TestFtpUpload)
#include "tst_ftpupload.moc"
