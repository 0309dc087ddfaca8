// SPDX-License-Identifier: GPL-3.0-or-later
#include "handy/meldestelle.h"

#include "core/uhr.h"
#include "handy/formular.h"
#include "handy/handyseite.h"
#include "handy/meldecode.h"

#include <algorithm>

namespace {

// Pages of one table that may be open at once with a form not yet sent; the oldest drops out.
constexpr int OFFENE_FORMULARE_PRO_TISCH = 32;
// Codes of earlier rounds kept to tell "this round is over" from "unknown".
constexpr int GEMERKTE_ALTE_CODES = 4096;
// Lifetime of the device cookie that seite sets: one day, 86400 seconds.
constexpr int COOKIE_SEKUNDEN = 24 * 60 * 60;

// Every table page lives under this prefix; the rest of the path is the table's code, as
// tischMitCode and codeFehler read it.
const QByteArray PFAD_ANFANG = QByteArrayLiteral("/T/");

// Takes the first "geraet=" pair in a Cookie header whose value has the device-id form. A
// malformed value is skipped and a later pair may still match, so "a=1; geraet=x; geraet=<valid>"
// yields the valid one. An empty result makes the caller issue a new id.
QString geraetAusCookie(const QByteArray& cookie) {
    for (const QByteArray& teil : cookie.split(';')) {
        const QByteArray t = teil.trimmed();
        if (!t.startsWith("geraet=")) continue;
        const QString wert = QString::fromLatin1(t.mid(7));
        if (istGeraetekennungForm(wert)) return wert;
    }
    return {};
}

// Builds the number columns of the table page. With stored numbers there is the stored column,
// plus the newest differing waiting report while the laptop holds nothing. Without stored numbers,
// a single waiting set shows as "Gemeldet". With two or more distinct sets only the two newest
// show, the older one as "Meldung 1". Example: waiting reports A, B, A in that order give wartend
// = [A, B], so Meldung 1 shows B and Meldung 2 shows A.
QList<Seitenspalte> spalten(const TischMeldungen& t) {
    QList<Seitenspalte> s;
    // The newest waiting numbers first, each set once.
    QList<Punkteliste> wartend;
    // Walking backwards puts the newest first, so a set reported twice keeps the place of its
    // latest report. Sets equal to the stored numbers are left out, as they already have their
    // column.
    for (auto it = t.meldungen.crbegin(); it != t.meldungen.crend(); ++it)
        if (it->art == Meldungsart::Wartend && !wartend.contains(it->punkte) &&
            it->punkte != t.gespeichert)
            wartend << it->punkte;
    if (t.gespeichert) {
        // The label tells numbers typed at the laptop from numbers taken from a report.
        s << Seitenspalte{t.amLaptop ? QStringLiteral("Eingetragen") : QStringLiteral("Übernommen"),
                          *t.gespeichert, !t.amLaptop};
        if (!wartend.isEmpty() && !t.amLaptop)
            s << Seitenspalte{QStringLiteral("Neue Meldung"), wartend.first(), true};
    } else if (wartend.size() == 1) {
        s << Seitenspalte{QStringLiteral("Gemeldet"), wartend.first(), true};
    } else if (wartend.size() > 1) {
        s << Seitenspalte{QStringLiteral("Meldung 1"), wartend[1], true}
          << Seitenspalte{QStringLiteral("Meldung 2"), wartend[0], true};
    }
    return s;
}

// The note after a post. A repeat or a refusal is named directly; only a new report falls through
// to describe the table's state after it.
QString hinweis(Meldeergebnis ergebnis, Meldezustand zustand) {
    switch (ergebnis) {
        case Meldeergebnis::Wiederholt:
            return QStringLiteral("Diese Meldung lag schon vor.");
        case Meldeergebnis::AmLaptopEingetragen:
            return QStringLiteral("Das Ergebnis wurde schon am Laptop eingetragen.");
        case Meldeergebnis::ZuVieleMeldungen:
            return QStringLiteral(
                "Für diesen Tisch liegen zu viele Meldungen vor. Bitte beim Turnierleiter melden.");
        case Meldeergebnis::Neu:
            break;
    }
    switch (zustand) {
        case Meldezustand::Widerspruch:
            return QStringLiteral(
                "Danke! Die Meldungen widersprechen sich, der Turnierleiter entscheidet.");
        case Meldezustand::Uebernommen:
            return QStringLiteral("Danke! Das Ergebnis ist übernommen.");
        case Meldezustand::Bestaetigt:
            return QStringLiteral("Danke! Zwei Geräte haben dieselben Punkte gemeldet.");
        // Gemeldet, Offen and Abgelehnt all get the plain acknowledgement.
        default:
            return QStringLiteral("Danke! Die Meldung ist eingegangen.");
    }
}

// A result the tournament holds for the table, as far as it fits the table's seats.
bool nimmErgebnis(Tischstand& t, const Punkteliste& punkte) {
    // A result whose seat count differs from the table's names is ignored and gives false, as does
    // one equal to the numbers already stored.
    return punkte.size() == t.namen.size() && speichereErgebnis(t.meldungen, punkte);
}

}  // namespace

