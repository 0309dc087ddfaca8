// SPDX-License-Identifier: GPL-3.0-or-later
// The adapter over cpp-httplib. The library parses requests, routes them and writes answers;
// this file owns the listening socket and every accepted connection: it counts them per
// address, reads each request through a stream of its own that stops at the size and time
// limits, and keeps a connection alive only while it behaves.

#include "handy/handyserver.h"

#include "handy/handyseite.h"
#include "handy/meldestelle.h"
#include "handy/verbindungsregister.h"

#include <httplib.h>

#ifndef _WIN32
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

namespace {

using Uhr = std::chrono::steady_clock;

// Workers beyond the connection limit, so that a connection over a limit is closed (or waits
// for a place) even while every admitted one holds its worker.
constexpr int RESERVE_ARBEITER = 8;
constexpr int WARTESCHLANGE = 128;
// Requests one kept-alive connection may carry before it is closed (and opened anew).
constexpr int ANFRAGEN_PRO_VERBINDUNG = 100;
constexpr int PUFFER_BYTES = 4096;
// After the last answer, what the client still sends is read and dropped for a moment, so that
// closing does not reset the connection before the client has read the answer.
constexpr int AUSKLINGEN_MS = 500;
constexpr int AUSKLINGEN_BYTES = 64 * 1024;

#ifdef _WIN32
int letzterFehler() {
    return WSAGetLastError();
}
void schliesseSocket(socket_t s) {
    closesocket(s);
}
void beendeSocket(socket_t s) {
    shutdown(s, SD_BOTH);
}
void beendeSenden(socket_t s) {
    shutdown(s, SD_SEND);
}
int warte(socket_t s, short ereignis, int ms) {
    WSAPOLLFD p{s, ereignis, 0};
    return WSAPoll(&p, 1, ms);
}
constexpr int SENDEFLAGS = 0;
constexpr int FEHLER_BELEGT = WSAEADDRINUSE;
constexpr int FEHLER_FREMD = WSAEADDRNOTAVAIL;
constexpr int FEHLER_RECHTE = WSAEACCES;
#else
int letzterFehler() {
    return errno;
}
void schliesseSocket(socket_t s) {
    ::close(s);
}
void beendeSocket(socket_t s) {
    ::shutdown(s, SHUT_RDWR);
}
void beendeSenden(socket_t s) {
    ::shutdown(s, SHUT_WR);
}
int warte(socket_t s, short ereignis, int ms) {
    pollfd p{s, ereignis, 0};
    int r;
    do r = ::poll(&p, 1, ms);
    while (r < 0 && errno == EINTR);
    return r;
}
constexpr int SENDEFLAGS = MSG_NOSIGNAL;
constexpr int FEHLER_BELEGT = EADDRINUSE;
constexpr int FEHLER_FREMD = EADDRNOTAVAIL;
constexpr int FEHLER_RECHTE = EACCES;
#endif

int restMs(Uhr::time_point bis) {
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(bis - Uhr::now());
    return static_cast<int>(std::max<long long>(0, rest.count()));
}

// Waits until the socket is ready or the time is up; false then.
bool warteBis(socket_t s, short ereignis, Uhr::time_point bis) {
    return warte(s, ereignis, restMs(bis)) > 0;
}

std::string adresseVon(const sockaddr_storage& a, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&a);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (a.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&a);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    return text;
}

std::string gegenstelle(socket_t s, int& port) {
    sockaddr_storage a{};
    socklen_t laenge = sizeof a;
    if (getpeername(s, reinterpret_cast<sockaddr*>(&a), &laenge) != 0) return {};
    return adresseVon(a, port);
}

std::string eigeneAdresse(socket_t s, int& port) {
    sockaddr_storage a{};
    socklen_t laenge = sizeof a;
    if (getsockname(s, reinterpret_cast<sockaddr*>(&a), &laenge) != 0) return {};
    return adresseVon(a, port);
}

