// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitzung/verlauf.h"

// schrittBeginnt and schrittBeendet bracket every step the session runs. The state is taken before
// the step and filed under its name at the end.
Verlauf::Verlauf(Turniersitzung& sitzung, QObject* eltern) : QObject(eltern), sitzung_(sitzung) {
    connect(&sitzung, &Turniersitzung::schrittBeginnt, this, &Verlauf::schrittBeginnt);
    connect(&sitzung, &Turniersitzung::schrittBeendet, this, &Verlauf::schrittBeendet);
    // "Neu", "Öffnen" and the program's start empty the session first.
    connect(&sitzung, &Turniersitzung::geleert, this, [this] {
        // stelleHer itself emits geleert. Without this guard, an undo would wipe the very history
        // it is walking through.
        if (!stelltHer_) leere();
    });
}

Verlauf::~Verlauf() = default;

QString Verlauf::rueckgaengigName() const {
    return zurueck_.empty() ? QString() : zurueck_.back().name;
}

QString Verlauf::wiederholenName() const {
    return vor_.empty() ? QString() : vor_.back().name;
}

Verlauf::Eintrag Verlauf::jetzt(const QString& name) const {
    return {name, std::make_unique<const Sitzungszustand>(sitzung_.zustand()),
            ansicht_.nehmen ? ansicht_.nehmen() : std::any()};
}

void Verlauf::schrittBeginnt() {
    // When the newest entry may be continued and the session says this step continues it, no
    // before-state is taken. schrittBeendet then adds no entry.
    if (fortsetzbar_ && sitzung_.schrittSetztFort()) return;
    vorher_ = jetzt(QString());
}

void Verlauf::schrittBeendet(const QString& name, bool geaendert) {
    // The before-state is moved out and reset even when nothing changed, so the next step starts
    // without a stale entry.
    std::optional<Eintrag> vorher = std::move(vorher_);
    vorher_.reset();
    if (!geaendert) return;
    fortsetzbar_ = true;
    if (!vorher) return;  // continues the newest entry
    vorher->name = name;
    vor_.clear();
    zurueck_.push_back(std::move(*vorher));
    // The push of entry 101 drops the oldest, so at most MAX_SCHRITTE entries remain.
    if (zurueck_.size() > MAX_SCHRITTE) zurueck_.pop_front();
    emit this->geaendert();
}

void Verlauf::leere() {
    const bool hatteSchritte = !zurueck_.empty() || !vor_.empty();
    zurueck_.clear();
    vor_.clear();
    fortsetzbar_ = false;
    if (hatteSchritte) emit geaendert();
}

bool Verlauf::rueckgaengig() {
    return gehe(zurueck_, vor_);
}

bool Verlauf::wiederholen() {
    return gehe(vor_, zurueck_);
}

bool Verlauf::gehe(Stapel& von, Stapel& nach) {
    if (von.empty()) return false;
    Eintrag ziel = std::move(von.back());
    von.pop_back();
    // The current state goes on the other stack under the target's name, so the same step can be
    // walked back again.
    nach.push_back(jetzt(ziel.name));
    // After an undo or redo a typed key starts a new entry instead of merging into an old one.
    fortsetzbar_ = false;
    stelltHer_ = true;
    sitzung_.stelleHer(*ziel.zustand);
    stelltHer_ = false;
    if (ansicht_.zeigen && ziel.ansicht.has_value()) ansicht_.zeigen(ziel.ansicht);
    emit geaendert();
    return true;
}
