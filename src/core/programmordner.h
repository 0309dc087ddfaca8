// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder that holds every file of the program, and the folder of the shipped default
// point-key files. In the unpacked, portable use both are the executable's folder; an installed
// program keeps its files in the user's data folder (see programmordnerwahl.h).

#include <QDir>
#include <QString>

class Programmordner {
public:
    explicit Programmordner(QString ordner) : ordner_(ordner), vorgabeOrdner_(std::move(ordner)) {}
    Programmordner(QString ordner, QString vorgabeOrdner)
        : ordner_(std::move(ordner)), vorgabeOrdner_(std::move(vorgabeOrdner)) {}

    const QString& ordner() const { return ordner_; }
    // A file of the program (settings, own point keys, page, placement export).
    QString datei(const QString& name) const { return QDir(ordner_).filePath(name); }
    // The "Data" folder below it (autosaves, prize-money profiles).
    QString dataOrdner() const { return QDir(ordner_).filePath(QStringLiteral("Data")); }
    QString dataDatei(const QString& name) const { return QDir(dataOrdner()).filePath(name); }
    // A shipped, read-only file (the default point keys).
    QString vorgabeDatei(const QString& name) const { return QDir(vorgabeOrdner_).filePath(name); }

private:
    QString ordner_;
    QString vorgabeOrdner_;
};
