// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The static results page: seating and game points of every drawn round, the standings and
// the scoring mode, built anew from the tournament and the options dialog's page values.

#include "core/dialoge.h"
#include "core/optionen.h"
#include "core/programmordner.h"
#include "core/turnier.h"

#include <QString>
#include <QStringList>

inline const QString kStandardHtmlDatei = QStringLiteral("Turnier.html");

// Where the page goes: the configured file when its folder exists (a relative path counts from
// the program folder), else "Turnier.html" beside the executable.
struct HtmlZiel {
    QString pfad;
    // The configured folder does not exist: the caller empties txtDateiname, so that later
    // pages, the upload and the settings file use the default file.
    bool dateinameLeeren = false;
};
HtmlZiel waehleHtmlDatei(const HtmlOptionen& optionen, const Programmordner& ordner);

// The lines of the page. Texts from the dialog and player names are HTML-escaped.
QStringList htmlZeilen(const Turnier& t, const HtmlOptionen& optionen);

struct HtmlErgebnis {
    HtmlZiel ziel;
    bool geschrieben = false;
};

// Writes the page (Windows-1252, CR LF, replaced atomically). When it cannot be written, tells
// the director and leaves any previous page as it was. Uploading is the caller's next step.
HtmlErgebnis generiereHTML(const Turnier& t, const HtmlOptionen& optionen,
                           const Programmordner& ordner, Dialoge& dialoge);
