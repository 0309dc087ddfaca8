// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target needs: a scratch folder, the German locale of the program, the input as
// a file or as text, and a check that ends the run with a report when a property fails.

#include "files/textdatei.h"

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A failed property is a finding like a crash: libFuzzer keeps the input that led to it.
#define FUZZ_PRUEFE(bedingung)                                                               \
    do {                                                                                     \
        if (!(bedingung)) {                                                                  \
            std::fprintf(stderr, "Eigenschaft verletzt: %s (%s:%d)\n", #bedingung, __FILE__, \
                         __LINE__);                                                          \
            std::abort();                                                                    \
        }                                                                                    \
    } while (0)

namespace fuzz {

// One scratch folder for the whole run, set up with the program's locale on first use.
inline const QTemporaryDir& ordner() {
    static const QTemporaryDir dir = [] {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        return QTemporaryDir();
    }();
    return dir;
}

inline QString pfad(const QString& name) {
    return ordner().filePath(name);
}

inline QByteArray bytes(const std::uint8_t* daten, std::size_t groesse) {
    return QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
}

// The input as the text a director could type or paste (Windows-1252, as the program's files).
inline QString text(const std::uint8_t* daten, std::size_t groesse) {
    return ausWindows1252(bytes(daten, groesse));
}

// Writes the input to a file of the scratch folder and returns its path.
inline QString alsDatei(const QString& name, const std::uint8_t* daten, std::size_t groesse) {
    const QString ziel = pfad(name);
    QFile f(ziel);
    FUZZ_PRUEFE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_PRUEFE(f.write(bytes(daten, groesse)) == static_cast<qint64>(groesse));
    return ziel;
}

inline QByteArray inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace fuzz
