// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page "FTP" of the options dialog: whether and where the results page is uploaded. Never locked;
// an editor of the settings: every edit goes to them at once, which every upload reads, and the
// fields show what they hold. The connection test itself belongs to the dialog.
//
// An input "Kabri.ini" cannot hold is refused with a warning, the field keeps its text before.
// The password counts only while "Passwort speichern" is ticked: without it, it stays in memory
// and may hold any character; ticking the box for a password the file cannot hold is refused.

#include "core/dialoge.h"
#include "sitzung/einstellungen.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QLineEdit;

class FtpSeite : public QWidget {
    Q_OBJECT
public:
    // The warnings go through `dialoge`.
    FtpSeite(Einstellungen& einstellungen, Dialoge& dialoge);

signals:
    // The button "Verbindung prüfen" was clicked.
    void verbindungPruefenGeklickt();

private:
    // A text field and the value of the settings it edits.
    struct Feld {
        QLineEdit* feld;
        QString FtpOptionen::*wert;
    };

    void nimmAn(const Feld& f);
    void schreibeSchalter();
    void zeigeWerte();

    Einstellungen& einstellungen_;
    Dialoge& dialoge_;
    QCheckBox* chkFTP_ = nullptr;
    QCheckBox* chkFTPPasswortSpeichern_ = nullptr;
    QLineEdit* txtFTPServer_ = nullptr;
    QLineEdit* txtFTPVerzeichnis_ = nullptr;
    QLineEdit* txtFTPDateiname_ = nullptr;
    QLineEdit* txtFTPUser_ = nullptr;
    QLineEdit* txtFTPPasswort_ = nullptr;
    std::vector<Feld> felder_;
};
