// SPDX-License-Identifier: GPL-3.0-or-later
// The phone server on loopback: a report from two phones taken by the rule, every kind of bad
// request refused with nothing stored, the connection, time and rate limits, and the German
// errors of a port that cannot be opened.

#include "handy/handymeldungen.h"
#include "handy/meldedatei.h"
#include "handy/netzwerkadressen.h"

#include "core/uhr.h"
#include "handy/httpklient.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace httpklient;

namespace {

// Table 1 has four players and table 2 three; a report must carry one seat field per player, as
// the "zu wenige Sitze" and "Formular eines anderen Tisches" rows rely on.
HandyRunde runde(int nummer) {
    HandyRunde r;
    r.runde = nummer;
    r.tische = {{1, QStringLiteral("T1"), {"Anna", "Bob", "Carl", "Dora"}, {}},
                {2, QStringLiteral("T2"), {"Eva", "Finn", "Gabi"}, {}}};
    return r;
}

// A phone entry on a free port of 127.0.0.1, in round 3; round 2 was drawn before.
struct Betrieb {
    // Round 2 is drawn first only so that a code of an earlier round exists; the loop leaves the
    // code of the last table in `alterCode`. The server starts after round 3 is drawn, and
    // `fehler` is empty when it started.
    explicit Betrieb(Netzgrenzen netz = {}) : h(nullptr, netz) {
        h.neueRunde(runde(2));
        for (const Tischstand& t : h.stand().tische) alterCode = t.code.toLatin1();
        h.neueRunde(runde(3));
        fehler = h.starte(QStringLiteral("127.0.0.1"), 0);
    }
    Handymeldungen h;
    QByteArray alterCode;
    QString fehler;
};

QByteArray pfad(const Handymeldungen& h, int tisch) {
    return httpklient::eintragspfad(h.stand(), tisch);
}

}  // namespace

class TestHandyserver : public QObject {
    Q_OBJECT

private slots:
    // The clock is fixed before each test so that the rate windows move only through
    // `uhrFestlegen`; the null QDateTime in `cleanup` releases it.
    void init() { uhrFestlegen(QDateTime(QDate(2026, 3, 7), QTime(9, 0), Qt::UTC)); }
    void cleanup() { uhrFestlegen(QDateTime()); }

