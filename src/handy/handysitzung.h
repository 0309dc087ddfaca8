// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phone entry attached to the tournament being run: the switch, the round that takes
// reports kept in step with every change of the session, and the numbers the rule or the
// director takes stored through the session's step for one table's result, exactly as a typed
// result line stores them. Everything here runs on the window's thread; the network's workers
// reach it only through the queued calls of Handymeldungen.
//
// The round that takes reports is the newest drawn round while the tournament runs and "Runde
// Ok?" is not ticked. Its codes are kept whether the switch is on or off, so that switching on
// again within the round keeps the printed slips working; with the switch off no port is open.
// Unticking "Runde Ok?" before the next draw opens the round again with its codes; a draw or a
// redraw makes new ones; "Neu" and "Öffnen" drop everything. A result the tournament loses again
// (taken back, or its points set to 0) gives its reports back to the director.

#include "handy/handymeldungen.h"
#include "sitzung/turniersitzung.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class HandySitzung : public QObject {
    Q_OBJECT
public:
    explicit HandySitzung(Turniersitzung& sitzung, QObject* eltern = nullptr, Netzgrenzen netz = {},
                          Anfragegrenzen anfragen = {});

    // Listens where the options say (on the first address of lauschadressen() when none is
    // chosen); an empty text, or in German why not, and the switch stays off.
    QString schalteEin();
    void schalteAus();
    bool eingeschaltet() const;
    // "http://ADRESSE:PORT/" while on, else empty.
    QString grundadresse() const;
    // The entry addresses of round `runde`'s tables (index: table - 1) while on and the round
    // takes reports; else an empty list.
    QStringList eintragsadressen(int runde) const;

    // The inbox's view and its decisions (see Handymeldungen).
    Meldestand stand() const;
    bool uebernimm(int tisch, int meldung);
    bool lehneAb(int tisch, int meldung);
    void erledigeProblem(int tisch);

    // The labels of the tables of the round that takes reports without a stored result, in
    // table order.
    QStringList offeneTische() const;
    // The tables of that round with a report waiting for the director.
    QList<int> tischeMitWartenderMeldung() const;

    // The reports file beside the recovery copy.
    static QString meldedateiPfad(const Programmordner& ordner);
    // After a crash, once the recovery copy is open again: the state of the reports file (none
    // when there is no file), and the numbers taken from phones that the copy had not caught
    // yet stored again. False, with a German reason, when the file cannot be read.
    bool stelleWiederHer(const QString& pfad, QString& fehler);

signals:
    void eingeschaltetGeaendert(bool an);
    // Reports, a state or the round changed; 0: the whole round.
    void meldungenGeaendert(int tisch);

private:
    struct Uebernahme {
        int runde = 0;
        int tisch = 0;
        Punkteliste punkte;
    };

    // Publishes the session's round that takes reports as it stands now.
    void gleicheAb();
    HandyRunde meldeRunde(int runde) const;
    void uebernimmErgebnis(const Uebernahme& u);
    void speichereAusstehende();
    // Everything dropped: "Neu" and "Öffnen".
    void verwirf();
    void folgeRegel();

    Turniersitzung& sitzung_;
    Handymeldungen meldungen_;
    // A draw since the last publishing: the round gets new codes even when its number stays.
    bool neuAusgelost_ = false;
    // The state as "Runde Ok?" closed the round, for unticking it again.
    std::optional<Meldestand> geschlossen_;
    // The tables of the published round whose result the tournament held at the last publishing.
    QSet<int> tischeMitErgebnis_;
    // Numbers taken while a step of the session ran (a dialog's event loop): stored after it.
    bool schrittLaeuft_ = false;
    QList<Uebernahme> ausstehend_;
};
