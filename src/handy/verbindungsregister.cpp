// SPDX-License-Identifier: GPL-3.0-or-later
#include "handy/verbindungsregister.h"

// Called only with the lock held, by beende and meldeAb. An address is removed once its count
// reaches 0, so the per-address table holds only addresses with open connections. The wake-up lets
// a melde call waiting at the total limit look again.
void Verbindungsregister::zaehleAb(const QString& adresse) {
    --offen_;
    if (--proAdresseOffen_[adresse] == 0) proAdresseOffen_.remove(adresse);
    frei_.notify_all();
}

// The beendet flag makes this run once per connection, so abbrechen is called at most once and
// meldeAb does not count the connection down a second time.
void Verbindungsregister::beende(Verbindung& v) {
    if (v.beendet) return;
    v.beendet = true;
    zaehleAb(v.adresse);
    v.abbrechen();
}

// Ends one idle connection, of that address when one is given.
bool Verbindungsregister::machePlatz(const QString* adresse) {
    // Ends the first idle connection that matches; which one that is depends on the hash's
    // iteration order.
    for (Verbindung& v : verbindungen_) {
        if (v.leerlauf && !v.beendet && (!adresse || v.adresse == *adresse)) {
            beende(v);
            return true;
        }
    }
    return false;
}

quint64 Verbindungsregister::melde(const QString& adresse, std::function<void()> abbrechen) {
    std::unique_lock<std::mutex> sperre(mutex_);
    // The deadline is fixed once, so wake-ups and repeated passes never stretch the wait. With the
    // default waiting time of 0, the first wait times out at once.
    const auto bis = std::chrono::steady_clock::now() + wartezeit_;
    for (;;) {
        if (geschlossen_) return 0;
        // The per-address limit never waits. Ending an idle connection of the same address also
        // lowers the total, so the next check may then pass without ending another.
        if (proAdresseOffen_.value(adresse) >= proAdresse_ && !machePlatz(&adresse)) return 0;
        if (offen_ < gesamt_ || machePlatz(nullptr)) break;
        // After a timeout the total is checked again, so a place freed right at the deadline is
        // still taken on the next pass.
        if (frei_.wait_until(sperre, bis) == std::cv_status::timeout && offen_ >= gesamt_) return 0;
    }
    // Numbers start at 1, so 0 stays free to mean refused.
    const quint64 nummer = naechste_++;
    verbindungen_.insert(nummer, Verbindung{adresse, std::move(abbrechen)});
    ++offen_;
    ++proAdresseOffen_[adresse];
    return nummer;
}

bool Verbindungsregister::setLeerlauf(quint64 nummer, bool leerlauf) {
    std::lock_guard<std::mutex> sperre(mutex_);
    const auto it = verbindungen_.find(nummer);
    if (it == verbindungen_.end() || it->beendet) return false;
    it->leerlauf = leerlauf;
    // Only becoming idle can give machePlatz something to end, so only then are waiters woken.
    if (leerlauf) frei_.notify_all();  // it can make room for one waiting
    return true;
}

void Verbindungsregister::meldeAb(quint64 nummer) {
    std::lock_guard<std::mutex> sperre(mutex_);
    const auto it = verbindungen_.find(nummer);
    if (it == verbindungen_.end()) return;
    // A connection ended to make room was already counted down by beende.
    if (!it->beendet) zaehleAb(it->adresse);
    verbindungen_.erase(it);
}

void Verbindungsregister::schliesse() {
    std::lock_guard<std::mutex> sperre(mutex_);
    geschlossen_ = true;
    // Entries stay in the table until each owner calls meldeAb. The wake-up lets waiting melde
    // calls see geschlossen_ and return 0.
    for (Verbindung& v : verbindungen_) beende(v);
    frei_.notify_all();
}

void Verbindungsregister::oeffne() {
    std::lock_guard<std::mutex> sperre(mutex_);
    geschlossen_ = false;
}

int Verbindungsregister::anzahl() const {
    std::lock_guard<std::mutex> sperre(mutex_);
    return offen_;
}

int Verbindungsregister::anzahl(const QString& adresse) const {
    std::lock_guard<std::mutex> sperre(mutex_);
    return proAdresseOffen_.value(adresse);
}
