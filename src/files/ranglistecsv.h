// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standings as a CSV file for German spreadsheet programs: UTF-8 with a byte-order mark,
// ";" between fields, CR LF, decimal comma, fields quoted where needed. One record per
// registered player in table order (the order of the last sort, as the player grid shows it).

#include "core/dialoge.h"
#include "core/turnier.h"

#include <QByteArray>
#include <QString>

// Filter of the save dialog.
inline const QString kRanglisteCsvFilter = QStringLiteral("CSV-Datei (*.csv)|*.csv");

// Platz, Name, ID, Aktiv, Moduspunkte, Spielpunkte, then per drawn round "Runde n Spielpunkte"
// and "Runde n Moduspunkte".
QByteArray ranglisteCsv(const Turnier& t);

// Writes the file, replacing it atomically. When it cannot be written, tells the director,
// leaves any previous file as it was and returns false.
bool RanglisteCsvExportieren(const Turnier& t, const QString& pfad, Dialoge& dialoge);
