// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names the program's files can hold. Every file is Windows-1252, one value per line, so a
// name holds only characters of that code page and no control character (line ends, tabs, NUL);
// and it is short enough that the largest tournament's files stay far below the 10 MB their
// readers take. Every place where a name enters (typed, renamed, imported) asks namensFehler.

#include <QString>

// The longest name, in characters. The results page carries every name once per round and once in
// the standings (16 times at 15 rounds) and escapes a character into at most 6 (&quot;): 150
// players of this length make at most 1.5 MB of names in the page, 15 KB in a save file.
constexpr int MAX_NAMENSLAENGE = 100;

// Why the files cannot hold this name, as the end of a sentence that begins with the name
// ("ist länger als 100 Zeichen"); an empty text when they can.
QString namensFehler(const QString& name);

// Why a Windows-1252 file of one value per line cannot hold the text character for character,
// as the end of a sentence that begins with the text: "enthält ein Steuerzeichen (U+0009)", or
// "enthält das Zeichen „ż“ (U+017C), das " + `ablage`, which names the file and ends the
// sentence ("die Dateien des Programms (Windows-1252) nicht speichern können"). Empty when it can.
// `steuerzeichenErlaubt` for a text stored in a masked form that keeps control characters.
QString zeichenFehler(const QString& text, const QString& ablage,
                      bool steuerzeichenErlaubt = false);

// The name for a message: cut to 40 characters with "…" and control characters shown as "�", in
// German quotes: „Anna“.
QString nameInMeldung(const QString& name);

// nameInMeldung(name) + " " + grund: „Şahin“ enthält das Zeichen „Ş“ (U+015E), …
QString namensMeldung(const QString& name, const QString& grund);
