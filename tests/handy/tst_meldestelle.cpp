// SPDX-License-Identifier: GPL-3.0-or-later
// The store answering requests without a network: the phone page, reports and their answers,
// the receipt after a result typed at the laptop, and what becomes of codes and reports when
// the round changes.

#include "handy/meldestelle.h"

#include "core/uhr.h"
#include "handy/handyseite.h"
#include "handy/httpklient.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

const QString LANG = QString(100, QLatin1Char('"'));  // the longest name, escaped the most

HandyRunde runde(int nummer,
                 const QStringList& tisch1 = {"Anna", "<b>Bob</b> & Co", "Carl", "Dora"}) {
    HandyRunde r;
    r.runde = nummer;
    r.tische = {{1, QStringLiteral("T1"), tisch1, {}},
                {2, QStringLiteral("T12"), {"Eva", "Finn", "Gabi"}, {}}};
    return r;
}

class Telefon {
public:
    Telefon(Meldestelle& stelle, const QString& absender) : stelle_(stelle), absender_(absender) {}

    Serverantwort oeffne(const QByteArray& pfad) {
        Serverantwort a = stelle_.bearbeite(anfrage("GET", pfad, {}));
        if (!a.cookie.isEmpty()) cookie_ = a.cookie.split(';').first();
        const auto code = QRegularExpression(QStringLiteral("name=\"code\" value=\"(\\w+)\""))
                              .match(QString::fromUtf8(a.seite));
        formular_ = code.captured(1).toLatin1();
        return a;
    }
    Serverantwort sende(const QByteArray& pfad, const QByteArray& felder) {
        return stelle_.bearbeite(anfrage("POST", pfad, "code=" + formular_ + felder));
    }
    QByteArray cookie() const { return cookie_; }

private:
    Anfrage anfrage(const QByteArray& methode, const QByteArray& pfad, const QByteArray& koerper) {
        Anfrage a;
        a.methode = methode;
        a.pfad = pfad;
        a.host = "127.0.0.1:8765";
        a.cookie = cookie_;
        a.koerper = koerper;
        a.absender = absender_;
        return a;
    }

    Meldestelle& stelle_;
    QString absender_;
    QByteArray cookie_;
    QByteArray formular_;
};

QByteArray pfad(const Meldestelle& s, int tisch) {
    return httpklient::eintragspfad(s.stand(), tisch);
}

int anzahl(const QByteArray& seite, const char* text) {
    return seite.count(text);
}

}  // namespace

class TestMeldestelle : public QObject {
    Q_OBJECT

    Meldestelle stelle;
    QList<Meldeereignis> ereignisse;

private slots:
    void init() {
        uhrFestlegen(QDateTime(QDate(2026, 3, 7), QTime(9, 0), Qt::UTC));
        stelle.setZiel(QStringLiteral("127.0.0.1"), 8765);
        stelle.setRegel(Annahmeregel::TurnierleiterBestaetigt);
        stelle.setBenachrichtigung([this](const Meldeereignis& e) { ereignisse << e; });
        stelle.neueRunde(runde(3));
        ereignisse.clear();
    }
    void cleanup() { uhrFestlegen(QDateTime()); }

