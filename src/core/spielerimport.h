// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary shown after players were taken over from a list: how many were registered, which
// were refused and why, and which names are now registered more than once.

#include "core/turnier.h"

#include <QString>
#include <QStringList>

struct SpielerImport {
    int uebernommen = 0;
    // Names refused because every slot was taken.
    QStringList ohnePlatz;
};

// Names of `namen` (each once, in their order) that two or more registered players now carry.
QStringList mehrfachAngemeldet(const Turnier& t, const QStringList& namen);

// "23 Spieler übernommen, 2 übersprungen." and, each on a paragraph of its own, the refused
// names with the reason and the names registered more than once; long name lists end in
// "und n weitere".
QString importBericht(const SpielerImport& ergebnis, const QStringList& mehrfach);
