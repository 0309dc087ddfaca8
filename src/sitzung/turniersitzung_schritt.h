// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session's own tool for its steps, for its source files only.

#include "sitzung/turniersitzung.h"

// One step of the director, from before its first change to its end. A step begun within a step
// belongs to the outer one, which alone is announced. A key typed into a result cell names the
// cell, so that further keys into it continue the step (schrittSetztFort).
class Turniersitzung::Schritt {
public:
    Schritt(Turniersitzung& sitzung, const QString& name,
            std::optional<Tippstelle> getippt = std::nullopt)
        : sitzung_(sitzung), aussen_(sitzung.schrittTiefe_++ == 0), getippt_(getippt) {
        if (!aussen_) return;
        sitzung_.schrittName_ = name;
        sitzung_.schrittAendert_ = true;
        sitzung_.schrittSetztFort_ = getippt && getippt == sitzung_.letzteTippstelle_;
        emit sitzung_.schrittBeginnt(name);
    }
    ~Schritt() {
        if (--sitzung_.schrittTiefe_ > 0) return;
        if (sitzung_.schrittAendert_) sitzung_.letzteTippstelle_ = getippt_;
        emit sitzung_.schrittBeendet(sitzung_.schrittName_, sitzung_.schrittAendert_);
        if (sitzung_.schrittAendert_) emit sitzung_.geaendert();
    }
    Schritt(const Schritt&) = delete;
    Schritt& operator=(const Schritt&) = delete;

    // The step left the tournament as it was (a refusal).
    void ohneAenderung() {
        if (aussen_) sitzung_.schrittAendert_ = false;
    }

private:
    Turniersitzung& sitzung_;
    bool aussen_;
    std::optional<Tippstelle> getippt_;
};

// A step whose change tells whether it changed the tournament.
template <typename Aenderung>
bool Turniersitzung::fuehreAus(const QString& name, Aenderung aendern) {
    Schritt schritt(*this, name);
    const bool geaendert = aendern();
    if (!geaendert) schritt.ohneAenderung();
    return geaendert;
}
