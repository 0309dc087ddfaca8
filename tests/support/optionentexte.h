// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of the options records as lists of texts, so that one comparison of two records
// names the value that differs.

#include "core/optionen.h"

#include <QStringList>

// Page "Turniermodus" in the order of the settings file (without the repeat-meeting box, which
// the file keeps apart).
inline QStringList turnierTexte(const TurnierOptionen& t) {
    return {QString::number(t.spielplanArt),
            QString::number(t.modus),
            QString::number(t.spielerProTisch),
            QString::number(t.unpassendeSpielerzahl),
            t.rundenzahl,
            t.eliminationsrunden,
            t.quotientBonus};
}

// Pages "HTML Datei" and "FTP" in the order of the settings file; the password only when asked.
inline QStringList seitenTexte(const Optionen& o, bool mitPasswort = true) {
    const HtmlOptionen& h = o.html;
    const FtpOptionen& f = o.ftp;
    return {h.tischnummeroffset,
            h.tischbez,
            h.turniername,
            h.homepageLink,
            h.dateiname,
            h.farbDefHTML,
            h.farbDefSpielplan,
            h.farbDefTabelle,
            QString::number(f.verwenden),
            QString::number(f.passwortSpeichern),
            f.server,
            f.verzeichnis,
            f.dateiname,
            f.user,
            mitPasswort ? f.passwort : QString()};
}
