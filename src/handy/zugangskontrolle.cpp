// SPDX-License-Identifier: GPL-3.0-or-later
#include "handy/zugangskontrolle.h"

namespace {

constexpr qint64 MINUTE_MS = 60 * 1000;
// Above this many addresses the quiet ones are forgotten, so that the table stays small.
constexpr int ADRESSEN_BIS_ZUM_AUFRAEUMEN = 1024;

}  // namespace

// The sweep runs only when a new address arrives and the table already holds 1024; the new entry
// is added afterwards, so the table can grow past that when no address is quiet. Setting zuletzt
// on every count keeps an active address from being forgotten.
Zugangskontrolle::Verlauf& Zugangskontrolle::verlauf(const QString& adresse, qint64 ms) {
    if (!adressen_.contains(adresse) && adressen_.size() >= ADRESSEN_BIS_ZUM_AUFRAEUMEN)
        vergiss(ms);
    Verlauf& v = adressen_[adresse];
    v.zuletzt = ms;
    return v;
}

void Zugangskontrolle::vergiss(qint64 ms) {
    for (auto it = adressen_.begin(); it != adressen_.end();) {
        // An address is forgotten once it is unblocked and quiet for a full refusal time; with
        // sperreMs 600000 and last seen at 0, it goes at ms 600000.
        const bool still = it->gesperrtBis <= ms && ms - it->zuletzt >= grenzen_.sperreMs;
        it = still ? adressen_.erase(it) : std::next(it);
    }
}

// This is a sliding window: times at least `fenster` old are dropped first. With grenze 60 and 60
// times left in the window, this call is refused and blocks until ms + sperreMs. Clearing the
// times lets counting start from 0 after the block.
bool Zugangskontrolle::zaehle(std::deque<qint64>& zeiten, int grenze, qint64 fenster, Verlauf& v,
                              qint64 ms) {
    while (!zeiten.empty() && ms - zeiten.front() >= fenster) zeiten.pop_front();
    if (static_cast<int>(zeiten.size()) >= grenze) {
        v.gesperrtBis = ms + grenzen_.sperreMs;
        zeiten.clear();
        return false;
    }
    zeiten.push_back(ms);
    return true;
}

bool Zugangskontrolle::zaehleAnfrage(const QString& adresse, const QDateTime& zeit) {
    const qint64 ms = zeit.toMSecsSinceEpoch();
    Verlauf& v = verlauf(adresse, ms);
    // A blocked address is refused without being counted, so requests during the block do not
    // lengthen it.
    if (ms < v.gesperrtBis) return false;
    return zaehle(v.anfragen, grenzen_.anfragenProMinute, MINUTE_MS, v, ms);
}

bool Zugangskontrolle::zaehleUnbekanntenCode(const QString& adresse, const QDateTime& zeit) {
    const qint64 ms = zeit.toMSecsSinceEpoch();
    Verlauf& v = verlauf(adresse, ms);
    // The window for unknown codes is the refusal time, and gesperrtBis is not checked here. With
    // the defaults, the sixth unknown code within 10 minutes blocks the address.
    return zaehle(v.unbekannte, grenzen_.unbekannteCodes, grenzen_.sperreMs, v, ms);
}
