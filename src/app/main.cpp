#include "core/programmordner.h"
#include "core/zufall.h"
#include "ui/form1.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zufallAusUhrSaeen();
    Form1 fenster(Programmordner(QCoreApplication::applicationDirPath()),
                  QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    fenster.show();
    return app.exec();
}
