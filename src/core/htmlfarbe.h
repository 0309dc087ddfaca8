// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the options' page "HTML Datei", as the pages write them after bgcolor="#".

#include <QString>

// True for exactly six hexadecimal digits ("F0E8FF", "0a0b0c"): no "#", no blanks, no name.
bool istHtmlFarbe(const QString& text);
