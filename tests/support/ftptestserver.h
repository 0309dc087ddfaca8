// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real FTP server on 127.0.0.1 for the upload tests (tests/support/ftpserver.py, pyftpdlib):
// one user with a password, a temporary login folder, a free port. It tells every connection
// it accepts, so a test can show that no connection was made.
// A Windows test under Wine starts the Linux server without pipes or a process handle: the server
// then reports into a file and ends by itself once the file's folder is gone.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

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
        if (!starteProzess(argumente)) return false;
        while (liesAusgabe(10000)) {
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
        while (liesAusgabe(300)) continue;
        return static_cast<int>(ausgabe_.count("VERBINDUNG\n"));
    }

    QTemporaryDir login;
    // Further options of ftpserver.py for the next start ("--umbenennen", "nie").
    QStringList weitereArgumente;

private:
    bool starteProzess(QStringList argumente) {
#ifdef Q_OS_WIN
        argumente << "--bericht" << bericht_.filePath(QStringLiteral("bericht.txt"));
        // Linux's Python through Wine's drive Z:, whatever drive the test's current folder is on.
        return QProcess::startDetached(QStringLiteral("Z:/usr/bin/python3"), argumente);
#else
        prozess_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        prozess_.start(QStringLiteral("/usr/bin/python3"), argumente);
        return true;
#endif
    }

    // Appends what the server reported within `ms` to ausgabe_; false when nothing came.
    bool liesAusgabe(int ms) {
#ifdef Q_OS_WIN
        QFile bericht(bericht_.filePath(QStringLiteral("bericht.txt")));
        for (QDeadlineTimer frist(ms); !frist.hasExpired(); QThread::msleep(20)) {
            if (!bericht.open(QIODevice::ReadOnly)) continue;
            bericht.seek(gelesen_);
            const QByteArray neu = bericht.readAll();
            bericht.close();
            if (neu.isEmpty()) continue;
            gelesen_ += neu.size();
            ausgabe_ += neu;
            return true;
        }
        return false;
#else
        if (!prozess_.waitForReadyRead(ms)) {
            ausgabe_ += prozess_.readAllStandardOutput();
            return false;
        }
        ausgabe_ += prozess_.readAllStandardOutput();
        return true;
#endif
    }

    QTemporaryDir schluessel_;
    QProcess prozess_;
    QByteArray ausgabe_;
    QString verweigert_;
#ifdef Q_OS_WIN
    QTemporaryDir bericht_;
    qint64 gelesen_ = 0;
#endif
    int port_ = 0;
};
