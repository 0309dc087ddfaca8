// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of players from a list file: a text file with one name per line, or the name column of
// a CSV file. UTF-8, UTF-16 (with or without a byte-order mark) or Windows-1252; the encoding is
// recognised from the bytes. The list is checked whole before anything is registered.

#include "core/spielerimport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Filter of the open dialog.
inline const QString kSpielerlisteFilter =
    QStringLiteral("Spielerliste (*.txt *.csv)|*.txt;*.csv|Alle Dateien (*.*)|*.*");

// The text of a file's bytes: by its byte-order mark; as UTF-16 when the zero bytes of Latin text
// in UTF-16 stand on one side of nearly every pair; else UTF-8 when the bytes are valid UTF-8,
// else Windows-1252. Nullopt for bytes that are no text: a control character other than tab, CR
// and LF (NUL included), or UTF-16 with half a character.
std::optional<QString> dekodiereListe(const QByteArray& bytes);

// A list entry as a name for the registry: blanks at the ends dropped, every run of blanks
// inside (tabs and other spaces too) one "_", because a name never holds a blank.
// "  Anna Müller " -> "Anna_Müller"; "" for an entry of blanks only.
QString alsSpielername(const QString& eintrag);

// What a list holds for the registry, and what reading it left out.
struct Spielerliste : Listenbefund {
    // Names the files can hold (namensFehler), in their order; at most MAX_SPIELER.
    QStringList namen;
};

// The names of a list text in order, converted with alsSpielername; empty entries dropped.
// csv: the text is CSV (separator recognised from its first line). A first record with a cell
// "Name", "Vorname", "Nachname" or "Spieler" (any case) is a header: "Vorname" joined with
// "Nachname" (else with "Name") gives "Vorname_Nachname"; without "Vorname" the column "Name",
// else "Spieler", else "Nachname" holds the names. Without a header the first column does. A
// column "Verein" in the header adds a non-empty club in brackets: "Anna_Muster_(SV_Nord)".
Spielerliste namenAusListe(const QString& text, bool csv);

enum class ListenFehler { NichtLesbar, KeinText };

// Reads a list file; a file whose name ends in ".csv" is CSV. Nullopt when it cannot be read or
// is larger than GROESSTE_TEXTDATEI (NichtLesbar), or holds no text (KeinText).
std::optional<Spielerliste> leseSpielerliste(const QString& pfad, ListenFehler* fehler = nullptr);
