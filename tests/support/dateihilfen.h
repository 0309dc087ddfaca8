// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Raw bytes of test files, for the byte-for-byte checks of the file formats.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

// The whole file; empty when it cannot be read.
inline QByteArray dateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates or replaces a file with exactly these bytes.
inline void schreibeDatei(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The shipped point-key files copied into a program folder, as an installation has them.
inline void kopiereStandardSchluessel(const QString& ordner) {
    for (const char* name : {"bonus_default.pks", "platz_default.pks", "quotienten_default.pks"})
        QFile::copy(QDir(QStringLiteral(KABRI_DATA)).filePath(QString::fromLatin1(name)),
                    QDir(ordner).filePath(QString::fromLatin1(name)));
}

// Waits (at most 3 s) until `bedingung` holds, letting queued calls run.
template <typename Bedingung>
bool warteBis(Bedingung bedingung) {
    for (int i = 0; i < 300 && !bedingung(); ++i) QTest::qWait(10);
    return bedingung();
}
