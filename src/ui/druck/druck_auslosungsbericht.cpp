// SPDX-License-Identifier: GPL-3.0-or-later
// The round report as a printed list.

#include "ui/druck/druckdokumente.h"
#include "ui/gemeinsam/drucktabelle.h"

#include <QPagedPaintDevice>
#include <vector>

// Rows are numbered from 1 in the order of seite.zeilen. The table and frame are copied into the
// job's drawing function, so printing does not use `seite` after this returns.
Druckauftrag auslosungsberichtAuftrag(const Auslosungsseite& seite, const Druckkopf& kopf) {
    std::vector<QStringList> zeilen;
    for (const auto& [name, wert] : seite.zeilen)
        zeilen.push_back({QString::number(zeilen.size() + 1), name, wert});
    Drucktabelle tabelle(
        {QStringLiteral("Nr."), QStringLiteral("Kennzahl"), QStringLiteral("Wert")},
        std::move(zeilen));
    const QString titel = QStringLiteral("Auslosungsbericht Runde ") + QString::number(seite.runde);
    const Seitenrahmen rahmen{kopf.turniername, titel, QString()};
    return {titel, false,
            [tabelle, rahmen](QPagedPaintDevice& geraet) { tabelle.zeichne(geraet, rahmen); }};
}
