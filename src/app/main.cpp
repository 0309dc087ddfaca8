// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/anwendung.h"
#include "app/ordnersperre.h"
#include "core/programmordnerwahl.h"
#include "core/zufall.h"
#include "ui/gemeinsam/qtdialoge.h"
#include "ui/hauptfenster/form1.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    richteAnwendungEin();
    zufallAusUhrSaeen();
    const QString exeOrdner = QCoreApplication::applicationDirPath();
    Programmordner ordner = waehleProgrammordner(
        exeOrdner, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // Before anything reads or writes the folder's files.
    const OrdnerSperre sperre(ordner.ordner());
    if (sperre.belegt()) {
        QtDialoge(nullptr).meldung(sperre.meldung(), Symbol::Warnung, QString());
        return 1;
    }
    const bool imBenutzerordner = ordner.ordner() != exeOrdner;
    Form1 fenster(ordner, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    // Only an installed program tells where its files are; beside the executable they are found.
    if (imBenutzerordner)
        fenster.setStatusbarText(
            QStringLiteral("Dateien in: ") + QDir::toNativeSeparators(ordner.ordner()), 1, false);
    fenster.show();
    return app.exec();
}
