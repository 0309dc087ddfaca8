#include "app/fenstersymbol.h"
#include "core/programmordnerwahl.h"
#include "core/zufall.h"
#include "ui/form1.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kabri"));
    QApplication::setOrganizationName(QStringLiteral("Kabri"));
    QApplication::setApplicationVersion(QStringLiteral(KABRI_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("kabri"));
    QApplication::setWindowIcon(kabriSymbol());
    // Typed numbers never contain "." (it is refused as a thousands dot), and the point-key files
    // that ship with the program use the decimal comma: on a system whose regional settings use
    // a decimal point, numbers follow the German rules instead.
    if (QLocale().decimalPoint() != QStringLiteral(","))
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    zufallAusUhrSaeen();
    const QString exeOrdner = QCoreApplication::applicationDirPath();
    Programmordner ordner = waehleProgrammordner(
        exeOrdner, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const bool imBenutzerordner = ordner.ordner() != exeOrdner;
    Form1 fenster(ordner, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    // Only an installed program tells where its files are; beside the executable they are found.
    if (imBenutzerordner)
        fenster.setStatusbarText(
            QStringLiteral("Dateien in: ") + QDir::toNativeSeparators(ordner.ordner()), 1, false);
    fenster.show();
    return app.exec();
}
