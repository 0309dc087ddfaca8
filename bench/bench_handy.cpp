// SPDX-License-Identifier: GPL-3.0-or-later
// The phone entry under the load of a round's end: 38 tables of four, each reported by two
// phones at once (every phone from its own loopback address: it opens the page, then posts the
// numbers), under the rule "Automatisch übernehmen, wenn zwei Geräte übereinstimmen". Five
// rounds against the phone entry alone, then five through the main window (152 players, the
// switch under "Funktion"), where every taken report is a result step of the window. Prints per
// part the median, 99th percentile and slowest answer (from connecting to the last byte of the
// answer) and the time from the last answer to the last result taken (handed to the owning
// thread; stored in the tournament); for the window the median and slowest result step and the
// longest time its event loop did not come round, with the processor time its thread spent in
// it (the rest is waiting for a core); and the process's peak memory. Exits with 1
// when a 99th percentile reaches 20 ms or the median result step one frame (16 ms). The phones
// are plain sockets (Linux), so that the clients cost the two cores little. Run it with
// QT_QPA_PLATFORM=offscreen.

#include "bench/stilledialoge.h"
#include "core/zufall.h"
#include "handy/handymeldungen.h"
#include "tests/handy/httpklient.h"
#include "ui/hauptfenster/form1.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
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

// What one part measured over its rounds.
struct Messung {
    std::vector<double> antworten;
    std::vector<double> bisUebernommen;
    bool allesGut = true;
};

// Two phones per table of the round that takes reports, both with the same numbers.
std::vector<Telefon> telefoneFuer(const Meldestand& stand) {
    std::vector<Telefon> telefone;
    for (const Tischstand& t : stand.tische) {
        QByteArray punkte;
        for (int sitz = 1; sitz <= t.namen.size(); ++sitz)
            punkte += "&sitz" + QByteArray::number(sitz) + "=" +
                      QByteArray::number(sitz == 1 ? 50 + t.tisch : 50 - 10 * sitz);
        for (int geraet = 0; geraet < 2; ++geraet)
            telefone.push_back({"/T/" + t.code.toLatin1(),
                                QStringLiteral("127.0.1.%1").arg(2 * t.tisch + geraet),
                                punkte,
                                {},
                                {},
                                false});
    }
    return telefone;
}