// What a page built by seite carries besides the table: the device id for the form and the cookie,
// a note, the error flag, seat entries to refill and the HTTP status.
struct Meldestelle::Seitenwunsch {
    QString geraet;
    QString hinweis;
    bool fehler = false;
    QStringList vorbelegt;
    bool cookieSetzen = false;
    int status = 200;
};

// --- the owner's side ---

void Meldestelle::setZiel(const QString& adresse, quint16 port) {
    std::lock_guard<std::mutex> sperre(mutex_);
    host_ = QStringLiteral("%1:%2").arg(adresse).arg(port).toLatin1();
    hostOhnePort_ = port == 80 ? adresse.toLatin1() : QByteArray();
}

void Meldestelle::setRegel(Annahmeregel regel) {
    std::lock_guard<std::mutex> sperre(mutex_);
    regel_ = regel;
}

Annahmeregel Meldestelle::regel() const {
    std::lock_guard<std::mutex> sperre(mutex_);
    return regel_;
}

void Meldestelle::setBenachrichtigung(std::function<void(const Meldeereignis&)> benachrichtigung) {
    std::lock_guard<std::mutex> sperre(mutex_);
    benachrichtigung_ = std::move(benachrichtigung);
}

// abgelaufen_ mirrors stand_.abgelaufen as a set for lookup, while the list keeps the order. Past
// 4096 codes the oldest are dropped from both. A code that has already expired is not added twice.
void Meldestelle::verfalle(const QString& code) {
    if (abgelaufen_.contains(code)) return;
    stand_.abgelaufen << code;
    abgelaufen_.insert(code);
    while (stand_.abgelaufen.size() > GEMERKTE_ALTE_CODES)
        abgelaufen_.remove(stand_.abgelaufen.takeFirst());
}

// Draws until a code clashes with nothing. Besides the store's current tables and the expired
// codes, `neue` covers codes handed out earlier in the same rebuild.
QString Meldestelle::freierCode(const QList<Tischstand>& neue) const {
    for (;;) {  // a repeat among 36^10 codes is next to impossible, but would mix two tables
        const QString code = neuerCode();
        const auto gleich = [&](const Tischstand& t) { return t.code == code; };
        if (!abgelaufen_.contains(code) && std::none_of(neue.begin(), neue.end(), gleich) &&
            std::none_of(stand_.tische.begin(), stand_.tische.end(), gleich))
            return code;
    }
}

// codes_ holds indexes into stand_.tische, so it must be rebuilt after every change of that list,
// or tischMitCode would point at the wrong table.
void Meldestelle::ordneCodes() {
    codes_.clear();
    for (int i = 0; i < stand_.tische.size(); ++i) codes_.insert(stand_.tische[i].code, i);
}

// Another round or a loaded state: earlier events and open forms lose their meaning.
void Meldestelle::beginneNeu() {
    // Raising the generation makes nochZuUebernehmen refuse every earlier event. Dropping all form
    // codes makes the form of every page still open fail with "schon gesendet oder zu alt".
    ++generation_;
    ordneCodes();
    formulare_.clear();
    formulareProTisch_.clear();
}

void Meldestelle::vergissFormulare(int tisch) {
    // Drops the table's open form codes from both maps, keeping them in step.
    for (const QString& code : formulareProTisch_.take(tisch)) formulare_.remove(code);
}

