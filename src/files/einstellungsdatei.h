// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file "Kabri.ini" beside the executable: the options dialog's values between runs,
// sections "Optionen", "HTML" and "FTP". The FTP password is stored scrambled, or not at all.

#include "core/optionen.h"
#include "core/turnier.h"

#include <QString>

// Every key with its range and default; a missing file or key, or a number out of range, gives the
// default of Optionen. Whole numbers read into text fields come back as decimal text.
Optionen ladeEinstellungen(const QString& pfad);

// A password up to this length always comes back whole: every character takes at most three
// characters of the 254 that a settings value holds.
constexpr int FTP_PASSWORT_SICHER_MAX = 84;

// False when the password is to be stored and its stored form would not fit a settings value, so
// that it would come back cut; a start refuses such a password with passwortZuLangMeldung().
bool ftpPasswortPasst(const FtpOptionen& ftp);
QString passwortZuLangMeldung();

// Writes every key in one atomic replacement of the file: the tournament options from the settings
// record, the publication options from the dialog. Eliminationsrunden only with schedule kind 2,
// Quotientenbonus only with scoring mode 4 (otherwise the file keeps their old values),
// BegegnungenVermeiden (0/1, after them) only when it is ticked or already in the file.
// False when the file cannot be written; the file is then left as it was.
bool saveEinstellungen(const QString& pfad, const TurnierEinstellungen& einstellungen,
                       const Optionen& dialog);
