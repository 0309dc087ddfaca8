// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page "FTP" of the options dialog: whether and where the results page is uploaded. Never locked;
// every edit goes into its part of the options record at once, which every upload reads. The
// connection test itself belongs to the dialog.

#include "core/optionen.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

class FtpSeite : public QWidget {
    Q_OBJECT
public:
    // The controls write into `werte` on every edit.
    explicit FtpSeite(FtpOptionen& werte);

    const FtpOptionen& werte() const { return werte_; }
    void setWerte(const FtpOptionen& werte);

signals:
    // The button "Verbindung prüfen" was clicked.
    void verbindungPruefenGeklickt();

private:
    void schreibeWerte();

    FtpOptionen& werte_;
    QCheckBox* chkFTP_ = nullptr;
    QCheckBox* chkFTPPasswortSpeichern_ = nullptr;
    QLineEdit* txtFTPServer_ = nullptr;
    QLineEdit* txtFTPVerzeichnis_ = nullptr;
    QLineEdit* txtFTPDateiname_ = nullptr;
    QLineEdit* txtFTPUser_ = nullptr;
    QLineEdit* txtFTPPasswort_ = nullptr;
};