// Expects the lock held. Every code of the old round expires before the list is replaced, so its
// phones get "Runde abgeschlossen" rather than "Unbekannter Code". freierCode({}) is enough here,
// because the tables already appended to stand_.tische in this loop cover the codes handed out so
// far.
void Meldestelle::neueRundeGesperrt(const HandyRunde& runde) {
    for (const Tischstand& t : stand_.tische) verfalle(t.code);
    stand_.runde = runde.runde;
    stand_.tische.clear();
    for (const HandyTisch& h : runde.tische) {
        Tischstand t{h.tisch, h.bezeichnung, h.namen, QString(), {}};
        t.code = freierCode({});
        // A result the round held already was typed before the phones came in.
        if (h.ergebnis) nimmErgebnis(t, *h.ergebnis);
        stand_.tische << t;
    }
    beginneNeu();
}

void Meldestelle::neueRunde(const HandyRunde& runde) {
    std::lock_guard<std::mutex> sperre(mutex_);
    neueRundeGesperrt(runde);
}

// Rebuilds the table list in the order the round gives. A table found by number keeps its code,
// reports and open forms, and a new number gets a fresh code. The generation is not raised, so
// events of unchanged tables stay valid.
void Meldestelle::aktualisiereRunde(const HandyRunde& runde) {
    std::lock_guard<std::mutex> sperre(mutex_);
    if (runde.runde != stand_.runde) return neueRundeGesperrt(runde);
    QList<Tischstand> tische;
    for (const HandyTisch& h : runde.tische) {
        const Tischstand* alt = tischNummer(h.tisch);
        // freierCode(tische) keeps a new code apart from those already placed in this rebuilt
        // list; it checks the current list itself.
        Tischstand t = alt ? *alt : Tischstand{h.tisch, {}, h.namen, freierCode(tische), {}};
        t.bezeichnung = h.bezeichnung;
        if (t.namen != h.namen) {  // the reports and open forms were for other players
            t.namen = h.namen;
            t.meldungen = {};
            vergissFormulare(t.tisch);
        }
        // The round's result is offered again on every update; nimmErgebnis does nothing when it
        // equals the stored numbers.
        if (h.ergebnis) nimmErgebnis(t, *h.ergebnis);
        tische << t;
    }
    // A table whose code is on no rebuilt table has left the round. Its code expires and its forms
    // are dropped.
    for (const Tischstand& t : stand_.tische) {
        const bool bleibt = std::any_of(tische.cbegin(), tische.cend(),
                                        [&](const Tischstand& n) { return n.code == t.code; });
        if (bleibt) continue;
        verfalle(t.code);
        vergissFormulare(t.tisch);
    }
    stand_.tische = tische;
    // The list was replaced, so the code index must be rebuilt.
    ordneCodes();
}

// An empty round expires all codes, sets runde to 0 and leaves no table, so these codes are
// answered with 410 afterwards.
void Meldestelle::schliesseRunde() {
    std::lock_guard<std::mutex> sperre(mutex_);
    neueRundeGesperrt(HandyRunde{});
}

// True when the numbers were taken. False for an unknown table, a seat count that does not fit, or
// numbers that are already stored.
bool Meldestelle::speichereErgebnis(int tisch, const Punkteliste& punkte) {
    std::lock_guard<std::mutex> sperre(mutex_);
    Tischstand* t = tischNummer(tisch);
    return t && nimmErgebnis(*t, punkte);
}

// Gives the numbers of waiting report `nummer`, now stored, or nullopt when the table or such a
// waiting report is missing.
std::optional<Punkteliste> Meldestelle::uebernimm(int tisch, int nummer) {
    std::lock_guard<std::mutex> sperre(mutex_);
    Tischstand* t = tischNummer(tisch);
    return t ? ::uebernimm(t->meldungen, nummer) : std::nullopt;
}

bool Meldestelle::lehneAb(int tisch, int nummer) {
    std::lock_guard<std::mutex> sperre(mutex_);
    Tischstand* t = tischNummer(tisch);
    return t && ::lehneAb(t->meldungen, nummer);
}

// Only tables that held numbers are returned.
QList<int> Meldestelle::vergissErgebnisse(const QList<int>& tische) {
    std::lock_guard<std::mutex> sperre(mutex_);
    QList<int> geaendert;
    for (int tisch : tische)
        if (Tischstand* t = tischNummer(tisch); t && vergissErgebnis(t->meldungen))
            geaendert << tisch;
    return geaendert;
}

bool Meldestelle::erledigeProblem(int tisch) {
    std::lock_guard<std::mutex> sperre(mutex_);
    Tischstand* t = tischNummer(tisch);
    if (!t || !t->meldungen.problem) return false;
    t->meldungen.problem = false;
    return true;
}

