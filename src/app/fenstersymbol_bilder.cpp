// SPDX-License-Identifier: GPL-3.0-or-later
// The icon of the Windows build: the PNGs drawn from packaging/kabri.svg at build time, one per
// size Windows asks for; Qt loads each only when that size is needed.
#include "app/fenstersymbol.h"

#include <QDir>

QIcon kabriSymbol() {
    QIcon symbol;
    const QDir bilder(QStringLiteral(":/symbol"));
    for (const QString& name : bilder.entryList({QStringLiteral("*.png")}, QDir::Files))
        symbol.addFile(bilder.filePath(name));
    return symbol;
}
