// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Regional number parsing and formatting; everything goes through QLocale() (the default locale).
// The save file and the placement export never use this module.

#include <QString>
#include <optional>

// Text checks for typed numbers. Equal bounds mean "no range check".
bool istGanzzahl16(const QString& text, double untergrenze, double obergrenze);
bool istGanzzahl32(const QString& text, double untergrenze, double obergrenze);
bool istZahl(const QString& text, double untergrenze, double obergrenze);

// The first table number typed in "TischNr.:": its value when the text passes istGanzzahl16 without
// bounds, else 0 (a word, a fraction or a number beyond the 16-bit range alike), so that table
// numbers counted from it always fit an int.
int ersteTischnummer(const QString& text);

// The value of a text under the locale's rules (blanks around it allowed), if it reads as a number.
std::optional<double> leseZahl(const QString& text);

// Whole numbers from -32768 to 32767 as plain integers, everything else with two decimals.
QString formatModuspunkte(double wert);

// A number with a fixed count of decimals in the locale's format, without group separators.
QString formatZahl(double wert, int nachkommastellen);

// A number as the locale writes it in full: up to 15 significant digits, no trailing zeros,
// no group separators ("10", "0,5" in German).
QString formatDezimal(double wert);