    void seiteUndMeldung() {
        Telefon anna(stelle, QStringLiteral("192.168.1.20"));
        const Serverantwort seite = anna.oeffne(pfad(stelle, 1));
        QCOMPARE(seite.status, 200);
        QVERIFY(seite.cookie.contains("; Path=/T/;"));
        QVERIFY(seite.cookie.contains("; HttpOnly; SameSite=Lax"));
        QVERIFY(seite.seite.contains("<title>Runde 3 – Tisch T1</title>"));
        QVERIFY(seite.seite.contains("Stand: offen"));
        QCOMPARE(anzahl(seite.seite, "type=\"text\" inputmode=\"numeric\""), 4);
        QVERIFY(
            seite.seite.contains("<label for=\"sitz2\">&lt;b&gt;Bob&lt;/b&gt; &amp; Co</label>"));
        QVERIFY(!seite.seite.contains("<b>Bob"));
        QVERIFY(!seite.seite.contains("<script"));
        QVERIFY(!seite.seite.contains("Stimmt"));

        const Serverantwort gemeldet =
            anna.sende(pfad(stelle, 1), "&sitz1=61&sitz2=40&sitz3=40&sitz4=12");
        QCOMPARE(gemeldet.status, 200);
        QVERIFY(gemeldet.seite.contains("Danke! Die Meldung ist eingegangen."));
        QVERIFY(gemeldet.seite.contains("Stand: gemeldet"));
        // Ties share their place; the cells stand in seat order.
        QVERIFY(gemeldet.seite.contains("<td>61 (1.)</td><td><input id=\"sitz1\""));
        QCOMPARE(anzahl(gemeldet.seite, "<td>40 (2.)</td>"), 2);
        QVERIFY(gemeldet.seite.contains("<td>12 (4.)</td>"));
        QCOMPARE(ereignisse.size(), 1);
        QCOMPARE(ereignisse[0].tisch, 1);
        QVERIFY(!ereignisse[0].uebernehmen);

        // A second phone sees the report, sends other numbers: both columns with their places.
        Telefon bob(stelle, QStringLiteral("192.168.1.21"));
        QVERIFY(bob.oeffne(pfad(stelle, 1)).seite.contains(">Stimmt</button>"));
        const Serverantwort anders =
            bob.sende(pfad(stelle, 1), "&sitz1=40&sitz2=61&sitz3=40&sitz4=12");
        QVERIFY(anders.seite.contains("Stand: Widerspruch"));
        QVERIFY(anders.seite.contains("<th>Meldung 1</th><th>Meldung 2</th>"));
        QVERIFY(anders.seite.contains("Stimmt (Meldung 1)"));
        QVERIFY(anders.seite.contains("<td>61 (1.)</td><td>40 (2.)</td>"));
        const Meldestand s = stelle.stand();
        QCOMPARE(s.tische[0].meldungen.meldungen.size(), 2);
        QCOMPARE(s.tische[0].meldungen.meldungen[1].absender, QStringLiteral("192.168.1.21"));
        QCOMPARE(s.tische[0].meldungen.meldungen[1].zeit, jetzt());
        QVERIFY(s.tische[0].meldungen.meldungen[0].geraet !=
                s.tische[0].meldungen.meldungen[1].geraet);
    }

    // Under rule (c) the first report is taken; a result typed at the laptop then wins, and
    // the phones get it as a receipt.
    void laptopGewinnt() {
        stelle.setRegel(Annahmeregel::ErsteMeldung);
        Telefon eva(stelle, QStringLiteral("192.168.1.30"));
        eva.oeffne(pfad(stelle, 2));
        QVERIFY(eva.sende(pfad(stelle, 2), "&sitz1=3&sitz2=2&sitz3=1")
                    .seite.contains("Danke! Das Ergebnis ist übernommen."));
        QCOMPARE(ereignisse.size(), 1);
        QCOMPARE(ereignisse[0].uebernehmen, Punkteliste({3, 2, 1}));
        QVERIFY(stelle.nochZuUebernehmen(ereignisse[0]));

        // The director types other numbers before the owner took the report in.
        QVERIFY(stelle.speichereErgebnis(2, {1, 2, 3}));
        QVERIFY(!stelle.nochZuUebernehmen(ereignisse[0]));

        const Serverantwort quittung = eva.oeffne(pfad(stelle, 2));
        QVERIFY(quittung.seite.contains("Fehler? Bitte beim Turnierleiter melden"));
        QVERIFY(quittung.seite.contains("<th>Eingetragen</th>"));
        QVERIFY(quittung.seite.contains("<td>1 (3.)</td>"));
        QVERIFY(!quittung.seite.contains("<input id="));
        QVERIFY(!quittung.seite.contains("Stimmt"));
        const Serverantwort abgewiesen = eva.sende(pfad(stelle, 2), "&sitz1=3&sitz2=2&sitz3=1");
        QCOMPARE(abgewiesen.status, 409);
        QVERIFY(abgewiesen.seite.contains("Das Ergebnis wurde schon am Laptop eingetragen."));
        QCOMPARE(ereignisse.size(), 1);
        QVERIFY(!stelle.speichereErgebnis(2, {1, 2, 3}));  // the same numbers again
    }

    // Numbers the rule took wait for the owner across changes of the round that leave their
    // table as it was; a change of its players or a redraw drops them.
    void uebernahmeUeberRundenaenderung() {
        stelle.setRegel(Annahmeregel::ErsteMeldung);
        Telefon eva(stelle, QStringLiteral("192.168.1.30"));
        eva.oeffne(pfad(stelle, 2));
        eva.sende(pfad(stelle, 2), "&sitz1=3&sitz2=2&sitz3=1");
        QCOMPARE(ereignisse.size(), 1);
        stelle.aktualisiereRunde(runde(3, {"Anna", "Ida", "Carl", "Dora"}));
        QVERIFY(stelle.nochZuUebernehmen(ereignisse[0]));
        HandyRunde anders = runde(3);
        anders.tische[1].namen = QStringList{"Eva", "Gabi", "Finn"};
        stelle.aktualisiereRunde(anders);
        QVERIFY(!stelle.nochZuUebernehmen(ereignisse[0]));
    }

