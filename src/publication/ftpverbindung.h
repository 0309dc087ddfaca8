// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One FTP connection with the six operations the upload needs. The upload is written against
// this interface, so the page writer and the options dialog never see the transfer library.

#include <QString>

struct FtpZugang {
    QString server;  // host name or address, optionally ":" and a port
    QString user;
    QString passwort;
};

class FtpVerbindung {
public:
    virtual ~FtpVerbindung() = default;

    // Connects and logs in. False when that failed; statusCode and statusText then say why.
    virtual bool verbinden(const FtpZugang& zugang) = 0;
    // Why the connect failed: the server's reply code and text where the server answered,
    // otherwise the transfer library's code and a text for the director.
    virtual int statusCode() const = 0;
    virtual QString statusText() const = 0;
    // Whether the last connect sent the password as it is, the server offering no encryption
    // (also when the login was then refused).
    virtual bool passwortUnverschluesselt() const = 0;
    // 1 when the connection now stands in that folder; any other value is a failure code.
    virtual int wechsleVerzeichnis(const QString& ordner) = 0;
    // Stores the local file under the name in the folder the connection stands in, replacing a
    // file of that name whole or not at all; 1 when it was stored, any other value is a failure
    // code.
    virtual int ladeHoch(const QString& serverDatei, const QString& lokalerPfad) = 0;
    // Ends the connection.
    virtual void beenden() = 0;
};
