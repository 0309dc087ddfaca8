// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's FTP actions: the upload of the page and the connection test.

#include "publication/curlftp.h"
#include "publication/ftpupload.h"
#include "ui/optionen/form2.h"
#include "ui/optionen/ftpimhintergrund.h"

void Form2::ftpUpload(bool upload) {
    CurlFtpVerbindung curl(FtpZeitlimits{}, ordner_.datei(kFtpZertifikatDatei));
    FtpImHintergrund verbindung(curl, isVisible() ? this : parentWidget());
    ::ftpUpload(upload, optionen(), ordner_, verbindung, dialoge_);
}

void Form2::cbnFTPVerbindungPrüfenClick() {
    dialoge_.meldung(
        QStringLiteral("Verbindung wird nach Bestätigung geprüft, dies kann einige Zeit dauern!"));
    ftpUpload(false);
}
