// SPDX-License-Identifier: GPL-3.0-or-later
// The phone entry under the load of a round's end: 38 tables of four, each reported by two
// phones at once (every phone from its own loopback address: it opens the page, then posts the
// numbers), under the rule "Automatisch übernehmen, wenn zwei Geräte übereinstimmen". Five
// rounds. Prints the median, 99th percentile and slowest answer (from connecting to the last
// byte of the answer), the time from the last answer to the last result handed to the owning
// thread, and the process's peak memory. Exits with 1 when the 99th percentile reaches 20 ms.
// The phones are plain sockets (Linux), so that the clients cost the two cores little.

#include "handy/handymeldungen.h"
#include "tests/handy/httpklient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int TISCHE = 38;
constexpr int RUNDEN = 5;

using Uhr = std::chrono::steady_clock;

double ms(Uhr::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

HandyRunde runde(int nummer) {
    HandyRunde r;
    r.runde = nummer;
    for (int t = 1; t <= TISCHE; ++t)
        r.tische << HandyTisch{
            t,
            QStringLiteral("T%1").arg(t),
            {QStringLiteral("Spieler %1a").arg(t), QStringLiteral("Spieler %1b").arg(t),
             QStringLiteral("Spieler %1c").arg(t), QStringLiteral("Spieler %1d").arg(t)},
            {}};
    return r;
}

QString spitzenspeicher() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return QStringLiteral("?");
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:")) return QString::fromLatin1(zeile.mid(6).trimmed());
    return QStringLiteral("?");
}

struct Telefon {
    QByteArray pfad;
    QString absender;
    QByteArray punkte;
    std::vector<double> antworten;
    Uhr::time_point fertig;
    bool gut = false;
};

// One request on a connection of its own from `absender`: the answer as far as it came.
HttpAntwort frage(quint16 port, const QByteArray& anfrage, const QString& absender) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in von{};
    von.sin_family = AF_INET;
    inet_pton(AF_INET, absender.toLatin1().constData(), &von.sin_addr);
    sockaddr_in an{};
    an.sin_family = AF_INET;
    an.sin_port = htons(port);
    an.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QByteArray daten;
    bool vollstaendig = false;
    if (::bind(s, reinterpret_cast<sockaddr*>(&von), sizeof von) == 0 &&
        ::connect(s, reinterpret_cast<sockaddr*>(&an), sizeof an) == 0 &&
        ::send(s, anfrage.constData(), size_t(anfrage.size()), MSG_NOSIGNAL) == anfrage.size()) {
        char puffer[16384];
        while (!vollstaendig) {
            const auto n = ::recv(s, puffer, sizeof puffer, 0);
            if (n <= 0) break;
            daten.append(puffer, int(n));
            httpklient::zerlegt(daten, &vollstaendig);
        }
    }
    ::close(s);
    return httpklient::zerlegt(daten);
}

