// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Eingegangene Meldungen": the director's inbox of the phone entry. One row per
// table of the round that takes reports, with its state, the numbers stored and its entry
// address (to read out when a slip is lost); under it one row per report with its state, time,
// numbers, device and sender. Enter or "Übernehmen" takes the selected report, "Ablehnen" turns
// it down; on a table's row both act on its newest waiting report, as long as its waiting
// reports agree. "Problem erledigt" clears a table's flag "Problem gemeldet". Modeless; it follows
// every change while shown.

#include "handy/handysitzung.h"

#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

class MeldungsEingang : public QWidget {
    Q_OBJECT
public:
    explicit MeldungsEingang(HandySitzung& handy, QWidget* eltern = nullptr);

    // Shows the window in front, up to date.
    void zeige();

protected:
    // Enter in the list takes the selected report.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    struct Auswahl {
        int tisch = 0;
        int meldung = 0;  // 0: the table's row
    };

    void zeigeStand();
    std::optional<Auswahl> auswahl() const;
    // The report a decision on the selection acts on; nullopt, with a hint, when there is none.
    std::optional<Auswahl> zuEntscheiden();
    void uebernimmAuswahl();
    void lehneAuswahlAb();
    void erledigeProblemDerAuswahl();

    HandySitzung& handy_;
    QTreeWidget* liste_ = nullptr;
    QLabel* hinweis_ = nullptr;
};