    // Two phones at one table, rule (b): the second phone's "Stimmt" makes the rule take the
    // numbers, handed to the owning thread.
    void zweiGeraeteUebereinstimmend() {
        // The server is started before the round is drawn, the reverse of `Betrieb`; both orders
        // must work.
        Handymeldungen h;
        h.setRegel(Annahmeregel::ZweiGeraete);
        QCOMPARE(h.starte(QStringLiteral("127.0.0.1"), 0), QString());
        h.neueRunde(runde(3));
        // The lambda records the thread the signal is delivered on, checked at the end to be the
        // test's own thread.
        QThread* empfangen = nullptr;
        connect(&h, &Handymeldungen::ergebnisUebernehmen, this,
                [&] { empfangen = QThread::currentThread(); });
        QSignalSpy uebernommen(&h, &Handymeldungen::ergebnisUebernehmen);
        QSignalSpy geaendert(&h, &Handymeldungen::meldungenGeaendert);

        const HttpAntwort seite = sende(h.port(), get(h.port(), pfad(h, 1)));
        QCOMPARE(seite.status, 200);
        QCOMPARE(seite.feld("Cache-Control"), QByteArray("no-store"));
        QVERIFY(seite.koerper.contains("Runde 3 – Tisch T1"));
        // The cookie identifies the first device and is sent back with its report.
        const QByteArray geraet1 = cookie(seite);
        QVERIFY(geraet1.startsWith("geraet="));

        const HttpAntwort gemeldet = sende(
            h.port(),
            post(h.port(), pfad(h, 1),
                 "code=" + formularcode(seite.koerper) + "&sitz1=61&sitz2=40&sitz3=-5&sitz4=40",
                 geraet1));
        QCOMPARE(gemeldet.status, 200);
        QVERIFY(gemeldet.koerper.contains("Stand: gemeldet"));
        QVERIFY(gemeldet.koerper.contains("61 (1.)"));
        QVERIFY(gemeldet.koerper.contains("-5 (4.)"));
        // `wait` runs the event loop, which the change notice needs to arrive; one device's report
        // alone must not be taken.
        QVERIFY(geaendert.wait(2000));
        QCOMPARE(uebernommen.size(), 0);

        // The second phone sees the report and confirms it.
        const HttpAntwort zweite =
            sende(h.port(), get(h.port(), pfad(h, 1)), QStringLiteral("127.0.0.2"));
        QVERIFY(zweite.koerper.contains(">Stimmt</button>"));
        const HttpAntwort stimmt = sende(
            h.port(),
            post(h.port(), pfad(h, 1),
                 "code=" + formularcode(zweite.koerper) + "&sitz1=61&sitz2=40&sitz3=-5&sitz4=40",
                 cookie(zweite)),
            QStringLiteral("127.0.0.2"));
        QCOMPARE(stimmt.status, 200);
        QVERIFY(stimmt.koerper.contains("Stand: übernommen"));
        QVERIFY(uebernommen.wait(2000));
        QCOMPARE(uebernommen.size(), 1);
        // The signal's arguments are the round, the table and the points in seat order.
        QCOMPARE(uebernommen[0][0].toInt(), 3);
        QCOMPARE(uebernommen[0][1].toInt(), 1);
        QCOMPARE(uebernommen[0][2].value<Punkteliste>(), Punkteliste({61, 40, -5, 40}));
        QCOMPARE(empfangen, QThread::currentThread());
    }

