// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary shown after players were taken over from a list: how many were registered, which
// were refused and why, and which names are now registered more than once.

#include "core/turnier.h"

#include <QList>
#include <QString>
#include <QStringList>

// A message lists this many names; the rest are counted.
constexpr int GEZEIGTE_NAMEN = 10;

// What reading a list of players left out; the list file's reader finds it, the report names it.
struct Listenbefund {
    // Names the files cannot hold, each with its reason (namensMeldung): the first
    // GEZEIGTE_NAMEN, and how many in all.
    QStringList abgelehnt;
    int abgelehntAnzahl = 0;
    // Rows of the list (counted from 1, a CSV header row included) that hold something but no
    // name: the first GEZEIGTE_NAMEN, and how many in all.
    QList<int> ohneNamen;
    int ohneNamenAnzahl = 0;
    // The list holds more names than MAX_SPIELER; reading stopped at the first one beyond.
    bool abgebrochen = false;
};

// An import: what the list left out, and what registering its names gave.
struct SpielerImport : Listenbefund {
    int uebernommen = 0;
    // Names refused because every slot was taken.
    QStringList ohnePlatz;
};

// Names of `namen` (each once, in their order) that two or more registered players now carry.
QStringList mehrfachAngemeldet(const Turnier& t, const QStringList& namen);

// "23 Spieler übernommen, 2 übersprungen." (every name and row not registered counts) and, each
// on a paragraph of its own, the refused names and rows with the reason, a list read only in part
// and the names registered more than once; long lists end in "und n weitere".
QString importBericht(const SpielerImport& ergebnis, const QStringList& mehrfach);
