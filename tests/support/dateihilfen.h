// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Raw bytes of test files, for the byte-for-byte checks of the file formats.

#include <QByteArray>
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