    // Each request is answered with an error and leaves the reports as they were. {T1}, {T2}
    // stand for the tables' paths, {ALT} for a code of the round before, {FORM} for a fresh
    // form code of table 1 (used once before when `verbraucht`), {HOST} for the right Host.
    void schlechteAnfrage_data() {
        QTest::addColumn<QByteArray>("anfrage");
        QTest::addColumn<bool>("verbraucht");
        QTest::addColumn<int>("status");

        // `{LEN}` is filled in only after all other placeholders, because the body length depends
        // on the substituted form code.
        const QByteArray formular =
            "POST {T1} HTTP/1.1\r\nHost: {HOST}\r\nContent-Type: "
            "application/x-www-form-urlencoded\r\nContent-Length: {LEN}"
            "\r\n\r\n";
        // Appends the given fields as the body of a well-formed POST to table 1.
        const auto melde = [&](const QByteArray& felder) { return formular + felder; };
        QTest::newRow("kaputte Anfragezeile")
            << QByteArray("GET\r\nHost: {HOST}\r\n\r\n") << false << 400;
        // An oversized body is refused with 413, unlike the other malformed requests.
        QTest::newRow("1 MB Körper")
            << melde("code={FORM}&sitz1=" + QByteArray(1 << 20, '1')) << false << 413;
        // An oversized head and too many header lines are both refused with 400.
        QTest::newRow("100 KB Kopf") << QByteArray("GET {T1} HTTP/1.1\r\nHost: {HOST}\r\nX-Lang: " +
                                                   QByteArray(100 * 1024, 'x') + "\r\n\r\n")
                                     << false << 400;
        QTest::newRow("viele Kopfzeilen")
            << QByteArray("GET {T1} HTTP/1.1\r\nHost: {HOST}\r\n" +
                          QByteArray("X-A: 1\r\n").repeated(3000) + "\r\n")
            << false << 400;
        QTest::newRow("Chunked-Müll")
            << QByteArray(
                   "POST {T1} HTTP/1.1\r\nHost: {HOST}\r\nContent-Type: "
                   "application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n"
                   "\r\nzz\r\ncode={FORM}\r\n0\r\n\r\n")
            << false << 400;
        // Host must match the listening address and port exactly once; a wrong, doubled or missing
        // Host is 400.
        QTest::newRow("falscher Host")
            << QByteArray("GET {T1} HTTP/1.1\r\nHost: kabri.example:80\r\n\r\n") << false << 400;
        QTest::newRow("zwei Host-Zeilen")
            << QByteArray("GET {T1} HTTP/1.1\r\nHost: {HOST}\r\nHost: {HOST}\r\n\r\n") << false
            << 400;
        QTest::newRow("ohne Host") << QByteArray("GET {T1} HTTP/1.0\r\n\r\n") << false << 400;
        // Methods other than GET and POST get 404, the same as an unknown path.
        QTest::newRow("PUT") << QByteArray("PUT {T1} HTTP/1.1\r\nHost: {HOST}\r\n\r\n") << false
                             << 404;
        QTest::newRow("HEAD") << QByteArray("HEAD {T1} HTTP/1.1\r\nHost: {HOST}\r\n\r\n") << false
                              << 404;
        QTest::newRow("andere Adresse")
            << QByteArray("GET /index.html HTTP/1.1\r\nHost: {HOST}\r\n\r\n") << false << 404;
        QTest::newRow("unbekannter Code")
            << QByteArray("GET /T/AAAAAAAAAA HTTP/1.1\r\nHost: {HOST}\r\n\r\n") << false << 404;
        // A code of the round before gets 410, distinct from the 404 of a code that never existed.
        QTest::newRow("Code der Vorrunde")
            << QByteArray(
                   "POST /T/{ALT} HTTP/1.1\r\nHost: {HOST}\r\nContent-Length: {LEN}"
                   "\r\n\r\ncode={FORM}&sitz1=1&sitz2=2&sitz3=3&sitz4=4")
            << false << 410;
        // Table 1's form code sent to table 2's path is refused, so form codes are bound to their
        // table.
        QTest::newRow("Formular eines anderen Tisches")
            << QByteArray(
                   "POST {T2} HTTP/1.1\r\nHost: {HOST}\r\nContent-Length: {LEN}\r\n\r\n"
                   "code={FORM}&sitz1=1&sitz2=2&sitz3=3")
            << false << 400;
        QTest::newRow("Text statt Punkten")
            << melde("code={FORM}&sitz1=61&sitz2=vierzig&sitz3=1&sitz4=2") << false << 400;
        QTest::newRow("Dezimalzahl")
            << melde("code={FORM}&sitz1=6,5&sitz2=4&sitz3=1&sitz4=2") << false << 400;
        QTest::newRow("12-stellige Punkte")
            << melde("code={FORM}&sitz1=123456789012&sitz2=4&sitz3=1&sitz4=2") << false << 400;
        QTest::newRow("zu viele Sitze")
            << melde("code={FORM}&sitz1=1&sitz2=2&sitz3=3&sitz4=4&sitz5=5") << false << 400;
        QTest::newRow("zu wenige Sitze")
            << melde("code={FORM}&sitz1=1&sitz2=2&sitz3=3") << false << 400;
        QTest::newRow("ohne Formularcode")
            << melde("sitz1=1&sitz2=2&sitz3=3&sitz4=4") << false << 400;
        QTest::newRow("erfundener Formularcode")
            << melde("code=ABCDEFGHIJ&sitz1=1&sitz2=2&sitz3=3&sitz4=4") << false << 400;
        // The form code was already spent by the problem report made in the test slot before this
        // request.
        QTest::newRow("wiederholter Formularcode")
            << melde("code={FORM}&sitz1=1&sitz2=2&sitz3=3&sitz4=4") << true << 400;
    }