// Every phone of the round at once (`losGegangen` is told then); the owning thread takes the
// queued reports in while the phones wait for answers, until `alleUebernommen`.
// `letzteUebernahme` is then the time of the last result taken.
void meldeRunde(
    Messung& m, const Meldestand& stand, quint16 port, const std::function<bool()>& alleUebernommen,
    const Uhr::time_point& letzteUebernahme, const std::function<void()>& losGegangen = [] {}) {
    std::vector<Telefon> telefone = telefoneFuer(stand);
    Startschuss start;
    std::vector<std::thread> faeden;
    for (Telefon& t : telefone)
        faeden.emplace_back(meldeVomTelefon, std::ref(t), port, std::ref(start));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // every phone is waiting
    start.gib();
    losGegangen();
    QElapsedTimer frist;
    frist.start();
    while (!alleUebernommen() && frist.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    for (std::thread& f : faeden) f.join();
    QCoreApplication::processEvents();
    Uhr::time_point letzteAntwort;
    for (const Telefon& t : telefone) {
        m.allesGut = m.allesGut && t.gut;
        m.antworten.insert(m.antworten.end(), t.antworten.begin(), t.antworten.end());
        letzteAntwort = std::max(letzteAntwort, t.fertig);
    }
    m.allesGut = m.allesGut && alleUebernommen();
    m.bisUebernommen.push_back(ms(letzteUebernahme - letzteAntwort));
}

// The phone entry alone: its owner only counts the results handed over.
Messung nurMeldestelle() {
    Messung m;
    Handymeldungen h;
    h.setRegel(Annahmeregel::ZweiGeraete);
    if (!h.starte(QStringLiteral("127.0.0.1"), 0).isEmpty()) {
        m.allesGut = false;
        return m;
    }
    int uebernommen = 0;
    Uhr::time_point letzteUebernahme;
    QObject::connect(&h, &Handymeldungen::ergebnisUebernehmen, [&] {
        ++uebernommen;
        letzteUebernahme = Uhr::now();
    });
    for (int r = 1; r <= RUNDEN; ++r) {
        h.neueRunde(runde(r));
        uebernommen = 0;
        meldeRunde(
            m, h.stand(), h.port(), [&] { return uebernommen == TISCHE; }, letzteUebernahme);
    }
    return m;
}

quint16 freierPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// The window's side: every result step (from its start to the last view having followed it)
// and the longest time between two turns of its event loop while the phones report, with the
// processor time the window's thread spent in it (the rest it waited for a core).
struct Fenstermessung {
    std::vector<double> schritte;
    double laengstePause = 0;
    double rechenzeitDarin = 0;
};

double rechenzeitMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// The same through the main window: 152 players, the switch on, rounds drawn by "Nächste Runde".
Messung durchsHauptfenster(Fenstermessung& f) {
    Messung m;
    zufallSaeen(7);
    QTemporaryDir ordner;
    StilleDialoge dialoge;
    Form1 fenster(Programmordner(ordner.path()), QStringLiteral("kabri"), &dialoge);
    fenster.show();
    Turniersitzung& sitzung = fenster.sitzung();
    Optionen werte = sitzung.einstellungen().optionen();
    werte.turnier.rundenzahl = QString::number(RUNDEN + 1);
    werte.handy.adresse = QStringLiteral("127.0.0.1");
    werte.handy.port = freierPort();
    werte.handy.regel = int(Annahmeregel::ZweiGeraete);
    sitzung.einstellungen().setzeOptionen(werte);
    QStringList namen;
    for (int i = 1; i <= 4 * TISCHE; ++i) namen << QStringLiteral("Spieler%1").arg(i);
    auto* neueSpieler = fenster.findChild<QLineEdit*>(QStringLiteral("txtAddSpieler"));
    neueSpieler->setText(namen.join(QLatin1Char(' ')));
    QTest::keyClick(neueSpieler, Qt::Key_Return);
    auto* start = fenster.findChild<QPushButton*>(QStringLiteral("cbnStart"));
    start->click();
    fenster.findChild<QAction*>(QStringLiteral("M_HandyMeldung"))->trigger();
    if (!fenster.handy().eingeschaltet()) {
        m.allesGut = false;
        return m;
    }

    int gespeichert = 0;
    Uhr::time_point letzteUebernahme;
    QObject::connect(&sitzung, &Turniersitzung::ergebnisGeaendert, [&] {
        ++gespeichert;
        letzteUebernahme = Uhr::now();
    });
    // Connected after every view, so it runs once they have all followed the step.
    Uhr::time_point schrittBeginn;
    bool imSchritt = false;
    bool messen = false;
    QObject::connect(&sitzung, &Turniersitzung::schrittBeginnt, [&] {
        schrittBeginn = Uhr::now();
        imSchritt = messen;
    });
    QObject::connect(&sitzung, &Turniersitzung::geaendert, [&] {
        if (std::exchange(imSchritt, false)) f.schritte.push_back(ms(Uhr::now() - schrittBeginn));
    });
    QTimer puls;
    Uhr::time_point letzterPuls;
    double letzteRechenzeit = 0;
    QObject::connect(&puls, &QTimer::timeout, [&] {
        const Uhr::time_point jetzt = Uhr::now();
        const double rechenzeit = rechenzeitMs();
        if (messen && ms(jetzt - letzterPuls) > f.laengstePause) {
            f.laengstePause = ms(jetzt - letzterPuls);
            f.rechenzeitDarin = rechenzeit - letzteRechenzeit;
        }
        letzterPuls = jetzt;
        letzteRechenzeit = rechenzeit;
    });
    puls.start(1);

    auto* rundeOk = fenster.findChild<QCheckBox*>(QStringLiteral("chkRundeOk"));
    QTest::qWait(500);
    for (int r = 1; r <= RUNDEN; ++r) {
        gespeichert = 0;
        meldeRunde(
            m, fenster.handy().stand(), quint16(werte.handy.port),
            [&] { return gespeichert == TISCHE; }, letzteUebernahme,
            [&] {
                letzterPuls = Uhr::now();
                letzteRechenzeit = rechenzeitMs();
                messen = true;
            });
        messen = false;
        rundeOk->setChecked(true);
        start->click();
        QTest::qWait(500);  // the new round's drawing and copies out of the way
    }
    return m;
}

double anteil(std::vector<double> werte, double p) {
    if (werte.empty()) return 0;
    std::sort(werte.begin(), werte.end());
    return werte[std::min(werte.size() - 1, size_t(p * double(werte.size())))];
}

void druckeAntworten(QTextStream& aus, const QString& teil, const Messung& m) {
    aus << QStringLiteral(
               "%1: %2 Runden, %3 Tische, je zwei Telefone (Seite, dann Meldung): %4 "
               "Antworten")
               .arg(teil)
               .arg(RUNDEN)
               .arg(TISCHE)
               .arg(m.antworten.size())
        << Qt::endl;
    aus << QStringLiteral("  Antwortzeit: Median %1 ms, 99. Perzentil %2 ms, längste %3 ms")
               .arg(anteil(m.antworten, 0.5), 0, 'f', 2)
               .arg(anteil(m.antworten, 0.99), 0, 'f', 2)
               .arg(anteil(m.antworten, 1), 0, 'f', 2)
        << Qt::endl;
    aus << QStringLiteral(
               "  letzte Antwort bis letzte Übernahme (Regel b): Median %1 ms, längste %2 ms")
               .arg(anteil(m.bisUebernommen, 0.5), 0, 'f', 2)
               .arg(anteil(m.bisUebernommen, 1), 0, 'f', 2)
        << Qt::endl;
    if (!m.allesGut) aus << "  FEHLER: nicht jede Meldung beantwortet und übernommen" << Qt::endl;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTextStream aus(stdout);
    const Messung allein = nurMeldestelle();
    druckeAntworten(aus, QStringLiteral("Meldestelle allein"), allein);
    Fenstermessung f;
    const Messung fenster = durchsHauptfenster(f);
    druckeAntworten(aus, QStringLiteral("Durchs Hauptfenster"), fenster);
    aus << QStringLiteral(
               "  Ergebnisschritt im Fenster (%1): Median %2 ms, längster %3 ms; "
               "längste Pause der Ereignisschleife %4 ms, davon gerechnet %5 ms")
               .arg(f.schritte.size())
               .arg(anteil(f.schritte, 0.5), 0, 'f', 2)
               .arg(anteil(f.schritte, 1), 0, 'f', 2)
               .arg(f.laengstePause, 0, 'f', 2)
               .arg(f.rechenzeitDarin, 0, 'f', 2)
        << Qt::endl;
    aus << QStringLiteral("Spitzenspeicher: %1").arg(spitzenspeicher()) << Qt::endl;
    const bool gut = allein.allesGut && fenster.allesGut && anteil(allein.antworten, 0.99) < 20.0 &&
                     anteil(fenster.antworten, 0.99) < 20.0 && anteil(f.schritte, 0.5) < 16.0;
    return gut ? 0 : 1;
}
