// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/programmordnerwahl.h"

#include <QFileInfo>

QString installierterVorgabeOrdner(const QString& exeOrdner) {
    return QDir(exeOrdner).absoluteFilePath(QStringLiteral("../share/kabri"));
}

QFileDevice::Permissions tatsaechlicheRechte(const QString& pfad) {
    return QFileInfo(pfad).permissions();
}

Programmordner waehleProgrammordner(const QString& exeOrdner, const QString& benutzerOrdner,
                                    Zugriffsrechte rechte) {
    // Checked first: a program installed under a prefix that its user may write (root, or an
    // install into the home folder) must not mix the director's files into bin/.
    const QString installiert = QDir::cleanPath(installierterVorgabeOrdner(exeOrdner));
    if (QFileInfo(installiert).isDir()) return Programmordner(benutzerOrdner, installiert);
    // The Windows installer's marker: a folder under Program Files may still be writable.
    if (QFileInfo::exists(QDir(exeOrdner).filePath(INSTALLATIONSMARKE)))
        return Programmordner(benutzerOrdner, exeOrdner);
    if (rechte(exeOrdner).testFlag(QFileDevice::WriteUser)) return Programmordner(exeOrdner);
    return Programmordner(benutzerOrdner, exeOrdner);
}
