// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The series page: the series table in the colours and style of the results page.

#include "core/dialoge.h"
#include "core/optionen.h"
#include "results/serienwertung.h"

#include <QByteArray>
#include <QString>

inline const QString kSerienseiteFilter = QStringLiteral("HTML-Seite (*.html)|*.html");

// The page as its file holds it (Windows-1252, CR LF). The series title heads it (the
// tournament name of the options when the series has none); names and titles are escaped.
QByteArray serienSeite(const Serie& serie, const QList<SerienZeile>& tabelle,
                       const HtmlOptionen& optionen);

// Writes the page, replacing the file atomically. When it cannot be written, tells the
// director, leaves any previous file as it was and returns false.
bool schreibeSerienSeite(const Serie& serie, const QList<SerienZeile>& tabelle,
                         const HtmlOptionen& optionen, const QString& pfad, Dialoge& dialoge);
