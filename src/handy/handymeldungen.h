// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phone entry as the program's owning thread sees it: the server, the store and the rule.
// The owner publishes the newest round (neueRunde, aktualisiereRunde, schliesseRunde) and every
// result stored for it (ergebnisGespeichert); it stores what ergebnisUebernehmen hands over
// exactly as a typed result line and writes the reports file when meldungenGeaendert comes.
// Reports from the network arrive here by queued calls, so both signals are emitted on the
// thread that owns this object, never on a worker.

#include "handy/handyserver.h"
#include "handy/meldestelle.h"

#include <QObject>
#include <QString>

class Handymeldungen : public QObject {
    Q_OBJECT
public:
    explicit Handymeldungen(QObject* eltern = nullptr, Netzgrenzen netz = {},
                            Anfragegrenzen anfragen = {});
    ~Handymeldungen() override;

    // Listens on an IPv4 address and port; an empty text, or in German why not.
    QString starte(const QString& adresse, quint16 port);
    void stoppe();
    bool laeuft() const;
    quint16 port() const;
    // "http://ADRESSE:PORT/" while running, else empty.
    QString grundadresse() const;
    // "http://ADRESSE:PORT/T/CODE" of a table of the round while running, else empty.
    QString eintragsadresse(int tisch) const;

    void setRegel(Annahmeregel regel);
    Annahmeregel regel() const;

    void neueRunde(const HandyRunde& runde);
    void aktualisiereRunde(const HandyRunde& runde);
    void schliesseRunde();
    void ergebnisGespeichert(int tisch, const Punkteliste& punkte);
    // These tables of the round hold no result in the tournament (any more).
    void ohneErgebnis(const QList<int>& tische);

    // The inbox: every table of the round with its code, reports and flags.
    Meldestand stand() const;
    // Takes a waiting report (emits ergebnisUebernehmen) or turns it down; false when it is
    // not waiting.
    bool uebernimm(int tisch, int meldung);
    bool lehneAb(int tisch, int meldung);
    void erledigeProblem(int tisch);

    // Takes a whole state: one kept aside, or none (an empty Meldestand) for a new tournament.
    void setzeStand(const Meldestand& stand);

    bool speichere(const QString& pfad, QString* fehler = nullptr) const;
    // Takes the state of a reports file, before the round is published again.
    bool lade(const QString& pfad, QString& fehler);

signals:
    // Store these game points (in seat order) for table `tisch` of round `runde`.
    void ergebnisUebernehmen(int runde, int tisch, const Punkteliste& punkte);
    // Reports, state or flag of a table changed; 0: the whole round.
    void meldungenGeaendert(int tisch);

private:
    void verarbeite(const Meldeereignis& ereignis);

    Meldestelle stelle_;
    HandyServer server_;
    QString adresse_;
};
