// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a tool of the Linux machine the tests run on (pdftotext, pdftoppm, zbarimg) and returns its
// exit code and standard output. On Linux through QProcess. A Windows test under Wine starts a
// Linux program without its pipes or a process handle: there the tool runs through Wine's drive
// Z: under /bin/sh, which writes the output and then the exit code into files, and the test waits
// for the exit code. Arguments that are Windows paths reach the tool as Linux paths.

#include "support/wine.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

struct LinuxLauf {
    bool beendet = false;  // ended within the time given
    int code = -1;
    QByteArray ausgabe;
};

inline bool linuxProgrammDa(const QString& programm) {
    if (unterWine()) return QFileInfo::exists(QStringLiteral("Z:/usr/bin/") + programm);
    return !QStandardPaths::findExecutable(programm).isEmpty();
}

inline LinuxLauf fuehreLinuxAus(const QString& programm, const QStringList& argumente, int ms) {
    LinuxLauf lauf;
    if (!unterWine()) {
        QProcess prozess;
        prozess.start(programm, argumente);
        lauf.beendet = prozess.waitForFinished(ms) && prozess.exitStatus() == QProcess::NormalExit;
        lauf.code = prozess.exitCode();
        lauf.ausgabe = prozess.readAllStandardOutput();
        return lauf;
    }
    QTemporaryDir ablage;
    const auto wort = [](const QString& text) {
        return QLatin1Char('\'') +
               QString(text).replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
               QLatin1Char('\'');
    };
    const QString ausgabe = ablage.filePath(QStringLiteral("ausgabe"));
    const QString code = ablage.filePath(QStringLiteral("code"));
    QString befehl = wort(programm);
    for (const QString& argument : argumente)
        befehl += QLatin1Char(' ') +
                  wort(QFileInfo(argument).isAbsolute() ? unixPfad(argument) : argument);
    befehl += QStringLiteral(" >%1 2>/dev/null; echo $? >%2.neu; mv %2.neu %2")
                  .arg(wort(unixPfad(ausgabe)), wort(unixPfad(code)));
    if (!QProcess::startDetached(QStringLiteral("Z:/bin/sh"), {QStringLiteral("-c"), befehl}))
        return lauf;
    for (QDeadlineTimer frist(ms); !frist.hasExpired(); QThread::msleep(20)) {
        QFile ende(code);
        if (!ende.open(QIODevice::ReadOnly)) continue;
        lauf.beendet = true;
        lauf.code = ende.readAll().trimmed().toInt();
        QFile text(ausgabe);
        if (text.open(QIODevice::ReadOnly)) lauf.ausgabe = text.readAll();
        break;
    }
    return lauf;
}
