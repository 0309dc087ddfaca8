// SPDX-License-Identifier: GPL-3.0-or-later
#include "handy/handysitzung.h"

#include "core/spielerindex.h"
#include "handy/netzwerkadressen.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <algorithm>
#include <utility>

namespace {

// The players of a table in seat order; a chair left empty in the schedule editor has none.
QList<int> spielerAmTisch(const Turnier& t, int runde, int tisch) {
    // Seats run from 1 to the table's size, and a seat id of 0 or below is skipped. A table of
    // four with seat 3 left empty therefore yields three ids, and from then on a list index no
    // longer equals the seat number.
    QList<int> ids;
    for (int sitz = 1; sitz <= tischgroesse(t, runde, tisch); ++sitz)
        if (const int id = t.sitzplan[runde][tisch][sitz]; id > 0) ids << id;
    return ids;
}

// Finds the table by its number, not by list index. The pointer points into the given copy of the
// state and is valid only while that copy lives. Returns null when no table carries that number.
const Tischstand* tischIn(const Meldestand& stand, int tisch) {
    for (const Tischstand& t : stand.tische)
        if (t.tisch == tisch) return &t;
    return nullptr;
}

}  // namespace

// The connections below keep the published round in step with the session. folgeRegel() runs once
// at the end, so the rule is set before the switch can first be turned on.
HandySitzung::HandySitzung(Turniersitzung& sitzung, QObject* eltern, Netzgrenzen netz,
                           Anfragegrenzen anfragen)
    : QObject(eltern), sitzung_(sitzung), meldungen_(nullptr, netz, anfragen) {
    // Numbers taken by the rule or the director go through the same checks in uebernimmErgebnis as
    // recovered ones, and are held back while a session step runs.
    connect(&meldungen_, &Handymeldungen::ergebnisUebernehmen, this,
            [this](int runde, int tisch, const Punkteliste& punkte) {
                uebernimmErgebnis({runde, tisch, punkte});
            });
    connect(&meldungen_, &Handymeldungen::meldungenGeaendert, this,
            &HandySitzung::meldungenGeaendert);

    // Only sets a flag. The next gleicheAb() reads it and then hands out new codes even when the
    // round number stays the same.
    connect(&sitzung, &Turniersitzung::rundeAusgelost, this, [this] { neuAusgelost_ = true; });
    // A result stored for a table of the published round is passed on with its game points in seat
    // order, the order uebernimmErgebnis later compares against. Changes to any other round are
    // ignored.
    connect(&sitzung, &Turniersitzung::ergebnisGeaendert, this, [this](int runde, int tisch) {
        if (runde != meldungen_.stand().runde) return;
        const Turnier& t = sitzung_.turnier();
        const SpielerIndex index(t);
        Punkteliste punkte;
        for (int id : spielerAmTisch(t, runde, tisch))
            punkte << t.spieler[std::max(0, index.pos(id))].spielpunkte[runde];
        meldungen_.ergebnisGespeichert(tisch, punkte);
    });
    // Any change of the tournament, its options, its phase or the round's Ok state republishes the
    // round. optionenGeaendert therefore triggers both gleicheAb and folgeRegel.
    for (auto signal : {&Turniersitzung::geaendert, &Turniersitzung::optionenGeaendert})
        connect(&sitzung, signal, this, &HandySitzung::gleicheAb);
    connect(&sitzung, &Turniersitzung::phaseGeaendert, this, &HandySitzung::gleicheAb);
    connect(&sitzung, &Turniersitzung::rundeOkGeaendert, this, &HandySitzung::gleicheAb);
    connect(&sitzung, &Turniersitzung::optionenGeaendert, this, &HandySitzung::folgeRegel);
    // "Neu" and "Öffnen" only: a state put back (an undo) redraws through geleert() as well, but
    // keeps the round and its codes, so the printed slips keep working.
    connect(&sitzung, &Turniersitzung::wirdVerworfen, this, &HandySitzung::verwirf);
    connect(&sitzung, &Turniersitzung::schrittBeginnt, this, [this] { schrittLaeuft_ = true; });
    // The takes queued during the step are stored through a queued call. Storing thus begins only
    // after control returns to the event loop, not inside the handlers of the step that just
    // ended.
    connect(&sitzung, &Turniersitzung::schrittBeendet, this, [this] {
        schrittLaeuft_ = false;
        if (!ausstehend_.isEmpty())
            QMetaObject::invokeMethod(this, &HandySitzung::speichereAusstehende,
                                      Qt::QueuedConnection);
    });
    folgeRegel();
}

