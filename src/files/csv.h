// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fields and records of CSV text as spreadsheet programs write and read it: a field that holds
// the separator, a double quote, a line break or blanks at either end stands in double quotes,
// with every double quote inside doubled. A field that a spreadsheet would run as a formula (it
// starts with "=", "+", "-", "@", a tab or a CR and is no number like "-3" or "-1,25") is written
// as text: quoted, with an apostrophe in front, so the cell shows it with the apostrophe.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One field, quoted when it needs it.
QString csvFeld(const QString& wert, QChar trenner);
// The fields of one record joined by the separator (no line end).
QString csvZeile(const QStringList& felder, QChar trenner);

// Every record of a CSV text; a quoted field may hold separators, quotes and line breaks.
// Records end at CR LF, LF or CR; an empty line is a record with one empty field.
QList<QStringList> leseCsv(const QString& text, QChar trenner);
// The same records handed one by one to `satz`, in order, until it returns false.
void leseCsv(const QString& text, QChar trenner,
             const std::function<bool(const QStringList&)>& satz);
// The separator of a CSV text: ";", a tab or ",", the first of them that its first line holds
// outside quotes; ";" when it holds none.
QChar erkenneTrenner(const QString& text);
