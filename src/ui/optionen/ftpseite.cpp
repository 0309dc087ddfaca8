// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionen/ftpseite.h"

#include "ui/gemeinsam/steuerelemente.h"
#include "ui/optionen/form2bausteine.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

FtpSeite::FtpSeite(Einstellungen& einstellungen) : einstellungen_(einstellungen) {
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
    connect(&einstellungen_, &Einstellungen::geaendert, this, &FtpSeite::zeigeWerte);
    zeigeWerte();
}

void FtpSeite::schreibeWerte() {
    FtpOptionen f;
    f.verwenden = chkFTP_->isChecked();
    f.passwortSpeichern = chkFTPPasswortSpeichern_->isChecked();
    f.server = txtFTPServer_->text();
    f.verzeichnis = txtFTPVerzeichnis_->text();
    f.dateiname = txtFTPDateiname_->text();
    f.user = txtFTPUser_->text();
    f.passwort = txtFTPPasswort_->text();
    einstellungen_.setzeFtp(f);
}

void FtpSeite::zeigeWerte() {
    const FtpOptionen& f = einstellungen_.optionen().ftp;
    for (auto [box, wert] : {std::pair{chkFTP_, f.verwenden},
                             std::pair{chkFTPPasswortSpeichern_, f.passwortSpeichern}}) {
        const QSignalBlocker still(box);
        box->setChecked(wert);
    }
    zeigeText(txtFTPServer_, f.server);
    zeigeText(txtFTPVerzeichnis_, f.verzeichnis);
    zeigeText(txtFTPDateiname_, f.dateiname);
    zeigeText(txtFTPUser_, f.user);
    zeigeText(txtFTPPasswort_, f.passwort);
}
