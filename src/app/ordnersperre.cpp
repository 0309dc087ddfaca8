// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ordnersperre.h"

#include <QCoreApplication>
#include <QDir>

OrdnerSperre::OrdnerSperre(const QString& ordner)
    : ordner_(ordner), datei_(QDir(ordner).filePath(SPERRDATEI)) {
    // An installed program's folder may not exist before its first file.
    QDir().mkpath(ordner);
    // The lock lasts the whole run: it never grows stale by its age, only when its program has
    // ended.
    datei_.setStaleLockTime(0);
    if (!datei_.tryLock(0) && datei_.error() == QLockFile::LockFailedError) {
        // A lock naming this very process was left by an earlier run that had the same process
        // number (a container numbers its processes anew at every start).
        qint64 prozess = 0;
        if (datei_.getLockInfo(&prozess, nullptr, nullptr) &&
            prozess == QCoreApplication::applicationPid() && datei_.removeStaleLockFile())
            datei_.tryLock(0);
    }
    belegt_ = !datei_.isLocked() && datei_.error() == QLockFile::LockFailedError;
}

QString OrdnerSperre::meldung() const {
    return QStringLiteral(
               "Kabri läuft bereits mit dem Ordner „%1“. Bitte das andere Kabri-Fenster "
               "verwenden.")
        .arg(QDir::toNativeSeparators(ordner_));
}
