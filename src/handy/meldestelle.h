// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phone entry's store: the newest round's tables as the owner published them (labels,
// names per seat, codes), the reports of every table, the one-time form codes and the request
// limits, all behind one lock. The server's worker threads only check a request against it,
// record a report and build the page; whatever the tournament must learn (a report arrived, the
// rule takes numbers) goes to the owner through the notification, which the owner turns into a
// queued call. Nothing here touches the tournament.

#include "handy/tischmeldungen.h"
#include "handy/zugangskontrolle.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

// A table of the newest round as the tournament shows it.
struct HandyTisch {
    int tisch = 0;                        // 1, 2, ... as the round grid counts
    QString bezeichnung;                  // the label of the round grid, "T7"
    QStringList namen;                    // in seat order
    std::optional<Punkteliste> ergebnis;  // the game points the tournament holds, if any
};
struct HandyRunde {
    int runde = 0;
    QList<HandyTisch> tische;
};

// What the store keeps of a table; with the round, what the reports file holds.
struct Tischstand {
    int tisch = 0;
    QString bezeichnung;
    QStringList namen;
    QString code;
    TischMeldungen meldungen;
};
struct Meldestand {
    int runde = 0;  // 0: no round takes reports
    QList<Tischstand> tische;
    QStringList abgelaufen;  // codes of earlier rounds and redraws, oldest first
};

// A request as the server received it.
struct Anfrage {
    QByteArray methode;
    QByteArray pfad;  // without the query
    QByteArray host;
    QByteArray cookie;
    QByteArray koerper;
    QString absender;  // the sender's address
};
struct Serverantwort {
    int status = 200;
    QByteArray seite;                 // HTML, UTF-8
    QByteArray cookie;                // for Set-Cookie, empty when none
    int wiederholenNachSekunden = 0;  // for Retry-After, 0 when none
    bool schliessen = false;          // close the connection after the answer
};

// A worker changed a table. `stand` is the store's generation at that moment: a later draw,
// redraw or loaded state makes it stale (a change of the table's players empties its reports).
struct Meldeereignis {
    int runde = 0;
    quint64 stand = 0;
    int tisch = 0;
    std::optional<Punkteliste> uebernehmen;  // numbers the rule took
};

class Meldestelle {
public:
    explicit Meldestelle(Anfragegrenzen grenzen = {}) : zugang_(grenzen) {}

    // --- the owner's side ---
    // The address and port the pages are asked for (the Host every request must name).
    void setZiel(const QString& adresse, quint16 port);
    void setRegel(Annahmeregel regel);
    Annahmeregel regel() const;
    // Called on a worker thread, without the lock held; set before the server starts.
    void setBenachrichtigung(std::function<void(const Meldeereignis&)> benachrichtigung);

    // A round drawn or redrawn: new codes, no reports; every earlier code expires.
    void neueRunde(const HandyRunde& runde);
    // The same round changed (names, labels, results typed). A table whose players changed
    // loses its reports but keeps its code; another round number acts as neueRunde.
    void aktualisiereRunde(const HandyRunde& runde);
    // The round was confirmed: its codes expire.
    void schliesseRunde();
    // The tournament stored these numbers for the table (see speichereErgebnis of the table).
    bool speichereErgebnis(int tisch, const Punkteliste& punkte);
    // The tournament holds no numbers for these tables any more (see vergissErgebnis of the
    // table); the tables that changed.
    QList<int> vergissErgebnisse(const QList<int>& tische);
    std::optional<Punkteliste> uebernimm(int tisch, int nummer);
    bool lehneAb(int tisch, int nummer);
    bool erledigeProblem(int tisch);
    // Whether the numbers a worker's event took are still the table's to store: same round and
    // generation, and the director typed nothing else meanwhile.
    bool nochZuUebernehmen(const Meldeereignis& ereignis) const;

    Meldestand stand() const;
    // Takes a state read back from the reports file (before the round is published again).
    void setStand(const Meldestand& stand);

    // --- any thread ---
    // Checks what the header of a request says and answers it, or nullopt for a post to a
    // table's form: the caller then reads its body and calls bearbeiteFormular.
    std::optional<Serverantwort> pruefeKopf(const Anfrage& anfrage);
    Serverantwort bearbeiteFormular(const Anfrage& anfrage);
    // Both steps at once, for a request whose body is there already.
    Serverantwort bearbeite(const Anfrage& anfrage);

private:
    struct Formularcode {
        int tisch = 0;
        QString geraet;
    };
    struct Seitenwunsch;

    Tischstand* tischMitCode(const QByteArray& pfad);
    Tischstand* tischNummer(int tisch);
    void neueRundeGesperrt(const HandyRunde& runde);
    void verfalle(const QString& code);
    // A code that no table of the round, none of `neue` and no expired code has.
    QString freierCode(const QList<Tischstand>& neue) const;
    void ordneCodes();
    void vergissFormulare(int tisch);
    void beginneNeu();
    QString stelleFormularAus(int tisch, const QString& geraet);
    Serverantwort seite(const Tischstand& t, const Seitenwunsch& wunsch);
    Serverantwort fehlerseite(int status, const QString& titel, const QString& text) const;
    Serverantwort sperrseite() const;
    Serverantwort unbekannteAdresse() const;
    std::optional<Serverantwort> codeFehler(const Anfrage& anfrage);
    std::optional<Formularcode> loeseFormularEin(const QString& code, int tisch);
    Serverantwort formular(Tischstand& t, const Anfrage& anfrage,
                           std::optional<Meldeereignis>& ereignis);

    mutable std::mutex mutex_;
    Meldestand stand_;
    QHash<QString, int> codes_;  // code -> index into stand_.tische
    QSet<QString> abgelaufen_;
    QHash<QString, Formularcode> formulare_;
    QHash<int, std::deque<QString>> formulareProTisch_;
    Zugangskontrolle zugang_;
    QByteArray host_;
    QByteArray hostOhnePort_;  // port 80: a browser leaves the port out
    Annahmeregel regel_ = Annahmeregel::TurnierleiterBestaetigt;
    quint64 generation_ = 1;
    std::function<void(const Meldeereignis&)> benachrichtigung_;
};
