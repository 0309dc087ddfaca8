// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/anwendung.h"

#include "app/fenstersymbol.h"
#include "version.h"

#include <QApplication>
#include <QLocale>

void richteAnwendungEin() {
    QApplication::setApplicationName(QStringLiteral("Kabri"));
    QApplication::setOrganizationName(QStringLiteral("Kabri"));
    QApplication::setApplicationVersion(QLatin1String(KABRI_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("kabri"));
    QApplication::setWindowIcon(kabriSymbol());
    // Typed numbers never contain "." (it is refused as a thousands dot), and the point-key files
    // that ship with the program use the decimal comma: on a system whose regional settings use
    // a decimal point, numbers follow the German rules instead.
    if (QLocale().decimalPoint() != QStringLiteral(","))
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}
