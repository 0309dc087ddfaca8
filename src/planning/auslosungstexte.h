// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words for what a draw did: the club meetings beside the repeats in the status bar, the
// figures of the round report (printed, and as one closing line in the status bar) and the notes
// of fixed tables that could not be kept as wished.

#include "core/turnier.h"
#include "planning/auslosungsbericht.h"
#include "planning/festetische.h"

#include <QList>
#include <QPair>
#include <QString>

// "Vereinsbegegnungen in Runde 3: 4"; empty for round 0.
QString vereinsStatus(int runde, int anzahl);

// The options of the draw in the order of the options dialog, each with "an" or "aus".
QList<QPair<QString, QString>> auslosungsOptionen(const TurnierEinstellungen& e);

// The figures of the report as label and value. `gezogen`: the round was drawn in this run, so
// its move against the plain draw and its fixed tables are known ("nicht bekannt" otherwise).
QList<QPair<QString, QString>> auslosungsKennzahlen(const Auslosungsbericht& b, bool gezogen);
// "Runde 3: Wiederholte Begegnungen 2, Vereinsbegegnungen 0, …".
QString auslosungsZeile(const Auslosungsbericht& b, bool gezogen);

// Where a player with a fixed table sits, against the wish: "an T5", "an T6 statt T5 (andere
// Tischgröße)", "an T3 statt T5 (Vorrang hat Anna)", "spielt in dieser Runde nicht". Table
// labels with the first table number of the options.
QString festerTischText(const Turnier& t, const FesterTischErgebnis& e, int ersteTischnummer);
// The closing line after a draw, followed by every fixed table not kept as wished: "…; Feste
// Tische: Anna an T6 statt T5 (andere Tischgröße), Bob …".
QString auslosungsHinweis(const Turnier& t, const Auslosungsbericht& b,
                          const QList<FesterTischErgebnis>& festeTische, int ersteTischnummer);
