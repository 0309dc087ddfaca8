// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/serienevents.h"

#include "files/seriendatei.h"
#include "support/dateihilfen.h"
#include "support/serienbau.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <future>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Renders each standings row as "place name points", so a whole table compares as one string list;
// a row whose place is 0 shows "-" instead of a number.
QStringList stand(const QList<SerienZeile>& zeilen) {
    QStringList aus;
    for (const SerienZeile& z : zeilen)
        aus << (z.platz ? QString::number(z.platz) : QStringLiteral("-")) + QLatin1Char(' ') +
                   z.name + QLatin1Char(' ') + QString::number(z.punkte);
    return aus;
}

// Joins the event's places as "place name modepoints" with '|', so one comparison checks order,
// shared places and points together.
QString plaetze(const EventErgebnis& e) {
    QStringList aus;
    for (const EventPlatz& p : e.plaetze)
        aus << QStringLiteral("%1 %2 %3").arg(p.platz).arg(p.name).arg(p.moduspunkte);
    return aus.join(QLatin1Char('|'));
}

}  // namespace

// Each slot works only on files in its own QTemporaryDir, so nothing written by one slot is seen
// by another.
class TestSerienevents : public QObject {
    Q_OBJECT

private slots:
    // Places as the standings give them: mode points, then game points; equal in both share
    // the place; inactive players after the active ones.
    void plaetzeWieDieRangliste() {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("e.sav"));
        // Traced: Bert and Cleo tie at 5 and 40 and share place 2, so Dora with 5 and 30 gets
        // place 4, not 3; Emil has the most mode points but, set inactive below, comes last at 6.
        Turnier t = eventTurnier({{"Dora", 5, 30},
                                  {"Anna", 9, 10},
                                  {"Bert", 5, 40},
                                  {"Cleo", 5, 40},
                                  {"Emil", 20, 90},
                                  {"Fritz", 1, 0}});
        t.spieler[5].aktiv = false;  // Emil left early
        FakeDialoge dialoge;
        // The tournament goes through a real save file, so leseEvent is checked on the bytes
        // DatenSpeichern writes rather than on the in-memory record.
        QVERIFY(DatenSpeichern(t, pfad, dialoge));
        const GelesenesEvent e = leseEvent(pfad);
        // The error must be empty and the result present before the result is dereferenced below.
        QVERIFY(e.fehler.isEmpty());
        QVERIFY(e.ergebnis);
        QCOMPARE(plaetze(*e.ergebnis),
                 QStringLiteral("1 Anna 9|2 Bert 5|2 Cleo 5|4 Dora 5|5 Fritz 1|6 Emil 20"));
    }

    // Two rows start with a marker other than the save file's and give the format message; the
    // third starts like a save file but ends after three lines, giving the read message instead.
    void nichtLesbar_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("Punkteschlüssel") << QByteArray("\"Punkteschluessel\"\r\n1\r\n")
                                         << "Veraltes oder ungültiges Dateiformat";
        QTest::newRow("Serienwertung")
            << QByteArray("Kabri-Serienwertung\t1\r\n") << "Veraltes oder ungültiges Dateiformat";
        QTest::newRow("abgeschnitten")
            << QByteArray("\"Savefile\"\r\n\"\"\r\n1\r\n") << "Fehler beim Daten einlesen";
    }
    void nichtLesbar() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, fehler);
        QTemporaryDir ordner;
        SerienEvent e;
        e.titel = QStringLiteral("Abend 3");
        e.datei = ordner.filePath(QStringLiteral("abend3.sav"));
        schreibeDatei(e.datei, inhalt);
        QStringList meldungen;
        // A failed read returns no value and adds exactly one message that joins the title, the
        // path in native separators and the reader's own error after an en dash.
        QVERIFY(!leseSerienEvent(e, meldungen));
        QCOMPARE(meldungen,
                 QStringList{QStringLiteral("Nicht lesbar: Abend 3 (") +
                             QDir::toNativeSeparators(e.datei) + QStringLiteral(") – ") + fehler});
    }

    // A tournament with one player and no round played saves without complaint, yet leseEvent
    // refuses it with its own message.
    void ungespieltesTurnier() {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("leer.sav"));
        Turnier t;
        meldeSpieler(t, {QStringLiteral("Anna")});
        FakeDialoge dialoge;
        QVERIFY(DatenSpeichern(t, pfad, dialoge));
        QCOMPARE(leseEvent(pfad).fehler,
                 QStringLiteral("Die Datei enthält kein gespieltes Turnier."));
    }

    // A missing or changed file is named; the others still count.
    void fehlendUndGeaendert() {
        QTemporaryDir ordner;
        Serie serie = schreibeSaison(ordner.path());
        // This first read must succeed in full; it is also what the rewrite of evening 5 is later
        // judged against as changed.
        GeleseneSerie gelesen = leseSerienEvents(serie);
        QVERIFY2(gelesen.meldungen.isEmpty(), qPrintable(gelesen.meldungen.join('\n')));

        // Events count from 0 and titles from 1, so index 1 is "Abend 2" and index 4 is "Abend 5".
        QVERIFY(QFile::remove(serie.events[1].datei));
        schreibeEventDatei(serie.events[4].datei,
                           zieleinlauf({"Eva", "Anna", "Bernd", "Clara", "Dieter"}));
        gelesen = leseSerienEvents(serie);
        // Messages follow the events' order, so the missing evening 2 comes before the changed
        // evening 5.
        QCOMPARE(
            gelesen.meldungen,
            (QStringList{QStringLiteral("Datei fehlt: Abend 2 (") +
                             QDir::toNativeSeparators(serie.events[1].datei) + QLatin1Char(')'),
                         QStringLiteral("Geändert seit dem letzten Lesen: Abend 5 (") +
                             QDir::toNativeSeparators(serie.events[4].datei) + QLatin1Char(')')}));
        // A missing event keeps its slot as an empty result, so the list stays at twelve and
        // indexes still match the events.
        QVERIFY(!gelesen.ergebnisse[1]);
        // The changed file is still read and counted: its new winner is used.
        QCOMPARE(gelesen.ergebnisse[4]->plaetze.first().name, QStringLiteral("Eva"));
        QCOMPARE(gelesen.ergebnisse.size(), 12);
        // The change is taken in: read again, only the missing file is named.
        QCOMPARE(leseSerienEvents(serie).meldungen.size(), 1);
    }

    // Ten thousand missing events: the first ten are named, the rest counted.
    void vieleFehlende() {
        QTemporaryDir ordner;
        Serie serie;
        for (int i = 1; i <= 10000; ++i) {
            SerienEvent e;
            e.titel = QStringLiteral("Abend %1").arg(i);
            e.datei = ordner.filePath(QStringLiteral("abend%1.sav").arg(i));
            serie.events << e;
        }
        // None of the 10000 files exist, yet every event still gets an entry in ergebnisse.
        const GeleseneSerie gelesen = leseSerienEvents(serie);
        QCOMPARE(gelesen.ergebnisse.size(), 10000);
        // Ten named messages plus one summary: index 9 is the tenth, "Abend 10", and index 10
        // counts 10000 - 10 = 9990 more.
        QCOMPARE(gelesen.meldungen.size(), 11);
        QCOMPARE(gelesen.meldungen[9], QStringLiteral("Datei fehlt: Abend 10 (") +
                                           QDir::toNativeSeparators(serie.events[9].datei) +
                                           QLatin1Char(')'));
        QCOMPARE(gelesen.meldungen[10], QStringLiteral("… und 9990 weitere (10000 insgesamt)"));
    }

