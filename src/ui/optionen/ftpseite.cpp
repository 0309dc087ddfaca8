// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionen/ftpseite.h"

#include "ui/gemeinsam/steuerelemente.h"
#include "ui/optionen/form2bausteine.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

FtpSeite::FtpSeite(FtpOptionen& werte) : werte_(werte) {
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
    auto* cbnFTPVerbindungPruefen = knopf(this, "cbnFTPVerbindungPrüfen", "Verbindung prüfen");
    connect(cbnFTPVerbindungPruefen, &QPushButton::clicked, this,
            &FtpSeite::verbindungPruefenGeklickt);
    layout->addWidget(cbnFTPVerbindungPruefen, layout->rowCount(), 1, Qt::AlignLeft);
    layout->setRowStretch(layout->rowCount(), 1);
    layout->setColumnStretch(1, 1);

    for (QCheckBox* feld : {chkFTP_, chkFTPPasswortSpeichern_})
        connect(feld, &QCheckBox::toggled, this, &FtpSeite::schreibeWerte);
    for (QLineEdit* feld :
         {txtFTPServer_, txtFTPVerzeichnis_, txtFTPDateiname_, txtFTPUser_, txtFTPPasswort_})
        connect(feld, &QLineEdit::textChanged, this, &FtpSeite::schreibeWerte);
    schreibeWerte();
}

void FtpSeite::schreibeWerte() {
    FtpOptionen& f = werte_;
    f.verwenden = chkFTP_->isChecked();
    f.passwortSpeichern = chkFTPPasswortSpeichern_->isChecked();
    f.server = txtFTPServer_->text();
    f.verzeichnis = txtFTPVerzeichnis_->text();
    f.dateiname = txtFTPDateiname_->text();
    f.user = txtFTPUser_->text();
    f.passwort = txtFTPPasswort_->text();
}

void FtpSeite::setWerte(const FtpOptionen& neu) {
    // Each control writes the whole record back as it is set: a copy keeps `neu` whole when it is
    // that record.
    const FtpOptionen werte = neu;
    chkFTP_->setChecked(werte.verwenden);
    chkFTPPasswortSpeichern_->setChecked(werte.passwortSpeichern);
    txtFTPServer_->setText(werte.server);
    txtFTPVerzeichnis_->setText(werte.verzeichnis);
    txtFTPDateiname_->setText(werte.dateiname);
    txtFTPUser_->setText(werte.user);
    txtFTPPasswort_->setText(werte.passwort);
    schreibeWerte();
}
