// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The FTP connection over libcurl: one control connection for the life of the object, closed by
// beenden(). Asks for TLS on the control and data connection (explicit FTPS) and speaks plain
// FTP only with a server that does not offer it; the server's certificate is verified.
// Every call blocks until the server has answered or a time limit has passed. An upload goes up
// as "<name>.neu" beside the file and is renamed over it once whole.

#include "publication/ftpverbindung.h"

#include <QByteArray>
#include <QList>

// Beside the executable: the certificates a director trusts for a server with a private
// certificate.
inline const QString kFtpZertifikatDatei = QStringLiteral("FTP-Zertifikat.pem");

// The latest exchange with the server: the word of the last command sent ("RNTO"; never its
// argument, so the password of "PASS" goes nowhere) and the reply line received after it; and of
// the connection, whether the server took up TLS and whether the password went out without it.
struct FtpWortwechsel {
    QByteArray befehl;
    QByteArray antwort;
    bool verschluesselt = false;
    bool passwortUnverschluesselt = false;
};

struct FtpZeitlimits {
    int verbindenSekunden = 15;   // connect, TLS handshake and login
    int stillstandSekunden = 30;  // a reply or a transfer that makes no progress for this long
};

class CurlFtpVerbindung : public FtpVerbindung {
public:
    // zertifikate: a PEM file whose certificates are trusted instead of the system's, for a
    // server with a private certificate; ignored when there is no such file.
    explicit CurlFtpVerbindung(FtpZeitlimits limits = {}, QString zertifikate = QString());
    ~CurlFtpVerbindung() override;
    CurlFtpVerbindung(const CurlFtpVerbindung&) = delete;
    CurlFtpVerbindung& operator=(const CurlFtpVerbindung&) = delete;

    bool verbinden(const FtpZugang& zugang) override;
    int statusCode() const override { return statusCode_; }
    QString statusText() const override { return statusText_; }
    bool passwortUnverschluesselt() const override { return wortwechsel_.passwortUnverschluesselt; }
    int wechsleVerzeichnis(const QString& ordner) override;
    int ladeHoch(const QString& serverDatei, const QString& lokalerPfad) override;
    void beenden() override;

private:
    // Runs the transfer set up on the handle for `url`, then, when it succeeded, the raw commands
    // of `danach` in the folder of the transfer: 1 on success, else the failure code, with
    // statusCode and statusText set.
    int fuehreAus(const QByteArray& url, const QList<QByteArray>& danach = {});

    FtpZeitlimits limits_;
    QString zertifikate_;
    void* curl_ = nullptr;  // CURL*, kept out of this header
    QString server_;        // as the director typed it
    QByteArray basis_;      // "ftp://host:port"
    QByteArray ordner_;     // URL path of the folder the connection stands in; empty: login folder
    QByteArray fehlerPuffer_;
    FtpWortwechsel wortwechsel_;
    // The connection broke (no server refusal, e.g. a time-out): later steps fail at once with
    // this code instead of connecting anew.
    int abgebrochen_ = 0;
    int statusCode_ = 0;
    QString statusText_;
};