// Set by the answer's last handler, read by the connection's loop on the same worker thread.
thread_local bool schliessenNachAntwort = false;

// One connection's requests as the HTTP library reads them, cut off at the request's size and
// time: a request that is too large or too slow reads as a broken connection.
class Strom : public httplib::Stream {
public:
    Strom(socket_t s, const Netzgrenzen& g) : s_(s), g_(g) {}

    void neueAnfrage(Uhr::time_point frist) {
        frist_ = frist;
        rest_ = g_.anfrageBytes;
    }
    // Waits up to `ms` for the first byte of the next request.
    bool warteAufAnfrage(int ms) const { return anfang_ < ende_ || warte(s_, POLLIN, ms) > 0; }

    bool is_readable() const override { return anfang_ < ende_ || warteBis(s_, POLLIN, frist_); }
    bool is_writable() const override {
        return warteBis(s_, POLLOUT, Uhr::now() + std::chrono::milliseconds(g_.anfrageFristMs));
    }
    ssize_t read(char* ziel, size_t groesse) override {
        if (rest_ <= 0) return -1;
        if (anfang_ == ende_) {
            if (!is_readable()) return -1;
            const auto n = recv(s_, puffer_, PUFFER_BYTES, 0);
            if (n <= 0) return n < 0 ? -1 : 0;
            anfang_ = 0;
            ende_ = static_cast<int>(n);
        }
        const int n = std::min(
            {static_cast<int>(std::min<size_t>(groesse, PUFFER_BYTES)), ende_ - anfang_, rest_});
        std::copy(puffer_ + anfang_, puffer_ + anfang_ + n, ziel);
        anfang_ += n;
        rest_ -= n;
        return n;
    }
    ssize_t write(const char* daten, size_t groesse) override {
        if (!is_writable()) return -1;
        const auto n =
            send(s_, daten, static_cast<int>(std::min<size_t>(groesse, 1 << 20)), SENDEFLAGS);
        return n < 0 ? -1 : n;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = gegenstelle(s_, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = eigeneAdresse(s_, port);
    }
    socket_t socket() const override { return s_; }

private:
    socket_t s_;
    const Netzgrenzen& g_;
    Uhr::time_point frist_ = Uhr::now();
    int rest_ = 0;
    char puffer_[PUFFER_BYTES];
    int anfang_ = 0;
    int ende_ = 0;
};

Anfrage anfrageVon(const httplib::Request& req) {
    Anfrage a;
    a.methode = QByteArray::fromStdString(req.method);
    a.pfad = QByteArray::fromStdString(req.path);
    // Two Host headers name no address at all.
    if (req.get_header_value_count("Host") == 1)
        a.host = QByteArray::fromStdString(req.get_header_value("Host"));
    a.cookie = QByteArray::fromStdString(req.get_header_value("Cookie"));
    a.koerper = QByteArray::fromStdString(req.body);
    a.absender = QString::fromStdString(req.remote_addr);
    return a;
}

void fuelle(httplib::Response& res, const Serverantwort& a) {
    res.status = a.status;
    res.set_content(a.seite.constData(), static_cast<size_t>(a.seite.size()),
                    "text/html; charset=utf-8");
    if (!a.cookie.isEmpty()) res.set_header("Set-Cookie", a.cookie.toStdString());
    if (a.wiederholenNachSekunden > 0)
        res.set_header("Retry-After", std::to_string(a.wiederholenNachSekunden));
    schliessenNachAntwort = schliessenNachAntwort || a.schliessen;
}

QString startfehler(int fehler, const QString& adresse, quint16 port) {
    if (fehler == FEHLER_BELEGT)
        return QStringLiteral(
                   "Der Port %1 ist auf %2 schon belegt, vielleicht von einem anderen Programm. "
                   "Bitte einen anderen Port wählen.")
            .arg(port)
            .arg(adresse);
    if (fehler == FEHLER_FREMD)
        return QStringLiteral("Die Adresse %1 gehört zu keinem Netzwerk dieses Computers.")
            .arg(adresse);
    if (fehler == FEHLER_RECHTE)
        return QStringLiteral(
                   "Der Port %1 darf nicht geöffnet werden. Bitte einen Port ab 1024 "
                   "wählen.")
            .arg(port);
    return QStringLiteral("Der Port %1 konnte auf %2 nicht geöffnet werden (Fehler %3).")
        .arg(port)
        .arg(adresse)
        .arg(fehler);
}

}  // namespace

