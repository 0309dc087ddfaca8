// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dateien.h"

#include <QFileInfo>

bool ordnerExistiert(const QString& pfad) {
    // An empty path is refused before the file system is asked.
    return !pfad.isEmpty() && QFileInfo(pfad).isDir();
}

bool dateiExistiert(const QString& pfad) {
    if (pfad.isEmpty()) return false;
    const QFileInfo info(pfad);
    // Anything existing that is not a folder counts as a file.
    return info.exists() && !info.isDir();
}
