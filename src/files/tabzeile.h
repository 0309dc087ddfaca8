// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of the program's own UTF-8 record files (the series file, the phone reports): fields
// separated by a tab. Inside a field a backslash starts an escape: "\t" tab, "\n" line feed,
// "\r" carriage return, "\\" backslash, so any text fits one field.

#include <QString>
#include <QStringList>
#include <optional>

QString tabZeile(const QStringList& felder);

// The fields of a line; nullopt when an escape is unknown or cut off.
std::optional<QStringList> tabFelder(const QString& zeile);
