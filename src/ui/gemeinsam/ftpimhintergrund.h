// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the steps of an FTP connection off the user-interface thread. While a step runs, a modal
// busy indicator shows that the program works and keeps the director from changing the
// tournament, and the event loop keeps the windows painted. The steps still run one after the
// other, and no indicator stands over the messages between them. A login that sent the password
// unencrypted is told in the status bar of the main window the indicator's window belongs to.

#include "core/dialoge.h"
#include "core/optionen.h"
#include "core/programmordner.h"
#include "publication/ftpverbindung.h"

class QWidget;

class FtpImHintergrund : public FtpVerbindung {
public:
    // eltern: the window the indicator stands over (may be null).
    FtpImHintergrund(FtpVerbindung& verbindung, QWidget* eltern)
        : verbindung_(verbindung), eltern_(eltern) {}

    bool verbinden(const FtpZugang& zugang) override;
    int statusCode() const override { return verbindung_.statusCode(); }
    QString statusText() const override { return verbindung_.statusText(); }
    bool passwortUnverschluesselt() const override {
        return verbindung_.passwortUnverschluesselt();
    }
    int wechsleVerzeichnis(const QString& ordner) override;
    int ladeHoch(const QString& serverDatei, const QString& lokalerPfad) override;
    void beenden() override;

private:
    // Warns in the status bar when the password went out unencrypted; a later connect that sent
    // none in the clear takes the warning back.
    void zeigeVerschluesselung() const;

    FtpVerbindung& verbindung_;
    QWidget* eltern_;
};

// Uploads the page (upload true) or tests the connection (false) with the FTP values of
// `optionen` over a connection of its own, the busy indicator standing over `eltern`.
void ftpUploadImHintergrund(bool upload, const Optionen& optionen, const Programmordner& ordner,
                            Dialoge& dialoge, QWidget* eltern);
