// SPDX-License-Identifier: GPL-3.0-or-later
#include "publication/ftpupload.h"

#include "publication/htmlseite.h"

// Runs one FTP session against the FtpVerbindung interface: connect, change folder, upload when
// asked, then end the connection, with each failure told through dialoge and a failed folder
// change not stopping the upload.
void ftpUpload(bool upload, const Optionen& optionen, const Programmordner& ordner,
               FtpVerbindung& verbindung, Dialoge& dialoge) {
    const FtpOptionen& ftp = optionen.ftp;
    // A failed connect stops at once with the code and text the connection gives; beenden is not
    // called on this path.
    if (!verbindung.verbinden({ftp.server, ftp.user, ftp.passwort})) {
        dialoge.meldung(QString::number(verbindung.statusCode()) + QStringLiteral(" - ") +
                        verbindung.statusText());
        return;
    }
    bool fehler = false;
    const int verzeichnis = verbindung.wechsleVerzeichnis(ftp.verzeichnis);
    if (verzeichnis != 1) {
        dialoge.meldung(QStringLiteral("Verzeichnis ungültig! (%1)").arg(verzeichnis));
        fehler = true;
    }
    // Also after a failed folder change: the page then goes into the login folder.
    if (upload) {
        const QString serverDatei = ftp.dateiname.isEmpty() ? kStandardHtmlDatei : ftp.dateiname;
        const QString lokal = waehleHtmlDatei(optionen.html, ordner).pfad;
        const int ergebnis = verbindung.ladeHoch(serverDatei, lokal);
        if (ergebnis != 1) {
            dialoge.meldung(QStringLiteral("Upload fehlgeschlagen! (%1)").arg(ergebnis));
            fehler = true;
        }
    }
    // Reached after every successful connect, also after failures, so the connection is always
    // ended; success is told only for a test without upload.
    verbindung.beenden();
    if (!fehler && !upload) dialoge.meldung(QStringLiteral("Verbindung erfolgreich!"));
}
