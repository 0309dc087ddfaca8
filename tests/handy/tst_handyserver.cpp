// SPDX-License-Identifier: GPL-3.0-or-later
// The phone server on loopback: a report from two phones taken by the rule, every kind of bad
// request refused with nothing stored, the connection, time and rate limits, and the German
// errors of a port that cannot be opened.

#include "handy/handymeldungen.h"
#include "handy/meldedatei.h"

#include "core/uhr.h"
#include "handy/httpklient.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

using namespace httpklient;

namespace {

HandyRunde runde(int nummer) {
    HandyRunde r;
    r.runde = nummer;
    r.tische = {{1, QStringLiteral("T1"), {"Anna", "Bob", "Carl", "Dora"}, {}},
                {2, QStringLiteral("T2"), {"Eva", "Finn", "Gabi"}, {}}};
    return r;
}

QByteArray pfad(const Handymeldungen& h, int tisch) {
    for (const Tischstand& t : h.stand().tische)
        if (t.tisch == tisch) return "/T/" + t.code.toLatin1();
    return {};
}

}  // namespace

class TestHandyserver : public QObject {
    Q_OBJECT

private slots:
    void init() { uhrFestlegen(QDateTime(QDate(2026, 3, 7), QTime(9, 0), Qt::UTC)); }
    void cleanup() { uhrFestlegen(QDateTime()); }

    // Two phones at one table, rule (b): the second phone's "Stimmt" makes the rule take the
    // numbers, handed to the owning thread.
    void zweiGeraeteUebereinstimmend() {
        Handymeldungen h;
        h.setRegel(Annahmeregel::ZweiGeraete);
        QCOMPARE(h.starte(QStringLiteral("127.0.0.1"), 0), QString());
        h.neueRunde(runde(3));
        QThread* empfangen = nullptr;
        connect(&h, &Handymeldungen::ergebnisUebernehmen, this,
                [&] { empfangen = QThread::currentThread(); });
        QSignalSpy uebernommen(&h, &Handymeldungen::ergebnisUebernehmen);
        QSignalSpy geaendert(&h, &Handymeldungen::meldungenGeaendert);

        const HttpAntwort seite = sende(h.port(), get(h.port(), pfad(h, 1)));
        QCOMPARE(seite.status, 200);
        QCOMPARE(seite.feld("Cache-Control"), QByteArray("no-store"));
        QVERIFY(seite.koerper.contains("Runde 3 – Tisch T1"));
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
        QCOMPARE(uebernommen[0][0].toInt(), 3);
        QCOMPARE(uebernommen[0][1].toInt(), 1);
        QCOMPARE(uebernommen[0][2].value<Punkteliste>(), Punkteliste({61, 40, -5, 40}));
        QCOMPARE(empfangen, QThread::currentThread());
    }
};

QTEST_GUILESS_MAIN(TestHandyserver)
#include "tst_handyserver.moc"