bool Meldestelle::nochZuUebernehmen(const Meldeereignis& e) const {
    std::lock_guard<std::mutex> sperre(mutex_);
    // An event without numbers never needs storing. Otherwise the table must still be in the
    // round, without laptop numbers, and hold the event's numbers. Example: the rule took [10, 20,
    // 30], then the director accepted another report, so this is false.
    if (!e.uebernehmen || e.stand != generation_ || e.runde != stand_.runde) return false;
    for (const Tischstand& t : stand_.tische)
        if (t.tisch == e.tisch)
            return !t.meldungen.amLaptop && t.meldungen.gespeichert == e.uebernehmen;
    return false;
}

Meldestand Meldestelle::stand() const {
    std::lock_guard<std::mutex> sperre(mutex_);
    return stand_;
}

void Meldestelle::setStand(const Meldestand& stand) {
    std::lock_guard<std::mutex> sperre(mutex_);
    // The expired set is rebuilt from the loaded list. beginneNeu then rebuilds the code index and
    // voids the events and forms of the earlier state.
    stand_ = stand;
    abgelaufen_ = QSet<QString>(stand_.abgelaufen.cbegin(), stand_.abgelaufen.cend());
    beginneNeu();
}

// Returns a pointer into stand_.tische, valid only until that list is next changed.
Tischstand* Meldestelle::tischNummer(int tisch) {
    for (Tischstand& t : stand_.tische)
        if (t.tisch == tisch) return &t;
    return nullptr;
}

// --- any thread ---

Tischstand* Meldestelle::tischMitCode(const QByteArray& pfad) {
    // Codes typed by hand may come in lower case.
    const QString code = QString::fromLatin1(pfad.mid(PFAD_ANFANG.size())).toUpper();
    // The whole rest of the path is the key, so "/T/ABC/x" finds no table.
    const auto it = codes_.constFind(code);
    return it == codes_.cend() ? nullptr : &stand_.tische[*it];
}

// Issues a one-time code for a page's form. Each table keeps at most 32 open, so the 33rd page
// voids the oldest. The redraw loop keeps two open forms, of any tables, from sharing a code.
QString Meldestelle::stelleFormularAus(int tisch, const QString& geraet) {
    std::deque<QString>& offen = formulareProTisch_[tisch];
    if (static_cast<int>(offen.size()) >= OFFENE_FORMULARE_PRO_TISCH) {
        formulare_.remove(offen.front());
        offen.pop_front();
    }
    QString code = neuerCode();
    while (formulare_.contains(code)) code = neuerCode();
    formulare_.insert(code, Formularcode{tisch, geraet});
    offen.push_back(code);
    return code;
}

// Every table page issues a new form code, error pages after a failed post included, so the player
// can send again at once. Entry is closed once the laptop holds numbers. A status of 400 or more
// also closes the connection.
Serverantwort Meldestelle::seite(const Tischstand& t, const Seitenwunsch& w) {
    Tischseite s;
    s.runde = stand_.runde;
    s.tisch = t.bezeichnung;
    s.namen = t.namen;
    s.zustand = zustand(t.meldungen);
    s.problem = t.meldungen.problem;
    s.spalten = spalten(t.meldungen);
    s.eingabe = !t.meldungen.amLaptop;
    s.quittung = t.meldungen.amLaptop;
    s.formularcode = stelleFormularAus(t.tisch, w.geraet);
    s.hinweis = w.hinweis;
    s.fehler = w.fehler;
    s.vorbelegt = w.vorbelegt;
    Serverantwort a;
    a.status = w.status;
    a.seite = tischseite(s);
    if (w.cookieSetzen)
        a.cookie = QStringLiteral("geraet=%1; Path=/T/; Max-Age=%2; HttpOnly; SameSite=Lax")
                       .arg(w.geraet)
                       .arg(COOKIE_SEKUNDEN)
                       .toLatin1();
    a.schliessen = w.status >= 400;
    return a;
}

Serverantwort Meldestelle::fehlerseite(int status, const QString& titel,
                                       const QString& text) const {
    Serverantwort a;
    a.status = status;
    a.seite = hinweisseite(titel, text);
    a.schliessen = true;
    return a;
}

