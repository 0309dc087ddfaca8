// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys that every window reads alike.

#include <qnamespace.h>

// Return on the main keyboard or Enter on the number pad.
inline bool istEnter(int taste) {
    return taste == Qt::Key_Return || taste == Qt::Key_Enter;
}
