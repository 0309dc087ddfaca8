// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scrambling of the FTP password kept in the settings file. It hides the password from a casual
// look into the file; it is no encryption.
//
// Codes are those of Windows-1252 (0..255); position i of the text (from 1) uses the key character
// ((i - 1) mod 10) + 1. Scrambling turns code c into c - k, or c - k + 255 when c < k; unscrambling
// turns s into s + k, or s + k - 255 when that exceeds 255. Every code 1..255 comes back unchanged.

#include <QString>

// The built-in 10-character key (the CMake cache variable KABRI_PASSWORT_SCHLUESSEL).
QString passwortSchluessel();

int schluesselCode(int i, const QString& key);
QString codierePasswort(const QString& text, const QString& key);
QString decodierePasswort(const QString& text, const QString& key);

// A scrambled text may hold code 0, line breaks and blanks at either end, which an INI value cannot
// keep. In the file, every code below 33 (controls and the blank) and "%" itself are written as "%"
// and two hex digits; every other character stands as it is. A password of up to 84 characters
// therefore always fits the 254 characters of a value.
QString passwortFuerDatei(const QString& verschluesselt);
QString passwortAusDatei(const QString& gespeichert);
