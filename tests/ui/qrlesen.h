// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The QR codes on a print job's pages, as a phone would read them: the job is written into a PDF
// file, every page is rasterised with pdftoppm (poppler-utils) and read with zbarimg
// (zbar-tools).

#include "core/druckauftrag.h"
#include "support/linuxprogramm.h"
#include "ui/gemeinsam/druckflaeche.h"

#include <QDir>
#include <QStringList>
#include <optional>

inline bool qrWerkzeugeDa() {
    return linuxProgrammDa(QStringLiteral("pdftoppm")) &&
           linuxProgrammDa(QStringLiteral("zbarimg"));
}

// Per page the texts of every code found on it; nothing when a step failed.
inline std::optional<QList<QStringList>> qrInhalte(const Druckauftrag& auftrag,
                                                   const QString& ordner) {
    QDir dir(ordner);
    const QString pdf = dir.filePath(QStringLiteral("qr.pdf"));
    if (!schreibePdf(auftrag, pdf)) return std::nullopt;
    for (const QString& alt : dir.entryList({QStringLiteral("qrseite*.png")})) dir.remove(alt);
    // 300 dpi: a module of the smallest code (about 0.4 mm) takes five pixels.
    const LinuxLauf raster =
        fuehreLinuxAus(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                        QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("qrseite"))},
                       120000);
    if (!raster.beendet || raster.code != 0) return std::nullopt;
    // pdftoppm numbers the pages with as many digits as the last one needs, so that the names
    // sort in page order.
    const QStringList seiten =
        dir.entryList({QStringLiteral("qrseite*.png")}, QDir::Files, QDir::Name);
    QList<QStringList> inhalte;
    for (const QString& seite : seiten) {
        const LinuxLauf zbar = fuehreLinuxAus(
            QStringLiteral("zbarimg"),
            {QStringLiteral("--raw"), QStringLiteral("-q"), dir.filePath(seite)}, 60000);
        // Exit code 4: the page holds no code.
        if (!zbar.beendet || (zbar.code != 0 && zbar.code != 4)) return std::nullopt;
        inhalte << QString::fromUtf8(zbar.ausgabe).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return inhalte;
}
