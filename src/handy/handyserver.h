// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phone entry's HTTP server on one IPv4 address and port. Its worker threads answer every
// request from the store (Meldestelle) and touch nothing else. The only file that knows the
// HTTP library is handyserver.cpp.
//
// Each connection holds one worker while it is open, so the limits below bound the threads
// someone on the network can keep busy: a connection over its address's limit is closed at once
// (an idle kept-alive one of the address makes room first), one over the total limit gets a
// moment to wait for a place, a request must arrive whole within its time and size, and a
// kept-alive connection may idle only so long between two requests.

#include <QString>
#include <memory>

class Meldestelle;

struct Netzgrenzen {
    static constexpr int VERBINDUNGEN = 64;
    static constexpr int VERBINDUNGEN_PRO_ADRESSE = 8;
    static constexpr int ANFRAGE_BYTES = 16 * 1024;  // request line, headers and body
    static constexpr int ANFRAGE_FRIST_MS = 10 * 1000;
    static constexpr int LEERLAUF_MS = 15 * 1000;
    static constexpr int WARTEN_AUF_PLATZ_MS = 1000;

    int verbindungen = VERBINDUNGEN;
    int verbindungenProAdresse = VERBINDUNGEN_PRO_ADRESSE;
    int anfrageBytes = ANFRAGE_BYTES;
    int anfrageFristMs = ANFRAGE_FRIST_MS;       // from the first byte wanted to the last one read
    int leerlaufMs = LEERLAUF_MS;                // waiting for the next request on a connection
    int wartenAufPlatzMs = WARTEN_AUF_PLATZ_MS;  // at the total limit, before closing
};

class HandyServer {
public:
    explicit HandyServer(Meldestelle& stelle, Netzgrenzen grenzen = {});
    ~HandyServer();
    HandyServer(const HandyServer&) = delete;
    HandyServer& operator=(const HandyServer&) = delete;

    // Listens on an IPv4 address and port (0: a free port, for tests). Returns an empty text,
    // or in German why it could not (the port is taken, the address is not this computer's).
    QString starte(const QString& adresse, quint16 port);
    // Closes the port and every connection; returns once the workers have ended.
    void stoppe();
    bool laeuft() const;
    quint16 port() const;

private:
    class Umsetzung;
    std::unique_ptr<Umsetzung> d_;
};

// The version of cpp-httplib the server is built with, for the About box.
QString httplibVersion();