// The start of all phones at once.
class Startschuss {
public:
    void warte() {
        std::unique_lock<std::mutex> sperre(mutex_);
        bedingung_.wait(sperre, [this] { return los_; });
    }
    void gib() {
        std::lock_guard<std::mutex> sperre(mutex_);
        los_ = true;
        bedingung_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable bedingung_;
    bool los_ = false;
};

void meldeVomTelefon(Telefon& t, quint16 port, Startschuss& start) {
    start.warte();
    auto beginn = Uhr::now();
    const HttpAntwort seite = frage(port, httpklient::get(port, t.pfad), t.absender);
    t.antworten.push_back(ms(Uhr::now() - beginn));
    beginn = Uhr::now();
    const HttpAntwort antwort = frage(
        port,
        httpklient::post(port, t.pfad, "code=" + httpklient::formularcode(seite.koerper) + t.punkte,
                         httpklient::cookie(seite)),
        t.absender);
    t.fertig = Uhr::now();
    t.antworten.push_back(ms(t.fertig - beginn));
    t.gut = seite.status == 200 && antwort.status == 200;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream aus(stdout);
    Handymeldungen h;
    h.setRegel(Annahmeregel::ZweiGeraete);
    const QString fehler = h.starte(QStringLiteral("127.0.0.1"), 0);
    if (!fehler.isEmpty()) {
        aus << fehler << Qt::endl;
        return 2;
    }
    int uebernommen = 0;
    Uhr::time_point letzteUebernahme;
    QObject::connect(&h, &Handymeldungen::ergebnisUebernehmen, [&] {
        ++uebernommen;
        letzteUebernahme = Uhr::now();
    });

    std::vector<double> antworten;
    std::vector<double> bisUebernommen;
    bool allesGut = true;
    for (int r = 1; r <= RUNDEN; ++r) {
        h.neueRunde(runde(r));
        uebernommen = 0;
        std::vector<Telefon> telefone;
        for (const Tischstand& t : h.stand().tische)
            for (int geraet = 0; geraet < 2; ++geraet)
                telefone.push_back({"/T/" + t.code.toLatin1(),
                                    QStringLiteral("127.0.1.%1").arg(2 * t.tisch + geraet),
                                    QStringLiteral("&sitz1=%1&sitz2=40&sitz3=30&sitz4=-5")
                                        .arg(50 + t.tisch)
                                        .toLatin1(),
                                    {},
                                    {},
                                    false});
        Startschuss start;
        std::vector<std::thread> faeden;
        for (Telefon& t : telefone)
            faeden.emplace_back(meldeVomTelefon, std::ref(t), h.port(), std::ref(start));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // every phone is waiting
        start.gib();
        // The owning thread takes the queued reports in while the phones wait for answers.
        QElapsedTimer frist;
        frist.start();
        while (uebernommen < TISCHE && frist.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        for (std::thread& f : faeden) f.join();
        QCoreApplication::processEvents();
        Uhr::time_point letzteAntwort;
        for (const Telefon& t : telefone) {
            allesGut = allesGut && t.gut;
            antworten.insert(antworten.end(), t.antworten.begin(), t.antworten.end());
            letzteAntwort = std::max(letzteAntwort, t.fertig);
        }
        allesGut = allesGut && uebernommen == TISCHE;
        bisUebernommen.push_back(ms(letzteUebernahme - letzteAntwort));
    }

    std::sort(antworten.begin(), antworten.end());
    const auto anteil = [&](double p) {
        return antworten[std::min(antworten.size() - 1, size_t(p * double(antworten.size())))];
    };
    std::sort(bisUebernommen.begin(), bisUebernommen.end());
    aus << QStringLiteral(
               "%1 Runden, %2 Tische, je zwei Telefone (Seite, dann Meldung): %3 Antworten")
               .arg(RUNDEN)
               .arg(TISCHE)
               .arg(antworten.size())
        << Qt::endl;
    aus << QStringLiteral("Antwortzeit: Median %1 ms, 99. Perzentil %2 ms, längste %3 ms")
               .arg(anteil(0.5), 0, 'f', 2)
               .arg(anteil(0.99), 0, 'f', 2)
               .arg(antworten.back(), 0, 'f', 2)
        << Qt::endl;
    aus << QStringLiteral(
               "letzte Antwort bis letzte Übernahme (Regel b): Median %1 ms, längste %2 ms")
               .arg(bisUebernommen[bisUebernommen.size() / 2], 0, 'f', 2)
               .arg(bisUebernommen.back(), 0, 'f', 2)
        << Qt::endl;
    aus << QStringLiteral("Spitzenspeicher: %1").arg(spitzenspeicher()) << Qt::endl;
    if (!allesGut) aus << "FEHLER: nicht jede Meldung beantwortet und übernommen" << Qt::endl;
    return allesGut && anteil(0.99) < 20.0 ? 0 : 1;
}
