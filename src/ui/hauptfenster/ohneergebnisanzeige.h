// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Runde Ok?" ticked while tables of the newest round have no result (tischeOhneErgebnis): the
// round grid marks them and the status bar names them ("Ohne Ergebnis: T3, T5") from the moment
// the box is ticked; both follow every stored result and go when the last one has come in or the
// box is unticked. The course stays as it is: the start button draws all the same.

#include "sitzung/turniersitzung.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QLabel;
class SpielplanGrid;

// The status bar's text for these table labels: the first ten, then how many more.
QString ohneErgebnisText(const QStringList& tische);

class OhneErgebnisAnzeige : public QObject {
    Q_OBJECT
public:
    // Writes into `statusfeld` (a panel of the status bar) and clears it only while it still
    // shows this view's text.
    OhneErgebnisAnzeige(const Turniersitzung& sitzung, SpielplanGrid& grid, QLabel* statusfeld,
                        QObject* eltern);

private:
    void aktualisiere();

    const Turniersitzung& sitzung_;
    SpielplanGrid& grid_;
    QLabel* statusfeld_;
    QString gezeigt_;  // the text last written into the status field, empty when none
};
