// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The address of the results page on the internet, as the QR codes carry it.

#include <QString>

// True for an absolute http or https address with a host, with no blanks or control characters
// around or inside it.
bool istErgebnisAdresse(const QString& text);
