// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lists in and out of the main window: "Datei" → "Spieler importieren…" registers the names
// of a list file as if typed into "Neuer Spieler:", "Export" → "Rangliste als CSV…" writes the
// standings for a spreadsheet.

#include <QObject>

class Form1;
class QMenu;

class Form1Austausch : public QObject {
    Q_OBJECT
public:
    // Adds one entry to the end of each of the two menus.
    Form1Austausch(Form1& fenster, QMenu* datei, QMenu* exportMenue);

    // Only while players can be registered; ends with a summary message.
    void spielerImportieren();
    // Only while a round is shown; the standings ranked afresh (aktuellerStand), the player grid
    // stays as it is. The name gets the filter's ending when it has none.
    void ranglisteAlsCsv();

private:
    Form1& fenster_;
};
