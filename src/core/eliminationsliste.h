// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The k-th value of an elimination list such as "2;2;1" (the last value for every k beyond it),
// or -1 when the list is empty or a value up to the one returned is invalid. Every value but the
// last must be a whole number 0..75, the last 1..75. k = -1 checks the whole list and returns the
// last value.
int getEliminationstischFromTextfeld(const QString& liste, int k);
