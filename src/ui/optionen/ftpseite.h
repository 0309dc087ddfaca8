// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page "FTP" of the options dialog: whether and where the results page is uploaded. Never locked;
// an editor of the settings: every edit goes to them at once, which every upload reads, and the
// fields show what they hold. The connection test itself belongs to the dialog.

#include "sitzung/einstellungen.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

class FtpSeite : public QWidget {
    Q_OBJECT
public:
    explicit FtpSeite(Einstellungen& einstellungen);

signals:
    // The button "Verbindung prüfen" was clicked.
    void verbindungPruefenGeklickt();

private:
    void schreibeWerte();
    void zeigeWerte();

    Einstellungen& einstellungen_;
    QCheckBox* chkFTP_ = nullptr;
    QCheckBox* chkFTPPasswortSpeichern_ = nullptr;
    QLineEdit* txtFTPServer_ = nullptr;
    QLineEdit* txtFTPVerzeichnis_ = nullptr;
    QLineEdit* txtFTPDateiname_ = nullptr;
    QLineEdit* txtFTPUser_ = nullptr;
    QLineEdit* txtFTPPasswort_ = nullptr;
};
