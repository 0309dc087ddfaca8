// SPDX-License-Identifier: GPL-3.0-or-later
// The FTP page at work: the connection test of the options dialog and the upload of the page
// after every round, against a real FTP server on 127.0.0.1.

#include "publication/curlftp.h"
#include "publication/ftpupload.h"
#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "support/ftptestserver.h"
#include "support/wine.h"
#include "ui/form1testfenster.h"
#include "ui/gemeinsam/ftpimhintergrund.h"

#include <QApplication>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

namespace {

const QString kBestaetigung =
    QStringLiteral("Verbindung wird nach Bestätigung geprüft, dies kann einige Zeit dauern!");
const QString kUnverschluesselt = QStringLiteral(
    "Achtung: Der Server bietet keine Verschlüsselung an, das Passwort wurde "
    "unverschlüsselt übertragen.");
const QString kAnmeldungAbgelehnt =
    QStringLiteral("530 - Die Anmeldung wurde abgelehnt, Benutzer oder Passwort ist falsch");

// The FTP page filled in for the test server; "FTP verwenden" as given.
void stelleFtpEin(Form1Testfenster& w, const FtpTestServer& server, bool verwenden,
                  const QString& verzeichnis = QString(), const QString& dateiname = QString()) {
    w.stelleEin([&](Optionen& o) {
        o.ftp.verwenden = verwenden;
        o.ftp.server = server.adresse();
        o.ftp.user = FtpTestServer::user();
        o.ftp.passwort = FtpTestServer::passwort();
        o.ftp.verzeichnis = verzeichnis;
        o.ftp.dateiname = dateiname;
    });
}

void setzePasswort(Form1Testfenster& w, const QString& passwort) {
    w.stelleEin([&](Optionen& o) { o.ftp.passwort = passwort; });
}

// Every message so far, marked where it is not a plain OK message with the application's title.
QStringList meldungen(const FakeDialoge& dialoge) {
    QStringList texte;
    for (const DialogAufruf& a : dialoge.aufrufe) {
        const bool schlicht =
            a.art == DialogAufruf::Meldung && a.symbol == Symbol::Keines && a.titel.isEmpty();
        texte << (schlicht ? a.text : QStringLiteral("<anders> ") + a.text);
    }
    return texte;
}

// Notes, for each message, whether a busy indicator stood over the windows when it came.
class AnzeigeProtokoll : public FakeDialoge {
public:
    void meldung(const QString& text, Symbol symbol, const QString& titel) override {
        unterAnzeige << (qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()) !=
                         nullptr);
        FakeDialoge::meldung(text, symbol, titel);
    }
    QList<bool> unterAnzeige;
};

// The main window's status bar message.
QString statusmeldung(const Form1Testfenster& w) {
    return w.fenster->statusBar()->currentMessage();
}

}  // namespace

class TestForm2Ftp : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch_;