    void problemGemeldet() {
        Telefon finn(stelle, QStringLiteral("192.168.1.31"));
        finn.oeffne(pfad(stelle, 2));
        const Serverantwort a = finn.sende(pfad(stelle, 2), "&aktion=problem");
        QCOMPARE(a.status, 200);
        QVERIFY(a.seite.contains("Stand: offen – Problem gemeldet"));
        QVERIFY(!a.seite.contains("Problem melden"));
        QVERIFY(stelle.stand().tische[1].meldungen.problem);
        QCOMPARE(ereignisse.size(), 1);
        QVERIFY(stelle.erledigeProblem(2));
        QVERIFY(finn.oeffne(pfad(stelle, 2)).seite.contains("Problem melden"));
    }

    // A code typed by hand in lower case finds its table.
    void kleinGeschrieben() {
        Telefon gabi(stelle, QStringLiteral("192.168.1.32"));
        QCOMPARE(gabi.oeffne(pfad(stelle, 1).toLower().replace("/t/", "/T/")).status, 200);
    }

    void rundenwechsel() {
        Telefon anna(stelle, QStringLiteral("192.168.1.20"));
        anna.oeffne(pfad(stelle, 1));
        anna.sende(pfad(stelle, 1), "&sitz1=1&sitz2=2&sitz3=3&sitz4=4");
        anna.oeffne(pfad(stelle, 2));
        const Meldestand vorher = stelle.stand();

        // The same round with a player of table 1 exchanged: codes stay, table 1's report goes,
        // the page open at table 2 can still send.
        stelle.aktualisiereRunde(runde(3, {"Anna", "Ida", "Carl", "Dora"}));
        QCOMPARE(anna.sende(pfad(stelle, 2), "&sitz1=1&sitz2=2&sitz3=3").status, 200);
        Meldestand s = stelle.stand();
        QCOMPARE(s.tische[0].code, vorher.tische[0].code);
        QCOMPARE(s.tische[1].code, vorher.tische[1].code);
        QVERIFY(s.tische[0].meldungen.meldungen.isEmpty());
        QCOMPARE(s.tische[1].meldungen.meldungen.size(), 1);

        // A redraw: new codes, the old ones tell the round is over.
        stelle.neueRunde(runde(3));
        s = stelle.stand();
        QVERIFY(s.tische[0].code != vorher.tische[0].code);
        QVERIFY(s.tische[1].meldungen.meldungen.isEmpty());
        QCOMPARE(anna.oeffne("/T/" + vorher.tische[0].code.toLatin1()).status, 410);
        QCOMPARE(anna.oeffne(pfad(stelle, 1)).status, 200);

        // The next round by number replaces the tables; confirming it closes every code.
        const QByteArray runde3 = pfad(stelle, 1);
        stelle.aktualisiereRunde(runde(4));
        QCOMPARE(stelle.stand().runde, 4);
        QCOMPARE(anna.oeffne(runde3).status, 410);
        const QByteArray runde4 = pfad(stelle, 2);
        stelle.schliesseRunde();
        QCOMPARE(stelle.stand().tische.size(), 0);
        QCOMPARE(anna.oeffne(runde4).status, 410);
    }

    // With seven seats, names of the longest length made of the character escaped the most and
    // two columns of numbers, the page stays under 15 KB.
    void seitengroesse() {
        Tischseite s;
        s.runde = 15;
        s.tisch = LANG;
        s.namen = QStringList(7, LANG);
        s.zustand = Meldezustand::Widerspruch;
        const Punkteliste gross(7, -2147483647 - 1);
        s.spalten = {{QStringLiteral("Meldung 1"), gross, true},
                     {QStringLiteral("Meldung 2"), gross, true}};
        s.formularcode = QStringLiteral("ABCDEFGHIJ");
        s.hinweis = QStringLiteral(
            "Danke! Die Meldungen widersprechen sich, der Turnierleiter "
            "entscheidet.");
        s.vorbelegt = QStringList(7, QString(10, QLatin1Char('"')));
        const QByteArray seite = tischseite(s);
        QVERIFY2(seite.size() < 15 * 1024, qPrintable(QString::number(seite.size())));
        QVERIFY(!seite.contains("\"\"\""));  // every quote of a name escaped
    }
};

QTEST_GUILESS_MAIN(TestMeldestelle)
#include "tst_meldestelle.moc"
