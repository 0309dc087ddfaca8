// SPDX-License-Identifier: GPL-3.0-or-later
// The phone entry attached to a tournament session: the round that takes reports follows every
// step of the director, numbers from phones are stored through the session's step (never nested
// in another step), a typed result wins, and a restart after a crash keeps codes and reports.

#include "handy/handysitzung.h"

#include "core/zufall.h"
#include "files/speicherdatei.h"
#include "handy/httpklient.h"
#include "handy/meldedatei.h"
#include "results/ergebniszellen.h"
#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"

#include <QDir>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace httpklient;

namespace {

// A port of 127.0.0.1 that was free a moment ago.
quint16 freierPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// A session with eight players (IDs 1..8) at two tables of four, three rounds planned, and the
// phone entry beside it, set to listen on a free port of 127.0.0.1 under rule `regel`.
struct Betrieb {
    explicit Betrieb(Annahmeregel regel = Annahmeregel::TurnierleiterBestaetigt) {
        zufallSaeen(20240611);
        kopiereStandardSchluessel(ordner.path());
        sitzung.starteProgramm();
        HandyOptionen o;
        o.adresse = QStringLiteral("127.0.0.1");
        o.port = freierPort();
        o.regel = int(regel);
        sitzung.einstellungen().setzeHandy(o);
        sitzung.einstellungen().setzeRundenzahl(QStringLiteral("3"));
        for (const char* name : {"Anna", "Bob", "Carl", "Dora", "Emil", "Fritz", "Greta", "Hugo"})
            sitzung.trageSpielerEin(QString::fromLatin1(name));
    }
    ~Betrieb() { QDir::setCurrent(QDir::tempPath()); }

    void naechsteRunde() {
        sitzung.setzeRundeOk(true);
        sitzung.drueckeStart();
    }
    QStringList codes() const {
        QStringList c;
        for (const Tischstand& t : handy.stand().tische) c << t.code;
        return c;
    }
    quint16 port() const { return quint16(sitzung.optionen().handy.port); }
    // The game points of table `tisch` of the newest round, seat by seat.
    Punkteliste punkte(int tisch) const {
        const Turnier& t = sitzung.turnier();
        const int r = t.gespielteRunden;
        Punkteliste p;
        for (int sitz = 1; sitz <= t.tischGroesse[r][tisch]; ++sitz)
            p << t.spieler[getSpielerPos(t, t.sitzplan[r][tisch][sitz])].spielpunkte[r];
        return p;
    }
    // A phone at `absender` opens table `tisch`'s page and reports `felder`; the HTTP status.
    int melde(int tisch, const QByteArray& felder,
              const QString& absender = QStringLiteral("127.0.0.1")) {
        const QByteArray pfad = eintragspfad(handy.stand(), tisch);
        const HttpAntwort seite = sende(port(), get(port(), pfad), absender);
        const HttpAntwort antwort =
            sende(port(),
                  post(port(), pfad, "code=" + formularcode(seite.koerper) + felder, cookie(seite)),
                  absender);
        return antwort.status;
    }

    QTemporaryDir ordner;
    FakeDialoge dialoge;
    Turniersitzung sitzung{Programmordner(ordner.path()), dialoge};
    HandySitzung handy{sitzung};
};

}  // namespace

class TestHandysitzung : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;

