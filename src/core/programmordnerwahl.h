// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program keeps its files. An unpacked program whose folder can be written keeps them
// beside the executable. An installed program (its default point keys in "../share/kabri" next
// to the executable's folder, as under /usr, or the installer's marker file beside it, as under
// Windows' Program Files) or one in a folder it cannot write keeps them in the user's data
// folder; the default point keys stay where they were shipped.

#include "core/programmordner.h"

#include <QFileDevice>
#include <QString>

// The file the Windows installer puts beside the executable.
inline const QString INSTALLATIONSMARKE = QStringLiteral("kabri-installiert.txt");

// The rights the running user has on a path; only the user flags (ReadUser, WriteUser, ExeUser)
// count.
using Zugriffsrechte = QFileDevice::Permissions (*)(const QString& pfad);

// The rights as the file system grants them.
QFileDevice::Permissions tatsaechlicheRechte(const QString& pfad);

// exeOrdner: the executable's folder; benutzerOrdner: the user's data folder; rechte: where the
// rights on the executable's folder are asked (tests ask as an unprivileged owner would).
Programmordner waehleProgrammordner(const QString& exeOrdner, const QString& benutzerOrdner,
                                    Zugriffsrechte rechte = tatsaechlicheRechte);

// The shipped data folder of an installed program, relative to the executable's folder.
QString installierterVorgabeOrdner(const QString& exeOrdner);