// Retry-After of 600 seconds matches the "10 Minuten" of the text.
Serverantwort Meldestelle::sperrseite() const {
    Serverantwort a = fehlerseite(429, QStringLiteral("Zu viele Anfragen"),
                                  QStringLiteral("Bitte in 10 Minuten wieder versuchen oder beim "
                                                 "Turnierleiter melden."));
    a.wiederholenNachSekunden = 600;
    return a;
}

Serverantwort Meldestelle::unbekannteAdresse() const {
    return fehlerseite(404, QStringLiteral("Unbekannte Adresse"),
                       QStringLiteral("Diese Adresse gibt es hier nicht."));
}

// The answer to a path that names no table of the round, or nullopt when it does.
std::optional<Serverantwort> Meldestelle::codeFehler(const Anfrage& anfrage) {
    // Paths outside "/T/" are unknown addresses and do not count as guessed codes.
    if (!anfrage.pfad.startsWith(PFAD_ANFANG)) return unbekannteAdresse();
    if (tischMitCode(anfrage.pfad)) return std::nullopt;
    const QString code = QString::fromLatin1(anfrage.pfad.mid(PFAD_ANFANG.size())).toUpper();
    // Expired codes get 410 before any counting, so a phone still on the last round's code is
    // never blocked for it.
    if (abgelaufen_.contains(code))
        return fehlerseite(410, QStringLiteral("Runde abgeschlossen"),
                           QStringLiteral("Dieser Code gilt nicht mehr. Bitte den Code vom "
                                          "Zettel der aktuellen Runde verwenden."));
    // Only a code that is neither valid nor expired counts against the sender; past the limit of
    // zugang_ the sender gets 429 instead of 404.
    if (!zugang_.zaehleUnbekanntenCode(anfrage.absender, jetzt())) return sperrseite();
    return fehlerseite(404, QStringLiteral("Unbekannter Code"),
                       QStringLiteral("Bitte den Code auf dem Zettel prüfen."));
}

std::optional<Serverantwort> Meldestelle::pruefeKopf(const Anfrage& anfrage) {
    std::lock_guard<std::mutex> sperre(mutex_);
    // Every request counts against its sender first, before the Host check, so wrong requests are
    // limited too. While no target is set, the Host check refuses everything.
    if (!zugang_.zaehleAnfrage(anfrage.absender, jetzt())) return sperrseite();
    const bool hostRichtig =
        !host_.isEmpty() &&
        (anfrage.host == host_ || (!hostOhnePort_.isEmpty() && anfrage.host == hostOhnePort_));
    if (!hostRichtig)
        return fehlerseite(400, QStringLiteral("Falsche Adresse"),
                           QStringLiteral("Bitte die Adresse vom Zettel verwenden."));
    if (anfrage.methode != "GET" && anfrage.methode != "POST") return unbekannteAdresse();
    if (auto fehler = codeFehler(anfrage)) return fehler;
    // A post is answered only after its body is read, in bearbeiteFormular, which looks the code
    // up again.
    if (anfrage.methode == "POST") return std::nullopt;

    Seitenwunsch w;
    w.geraet = geraetAusCookie(anfrage.cookie);
    // A browser without a valid cookie gets a new device id along with this page.
    w.cookieSetzen = w.geraet.isEmpty();
    if (w.cookieSetzen) w.geraet = neueGeraetekennung();
    // codeFehler gives nullopt only when the code names a table, so the pointer is not null.
    return seite(*tischMitCode(anfrage.pfad), w);
}

Serverantwort Meldestelle::bearbeiteFormular(const Anfrage& anfrage) {
    std::optional<Meldeereignis> ereignis;
    // The notification is copied under the lock and called only after the lock is released. It may
    // therefore call back into the store, e.g. nochZuUebernehmen, without locking the
    // non-recursive mutex twice.
    std::function<void(const Meldeereignis&)> benachrichtigung;
    Serverantwort antwort;
    {
        std::lock_guard<std::mutex> sperre(mutex_);
        Tischstand* t = tischMitCode(anfrage.pfad);
        // The round may have changed while the body came in.
        antwort = t ? formular(*t, anfrage, ereignis)
                    : fehlerseite(410, QStringLiteral("Runde abgeschlossen"),
                                  QStringLiteral("Dieser Code gilt nicht mehr."));
        benachrichtigung = benachrichtigung_;
    }
    if (ereignis && benachrichtigung) benachrichtigung(*ereignis);
    return antwort;
}