// Calling this while already on returns an empty text. With no address in the options, the first
// of lauschadressen() is used. The signal is emitted only when starting succeeded, so a failed
// start leaves the switch off.
QString HandySitzung::schalteEin() {
    if (eingeschaltet()) return {};
    const HandyOptionen& o = sitzung_.optionen().handy;
    const QString adresse = o.adresse.isEmpty() ? lauschadressen().first() : o.adresse;
    const QString fehler = meldungen_.starte(adresse, quint16(o.port));
    if (fehler.isEmpty()) emit eingeschaltetGeaendert(true);
    return fehler;
}

void HandySitzung::schalteAus() {
    if (!eingeschaltet()) return;
    meldungen_.stoppe();
    emit eingeschaltetGeaendert(false);
}

bool HandySitzung::eingeschaltet() const {
    return meldungen_.laeuft();
}

QString HandySitzung::grundadresse() const {
    return meldungen_.grundadresse();
}

QStringList HandySitzung::eintragsadressen(int runde) const {
    const Meldestand stand = meldungen_.stand();
    QStringList adressen;
    // Addresses exist only for the round currently taking reports, and only while the port is
    // open.
    if (!eingeschaltet() || runde < 1 || runde != stand.runde) return adressen;
    for (const Tischstand& t : stand.tische) {
        while (adressen.size() < t.tisch - 1) adressen << QString();
        adressen << meldungen_.eintragsadresse(t.tisch);
    }
    return adressen;
}

Meldestand HandySitzung::stand() const {
    return meldungen_.stand();
}

bool HandySitzung::uebernimm(int tisch, int meldung) {
    return meldungen_.uebernimm(tisch, meldung);
}

bool HandySitzung::lehneAb(int tisch, int meldung) {
    return meldungen_.lehneAb(tisch, meldung);
}

void HandySitzung::erledigeProblem(int tisch) {
    meldungen_.erledigeProblem(tisch);
}

// A table stays open until the reports hold stored points for it, whether those came from a phone
// or were typed at the laptop.
QStringList HandySitzung::offeneTische() const {
    QStringList offen;
    for (const Tischstand& t : meldungen_.stand().tische)
        if (!t.meldungen.gespeichert) offen << t.bezeichnung;
    return offen;
}

QList<int> HandySitzung::tischeMitWartenderMeldung() const {
    QList<int> tische;
    for (const Tischstand& t : meldungen_.stand().tische) {
        const auto& m = t.meldungen.meldungen;
        if (std::any_of(m.cbegin(), m.cend(),
                        [](const Meldung& x) { return x.art == Meldungsart::Wartend; }))
            tische << t.tisch;
    }
    return tische;
}

QString HandySitzung::meldedateiPfad(const Programmordner& ordner) {
    return QDir(ordner.dataOrdner()).filePath(QStringLiteral("Handymeldungen.txt"));
}

bool HandySitzung::stelleWiederHer(const QString& pfad, QString& fehler) {
    // A missing file means there is nothing to recover, which is no error.
    if (!QFile::exists(pfad)) return true;
    if (!meldungen_.lade(pfad, fehler)) return false;
    // Dropping the closed state and the draw flag lets gleicheAb() keep the loaded codes when the
    // loaded round is still the one taking reports.
    geschlossen_.reset();
    neuAusgelost_ = false;
    gleicheAb();
    // The copy follows the tournament a moment later than the reports file: numbers taken from
    // a phone just before the crash may be missing from it.
    const Meldestand stand = meldungen_.stand();
    const Turnier& t = sitzung_.turnier();
    const SpielerIndex index(t);
    // A table's points are stored again only when they came from a phone and every player at it
    // still has 0 game points for the round in the copy. Typed results and results the copy
    // already holds are left alone.
    for (const Tischstand& tisch : stand.tische) {
        const TischMeldungen& m = tisch.meldungen;
        if (!m.gespeichert || m.amLaptop) continue;
        const QList<int> ids = spielerAmTisch(t, stand.runde, tisch.tisch);
        const bool ohneErgebnis = std::all_of(ids.cbegin(), ids.cend(), [&](int id) {
            return t.spieler[std::max(0, index.pos(id))].spielpunkte[stand.runde] == 0;
        });
        if (ohneErgebnis) uebernimmErgebnis({stand.runde, tisch.tisch, *m.gespeichert});
    }
    return true;
}

