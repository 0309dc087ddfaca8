// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open connections of the phone server, counted in total and per address. A connection
// that would pass its address's limit is refused at once, unless a connection of that address
// that waits idle between two requests can make room: an idle one only costs a phone a new
// connection, while refusing would cost it its answer. At the total limit a connection may also
// wait a moment for a place, so that a burst of phones at a round's end is served, not refused.
// Safe to use from every worker thread.

#include <QHash>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

class Verbindungsregister {
public:
    Verbindungsregister(int gesamt, int proAdresse, std::chrono::milliseconds wartezeit = {})
        : gesamt_(gesamt), proAdresse_(proAdresse), wartezeit_(wartezeit) {}

    // Admits a connection from `adresse`; `abbrechen` ends it from another thread (it is called
    // under the register's lock, at most once). Returns its number, or 0 when it is refused (at
    // the total limit after waiting up to the waiting time) or the register is closed.
    quint64 melde(const QString& adresse, std::function<void()> abbrechen);
    // The connection waits for its next request (true) or reads one (false). Returns false
    // when it was ended meanwhile to make room.
    bool setLeerlauf(quint64 nummer, bool leerlauf);
    // The connection is about to be closed; call before closing its socket.
    void meldeAb(quint64 nummer);
    // Ends every connection and admits no more.
    void schliesse();
    // Opens again after schliesse().
    void oeffne();

    int anzahl() const;
    int anzahl(const QString& adresse) const;

private:
    struct Verbindung {
        QString adresse;
        std::function<void()> abbrechen;
        bool leerlauf = false;
        bool beendet = false;  // ended to make room: no longer counted
    };
    bool machePlatz(const QString* adresse);
    void beende(Verbindung& v);
    void zaehleAb(const QString& adresse);

    const int gesamt_;
    const int proAdresse_;
    const std::chrono::milliseconds wartezeit_;
    mutable std::mutex mutex_;
    std::condition_variable frei_;
    QHash<quint64, Verbindung> verbindungen_;
    QHash<QString, int> proAdresseOffen_;
    int offen_ = 0;
    quint64 naechste_ = 1;
    bool geschlossen_ = false;
};
