// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session's own tool for its steps, for its source files only.

#include "sitzung/turniersitzung.h"

// One step of the director, from before its first change to its end. A step begun within a step
// belongs to the outer one, which alone is announced.
class Turniersitzung::Schritt {
public:
    Schritt(Turniersitzung& sitzung, const QString& name)
        : sitzung_(sitzung), aussen_(sitzung.schrittTiefe_++ == 0) {
        if (!aussen_) return;
        sitzung_.schrittName_ = name;
        sitzung_.schrittAendert_ = true;
        sitzung_.schrittGesichert_ = false;
        emit sitzung_.schrittBeginnt(name);
    }
    ~Schritt() {
        if (--sitzung_.schrittTiefe_ > 0) return;
        emit sitzung_.schrittBeendet(sitzung_.schrittName_, sitzung_.schrittAendert_);
        if (sitzung_.schrittAendert_) emit sitzung_.geaendert();
        if (sitzung_.schrittGesichert_) emit sitzung_.gesichert();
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
};

// A step whose change tells whether it changed the tournament.
template <typename Aenderung>
bool Turniersitzung::fuehreAus(const QString& name, Aenderung aendern) {
    Schritt schritt(*this, name);
    const bool geaendert = aendern();
    if (!geaendert) schritt.ohneAenderung();
    return geaendert;
}
