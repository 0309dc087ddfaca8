// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file "Kabri.ini" beside the executable: the options dialog's values between runs,
// sections "Optionen", "HTML" and "FTP". The FTP password is stored scrambled, or not at all.
// Reading and writing go through one table of the keys (section, key, range, field of Optionen,
// when it is written); a new option is one row of it.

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

// Why the file would not give a text value back as it is, as the end of a sentence that begins
// with the value (the wording of the name rule): longer than the INI_WERT_MAX_LAENGE characters
// of a value, a control character, a character outside Windows-1252. Empty when it comes back
// whole; blanks at either end are not kept by any INI file and count as no change.
QString einstellungswertFehler(const QString& wert);
// The same for the FTP password, as the end of a sentence that begins with "Das FTP-Passwort":
// empty when it is not to be stored; else a character outside Windows-1252 or a stored form that
// does not fit a value (ftpPasswortPasst). Control characters are kept masked.
QString passwortFehler(const FtpOptionen& ftp);

// The tournament options as a start took them over into the settings record, in the texts the
// settings file keeps (whole numbers in decimal, the quotient bonus as regional decimal text).
TurnierOptionen uebernommeneOptionen(const TurnierEinstellungen& einstellungen);

// Writes every key in one atomic replacement of the file from one record: its tournament options
// as a start took them over (`uebernommeneOptionen`), its publication options as the options
// dialog shows them. A text the file cannot give back as it is (einstellungswertFehler,
// passwortFehler) is not written: its key keeps what the file held. Eliminationsrunden only with
// schedule kind 2, Quotientenbonus only with scoring mode 4 (otherwise the file keeps their old
// values), BegegnungenVermeiden (0/1, after them) only when it is ticked or already in the file,
// Ergebnisadresse (after FarbDefTabelle) only when it is filled or already in the file. False when
// the file cannot be written; the file is then left as it was.
bool saveEinstellungen(const QString& pfad, const Optionen& optionen);