// The round taking reports is gespielteRunden while the tournament runs and the round is not
// ticked Ok; otherwise it is 0. Before closing, the state is saved in geschlossen_ so that
// unticking Ok reopens the round with its codes. When the round is already 0, geschlossen_ is left
// as it is.
void HandySitzung::gleicheAb() {
    const Turnier& t = sitzung_.turnier();
    const int runde =
        t.phase == Turnierphase::Laeuft && !sitzung_.rundeOk() ? t.gespielteRunden : 0;
    if (runde < 1) {
        tischeMitErgebnis_.clear();
        if (meldungen_.stand().runde == 0) return;
        geschlossen_ = meldungen_.stand();
        meldungen_.schliesseRunde();
        return;
    }
    // The saved state is put back only for the same round number with no draw in between. In every
    // other case it is discarded.
    if (geschlossen_ && geschlossen_->runde == runde && !neuAusgelost_)
        meldungen_.setzeStand(*geschlossen_);
    geschlossen_.reset();
    const HandyRunde neu = meldeRunde(runde);
    QSet<int> mitErgebnis;
    for (const HandyTisch& h : neu.tische)
        if (h.ergebnis) mitErgebnis.insert(h.tisch);
    // A draw or a different round number starts a fresh round. Otherwise the round is updated in
    // place and keeps its reports.
    if (neuAusgelost_ || meldungen_.stand().runde != runde) {
        meldungen_.neueRunde(neu);
    } else {
        meldungen_.aktualisiereRunde(neu);
        // Only a result the tournament held and holds no more is forgotten: numbers a rule has
        // just taken are on their way to the session and were never held.
        const QSet<int> entfallen = tischeMitErgebnis_ - mitErgebnis;
        // For example, if tables {1,2,4} held results at the last publishing and {1,4} hold them
        // now, table 2 goes to ohneErgebnis.
        if (!entfallen.isEmpty()) meldungen_.ohneErgebnis(entfallen.values());
    }
    tischeMitErgebnis_ = mitErgebnis;
    neuAusgelost_ = false;
}

// Builds one entry per table from 1 to tischanzahl, with names and game points in seat order.
// ergebnis stays empty while every point is 0.
HandyRunde HandySitzung::meldeRunde(int runde) const {
    const Turnier& t = sitzung_.turnier();
    const SpielerIndex index(t);
    HandyRunde r;
    r.runde = runde;
    for (int tisch = 1; tisch <= tischanzahl(t, runde); ++tisch) {
        HandyTisch h{tisch, sitzung_.tischName(tisch), {}, std::nullopt};
        Punkteliste punkte;
        for (int id : spielerAmTisch(t, runde, tisch)) {
            h.namen << index.name(id);
            punkte << t.spieler[std::max(0, index.pos(id))].spielpunkte[runde];
        }
        // Game points are 0 until a result is stored, so a table holds one once any are not.
        if (std::any_of(punkte.cbegin(), punkte.cend(), [](std::int32_t p) { return p != 0; }))
            h.ergebnis = punkte;
        r.tische << h;
    }
    return r;
}

void HandySitzung::uebernimmErgebnis(const Uebernahme& u) {
    // During a session step the take is only queued, and every check below runs later in
    // speichereAusstehende.
    if (schrittLaeuft_) {
        ausstehend_ << u;
        return;
    }
    // Still the numbers the reports hold for the table: no redraw, no typed result meanwhile.
    const Meldestand stand = meldungen_.stand();
    const Tischstand* tisch = tischIn(stand, u.tisch);
    const Turnier& t = sitzung_.turnier();
    // Dropped without notice when the round has moved on, the table is gone, a laptop result
    // stands, or the stored numbers differ from the ones taken.
    if (u.runde != stand.runde || u.runde != t.gespielteRunden || !tisch ||
        tisch->meldungen.amLaptop || tisch->meldungen.gespeichert != u.punkte)
        return;
    const QList<int> ids = spielerAmTisch(t, u.runde, u.tisch);
    // Points are paired with players by position, so their counts must match. For example, 4
    // points for a table that now seats 3 are dropped.
    if (ids.size() != u.punkte.size()) return;
    QList<SpielerPunkte> punkte;
    for (int i = 0; i < ids.size(); ++i) punkte.append({ids[i], u.punkte[i]});
    // Stored as one named step of the session, through the same call a typed result line uses.
    sitzung_.speichereTischergebnis(
        u.runde, u.tisch, punkte,
        QStringLiteral("Handy-Meldung %1 übernommen").arg(sitzung_.tischName(u.tisch)));
}

void HandySitzung::speichereAusstehende() {
    // The queue is swapped out first, so a take queued while this loop runs lands in a fresh list
    // rather than the one being walked.
    const QList<Uebernahme> liste = std::exchange(ausstehend_, {});
    for (const Uebernahme& u : liste) uebernimmErgebnis(u);
}

// Unlike closing in gleicheAb, this keeps nothing to reopen. Codes, reports and queued takes are
// all dropped.
void HandySitzung::verwirf() {
    geschlossen_.reset();
    tischeMitErgebnis_.clear();
    ausstehend_.clear();
    neuAusgelost_ = false;
    meldungen_.setzeStand(Meldestand{});
}

void HandySitzung::folgeRegel() {
    // Option values outside 0..2 are clamped to the nearest rule; for example, 5 becomes 2.
    meldungen_.setRegel(
        static_cast<Annahmeregel>(std::clamp(sitzung_.optionen().handy.regel, 0, 2)));
}
