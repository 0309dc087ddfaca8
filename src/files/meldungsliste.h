// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A long list in a message: its first lines and the count of the rest, so that ten thousand
// missing files make a message of a dozen lines.

#include <QStringList>

// The lines of a message that are named one by one.
constexpr int GENANNTE_ZEILEN = 10;

// The list as it is up to GENANNTE_ZEILEN + 1 lines; a longer one is cut to its first
// GENANNTE_ZEILEN lines and "… und 9990 weitere (10000 insgesamt)".
QStringList gekuerzteListe(const QStringList& zeilen);