class HandyServer::Umsetzung : public httplib::Server {
public:
    Umsetzung(Meldestelle& stelle, Netzgrenzen grenzen)
        : stelle_(stelle),
          grenzen_(grenzen),
          register_(grenzen.verbindungen, grenzen.verbindungenProAdresse,
                    std::chrono::milliseconds(grenzen.wartenAufPlatzMs)) {
        const size_t arbeiter = static_cast<size_t>(grenzen.verbindungen + RESERVE_ARBEITER);
        new_task_queue = [arbeiter] { return new httplib::ThreadPool(arbeiter); };
        set_payload_max_length(static_cast<size_t>(grenzen.anfrageBytes));
        // What the answers' Keep-Alive header tells the browser; the connection loop keeps to it.
        set_keep_alive_timeout(std::max(1, grenzen.leerlaufMs / 1000));
        set_keep_alive_max_count(ANFRAGEN_PRO_VERBINDUNG);
        set_default_headers({{"Cache-Control", "no-store"},
                             {"X-Content-Type-Options", "nosniff"},
                             {"Referrer-Policy", "no-referrer"},
                             {"Content-Security-Policy",
                              "default-src 'none'; style-src 'unsafe-inline'; img-src data:; "
                              "form-action 'self'; frame-ancestors 'none'"}});
        set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
            const auto antwort = stelle_.pruefeKopf(anfrageVon(req));
            if (!antwort) return HandlerResponse::Unhandled;  // a form: its body is read next
            fuelle(res, *antwort);
            return HandlerResponse::Handled;
        });
        Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            fuelle(res, stelle_.bearbeiteFormular(anfrageVon(req)));
        });
        // The library's own refusals (a broken request line, a body too large) in German.
        set_error_handler([](const httplib::Request&, httplib::Response& res) {
            if (res.body.empty()) {
                const QByteArray seite =
                    hinweisseite(QStringLiteral("Fehler"), QStringLiteral("Ungültige Anfrage."));
                res.set_content(seite.constData(), static_cast<size_t>(seite.size()),
                                "text/html; charset=utf-8");
            }
        });
        set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
            // After a refusal the rest of a request may still be on its way: start afresh.
            if (res.status >= 400) schliessenNachAntwort = true;
            if (schliessenNachAntwort) res.set_header("Connection", "close");
        });
    }

    ~Umsetzung() override { stoppe(); }

    QString starte(const QString& adresse, quint16 port) {
        stoppe();
        sockaddr_in ziel{};
        ziel.sin_family = AF_INET;
        ziel.sin_port = htons(port);
        if (inet_pton(AF_INET, adresse.toLatin1().constData(), &ziel.sin_addr) != 1)
            return QStringLiteral("„%1“ ist keine IPv4-Adresse.").arg(adresse);
#ifdef _WIN32
        const socket_t s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
#else
        const socket_t s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
#endif
        if (s == INVALID_SOCKET) return startfehler(letzterFehler(), adresse, port);
        int ja = 1;
#ifdef _WIN32
        setsockopt(s, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&ja),
                   sizeof ja);
#else
        // A restart right after a stop finds the port free while old connections wind down.
        setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
