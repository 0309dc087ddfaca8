// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/dateisystem.h"

#include <QDir>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#endif

namespace {

// Gives the system's message for an error code, a GetLastError value on Windows and an errno value
// elsewhere, decoded from the local 8-bit encoding.
QString systemGrund(int code) {
    return QString::fromLocal8Bit(std::system_category().message(code));
}

}  // namespace

bool bringeAufPlatte(QFile& datei) {
#ifdef Q_OS_WIN
    if (::_commit(datei.handle()) == 0) return true;
    const DWORD code = GetLastError();
    // Only a full disk or a device error counts as lost bytes; any other failure to flush is
    // reported as done.
    return code != ERROR_DISK_FULL && code != ERROR_HANDLE_DISK_FULL && code != ERROR_IO_DEVICE;
#else
#ifdef Q_OS_LINUX
    // On Linux fdatasync flushes the data and leaves out metadata that reading the file back does
    // not need.
    if (::fdatasync(datei.handle()) == 0) return true;
#else
    if (::fsync(datei.handle()) == 0) return true;
#endif
    return errno != EIO && errno != ENOSPC && errno != EDQUOT;
#endif
}

bool ersetzeDatei(const QString& von, const QString& nach, QString& grund) {
#ifdef Q_OS_WIN
    const std::wstring quelle = QDir::toNativeSeparators(von).toStdWString();
    const std::wstring ziel = QDir::toNativeSeparators(nach).toStdWString();
    // With MOVEFILE_WRITE_THROUGH the call returns only after the move has been flushed to the
    // disk.
    if (MoveFileExW(quelle.c_str(), ziel.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    grund = systemGrund(static_cast<int>(GetLastError()));
#else
    // POSIX rename replaces an existing target in one step.
    if (std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0)
        return true;
    grund = systemGrund(errno);
#endif
    return false;
}