    void schlechteAnfrage() {
        QFETCH(QByteArray, anfrage);
        QFETCH(bool, verbraucht);
        QFETCH(int, status);
        Betrieb b;
        QCOMPARE(b.fehler, QString());
        Handymeldungen& h = b.h;
        const quint16 port = h.port();
        const HttpAntwort seite = sende(port, get(port, pfad(h, 1)));
        const QByteArray code = formularcode(seite.koerper);
        // Spends the form code on a problem report; this POST carries no device cookie.
        if (verbraucht)
            QCOMPARE(sende(port, post(port, pfad(h, 1), "code=" + code + "&aktion=problem")).status,
                     200);
        QSignalSpy geaendert(&h, &Handymeldungen::meldungenGeaendert);
        // Notices from the setup requests are delivered and then cleared, so only notices caused
        // by the bad request are counted.
        QCoreApplication::processEvents();
        geaendert.clear();
        // Snapshot of the reports as written to the reports file, compared after the bad request.
        const QStringList vorher = meldedateiZeilen(h.stand());

        anfrage.replace("{T1}", pfad(h, 1)).replace("{T2}", pfad(h, 2));
        anfrage.replace("{ALT}", b.alterCode).replace("{FORM}", code).replace("{HOST}", host(port));
        // `kopfEnde` points just past the blank line; with no blank line `indexOf` gives -1 and
        // `kopfEnde` 3, but such rows have no `{LEN}` to replace. Example: a body of 23 bytes
        // after substitution becomes "Content-Length: 23".
        const int kopfEnde = anfrage.indexOf("\r\n\r\n") + 4;
        anfrage.replace("{LEN}", QByteArray::number(anfrage.size() - kopfEnde));
        const HttpAntwort antwort = sende(port, anfrage);
        QCOMPARE(antwort.status, status);
        // Every refused request also closes its connection.
        QVERIFY(antwort.geschlossen);

        // Nothing reached the owner or the reports, and the server answers the next phone.
        QCoreApplication::processEvents();
        QCOMPARE(geaendert.size(), 0);
        QCOMPARE(meldedateiZeilen(h.stand()), vorher);
        // A third address is used so that the earlier requests do not count against its rate
        // limit.
        QCOMPARE(sende(port, get(port, pfad(h, 2)), QStringLiteral("127.0.0.3")).status, 200);
    }

    // 200 connections from one address that never finish a request hold 8 workers at most;
    // a phone at another address is answered at once.
    void halboffeneVerbindungen() {
        Netzgrenzen netz;
        // The half-open connections must keep their hold for the whole test, so the request time
        // limit is raised far beyond it.
        netz.anfrageFristMs = 60000;  // they would hold far longer than this test runs
        Betrieb b(netz);
        const quint16 port = b.h.port();
        std::vector<std::unique_ptr<QTcpSocket>> halboffen;
        for (int i = 0; i < 200; ++i) {
            auto s = std::make_unique<QTcpSocket>();
            s->connectToHost(QHostAddress::LocalHost, port);
            halboffen.push_back(std::move(s));
        }
        for (auto& s : halboffen)
            if (s->waitForConnected(3000)) s->write("GET /T/");
        for (auto& s : halboffen) s->waitForBytesWritten(100);

        QElapsedTimer uhr;
        uhr.start();
        // A phone at another address must get both the page and its report through within 3
        // seconds while the half-open connections remain.
        const HttpAntwort seite =
            sende(port, get(port, pfad(b.h, 1)), QStringLiteral("127.0.0.2"), 5000);
        QCOMPARE(seite.status, 200);
        const HttpAntwort meldung =
            sende(port,
                  post(port, pfad(b.h, 1),
                       "code=" + formularcode(seite.koerper) + "&sitz1=1&sitz2=2&sitz3=3&sitz4=4",
                       cookie(seite)),
                  QStringLiteral("127.0.0.2"), 5000);
        QCOMPARE(meldung.status, 200);
        QVERIFY2(uhr.elapsed() < 3000, qPrintable(QString::number(uhr.elapsed())));

        // The server closed every connection over the address's limit.
        int offen = 0;
        // Polls every socket with a zero wait so each notices a close by the server, until no more
        // than the per-address limit remain open or 5 seconds pass; exact equality also proves the
        // held connections were not closed.
        QDeadlineTimer frist(5000);
        do {
            offen = 0;
            for (auto& s : halboffen) {
                s->waitForReadyRead(0);
                offen += s->state() == QAbstractSocket::ConnectedState;
            }
        } while (offen > Netzgrenzen::VERBINDUNGEN_PRO_ADRESSE && !frist.hasExpired());
        QCOMPARE(offen, Netzgrenzen::VERBINDUNGEN_PRO_ADRESSE);
    }

