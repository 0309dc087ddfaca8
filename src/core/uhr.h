// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The current date and time; tests can fix it.

#include <QDateTime>

QDateTime jetzt();
// Fixes the clock for tests; an invalid QDateTime returns to the real clock.
void uhrFestlegen(const QDateTime& zeitpunkt);