#ifdef Q_OS_UNIX
    // An event path naming a pipe (or a series file that is one) is refused at once: opening it
    // would wait for a writer. Should the read wait after all, the test opens the pipe's other
    // end, so that it fails instead of hanging.
    void pipeStattDatei() {
        QTemporaryDir ordner;
        SerienEvent e;
        e.titel = QStringLiteral("Rohr");
        e.datei = ordner.filePath(QStringLiteral("rohr.sav"));
        const QString ksr = ordner.filePath(QStringLiteral("rohr.ksr"));
        // Both paths become FIFOs with mode 0600; mkfifo must return 0 or the slot stops here.
        for (const QString& pfad : {e.datei, ksr})
            QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        // The reads run on another thread so this one can notice a hang; the lambda returns the
        // messages only if both reads fail, otherwise an empty list, which fails the size check
        // below.
        auto lesen = std::async(std::launch::async, [&] {
            QStringList meldungen;
            const bool gelesen = leseSerienEvent(e, meldungen).has_value();
            Serie serie;
            FakeDialoge dialoge;
            return !gelesen && !ladeSerie(serie, ksr, dialoge) ? meldungen + dialoge.meldungen()
                                                               : QStringList();
        });
        // A future from std::async waits in its destructor for its task, so on a hang the reader
        // must be freed before QFAIL returns, or the run would stop right here.
        if (lesen.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            for (int runde = 0; runde < 100 && lesen.wait_for(std::chrono::milliseconds(50)) !=
                                                   std::future_status::ready;
                 ++runde)
                for (const QString& pfad : {e.datei, ksr}) {
                    // Opening a FIFO write-only with O_NONBLOCK fails while no reader has it open,
                    // so this succeeds only once the stuck read has opened the pipe; closing at
                    // once then gives that reader end of file. Each round waits up to 50 ms, for
                    // at most 100 rounds.
                    const int ende =
                        ::open(QFile::encodeName(pfad).constData(), O_WRONLY | O_NONBLOCK);
                    if (ende >= 0) ::close(ende);
                }
            QFAIL("reading a pipe waited for a writer");
        }
        const QStringList meldungen = lesen.get();
        // One message comes from leseSerienEvent and one is shown by ladeSerie through the fake
        // dialogs, in that order.
        QCOMPARE(meldungen.size(), 2);
        QVERIFY2(meldungen[0].startsWith(QStringLiteral("Nicht lesbar: Rohr (")),
                 qPrintable(meldungen[0]));
        QVERIFY2(meldungen[1].startsWith(
                     QStringLiteral("Die Serienwertung konnte nicht geöffnet werden:")),
                 qPrintable(meldungen[1]));
    }