    // A request must arrive whole within its time, however slowly its bytes trickle in; a
    // kept-alive connection is closed after its idle time.
    void zeitgrenzen() {
        Netzgrenzen netz;
        netz.anfrageFristMs = 400;
        netz.leerlaufMs = 400;
        Betrieb b(netz);
        const quint16 port = b.h.port();

        const auto tropfend = verbinde(port, QStringLiteral("127.0.0.1"), 2000);
        QVERIFY(tropfend);
        QElapsedTimer uhr;
        uhr.start();
        const QByteArray anfrage = get(port, pfad(b.h, 1));
        // One byte per round of about 100 ms makes the whole request take seconds, so the 400 ms
        // request limit closes the connection part way; the loop also stops at the close or after
        // 5 seconds.
        for (int i = 0;
             i < anfrage.size() && tropfend->state() == QAbstractSocket::ConnectedState &&
             uhr.elapsed() < 5000;
             ++i) {
            tropfend->write(anfrage.mid(i, 1));
            tropfend->waitForBytesWritten(50);
            tropfend->waitForReadyRead(50);
        }
        QVERIFY(tropfend->state() != QAbstractSocket::ConnectedState);
        QVERIFY(!tropfend->readAll().startsWith("HTTP/1.1 200"));
        QVERIFY2(uhr.elapsed() < 3000, qPrintable(QString::number(uhr.elapsed())));

        const auto wartend = verbinde(port, QStringLiteral("127.0.0.1"), 2000);
        QVERIFY(wartend);
        // No "Connection: close", so the server keeps the connection open after answering; `lies`
        // returns once the Content-Length body is in, without waiting for a close.
        wartend->write("GET " + pfad(b.h, 1) + " HTTP/1.1\r\nHost: " + host(port) + "\r\n\r\n");
        QCOMPARE(lies(*wartend, QDeadlineTimer(2000)).status, 200);
        QVERIFY(wartend->state() == QAbstractSocket::ConnectedState);  // kept alive
        uhr.restart();
        while (wartend->state() == QAbstractSocket::ConnectedState && uhr.elapsed() < 5000)
            wartend->waitForReadyRead(50);
        QVERIFY(wartend->state() != QAbstractSocket::ConnectedState);
        // The lower bound sits below the 400 ms idle time to allow for timer slack.
        QVERIFY(uhr.elapsed() >= 300);
    }

    // Answered connections whose phone has not closed them yet (the server waits a moment for
    // the close) give way to the next request from that address.
    void beantworteteVerbindungenMachenPlatz() {
        // Fills the per-address limit with connections that are answered but left open by the
        // client; one more request from that address must still get 200.
        Betrieb b;
        const quint16 port = b.h.port();
        const QByteArray seite = get(port, pfad(b.h, 1));
        std::vector<std::unique_ptr<QTcpSocket>> offen;
        for (int i = 0; i < Netzgrenzen::VERBINDUNGEN_PRO_ADRESSE; ++i) {
            offen.push_back(verbinde(port, QStringLiteral("127.0.0.1"), 2000));
            QVERIFY(offen.back());
            offen.back()->write(seite);
            QCOMPARE(lies(*offen.back(), QDeadlineTimer(2000)).status, 200);
        }
        QCOMPARE(sende(port, seite).status, 200);
    }

