// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What replacing a file safely needs of the system beyond Qt: the written bytes brought to the
// disk, and a rename over an existing file in one step.

#include <QFile>
#include <QString>

// Brings what was written into the open file to the disk. False when the system reports that the
// bytes are lost (a full disk, an input/output error); a file system that cannot do it counts as
// done.
bool bringeAufPlatte(QFile& datei);

// Renames `von` to `nach` in one step, replacing a file of that name. On failure returns false
// and the system's reason.
bool ersetzeDatei(const QString& von, const QString& nach, QString& grund);
