// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The series table as a CSV file in the standings CSV's form: UTF-8 with a byte-order mark,
// ";" between fields, CR LF, decimal comma, fields quoted where needed.

#include "core/dialoge.h"
#include "results/serienwertung.h"

#include <QByteArray>
#include <QString>

// The columns of the window's table: Platz, Name, Turniere, Punkte, then one per event, its
// points in brackets when not counted and empty when not played.
QByteArray serienwertungCsv(const Serie& serie, const QList<SerienZeile>& tabelle);

// Writes the file, replacing it atomically. When it cannot be written, tells the director,
// leaves any previous file as it was and returns false.
bool schreibeSerienwertungCsv(const Serie& serie, const QList<SerienZeile>& tabelle,
                              const QString& pfad, Dialoge& dialoge);
