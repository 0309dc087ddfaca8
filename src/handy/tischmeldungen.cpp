// SPDX-License-Identifier: GPL-3.0-or-later
#include "handy/tischmeldungen.h"

namespace {

bool wartet(const Meldung& m) {
    return m.art == Meldungsart::Wartend;
}

// True when some pair differs in both device id and sender address. Two reports from one phone, or
// from two cookies at one address, do not confirm each other.
bool zweiGeraete(const QList<const Meldung*>& gleiche) {
    for (int i = 0; i < gleiche.size(); ++i)
        for (int j = i + 1; j < gleiche.size(); ++j)
            if (gleiche[i]->geraet != gleiche[j]->geraet &&
                gleiche[i]->absender != gleiche[j]->absender)
                return true;
    return false;
}

// The stored numbers become `punkte`; waiting reports alike count as taken, the rest as turned
// down.
void nimm(TischMeldungen& t, const Punkteliste& punkte, bool amLaptop) {
    t.gespeichert = punkte;
    t.amLaptop = amLaptop;
    // Only waiting reports change; earlier decisions stay as they were.
    for (Meldung& m : t.meldungen)
        if (wartet(m))
            m.art = m.punkte == punkte ? Meldungsart::Uebernommen : Meldungsart::Abgelehnt;
}

// Finds only a waiting report; a taken or refused report with that number gives nullptr.
Meldung* wartende(TischMeldungen& t, int nummer) {
    for (Meldung& m : t.meldungen)
        if (m.nummer == nummer && wartet(m)) return &m;
    return nullptr;
}

}  // namespace

QString zustandsText(Meldezustand zustand) {
    switch (zustand) {
        case Meldezustand::Offen:
            return QStringLiteral("offen");
        case Meldezustand::Gemeldet:
            return QStringLiteral("gemeldet");
        case Meldezustand::Bestaetigt:
            return QStringLiteral("bestätigt");
        case Meldezustand::Widerspruch:
            return QStringLiteral("Widerspruch");
        case Meldezustand::Uebernommen:
            return QStringLiteral("übernommen");
        case Meldezustand::Abgelehnt:
            return QStringLiteral("abgelehnt");
    }
    return {};
}

QString regelText(Annahmeregel regel) {
    switch (regel) {
        case Annahmeregel::TurnierleiterBestaetigt:
            return QStringLiteral("Turnierleiter bestätigt jede Meldung");
        case Annahmeregel::ZweiGeraete:
            return QStringLiteral("Automatisch übernehmen, wenn zwei Geräte übereinstimmen");
        case Annahmeregel::ErsteMeldung:
            return QStringLiteral("Erste Meldung sofort übernehmen");
    }
    return {};
}

// With stored numbers, any waiting report of other numbers makes Widerspruch, else Uebernommen.
// Without them: no waiting report gives Abgelehnt if any report was refused, else Offen. Waiting
// reports that disagree give Widerspruch; agreeing ones give Bestaetigt from two devices, else
// Gemeldet.
Meldezustand zustand(const TischMeldungen& t) {
    QList<const Meldung*> offen;
    bool abgelehnt = false;
    for (const Meldung& m : t.meldungen) {
        if (wartet(m)) offen << &m;
        abgelehnt = abgelehnt || m.art == Meldungsart::Abgelehnt;
    }
    if (t.gespeichert) {
        for (const Meldung* m : offen)
            if (m->punkte != *t.gespeichert) return Meldezustand::Widerspruch;
        return Meldezustand::Uebernommen;
    }
    if (offen.isEmpty()) return abgelehnt ? Meldezustand::Abgelehnt : Meldezustand::Offen;
    for (const Meldung* m : offen)
        if (m->punkte != offen.first()->punkte) return Meldezustand::Widerspruch;
    return zweiGeraete(offen) ? Meldezustand::Bestaetigt : Meldezustand::Gemeldet;
}

Meldeausgang melde(TischMeldungen& t, Meldung meldung, Annahmeregel regel) {
    // The checks run in this order: laptop numbers, then a repeat of the same numbers from the
    // same device (refused reports excepted), then the per-table limit.
    if (t.amLaptop) return {Meldeergebnis::AmLaptopEingetragen, {}};
    for (const Meldung& m : t.meldungen)
        if (m.art != Meldungsart::Abgelehnt && m.geraet == meldung.geraet &&
            m.punkte == meldung.punkte)
            return {Meldeergebnis::Wiederholt, {}};
    if (t.meldungen.size() >= MAX_MELDUNGEN_PRO_TISCH) return {Meldeergebnis::ZuVieleMeldungen, {}};

    // Numbers run on from the last report, starting at 1.
    meldung.nummer = t.meldungen.isEmpty() ? 1 : t.meldungen.last().nummer + 1;
    // A report of the stored numbers confirms them and leaves nothing to decide.
    meldung.art = t.gespeichert == meldung.punkte ? Meldungsart::Uebernommen : Meldungsart::Wartend;
    t.meldungen << meldung;

    Meldeausgang ausgang;
    if (t.gespeichert) return ausgang;  // a different report never changes stored numbers
    const Meldezustand z = zustand(t);
    // ErsteMeldung takes numbers as soon as all waiting reports agree; ZweiGeraete needs agreement
    // from two devices. Example under ZweiGeraete: [10, 20] from phone A waits as Gemeldet; the
    // same from phone B at another address makes it Bestaetigt and stores it.
    if ((regel == Annahmeregel::ErsteMeldung &&
         (z == Meldezustand::Gemeldet || z == Meldezustand::Bestaetigt)) ||
        (regel == Annahmeregel::ZweiGeraete && z == Meldezustand::Bestaetigt)) {
        nimm(t, meldung.punkte, false);
        ausgang.uebernehmen = meldung.punkte;
    }
    return ausgang;
}

std::optional<Punkteliste> uebernimm(TischMeldungen& t, int nummer) {
    const Meldung* m = wartende(t, nummer);
    if (!m) return std::nullopt;
    const Punkteliste punkte = m->punkte;
    nimm(t, punkte, false);
    return punkte;
}

bool lehneAb(TischMeldungen& t, int nummer) {
    Meldung* m = wartende(t, nummer);
    if (!m) return false;
    m->art = Meldungsart::Abgelehnt;
    return true;
}

bool speichereErgebnis(TischMeldungen& t, const Punkteliste& punkte) {
    if (t.gespeichert == punkte) return false;
    nimm(t, punkte, true);
    return true;
}

// Taken reports become waiting again and refused ones stay refused, so the director can decide
// anew.
bool vergissErgebnis(TischMeldungen& t) {
    if (!t.gespeichert) return false;
    t.gespeichert.reset();
    t.amLaptop = false;
    for (Meldung& m : t.meldungen)
        if (m.art == Meldungsart::Uebernommen) m.art = Meldungsart::Wartend;
    return true;
}
