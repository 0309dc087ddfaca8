// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Result strings typed or pasted into the result box: "<free text>]: 1.,Anna,61; 2.,Bob,40".
// Each group after a "]: " header is one table's result; all results apply to the round shown.

#include "core/dialoge.h"
#include "core/turnier.h"
#include "results/spielpunkte.h"

#include <QString>

// What the processing tells the main window while it runs.
class ErgebnisBeobachter {
public:
    virtual ~ErgebnisBeobachter() = default;
    // The text still left in the result box after a step: a view into the processed text, valid
    // until verarbeiteErgebnisString returns.
    virtual void restTextGeaendert(QStringView rest) = 0;
    // A table's result has been read and its seating checked: its game points are to be stored
    // for the round shown. This stores them and reports through the two functions below; a
    // caller that makes each table a step of its own stores them itself.
    virtual void speichereTisch(Turnier& t, int tisch, const QList<SpielerPunkte>& punkte);
    // The result cells of this table in the round grid must be rewritten.
    virtual void tischErgebnisseGeaendert(int /*tisch*/, int /*runde*/) {}
    // This player's row in the player grid must be refreshed.
    virtual void spielerZeileGeaendert(int /*id*/) {}
    // Called before each step so that pending window events can run.
    virtual void ereignisseAbarbeiten() = 0;
    // A message box about the current step comes next; the rest as of the last step should show.
    virtual void meldungFolgt() {}
    // A table's result is refused for its seating; the hint for the status bar names the names
    // that were wrong ("Nicht am Tisch: „Bernd“; unbekannt: „Klara“"). The message follows.
    virtual void besetzungAbgelehnt(const QString& /*hinweis*/) {}
};

enum class EnterTaste { Verschlucken, Weitergeben };

// Processes the box text on Enter. Returns Weitergeben only when an unexpected entry stopped the
// run; the unprocessed text then stays in the box and the key goes on to it as a line break.
EnterTaste verarbeiteErgebnisString(Turnier& t, const QString& text, Dialoge& dialoge,
                                    ErgebnisBeobachter& beobachter);
