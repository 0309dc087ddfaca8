// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text files of the program: Windows-1252 bytes, one line per value, CR LF line ends.
// Writes replace the file atomically, so a failed write leaves the previous file intact. Reads
// take regular files only: a named pipe or a device is never opened, so a read never waits for a
// writer.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Windows-1252 bytes of a text; a character the code page cannot hold becomes "?".
QByteArray zuWindows1252(const QString& text);
// The same bytes appended to a buffer.
void haengeWindows1252An(QByteArray& bytes, QStringView text);
QString ausWindows1252(const QByteArray& bytes);

// Who may read a file the program writes: whoever the system lets by default, or its owner alone
// (a file holding a password; where the system has such rights, so not on Windows, where the
// folder's rights hold).
enum class Leserecht { Ueblich, NurBesitzer };

// A write goes into a copy "<file><UNFERTIG_MARKE><six letters or digits>" beside the file, which
// is brought to the disk whole and then renamed over the file. A copy left by a killed program
// carries the marker, which no other file has; the next write of a file of the same kind (same
// ending) into the folder removes every such copy of that kind.
inline const QString UNFERTIG_MARKE = QStringLiteral(".kabri-unfertig-");

// Replaces a file with these bytes atomically. On failure (a full disk included) returns false
// and, if asked, the reason; the previous file stays as it was and no copy is left. A symbolic
// link is followed to the file it names; a write-protected file is not replaced. A replaced file
// keeps its rights, unless `recht` asks for the owner alone.
bool schreibeDateiAtomar(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr,
                         Leserecht recht = Leserecht::Ueblich);
// Writes every line followed by CR LF. On failure returns false and, if asked, the reason.
bool schreibeTextdatei(const QString& pfad, const QStringList& zeilen, QString* fehler = nullptr,
                       Leserecht recht = Leserecht::Ueblich);
// No file of the program comes near this size (a full tournament is about 70 KB); a larger file is
// refused unread, so a wrong file picked by mistake costs neither time nor memory.
constexpr qint64 GROESSTE_TEXTDATEI = 10 * 1024 * 1024;

// The bytes of a file as they are; nullopt when it cannot be read or is larger than
// GROESSTE_TEXTDATEI (read no further than one byte past it, whatever the file claims).
std::optional<QByteArray> leseDateiBytes(const QString& pfad);

enum class Lesefehler { NichtLesbar, FalschesFormat };

// The lines of a file without their line ends (CR LF or LF); nullopt when it cannot be read.
// A file larger than GROESSTE_TEXTDATEI, or one whose first line the check refuses, is
// FalschesFormat: the check sees the first line before the rest of the file is read.
std::optional<QStringList> leseTextdatei(
    const QString& pfad, const std::function<bool(const QString&)>& ersteZeileGut = {},
    Lesefehler* fehler = nullptr);

// The same for a UTF-8 file (a byte-order mark is skipped); bytes that are no UTF-8 make it
// FalschesFormat.
std::optional<QStringList> leseUtf8Textdatei(
    const QString& pfad, const std::function<bool(const QString&)>& ersteZeileGut = {},
    Lesefehler* fehler = nullptr);
// Writes every line as UTF-8 followed by CR LF, replacing the file atomically.
bool schreibeUtf8Textdatei(const QString& pfad, const QStringList& zeilen,
                           QString* fehler = nullptr);