Serverantwort Meldestelle::bearbeite(const Anfrage& anfrage) {
    if (auto antwort = pruefeKopf(anfrage)) return *antwort;
    return bearbeiteFormular(anfrage);
}

// Redeems a form code once: it must exist and belong to this table, and it leaves both maps, so a
// second post of the same form fails. Every code in formulare_ is also in its table's deque, as
// each addition and removal touches both.
std::optional<Meldestelle::Formularcode> Meldestelle::loeseFormularEin(const QString& code,
                                                                       int tisch) {
    const auto it = formulare_.constFind(code);
    if (it == formulare_.cend() || it->tisch != tisch) return std::nullopt;
    const Formularcode f = *it;
    formulare_.erase(it);
    std::deque<QString>& offen = formulareProTisch_[tisch];
    offen.erase(std::find(offen.begin(), offen.end(), code));
    return f;
}

Serverantwort Meldestelle::formular(Tischstand& t, const Anfrage& anfrage,
                                    std::optional<Meldeereignis>& ereignis) {
    Seitenwunsch w;
    w.geraet = geraetAusCookie(anfrage.cookie);
    const QString cookieGeraet = w.geraet;
    const auto f = leseFormular(anfrage.koerper);
    // The form code is used up here even when the points later prove unreadable; the page
    // answering such a post carries a fresh code.
    const auto eingeloest = f ? loeseFormularEin(f->code, t.tisch) : std::nullopt;
    // The answer starts as a failure (400, error) and is turned into success only further down.
    w.status = 400;
    w.fehler = true;
    if (!f) {
        w.hinweis = QStringLiteral("Die Eingabe war nicht lesbar. Bitte noch einmal senden.");
    } else if (!eingeloest) {
        w.vorbelegt = f->sitze;
        w.hinweis = QStringLiteral(
            "Dieses Formular wurde schon gesendet oder ist zu alt. Bitte die Punkte prüfen "
            "und noch einmal senden.");
    }
    if (!eingeloest) {
        w.cookieSetzen = w.geraet.isEmpty();
        if (w.cookieSetzen) w.geraet = neueGeraetekennung();
        return seite(t, w);
    }
    // The device is the one the form was issued to, not the cookie's; where they differ, the
    // cookie is set to it again.
    w.geraet = eingeloest->geraet;
    w.cookieSetzen = cookieGeraet != w.geraet;

    // A problem report stores no numbers. It raises the flag and sends an event without numbers.
    if (f->problem) {
        t.meldungen.problem = true;
        ereignis = Meldeereignis{stand_.runde, generation_, t.tisch, std::nullopt};
        w.status = 200;
        w.fehler = false;
        w.hinweis = QStringLiteral("Danke! Der Turnierleiter weiß Bescheid.");
        return seite(t, w);
    }

    w.vorbelegt = f->sitze;
    Meldung m;
    // Parsing stops at the first seat that is not a whole number, so any bad entry leaves m.punkte
    // shorter than the names and fails the check below.
    for (const QString& text : f->sitze) {
        const auto punkte = lesePunkte(text);
        if (!punkte) break;
        m.punkte << *punkte;
    }
    // This also refuses a form with more or fewer seat fields than the table has players.
    if (f->sitze.size() != t.namen.size() || m.punkte.size() != t.namen.size()) {
        w.hinweis = QStringLiteral(
            "Bitte für jeden Spieler die Punkte als ganze Zahl eintragen, zum Beispiel 61 "
            "oder -5.");
        return seite(t, w);
    }
    m.zeit = jetzt();
    m.geraet = w.geraet;
    m.absender = anfrage.absender;
    const Meldeausgang ausgang = melde(t.meldungen, m, regel_);
    // Only a refusal by the table answers 409 and keeps the entries; a repeat counts as success
    // and clears them.
    w.fehler = ausgang.ergebnis == Meldeergebnis::AmLaptopEingetragen ||
               ausgang.ergebnis == Meldeergebnis::ZuVieleMeldungen;
    w.status = w.fehler ? 409 : 200;
    if (!w.fehler) w.vorbelegt.clear();
    w.hinweis = hinweis(ausgang.ergebnis, zustand(t.meldungen));
    // Only a new report informs the owner, carrying the numbers the rule took, if any.
    if (ausgang.ergebnis == Meldeergebnis::Neu)
        ereignis = Meldeereignis{stand_.runde, generation_, t.tisch, ausgang.uebernehmen};
    return seite(t, w);
}