    // 60 requests a minute, the 61st is refused for ten minutes; five unknown codes, the sixth
    // is refused likewise. Other addresses go on.
    void anfragegrenzen() {
        Betrieb b;
        const quint16 port = b.h.port();
        const QDateTime beginn = jetzt();
        const QByteArray seite = get(port, pfad(b.h, 1));
        // All these requests fall into one fixed minute, because the clock does not move.
        for (int i = 0; i < Anfragegrenzen::ANFRAGEN_PRO_MINUTE; ++i)
            QCOMPARE(sende(port, seite).status, 200);
        const HttpAntwort zuviel = sende(port, seite);
        QCOMPARE(zuviel.status, 429);
        QCOMPARE(zuviel.feld("Retry-After"), QByteArray("600"));
        QCOMPARE(sende(port, seite, QStringLiteral("127.0.0.2")).status, 200);
        // The block runs 600 seconds from the refused request: still refused at 599, lifted at
        // 600.
        uhrFestlegen(beginn.addSecs(599));
        QCOMPARE(sende(port, seite).status, 429);
        uhrFestlegen(beginn.addSecs(600));
        QCOMPARE(sende(port, seite).status, 200);

        const QByteArray raten = get(port, "/T/ZZZZZZZZZZ");
        // Each request for an unknown code gets 404 until the count is reached; the next is 429
        // even for a valid page, so the block covers the whole address.
        for (int i = 0; i < Anfragegrenzen::UNBEKANNTE_CODES; ++i)
            QCOMPARE(sende(port, raten, QStringLiteral("127.0.0.3")).status, 404);
        QCOMPARE(sende(port, raten, QStringLiteral("127.0.0.3")).status, 429);
        QCOMPARE(sende(port, seite, QStringLiteral("127.0.0.3")).status, 429);
        // This block began at beginn + 600, when the clock stood there, so it ends at beginn +
        // 1200.
        uhrFestlegen(beginn.addSecs(600 + 599));
        QCOMPARE(sende(port, seite, QStringLiteral("127.0.0.3")).status, 429);
        uhrFestlegen(beginn.addSecs(600 + 600));
        QCOMPARE(sende(port, seite, QStringLiteral("127.0.0.3")).status, 200);
    }

    void startfehler_data() {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("belegt");
        QTest::addColumn<QString>("fehler");
        // `%1` stands for the port and is filled in by `startfehler`.
        QTest::newRow("Port belegt") << "127.0.0.1" << true
                                     << "Der Port %1 ist auf 127.0.0.1 "
                                        "schon belegt, vielleicht von einem "
                                        "anderen Programm. Bitte einen "
                                        "anderen Port wählen.";
        QTest::newRow("fremde Adresse")
            << "192.0.2.1" << false
            << "Die Adresse 192.0.2.1 gehört zu keinem Netzwerk dieses Computers.";
        QTest::newRow("keine Adresse") << "kabri" << false << "„kabri“ ist keine IPv4-Adresse.";
    }

    void startfehler() {
        QFETCH(QString, adresse);
        QFETCH(bool, belegt);
        QFETCH(QString, fehler);
        Handymeldungen erster;
        QCOMPARE(erster.starte(QStringLiteral("127.0.0.1"), 0), QString());
        // Only the busy case reuses the first server's port; the other cases use a fixed port,
        // because their failure comes from the address itself.
        const quint16 port = belegt ? erster.port() : 8765;
        Handymeldungen zweiter;
        // `replace` edits the fetched copy in place, so the expected text is compared with the
        // port filled in.
        QCOMPARE(zweiter.starte(adresse, port), fehler.replace("%1", QString::number(port)));
        QVERIFY(!zweiter.laeuft());
        // A failed start leaves the server stopped and its base address empty.
        QCOMPARE(zweiter.grundadresse(), QString());
    }