private slots:
    // The messages as the rules have them; against this server without encryption the status
    // bar adds that the password went unencrypted, even where the login was refused.
    void verbindungPruefen_data() {
        QTest::addColumn<QString>("verzeichnis");
        QTest::addColumn<QString>("passwort");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("erfolgreich") << "web"
                                     << ""
                                     << "Verbindung erfolgreich!";
        QTest::newRow("falsches Passwort") << "web"
                                           << "falsch" << kAnmeldungAbgelehnt;
        QTest::newRow("Ordner fehlt") << "fehlt"
                                      << ""
                                      << "Verzeichnis ungültig! (550)";
    }
    void verbindungPruefen() {
        QFETCH(QString, verzeichnis);
        QFETCH(QString, passwort);
        QFETCH(QString, meldung);
        FtpTestServer server;
        QVERIFY(server.starte());
        QVERIFY(QDir(server.login.path()).mkdir(QStringLiteral("web")));
        Form1Testfenster w;
        stelleFtpEin(w, server, false, verzeichnis);
        if (!passwort.isEmpty()) setzePasswort(w, passwort);

        QCOMPARE(statusmeldung(w), QString());
        w.optionen().findChild<QPushButton*>(QStringLiteral("cbnFTPVerbindungPrüfen"))->click();

        QCOMPARE(meldungen(w.dialoge), (QStringList{kBestaetigung, meldung}));
        QCOMPARE(statusmeldung(w), kUnverschluesselt);
        QCOMPARE(server.verbindungen(), 1);
        QVERIFY(QDir(server.login.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(!QFile::exists(w.datei("Kabri.ini")));  // the test writes no settings
    }

    // A server with a private certificate is refused until the director puts its certificate
    // beside the program as "FTP-Zertifikat.pem"; the password never goes out unencrypted, and
    // the encrypted login takes back the warning of a plain one before it.
    void privatesZertifikatBeimProgramm() {
        FtpTestServer server;
        QVERIFY(server.starte(QString(), true));
        Form1Testfenster w;
        stelleFtpEin(w, server, false);
        w.fenster->statusBar()->showMessage(kUnverschluesselt);
        auto* pruefen =
            w.optionen().findChild<QPushButton*>(QStringLiteral("cbnFTPVerbindungPrüfen"));

        // Without the certificate beside the program the server is refused, except under Wine,
        // whose Schannel accepts it (kWineSchannel).
        if (!unterWine()) {
            pruefen->click();
            const QStringList gezeigt = meldungen(w.dialoge);
            QCOMPARE(gezeigt.size(), 2);
            QCOMPARE(gezeigt[0], kBestaetigung);
            QCOMPARE(gezeigt[1],
                     QStringLiteral("60 - Das Zertifikat des Servers ist nicht vertrauenswürdig"));
        }

        QVERIFY(QFile::copy(server.zertifikat(), w.datei("FTP-Zertifikat.pem")));
        w.dialoge.aufrufe.clear();
        pruefen->click();
        QCOMPARE(meldungen(w.dialoge), (QStringList{kBestaetigung, "Verbindung erfolgreich!"}));
        QCOMPARE(statusmeldung(w), QString());
    }

    // With "FTP verwenden" the page is on the server after every round, byte for byte.
    void seiteNachJederRunde_data() {
        QTest::addColumn<QString>("verzeichnis");
        QTest::addColumn<QString>("dateiname");
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<QStringList>("meldungen");
        QTest::newRow("Vorgaben") << ""
                                  << ""
                                  << "Turnier.html" << QStringList();
        QTest::newRow("Ordner und Name") << "web"
                                         << "cup.html"
                                         << "web/cup.html" << QStringList();
        QTest::newRow("Ordner fehlt: Login-Ordner")
            << "fehlt"
            << ""
            << "Turnier.html" << QStringList{"Verzeichnis ungültig! (550)"};
    }
    void seiteNachJederRunde() {
        QFETCH(QString, verzeichnis);
        QFETCH(QString, dateiname);
        QFETCH(QString, ablage);
        QFETCH(QStringList, meldungen);
        FtpTestServer server;
        QVERIFY(server.starte());
        QVERIFY(QDir(server.login.path()).mkdir(QStringLiteral("web")));
        Form1Testfenster w;
        w.melde(8);
        stelleFtpEin(w, server, true, verzeichnis, dateiname);

        w.start()->click();
        QCOMPARE(::meldungen(w.dialoge), meldungen);
        QCOMPARE(dateiInhalt(server.datei(ablage)), dateiInhalt(w.seite()));
        QCOMPARE(statusmeldung(w), kUnverschluesselt);

        w.trageErgebnisseEin();
        w.bestaetige();
        QCOMPARE(w.txtRunde(), QStringLiteral("2"));
        QCOMPARE(::meldungen(w.dialoge), meldungen + meldungen);
        const QByteArray seite = dateiInhalt(w.seite());
        QVERIFY(seite.contains("<H3>Runde 2</H3>"));
        QCOMPARE(dateiInhalt(server.datei(ablage)), seite);
        QCOMPARE(server.verbindungen(), 2);
    }

    // Without "FTP verwenden" no page is sent, by a round or by the menu.
    void ohneFtpKeineVerbindung() {
        FtpTestServer server;
        QVERIFY(server.starte());
        Form1Testfenster w;
        w.melde(8);
        stelleFtpEin(w, server, false);
        w.start()->click();
        w.trageErgebnisseEin();
        w.bestaetige();
        w.menue("M_HTMLNeuErstellen");
        QVERIFY(QFile::exists(w.seite()));
        QCOMPARE(::meldungen(w.dialoge), QStringList());
        QCOMPARE(server.verbindungen(), 0);
    }

    // A failed upload is told and changes nothing else; the next round sends the page again.
    void fehlgeschlagenerUploadNaechsteRundeErneut() {
        FtpTestServer server;
        QVERIFY(server.starte());
        Form1Testfenster w;
        w.melde(8);
        stelleFtpEin(w, server, true);
        w.stelleEin([](Optionen& o) { o.ftp.passwortSpeichern = true; });
        setzePasswort(w, QStringLiteral("falsches Passwort"));

        w.start()->click();
        QCOMPARE(::meldungen(w.dialoge), QStringList{kAnmeldungAbgelehnt});
        QCOMPARE(w.turnier().gespielteRunden, 1);
        QVERIFY(w.zeilen(w.seite()).contains(QStringLiteral("<H3>Runde 1</H3>")));
        QVERIFY(QFile::exists(w.autosave(1)));
        QVERIFY(!QFile::exists(server.datei(QStringLiteral("Turnier.html"))));
        QVERIFY(!dateiInhalt(w.datei("Kabri.ini")).contains("falsches Passwort"));

        setzePasswort(w, FtpTestServer::passwort());
        w.trageErgebnisseEin();
        w.bestaetige();
        QCOMPARE(w.turnier().gespielteRunden, 2);
        QVERIFY(QFile::exists(w.autosave(2)));
        QCOMPARE(::meldungen(w.dialoge), QStringList{kAnmeldungAbgelehnt});
        QCOMPARE(dateiInhalt(server.datei(QStringLiteral("Turnier.html"))), dateiInhalt(w.seite()));
        QCOMPARE(server.verbindungen(), 2);
    }

    // While the server is silent, a modal busy indicator stands over the windows, the event
    // loop runs, and a click on the main window does nothing; the messages come afterwards,
    // in order, with no indicator over them.
    void warteanzeigeWaehrendDerUebertragung() {
        FtpTestServer server;
        QVERIFY(server.starte(QStringLiteral("CWD")));
        Form1Testfenster w;
        QVERIFY(w.zeige());
        w.melde(8);
        schreibeDatei(w.seite(), "Seite\r\n");
        Optionen o;
        o.ftp.server = server.adresse();
        o.ftp.user = FtpTestServer::user();
        o.ftp.passwort = FtpTestServer::passwort();
        o.ftp.verzeichnis = QStringLiteral("web");

        // A click on the start button as the window system delivers it.
        const auto klickeStart = [&] {
            QTest::mouseClick(w.fenster->windowHandle(), Qt::LeftButton, {},
                              w.start()->mapTo(w.fenster.get(), w.start()->rect().center()));
        };
        QString waehrenddessen;
        QTimer::singleShot(500, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            waehrenddessen = modal ? modal->objectName() : QStringLiteral("kein Fenster");
            klickeStart();
        });
        AnzeigeProtokoll dialoge;
        CurlFtpVerbindung curl(FtpZeitlimits{2, 2});
        FtpImHintergrund verbindung(curl, w.fenster.get());
        ftpUpload(true, o, w.fenster->programmordner(), verbindung, dialoge);

        QCOMPARE(waehrenddessen, QStringLiteral("FtpWarteanzeige"));
        QCOMPARE(w.startTag(), QStringLiteral("1"));  // the click did not start the tournament
        QCOMPARE(dialoge.meldungen(),
                 (QStringList{"Verzeichnis ungültig! (28)", "Upload fehlgeschlagen! (28)"}));
        QCOMPARE(dialoge.unterAnzeige, (QList<bool>{false, false}));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        klickeStart();
        QCOMPARE(w.startTag(), QStringLiteral("2"));  // now the same click starts it
    }
};

QTEST_MAIN(TestForm2Ftp)
#include "tst_form2ftp.moc"