#endif

    // Twelve evenings through the save files, the series file and back: the standings by hand.
    void saisonVonZwoelfAbenden() {
        QTemporaryDir ordner;
        Serie serie = schreibeSaison(ordner.path());
        const QString pfad = ordner.filePath(QStringLiteral("saison.ksr"));
        FakeDialoge dialoge;
        QVERIFY(speichereSerie(serie, pfad, dialoge));
        Serie geladen;
        // Reading from the loaded copy rather than the one written makes the events' paths, rules
        // and aliases pass through the series file first.
        QVERIFY(ladeSerie(geladen, pfad, dialoge));
        const GeleseneSerie gelesen = leseSerienEvents(geladen);
        QVERIFY(gelesen.meldungen.isEmpty());
        const auto tabelle = serienwertung(geladen.regeln, gelesen.ergebnisse, geladen.aliase);
        QCOMPARE(stand(tabelle), saisonErwartet());
        // Anna's 3s and her fourth 6 (evening 11) are not counted.
        QStringList nichtGezaehlt;
        // zellen holds one cell per evening from index 0, so evenings print 1-based; gewertet is
        // false for results left out of the total.
        for (int e = 0; e < 12; ++e)
            if (!tabelle[0].zellen[e].gewertet) nichtGezaehlt << QString::number(e + 1);
        QCOMPARE(nichtGezaehlt, (QStringList{"5", "7", "9", "11"}));
        QCOMPARE(tabelle[1].zellen[8].platz, 1);  // Bernd's shared first place
        QCOMPARE(tabelle[1].siege, 4);
    }
};

QTEST_GUILESS_MAIN(TestSerienevents)
#include "tst_serienevents.moc"
