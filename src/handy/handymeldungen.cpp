// SPDX-License-Identifier: GPL-3.0-or-later
#include "handy/handymeldungen.h"

#include "handy/meldecode.h"
#include "handy/meldedatei.h"

#include <QMetaObject>

// stelle_ is declared before server_, so it exists when the server takes a reference to it.
Handymeldungen::Handymeldungen(QObject* eltern, Netzgrenzen netz, Anfragegrenzen anfragen)
    : QObject(eltern), stelle_(anfragen), server_(stelle_, netz) {
    // The store's notification may come from a server worker. The queued call copies the event and
    // runs verarbeite on this object's thread, and Qt drops the call if this object is destroyed
    // first.
    stelle_.setBenachrichtigung([this](const Meldeereignis& ereignis) {
        QMetaObject::invokeMethod(
            this, [this, ereignis] { verarbeite(ereignis); }, Qt::QueuedConnection);
    });
}

Handymeldungen::~Handymeldungen() {
    server_.stoppe();  // no worker may queue a call once this object is going
}

QString Handymeldungen::starte(const QString& adresse, quint16 port) {
    const QString fehler = server_.starte(adresse, port);
    // The address is kept only after a successful start. The server's start stops a running server
    // first, so a failed restart leaves nothing running and no address.
    adresse_ = fehler.isEmpty() ? adresse : QString();
    return fehler;
}

void Handymeldungen::stoppe() {
    server_.stoppe();
    adresse_.clear();
}

bool Handymeldungen::laeuft() const {
    return server_.laeuft();
}

quint16 Handymeldungen::port() const {
    return server_.port();
}

QString Handymeldungen::grundadresse() const {
    // The :: prefix calls the free function, not this member.
    return laeuft() ? ::grundadresse(adresse_, port()) : QString();
}

QString Handymeldungen::eintragsadresse(int tisch) const {
    if (!laeuft()) return {};
    // A table that is not in the current round gives an empty text.
    for (const Tischstand& t : stelle_.stand().tische)
        if (t.tisch == tisch) return ::eintragsadresse(adresse_, port(), t.code);
    return {};
}

void Handymeldungen::setRegel(Annahmeregel regel) {
    stelle_.setRegel(regel);
}

Annahmeregel Handymeldungen::regel() const {
    return stelle_.regel();
}

void Handymeldungen::neueRunde(const HandyRunde& runde) {
    stelle_.neueRunde(runde);
    emit meldungenGeaendert(0);
}

void Handymeldungen::aktualisiereRunde(const HandyRunde& runde) {
    stelle_.aktualisiereRunde(runde);
    emit meldungenGeaendert(0);
}

void Handymeldungen::schliesseRunde() {
    stelle_.schliesseRunde();
    emit meldungenGeaendert(0);
}

void Handymeldungen::ergebnisGespeichert(int tisch, const Punkteliste& punkte) {
    if (stelle_.speichereErgebnis(tisch, punkte)) emit meldungenGeaendert(tisch);
}

Meldestand Handymeldungen::stand() const {
    return stelle_.stand();
}

bool Handymeldungen::uebernimm(int tisch, int meldung) {
    // The round comes from the state at this moment. The points signal is emitted before the
    // change notice for the table.
    const auto punkte = stelle_.uebernimm(tisch, meldung);
    if (!punkte) return false;
    emit ergebnisUebernehmen(stelle_.stand().runde, tisch, *punkte);
    emit meldungenGeaendert(tisch);
    return true;
}

bool Handymeldungen::lehneAb(int tisch, int meldung) {
    if (!stelle_.lehneAb(tisch, meldung)) return false;
    emit meldungenGeaendert(tisch);
    return true;
}

void Handymeldungen::ohneErgebnis(const QList<int>& tische) {
    // One notice goes out for each table that the store reports as changed.
    for (int tisch : stelle_.vergissErgebnisse(tische)) emit meldungenGeaendert(tisch);
}

void Handymeldungen::erledigeProblem(int tisch) {
    if (stelle_.erledigeProblem(tisch)) emit meldungenGeaendert(tisch);
}

bool Handymeldungen::speichere(const QString& pfad, QString* fehler) const {
    return schreibeMeldedatei(pfad, stelle_.stand(), fehler);
}

bool Handymeldungen::lade(const QString& pfad, QString& fehler) {
    const auto stand = leseMeldedatei(pfad, fehler);
    // On failure the current state stays as it was.
    if (!stand) return false;
    setzeStand(*stand);
    return true;
}

void Handymeldungen::setzeStand(const Meldestand& stand) {
    stelle_.setStand(stand);
    emit meldungenGeaendert(0);
}

// Runs on the owning thread. The store is asked again whether the event's points still need taking
// over, since calls on this thread may change the state between the worker's event and this queued
// call. The round is the event's own, and the table's change notice is sent either way.
void Handymeldungen::verarbeite(const Meldeereignis& ereignis) {
    if (ereignis.uebernehmen && stelle_.nochZuUebernehmen(ereignis))
        emit ergebnisUebernehmen(ereignis.runde, ereignis.tisch, *ereignis.uebernehmen);
    emit meldungenGeaendert(ereignis.tisch);
}
