// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo history of a session: before every step that changes something the whole state is
// kept (sitzung/sitzungszustand.h), so each step can be taken back and done again. Keys typed
// one after another into the same result cell count as one step. A new step after some undos
// drops the steps that could be done again; "Neu", "Öffnen" and "Letzten Stand
// wiederherstellen" begin a new history. The oldest steps go beyond MAX_SCHRITTE.

#include "sitzung/sitzungszustand.h"
#include "sitzung/turniersitzung.h"

#include <QObject>
#include <QString>
#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class Verlauf : public QObject {
    Q_OBJECT
public:
    // How many steps can be taken back.
    static constexpr int MAX_SCHRITTE = 100;

    explicit Verlauf(Turniersitzung& sitzung, QObject* eltern = nullptr);
    ~Verlauf() override;

    // What a window shows of a state beyond what the state holds (a result cell left empty, the
    // player list's order), taken beside every state and shown again after it is put back.
    struct Ansicht {
        std::function<std::any()> nehmen;
        std::function<void(const std::any&)> zeigen;
    };
    void setzeAnsicht(Ansicht ansicht) { ansicht_ = std::move(ansicht); }

    // The name of the step that undo takes back ("Ergebnis T7"), "" when there is none.
    QString rueckgaengigName() const;
    // The name of the step that redo does again, "" when there is none.
    QString wiederholenName() const;
    int rueckgaengigAnzahl() const { return static_cast<int>(zurueck_.size()); }
    int wiederholenAnzahl() const { return static_cast<int>(vor_.size()); }

    // Puts the state before the last step back in place; false when there is none.
    bool rueckgaengig();
    // Puts the state after the step taken back last back in place; false when there is none.
    bool wiederholen();

signals:
    // What undo or redo would do has changed.
    void geaendert();

private:
    struct Eintrag {
        QString name;
        // Before the step on the undo side, after it on the redo side.
        std::unique_ptr<const Sitzungszustand> zustand;
        std::any ansicht;
    };
    using Stapel = std::deque<Eintrag>;

    // The state and the window as they stand, under the name.
    Eintrag jetzt(const QString& name) const;

    void schrittBeginnt();
    void schrittBeendet(const QString& name, bool geaendert);
    void leere();
    // Takes the newest entry of `von`, keeps the state as it stands on `nach` under its name and
    // puts the entry's state in place.
    bool gehe(Stapel& von, Stapel& nach);

    Turniersitzung& sitzung_;
    Ansicht ansicht_;
    Stapel zurueck_;  // oldest first
    Stapel vor_;      // the next step to do again last
    // Before the step running, when it starts a new entry; named at its end.
    std::optional<Eintrag> vorher_;
    // The newest undo entry is the last step done, so a typed key may continue it.
    bool fortsetzbar_ = false;
    // While a state is put in place, its announcements start no new history.
    bool stelltHer_ = false;
};
