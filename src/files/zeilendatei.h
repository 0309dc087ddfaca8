// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line-per-value data files: one value per line in one of five written forms, independent of
// the regional settings: text in double quotes, 16- and 32-bit whole numbers, doubles with "."
// and at most 15 significant digits, flags as #TRUE#/#FALSE#.

#include <QString>
#include <QStringList>
#include <cfloat>
#include <cstdint>
#include <string_view>

// Collects the lines of a file as the bytes they are written as (Windows-1252, CR LF) and writes
// them atomically in one piece.
class ZeilenSchreiber {
public:
    // Written as it is between double quotes; a quote inside stays as it is (the reader takes
    // everything between the first and the last quote of the line).
    void text(const QString& wert);
    void int16(std::int16_t wert);
    void int32(std::int32_t wert);
    void zahl(double wert);
    void flag(bool wert);

    // The lines as the file holds them.
    QStringList zeilen() const;
    // On failure returns false and, if asked, the reason.
    bool schreiben(const QString& pfad, QString* fehler = nullptr) const;

private:
    void zeile(std::string_view ascii);

    QByteArray bytes_;
};

// Reads the values back in the order they were written. The first value that is missing or
// not of its form marks the reader as failed; every later read then fails too and returns 0,
// "" or false, so a caller can read a whole section and check ok() once.
class ZeilenLeser {
public:
    explicit ZeilenLeser(QStringList zeilen) : zeilen_(std::move(zeilen)) {}

    QString text();
    // Fails also when the value lies outside min..max.
    std::int16_t int16(int min = -32768, int max = 32767);
    std::int32_t int32();
    // Fails also when the value lies outside min..max.
    double zahl(double min = -DBL_MAX, double max = DBL_MAX);
    bool flag();

    bool ok() const { return ok_; }

private:
    const QString* naechsteZeile();
    void fehler() { ok_ = false; }

    QStringList zeilen_;
    int position_ = 0;
    bool ok_ = true;
};

// The written form of a double: "." as decimal point, no grouping, no exponent, at most 15
// significant digits, no point for a whole value.
QString zahlText(double wert);

// The first field of a line as a sequential-file reader takes it: leading blanks skipped, a quoted
// field runs to the closing quote, any other field to the first comma or the line end.
QString ersterFeldwert(const QString& zeile);
