// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real FTP server on 127.0.0.1 for the upload tests (tests/support/ftpserver.py, pyftpdlib):
// one user with a password, a temporary login folder, a free port. It tells every connection
// it accepts, so a test can show that no connection was made.

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class FtpTestServer {
public:
    static QString user() { return QStringLiteral("kabri"); }
    // Characters that would need escaping in a URL.
    static QString passwort() { return QStringLiteral("ge:h@im/1 %"); }

    ~FtpTestServer() {
        if (prozess_.state() == QProcess::NotRunning) return;
        prozess_.kill();
        prozess_.waitForFinished(5000);
    }

    // Makes the server started next refuse the first `befehl` ("STOR", "CWD") with the reply
    // `code`.
    void verweigere(const QString& befehl, int code) {
        verweigert_ = QStringLiteral("%1=%2").arg(befehl).arg(code);
    }

    // Starts the server; `stumm` names a command it never answers ("GRUSS": the greeting), `tls`
    // requires explicit TLS with a fresh self-signed certificate (zertifikat()). False when it
    // did not come up within 10 s.
    bool starte(const QString& stumm = QString(), bool tls = false) {
        QStringList argumente = {QStringLiteral(KABRI_FTPSERVER),
                                 "--ordner",
                                 login.path(),
                                 "--user",
                                 user(),
                                 "--passwort",
                                 passwort()};
        if (!stumm.isEmpty()) argumente << "--stumm" << stumm;
        if (!verweigert_.isEmpty()) argumente << "--verweigere" << verweigert_;
        if (tls) argumente << "--tls" << schluessel_.path();
        argumente << weitereArgumente;
        prozess_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        prozess_.start(QStringLiteral("/usr/bin/python3"), argumente);
        while (prozess_.waitForReadyRead(10000)) {
            ausgabe_ += prozess_.readAllStandardOutput();
            const int zeilenende = ausgabe_.indexOf('\n');
            if (zeilenende < 0) continue;
            const QByteArray zeile = ausgabe_.left(zeilenende).trimmed();
            ausgabe_.remove(0, zeilenende + 1);
            if (!zeile.startsWith("PORT ")) return false;
            port_ = zeile.mid(5).toInt();
            return port_ > 0;
        }
        return false;
    }

    // "127.0.0.1:<port>", as a director types it into txtFTPServer.
    QString adresse() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    // The certificate of a server started with tls.
    QString zertifikat() const { return schluessel_.filePath(QStringLiteral("zertifikat.pem")); }
    QString datei(const QString& pfad) const { return login.filePath(pfad); }

    // Connections accepted so far.
    int verbindungen() {
        while (prozess_.waitForReadyRead(300)) ausgabe_ += prozess_.readAllStandardOutput();
        ausgabe_ += prozess_.readAllStandardOutput();
        return static_cast<int>(ausgabe_.count("VERBINDUNG\n"));
    }

    QTemporaryDir login;
    // Further options of ftpserver.py for the next start ("--umbenennen", "nie").
    QStringList weitereArgumente;

private:
    QTemporaryDir schluessel_;
    QProcess prozess_;
    QByteArray ausgabe_;
    QString verweigert_;
    int port_ = 0;
};
