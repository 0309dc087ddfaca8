// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A print job's pages as text: the job is written into a PDF file and read back with pdftotext
// (poppler-utils), keeping the layout, so blocks side by side share their lines.

#include "core/druckauftrag.h"
#include "support/linuxprogramm.h"
#include "ui/gemeinsam/druckflaeche.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

// One text per page; empty when the PDF could not be written or read.
inline QStringList pdfSeiten(const Druckauftrag& auftrag, const QString& ordner) {
    const QString pdf = QDir(ordner).filePath(QStringLiteral("dokument.pdf"));
    if (!schreibePdf(auftrag, pdf)) return {};
    const LinuxLauf pdftotext = fuehreLinuxAus(QStringLiteral("pdftotext"),
                                               {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                QStringLiteral("UTF-8"), pdf, QStringLiteral("-")},
                                               30000);
    if (!pdftotext.beendet || pdftotext.code != 0) return {};
    QStringList seiten = QString::fromUtf8(pdftotext.ausgabe).split(QLatin1Char('\f'));
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty()) seiten.removeLast();
    return seiten;
}

// The words of a text, split at blanks and line ends.
inline QStringList woerter(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}
