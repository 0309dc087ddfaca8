// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the steps of an FTP connection off the user-interface thread. While a step runs, a modal
// busy indicator shows that the program works and keeps the director from changing the
// tournament, and the event loop keeps the windows painted. The steps still run one after the
// other, and no indicator stands over the messages between them.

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
    int wechsleVerzeichnis(const QString& ordner) override;
    int ladeHoch(const QString& serverDatei, const QString& lokalerPfad) override;
    void beenden() override;

private:
    FtpVerbindung& verbindung_;
    QWidget* eltern_;
};
