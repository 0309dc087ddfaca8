#pragma once
// Where the program keeps its files. An unpacked program whose folder can be written keeps them
// beside the executable. An installed program (its default point keys in "../share/kabri" next
// to the executable's folder, as under /usr, or the installer's marker file beside it, as under
// Windows' Program Files) or one in a folder it cannot write keeps them in the user's data
// folder; the default point keys stay where they were shipped.

#include "core/programmordner.h"

#include <QString>

// The file the Windows installer puts beside the executable.
inline const QString INSTALLATIONSMARKE = QStringLiteral("kabri-installiert.txt");

// exeOrdner: the executable's folder; benutzerOrdner: the user's data folder.
Programmordner waehleProgrammordner(const QString& exeOrdner, const QString& benutzerOrdner);

// The shipped data folder of an installed program, relative to the executable's folder.
QString installierterVorgabeOrdner(const QString& exeOrdner);
