// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of players from a list file: a text file with one name per line, or the name column of
// a CSV file (the column headed "Name", else the first one). UTF-8, UTF-16 with a byte-order
// mark, or Windows-1252; the encoding is recognised from the bytes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Filter of the open dialog.
inline const QString kSpielerlisteFilter =
    QStringLiteral("Spielerliste (*.txt *.csv)|*.txt;*.csv|Alle Dateien (*.*)|*.*");

// The text of a file's bytes: by its byte-order mark, else UTF-8 when the bytes are valid
// UTF-8, else Windows-1252.
QString dekodiereListe(const QByteArray& bytes);

// A list entry as a name for the registry: blanks at the ends dropped, every run of blanks
// inside (tabs and other spaces too) one "_", because a name never holds a blank.
// "  Anna Müller " -> "Anna_Müller"; "" for an entry of blanks only.
QString alsSpielername(const QString& eintrag);

// The names of a list text in order, converted with alsSpielername; empty entries dropped.
// csv: the text is CSV (separator recognised from its first line); a first record with a field
// "Name" is a header naming the column, otherwise the first column holds the names.
QStringList namenAusListe(const QString& text, bool csv);

// Reads a list file; a file whose name ends in ".csv" is CSV. nullopt when it cannot be read or
// is larger than GROESSTE_TEXTDATEI (no list of names comes near it).
std::optional<QStringList> leseSpielerliste(const QString& pfad);