    // The reports file written after a report brings codes and reports back after a crash:
    // the printed code still opens its table, and the director takes the waiting report.
    void neustartNachAbsturz() {
        QTemporaryDir dir;
        const QString datei = dir.filePath(QStringLiteral("Handymeldungen.txt"));
        QByteArray tisch1;
        {
            Betrieb b;
            const quint16 port = b.h.port();
            tisch1 = pfad(b.h, 1);
            const HttpAntwort seite = sende(port, get(port, tisch1));
            QSignalSpy geaendert(&b.h, &Handymeldungen::meldungenGeaendert);
            sende(port,
                  post(port, tisch1,
                       "code=" + formularcode(seite.koerper) + "&sitz1=9&sitz2=8&sitz3=7&sitz4=6",
                       cookie(seite)));
            QVERIFY(geaendert.wait(2000));
            QVERIFY(b.h.speichere(datei));
        }
        Handymeldungen h;
        QString fehler;
        QVERIFY2(h.lade(datei, fehler), qPrintable(fehler));
        // `aktualisiereRunde` with the same round keeps the loaded codes, which the path
        // comparison checks; the server is started only after that.
        h.aktualisiereRunde(runde(3));
        QCOMPARE(h.starte(QStringLiteral("127.0.0.1"), 0), QString());
        QCOMPARE(pfad(h, 1), tisch1);
        QVERIFY(sende(h.port(), get(h.port(), tisch1)).koerper.contains("Stand: gemeldet"));

        QSignalSpy uebernommen(&h, &Handymeldungen::ergebnisUebernehmen);
        QSignalSpy geaendert(&h, &Handymeldungen::meldungenGeaendert);
        // Taking the waiting report emits the points once and one change notice.
        QVERIFY(h.uebernimm(1, 1));
        QCOMPARE(uebernommen.size(), 1);
        QCOMPARE(uebernommen[0][2].value<Punkteliste>(), Punkteliste({9, 8, 7, 6}));
        QCOMPARE(geaendert.size(), 1);
        // The session stores the numbers and says so: nothing changes.
        h.ergebnisGespeichert(1, {9, 8, 7, 6});
        QCOMPARE(geaendert.size(), 1);
        QVERIFY(!h.uebernimm(1, 1));
        QVERIFY(h.eintragsadresse(1).endsWith(QString::fromLatin1(tisch1)));
    }

    // This computer's IPv4 addresses, 127.0.0.1 last, each one the server can listen on.
    void adressenZumLauschen() {
        const QStringList adressen = lauschadressen();
        QVERIFY(!adressen.isEmpty());
        QCOMPARE(adressen.last(), QStringLiteral("127.0.0.1"));
        for (const QString& adresse : adressen) {
            const QHostAddress a(adresse);
            QCOMPARE(a.protocol(), QAbstractSocket::IPv4Protocol);
            QCOMPARE(a.isLoopback(), adresse == adressen.last());
            Handymeldungen h;
            // Each server is destroyed at the end of its loop pass, releasing its address before
            // the next start.
            QCOMPARE(h.starte(adresse, 0), QString());
        }
    }

    // Stopping closes the port and every connection.
    void stoppen() {
        Betrieb b;
        const quint16 port = b.h.port();
        // The base address holds the listening address and the chosen port.
        QCOMPARE(b.h.grundadresse(), QStringLiteral("http://127.0.0.1:%1/").arg(port));
        const auto offen = verbinde(port, QStringLiteral("127.0.0.1"), 2000);
        QVERIFY(offen);
        b.h.stoppe();
        QVERIFY(!b.h.laeuft());
        // The wait gives the socket the chance to see the close sent by the server.
        offen->waitForReadyRead(1000);
        QVERIFY(offen->state() != QAbstractSocket::ConnectedState);
        // A new connection must fail too, so the listening port is closed as well.
        QVERIFY(!verbinde(port, QStringLiteral("127.0.0.1"), 1000));
    }
};

QTEST_GUILESS_MAIN(TestHandyserver)
#include "tst_handyserver.moc"
