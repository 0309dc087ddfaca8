#include "core/programmordner.h"
#include "core/zufall.h"
#include "ui/form1.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Typed numbers never contain "." (it is refused as a thousands dot), and the point-key files
    // that ship with the program use the decimal comma: on a system whose regional settings use
    // a decimal point, numbers follow the German rules instead.
    if (QLocale().decimalPoint() != QStringLiteral(","))
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    zufallAusUhrSaeen();
    Form1 fenster(Programmordner(QCoreApplication::applicationDirPath()),
                  QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    fenster.show();
    return app.exec();
}
