// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionen/ftpseite.h"

#include "ui/optionen/form2bausteine.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

FtpSeite::FtpSeite() {
    auto* layout = new QGridLayout(this);
    chkFTP_ = new QCheckBox(QStringLiteral("FTP verwenden"), this);
    chkFTP_->setObjectName(QStringLiteral("chkFTP"));
    layout->addWidget(chkFTP_, 0, 0, 1, 2);
    txtFTPServer_ = textfeld(QStringLiteral("txtFTPServer"), QString(), this);
    txtFTPVerzeichnis_ = textfeld(QStringLiteral("txtFTPVerzeichnis"), QString(), this);
    txtFTPDateiname_ = textfeld(QStringLiteral("txtFTPDateiname"), QString(), this);
    txtFTPUser_ = textfeld(QStringLiteral("txtFTPUser"), QString(), this);
    txtFTPPasswort_ = textfeld(QStringLiteral("txtFTPPasswort"), QString(), this);
    txtFTPPasswort_->setEchoMode(QLineEdit::Password);
    zeile(layout, QStringLiteral("Server:"), txtFTPServer_);
    zeile(layout, QStringLiteral("Verzeichnis:"), txtFTPVerzeichnis_);
    zeile(layout, QStringLiteral("Dateiname:"), txtFTPDateiname_);
    zeile(layout, QStringLiteral("User:"), txtFTPUser_);
    zeile(layout, QStringLiteral("Passwort:"), txtFTPPasswort_);
    chkFTPPasswortSpeichern_ = new QCheckBox(QStringLiteral("Passwort speichern"), this);
    chkFTPPasswortSpeichern_->setObjectName(QStringLiteral("chkFTPPasswortSpeichern"));
    layout->addWidget(chkFTPPasswortSpeichern_, layout->rowCount(), 1);
    auto* cbnFTPVerbindungPrüfen =
        knopf(QStringLiteral("cbnFTPVerbindungPrüfen"), QStringLiteral("Verbindung prüfen"), this);
    connect(cbnFTPVerbindungPrüfen, &QPushButton::clicked, this,
            &FtpSeite::verbindungPruefenGeklickt);
    layout->addWidget(cbnFTPVerbindungPrüfen, layout->rowCount(), 1, Qt::AlignLeft);
    layout->setRowStretch(layout->rowCount(), 1);
    layout->setColumnStretch(1, 1);
}

FtpOptionen FtpSeite::werte() const {
    FtpOptionen f;
    f.verwenden = chkFTP_->isChecked();
    f.passwortSpeichern = chkFTPPasswortSpeichern_->isChecked();
    f.server = txtFTPServer_->text();
    f.verzeichnis = txtFTPVerzeichnis_->text();
    f.dateiname = txtFTPDateiname_->text();
    f.user = txtFTPUser_->text();
    f.passwort = txtFTPPasswort_->text();
    return f;
}

void FtpSeite::setWerte(const FtpOptionen& werte) {
    chkFTP_->setChecked(werte.verwenden);
    chkFTPPasswortSpeichern_->setChecked(werte.passwortSpeichern);
    txtFTPServer_->setText(werte.server);
    txtFTPVerzeichnis_->setText(werte.verzeichnis);
    txtFTPDateiname_->setText(werte.dateiname);
    txtFTPUser_->setText(werte.user);
    txtFTPPasswort_->setText(werte.passwort);
}
