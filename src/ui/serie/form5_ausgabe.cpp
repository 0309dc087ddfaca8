// SPDX-License-Identifier: GPL-3.0-or-later
// The series window's output: the page (and its upload), the CSV file and the printed list.

#include "files/serienwertungcsv.h"
#include "publication/curlftp.h"
#include "publication/ftpupload.h"
#include "publication/serienseite.h"
#include "ui/gemeinsam/ftpimhintergrund.h"
#include "ui/serie/form5.h"
#include "ui/serie/serienliste_druck.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>

// The page is written to a chosen file first. The upload follows only when that write succeeded
// and the box is ticked, and an empty server name falls back to the default file name.
void Form5::cbnHtmlClick() {
    const QString pfad =
        dialoge_.dateiSpeichern(kSerienseiteFilter, QStringLiteral("Serienwertung als HTML-Seite"),
                                QStringLiteral("Serienwertung.html"));
    if (pfad.isEmpty()) return;
    const Optionen& optionen = optionen_;
    if (!schreibeSerienSeite(serie_, tabelle_, optionen.html, pfad, dialoge_) ||
        !chkHochladen_->isChecked())
        return;
    const QString serverDatei = txtServerdatei_->text().trimmed();
    // The connection uses default time limits and the certificate file from the program folder;
    // FtpImHintergrund is given that connection and this window.
    CurlFtpVerbindung curl(FtpZeitlimits{}, ordner_.datei(kFtpZertifikatDatei));
    FtpImHintergrund verbindung(curl, this);
    ftpDateiHochladen(optionen.ftp, pfad,
                      serverDatei.isEmpty() ? QStringLiteral("Serienwertung.html") : serverDatei,
                      verbindung, dialoge_);
}

void Form5::cbnCsvClick() {
    const QString pfad = dialoge_.dateiSpeichern(QStringLiteral("CSV-Datei (*.csv)|*.csv"),
                                                 QStringLiteral("Serienwertung als CSV"),
                                                 QStringLiteral("Serienwertung.csv"));
    if (!pfad.isEmpty()) schreibeSerienwertungCsv(serie_, tabelle_, pfad, dialoge_);
}

void Form5::cbnDruckenClick() {
    // The print job is built from the table as it stands now, stamped with the current time.
    dialoge_.druckvorschau(serienlisteAuftrag(serie_, tabelle_, QDateTime::currentDateTime()));
}
