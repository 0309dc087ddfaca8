// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// INI files read and written as the Windows profile functions do: sections and keys matched without
// regard to case, blanks around keys and values ignored, values cut to 254 characters, a missing
// key gives the default. A write changes or adds one line and keeps every other line as it is.
// Files are Windows-1252 with CR LF and are replaced atomically.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// The longest value a read returns (the profile functions' 255-character buffer less its end).
constexpr int INI_WERT_MAX_LAENGE = 254;

// The lines of one INI file in memory, so that many keys can be read or written with one file
// access.
class IniInhalt {
public:
    IniInhalt() = default;
    explicit IniInhalt(QStringList zeilen) : zeilen_(std::move(zeilen)) {}

    // The value of the key, or the default when the section or the key is missing.
    QString lesen(const QString& abschnitt, const QString& schluessel,
                  const QString& vorgabe) const;
    // The value as a whole number when it passes istGanzzahl32 within min..max, else the default's.
    qint32 lesenZahl(qint32 min, qint32 max, const QString& abschnitt, const QString& schluessel,
                     const QString& vorgabe) const;
    // True when the section holds the key (with any value, also an empty one).
    bool enthaelt(const QString& abschnitt, const QString& schluessel) const {
        return finde(abschnitt, schluessel).schluesselZeile >= 0;
    }
    // Replaces the key's value, or adds the key (and its section) at the end of the section (file).
    void schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert);

    const QStringList& zeilen() const { return zeilen_; }

private:
    struct Fundstelle {
        int schluesselZeile = -1;  // the key's line, -1 when missing
        int einfuegeZeile = -1;    // where a missing key goes; -1 when the section is missing
    };
    Fundstelle finde(const QString& abschnitt, const QString& schluessel) const;

    QStringList zeilen_;
};

// The file's lines; empty when the file does not exist, nullopt when it exists but cannot be read
// or is larger than GROESSTE_TEXTDATEI (a hand-made file with long comments is still read).
std::optional<IniInhalt> ladeIni(const QString& datei);
// Replaces the file atomically, readable by its owner alone where the system allows; false when
// it cannot be written.
bool speichereIni(const QString& datei, const IniInhalt& inhalt);

// One key per file access, for callers that need a single value.
QString iniLesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe,
                 const QString& datei);
qint32 iniLesenZahl(qint32 min, qint32 max, const QString& abschnitt, const QString& schluessel,
                    const QString& vorgabe, const QString& datei);
// False when the file cannot be read or written; the file is then left as it was.
bool iniSchreiben(const QString& abschnitt, const QString& schluessel, const QString& wert,
                  const QString& datei);