#endif
        if (::bind(s, reinterpret_cast<const sockaddr*>(&ziel), sizeof ziel) != 0 ||
            ::listen(s, WARTESCHLANGE) != 0) {
            const int fehler = letzterFehler();
            schliesseSocket(s);
            return startfehler(fehler, adresse, port);
        }
        int gebunden = 0;
        eigeneAdresse(s, gebunden);
        port_ = static_cast<quint16>(gebunden);
        stelle_.setZiel(adresse, port_);
        svr_sock_ = s;
        lauscher_ = std::thread([this] { listen_after_bind(); });
        return {};
    }

    void stoppe() {
        if (!lauscher_.joinable()) return;
        haelt_ = true;
        register_.schliesse();
        const socket_t s = svr_sock_.exchange(INVALID_SOCKET);
        beendeSocket(s);
        schliesseSocket(s);
        lauscher_.join();  // the listener returns once its workers have ended
        register_.oeffne();
        haelt_ = false;
        port_ = 0;
    }

    bool laeuft() const {
        return lauscher_.joinable();
    }
    quint16 port() const {
        return port_;
    }

private:
    bool process_and_close_socket(socket_t s) override {
        const auto angenommen = Uhr::now();
        int absenderPort = 0;
        const QString absender = QString::fromStdString(gegenstelle(s, absenderPort));
        const quint64 nummer = haelt_ ? 0 : register_.melde(absender, [s] { beendeSocket(s); });
        if (nummer == 0) {
            schliesseSocket(s);
            return false;
        }
        Strom strom(s, grenzen_);
        bool weiter = true;
        for (int anfrage = 0; weiter && anfrage < ANFRAGEN_PRO_VERBINDUNG; ++anfrage) {
            const bool erste = anfrage == 0;
            if (!erste) {
                if (!register_.setLeerlauf(nummer, true)) break;
                const bool kommt = strom.warteAufAnfrage(grenzen_.leerlaufMs);
                if (!register_.setLeerlauf(nummer, false) || !kommt) break;
            }
            const auto frist = std::chrono::milliseconds(grenzen_.anfrageFristMs);
            strom.neueAnfrage((erste ? angenommen : Uhr::now()) + frist);
            schliessenNachAntwort = haelt_ || anfrage + 1 == ANFRAGEN_PRO_VERBINDUNG;
            bool geschlossen = false;
            weiter = process_request(strom, schliessenNachAntwort, geschlossen, nullptr) &&
                     !geschlossen && !schliessenNachAntwort && !haelt_;
        }
        // A connection that only drains before it closes makes room for a new one, as an idle
        // one does: a phone's next request must not wait for the close of its last.
        register_.setLeerlauf(nummer, true);
        klingeAus(s);
        register_.meldeAb(nummer);
        schliesseSocket(s);
        return true;
    }

    static void klingeAus(socket_t s) {
        beendeSenden(s);
        const auto bis = Uhr::now() + std::chrono::milliseconds(AUSKLINGEN_MS);
        char rest[PUFFER_BYTES];
        for (int gelesen = 0; gelesen < AUSKLINGEN_BYTES && warteBis(s, POLLIN, bis);) {
            const auto n = recv(s, rest, static_cast<int>(sizeof rest), 0);
            if (n <= 0) break;
            gelesen += static_cast<int>(n);
        }
    }

    Meldestelle& stelle_;
    const Netzgrenzen grenzen_;
    Verbindungsregister register_;
    std::thread lauscher_;
    std::atomic<bool> haelt_{false};
    std::atomic<quint16> port_{0};
};

HandyServer::HandyServer(Meldestelle& stelle, Netzgrenzen grenzen)
    : d_(std::make_unique<Umsetzung>(stelle, grenzen)) {}

HandyServer::~HandyServer() = default;

QString HandyServer::starte(const QString& adresse, quint16 port) {
    return d_->starte(adresse, port);
}

void HandyServer::stoppe() {
    d_->stoppe();
}

bool HandyServer::laeuft() const {
    return d_->laeuft();
}

quint16 HandyServer::port() const {
    return d_->port();
}

QString httplibVersion() {
    return QStringLiteral(CPPHTTPLIB_VERSION);
}
