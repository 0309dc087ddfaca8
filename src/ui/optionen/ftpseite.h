// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page "FTP" of the options dialog: whether and where the results page is uploaded. Never locked;
// every upload reads it anew. The connection test itself belongs to the dialog.

#include "core/optionen.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

class FtpSeite : public QWidget {
    Q_OBJECT
public:
    FtpSeite();

    FtpOptionen werte() const;
    void setWerte(const FtpOptionen& werte);

signals:
    // The button "Verbindung prüfen" was clicked.
    void verbindungPruefenGeklickt();

private:
    QCheckBox* chkFTP_ = nullptr;
    QCheckBox* chkFTPPasswortSpeichern_ = nullptr;
    QLineEdit* txtFTPServer_ = nullptr;
    QLineEdit* txtFTPVerzeichnis_ = nullptr;
    QLineEdit* txtFTPDateiname_ = nullptr;
    QLineEdit* txtFTPUser_ = nullptr;
    QLineEdit* txtFTPPasswort_ = nullptr;
};
