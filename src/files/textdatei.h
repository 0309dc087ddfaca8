#pragma once
// Text files of the program: Windows-1252 bytes, one line per value, CR LF line ends.
// Writes replace the file atomically, so a failed write leaves the previous file intact.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Windows-1252 bytes of a text; a character the code page cannot hold becomes "?".
QByteArray zuWindows1252(const QString& text);
QString ausWindows1252(const QByteArray& bytes);

// Replaces a file with these bytes atomically. On failure returns false and, if asked, the
// reason; the previous file stays as it was.
bool schreibeDateiAtomar(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);
// Writes every line followed by CR LF. On failure returns false and, if asked, the reason.
bool schreibeTextdatei(const QString& pfad, const QStringList& zeilen, QString* fehler = nullptr);
// The lines of a file without their line ends (CR LF or LF); nullopt when it cannot be read.
std::optional<QStringList> leseTextdatei(const QString& pfad);
