// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/anwendung.h"

#include "app/fenstersymbol.h"
#include "version.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's own texts (file dialogs, standard buttons, the print preview, key names such as "Strg+N")
// in German like the rest of the program: Qt's translation from Qt's folder of translations (on
// Debian the package qt6-translations-l10n), else from "translations" beside the executable,
// where a program shipped without Qt's folder brings its own copy. Loaded once per run.
void ladeQtUebersetzung() {
    static QTranslator* uebersetzung = nullptr;
    if (uebersetzung) return;
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (const QString& ordner :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        auto* kandidat = new QTranslator(QCoreApplication::instance());
        if (kandidat->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"), ordner)) {
            QCoreApplication::installTranslator(kandidat);
            uebersetzung = kandidat;
            return;
        }
        delete kandidat;
    }
}

}  // namespace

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
    ladeQtUebersetzung();
}
