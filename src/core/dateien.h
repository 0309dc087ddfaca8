// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File-system checks that never fail: any error counts as "no".

#include <QString>

bool ordnerExistiert(const QString& pfad);
bool dateiExistiert(const QString& pfad);
