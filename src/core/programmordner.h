#pragma once
// The folder that holds the executable and every file that lives beside it.

#include <QDir>
#include <QString>

class Programmordner {
public:
    explicit Programmordner(QString ordner) : ordner_(std::move(ordner)) {}

    const QString& ordner() const { return ordner_; }
    // A file beside the executable.
    QString datei(const QString& name) const { return QDir(ordner_).filePath(name); }
    // The "Data" folder below it (autosaves, prize-money profiles).
    QString dataOrdner() const { return QDir(ordner_).filePath(QStringLiteral("Data")); }
    QString dataDatei(const QString& name) const { return QDir(dataOrdner()).filePath(name); }

private:
    QString ordner_;
};