private slots:
    // The round that takes reports and its codes through a tournament's course.
    void rundeFolgtDemAblauf() {
        Betrieb b;
        QCOMPARE(b.handy.stand().runde, 0);
        b.sitzung.drueckeStart();
        Meldestand stand = b.handy.stand();
        QCOMPARE(stand.runde, 1);
        QCOMPARE(stand.tische.size(), 2);
        QCOMPARE(stand.tische[1].bezeichnung, QStringLiteral("T2"));
        const Turnier& t = b.sitzung.turnier();
        QCOMPARE(stand.tische[0].namen.first(), getSpielername(t, t.sitzplan[1][1][1]));
        const QStringList runde1 = b.codes();

        // "Runde Ok?" closes the round; unticking it opens it again with the same codes.
        b.sitzung.setzeRundeOk(true);
        QCOMPARE(b.handy.stand().runde, 0);
        QVERIFY(b.handy.stand().abgelaufen.contains(runde1.first()));
        b.sitzung.setzeRundeOk(false);
        QCOMPARE(b.handy.stand().runde, 1);
        QCOMPARE(b.codes(), runde1);

        // The next round and a redraw of it bring new codes.
        b.naechsteRunde();
        QCOMPARE(b.handy.stand().runde, 2);
        const QStringList runde2 = b.codes();
        QVERIFY(runde2.first() != runde1.first());
        QVERIFY(b.sitzung.loseLetzteRundeNeuAus());
        QCOMPARE(b.handy.stand().runde, 2);
        QVERIFY(b.codes().first() != runde2.first());
        QVERIFY(b.handy.stand().abgelaufen.contains(runde2.first()));

        // A new table label reaches the phones with the codes kept.
        const QStringList neu = b.codes();
        HtmlOptionen html = b.sitzung.optionen().html;
        html.tischnummeroffset = QStringLiteral("11");
        b.sitzung.einstellungen().setzeHtml(html);
        QCOMPARE(b.handy.stand().tische[0].bezeichnung, QStringLiteral("T11"));
        QCOMPARE(b.codes(), neu);

        // The final standings take no reports; "Neu" drops everything.
        b.naechsteRunde();
        b.naechsteRunde();
        QCOMPARE(b.sitzung.turnier().phase, Turnierphase::Endstand);
        QCOMPARE(b.handy.stand().runde, 0);
        b.dialoge.antworten.enqueue(true);
        QVERIFY(b.sitzung.neu());
        QCOMPARE(b.handy.stand().abgelaufen, QStringList());
    }

    void eintragsadressen() {
        Betrieb b;
        b.sitzung.drueckeStart();
        QCOMPARE(b.handy.eintragsadressen(1), QStringList());  // switched off
        QCOMPARE(b.handy.schalteEin(), QString());
        const QString grund = QStringLiteral("http://127.0.0.1:%1/").arg(b.port());
        QCOMPARE(b.handy.grundadresse(), grund);
        const QStringList codes = b.codes();
        QCOMPARE(b.handy.eintragsadressen(1),
                 QStringList({grund + "T/" + codes[0], grund + "T/" + codes[1]}));
        QCOMPARE(b.handy.eintragsadressen(2), QStringList());
        b.handy.schalteAus();
        QCOMPARE(b.handy.grundadresse(), QString());
        QCOMPARE(b.handy.eintragsadressen(1), QStringList());
    }

    // A port that another program holds: the German reason, and the switch stays off.
    void belegterPort() {
        Betrieb b;
        QTcpServer anderer;
        QVERIFY(anderer.listen(QHostAddress::LocalHost, b.port()));
        QSignalSpy geschaltet(&b.handy, &HandySitzung::eingeschaltetGeaendert);
        QVERIFY(!b.handy.schalteEin().isEmpty());
        QVERIFY(!b.handy.eingeschaltet());
        QCOMPARE(geschaltet.size(), 0);
    }

    // Rule (c) takes the first report: stored through the session as one step of its own, the
    // same points as the typed line, the table in the newest round's result.
    void meldungWirdAlsSchrittGespeichert() {
        Betrieb b(Annahmeregel::ErsteMeldung);
        b.sitzung.drueckeStart();
        QCOMPARE(b.handy.schalteEin(), QString());
        QSignalSpy schritte(&b.sitzung, &Turniersitzung::schrittBeendet);
        QSignalSpy ergebnisse(&b.sitzung, &Turniersitzung::ergebnisGeaendert);
        QCOMPARE(b.melde(2, "&sitz1=61&sitz2=40&sitz3=-5&sitz4=40"), 200);
        QVERIFY(ergebnisse.wait(2000));
        QCOMPARE(ergebnisse.first(), QVariantList({1, 2}));
        QCOMPARE(schritte.size(), 1);
        QCOMPARE(schritte.first(),
                 QVariantList({QStringLiteral("Handy-Meldung T2 übernommen"), true}));
        QCOMPARE(b.punkte(2), Punkteliste({61, 40, -5, 40}));
        QCOMPARE(b.punkte(1), Punkteliste({0, 0, 0, 0}));
        QVERIFY(b.handy.offeneTische() == QStringList{QStringLiteral("T1")});
    }

    // A report the rule takes while a step of the director waits in a dialog's event loop is
    // stored after that step, as a step of its own.
    void uebernahmeWartetAufDenLaufendenSchritt() {
        Betrieb b(Annahmeregel::ErsteMeldung);
        b.sitzung.drueckeStart();
        QCOMPARE(b.handy.schalteEin(), QString());
        QStringList verlauf;
        connect(&b.sitzung, &Turniersitzung::schrittBeginnt, this, [&](const QString& name) {
            verlauf << "+" + name;
            if (name != QStringLiteral("Tabelle neu berechnet")) return;
            // The dialog: the phone reports meanwhile and its queued call runs in here.
            QCOMPARE(b.melde(1, "&sitz1=1&sitz2=2&sitz3=3&sitz4=4"), 200);
            QTest::qWait(100);
        });
        connect(&b.sitzung, &Turniersitzung::schrittBeendet, this,
                [&](const QString& name) { verlauf << "-" + name; });
        b.sitzung.berechneTabelleNeu();
        QVERIFY(warteBis([&] { return b.punkte(1) == Punkteliste({1, 2, 3, 4}); }));
        const QString name = QStringLiteral("Handy-Meldung T1 übernommen");
        QCOMPARE(verlauf.mid(verlauf.size() - 2), QStringList({"+" + name, "-" + name}));
        QCOMPARE(verlauf.first().front(), QLatin1Char('+'));
        QCOMPARE(verlauf.at(1).front(), QLatin1Char('-'));
    }

    // Numbers typed at the computer win over a waiting report; a grid cell counts as typed too.
    void getipptesErgebnisGewinnt_data() {
        QTest::addColumn<bool>("zeile");
        QTest::newRow("Ergebniszeile") << true;
        QTest::newRow("Zelle") << false;
    }
    void getipptesErgebnisGewinnt() {
        QFETCH(bool, zeile);
        Betrieb b;
        b.sitzung.drueckeStart();
        QCOMPARE(b.handy.schalteEin(), QString());
        QSignalSpy geaendert(&b.handy, &HandySitzung::meldungenGeaendert);
        QCOMPARE(b.melde(1, "&sitz1=9&sitz2=8&sitz3=7&sitz4=6"), 200);
        QVERIFY(geaendert.wait(2000));
        QCOMPARE(b.handy.tischeMitWartenderMeldung(), QList<int>{1});
        const Turnier& t = b.sitzung.turnier();
        if (zeile) {
            QList<SpielerPunkte> punkte;
            for (int sitz = 1; sitz <= 4; ++sitz)
                punkte.append({t.sitzplan[1][1][sitz], 10 * sitz});
            b.sitzung.speichereTischergebnis(1, 1, punkte);
        } else {
            b.sitzung.tippeErgebnis({1, ergebnisSpalte(t, 1, 1)}, QStringLiteral("0"), Qt::Key_5);
        }
        const Meldestand stand = b.handy.stand();
        const TischMeldungen& m = stand.tische[0].meldungen;
        QVERIFY(m.amLaptop);
        QCOMPARE(*m.gespeichert, zeile ? Punkteliste({10, 20, 30, 40}) : Punkteliste({5, 0, 0, 0}));
        QCOMPARE(m.meldungen.first().art, Meldungsart::Abgelehnt);
        QCOMPARE(b.handy.tischeMitWartenderMeldung(), QList<int>());
    }

    // A result taken from a phone that the tournament loses again (here its cells set to 0, as an
    // undo would) gives the report back to the director, who can take it again.
    void verlorenesErgebnisWartetWieder() {
        Betrieb b(Annahmeregel::ErsteMeldung);
        b.sitzung.drueckeStart();
        QCOMPARE(b.handy.schalteEin(), QString());
        QCOMPARE(b.melde(1, "&sitz1=9&sitz2=8&sitz3=7&sitz4=6"), 200);
        QVERIFY(warteBis([&] { return b.punkte(1) == Punkteliste({9, 8, 7, 6}); }));
        const Turnier& t = b.sitzung.turnier();
        for (int sitz = 1; sitz <= 4; ++sitz)
            b.sitzung.tippeErgebnis({1, ergebnisSpalte(t, 1, sitz)}, QStringLiteral("9"),
                                    Qt::Key_Backspace);
        QCOMPARE(b.punkte(1), Punkteliste({0, 0, 0, 0}));
        const Meldestand stand = b.handy.stand();
        const TischMeldungen& m = stand.tische[0].meldungen;
        QVERIFY(!m.gespeichert);
        QCOMPARE(zustand(m), Meldezustand::Gemeldet);
        QCOMPARE(b.handy.tischeMitWartenderMeldung(), QList<int>{1});
        QVERIFY(b.handy.offeneTische().contains(QStringLiteral("T1")));
        QVERIFY(b.handy.uebernimm(1, 1));
        QVERIFY(warteBis([&] { return b.punkte(1) == Punkteliste({9, 8, 7, 6}); }));
        QCOMPARE(zustand(b.handy.stand().tische[0].meldungen), Meldezustand::Uebernommen);
    }

    // A crash after a report was taken but before the recovery copy caught it: the reports file
    // brings back the codes, the waiting report and the taken numbers.
    void wiederherstellungNachAbsturz() {
        QTemporaryDir ablage;
        const QString kopie = ablage.filePath(QStringLiteral("kopie.sav"));
        const QString meldedatei = ablage.filePath(QStringLiteral("meldungen.txt"));
        QStringList codes;
        {
            Betrieb b;
            b.sitzung.drueckeStart();
            QVERIFY(DatenSpeichern(b.sitzung.turnier(), kopie, b.dialoge));
            QCOMPARE(b.handy.schalteEin(), QString());
            QSignalSpy geaendert(&b.handy, &HandySitzung::meldungenGeaendert);
            QCOMPARE(b.melde(1, "&sitz1=5&sitz2=6&sitz3=7&sitz4=8"), 200);
            QCOMPARE(b.melde(2, "&sitz1=1&sitz2=2&sitz3=3&sitz4=4"), 200);
            QVERIFY(warteBis([&] { return b.handy.tischeMitWartenderMeldung().size() == 2; }));
            QVERIFY(b.handy.uebernimm(2, 1));
            QCOMPARE(b.punkte(2), Punkteliste({1, 2, 3, 4}));
            QVERIFY(schreibeMeldedatei(meldedatei, b.handy.stand()));
            codes = b.codes();
        }
        Betrieb b;
        QVERIFY(b.sitzung.oeffne(kopie));
        QCOMPARE(b.punkte(2), Punkteliste({0, 0, 0, 0}));
        QString fehler;
        QVERIFY(b.handy.stelleWiederHer(meldedatei, fehler));
        QCOMPARE(b.codes(), codes);
        QCOMPARE(b.punkte(2), Punkteliste({1, 2, 3, 4}));
        QCOMPARE(b.handy.tischeMitWartenderMeldung(), QList<int>{1});
        // Switched on again, the printed code of table 1 leads to its page.
        QCOMPARE(b.handy.schalteEin(), QString());
        QCOMPARE(sende(b.port(), get(b.port(), "/T/" + codes[0].toLatin1())).status, 200);

        QVERIFY(b.handy.stelleWiederHer(ablage.filePath(QStringLiteral("fehlt.txt")), fehler));
        QFile kaputt(meldedatei);
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        kaputt.write("Unsinn\r\n");
        kaputt.close();
        QVERIFY(!b.handy.stelleWiederHer(meldedatei, fehler));
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(b.codes(), codes);
    }
};

QTEST_GUILESS_MAIN(TestHandysitzung)
#include "tst_handysitzung.moc"
