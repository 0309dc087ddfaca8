// SPDX-License-Identifier: GPL-3.0-or-later
// Which copy is offered at start and how the question reads; the worker's jobs run one after
// another in order and report a failure once.

#include "files/festetischedatei.h"
#include "files/speicherdatei.h"
#include "files/wiederherstellungskopie.h"
#include "support/dateihilfen.h"
#include "support/fakedialoge.h"
#include "support/turnierbau.h"

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <mutex>

class TestWiederherstellungskopie : public QObject {
    Q_OBJECT

private slots:
    // Each row decides what lies at the copy's path before the start check: a save file built from
    // a given state, a damaged or foreign file, or nothing at all, plus optionally the mark of a
    // clean end.
    void angebotenWirdNurEinTurnierMitSpielern_data() {
        QTest::addColumn<QString>("inhalt");  // "" = no file
        QTest::addColumn<int>("runde");       // -1 = not offered
        QTest::addColumn<bool>("beendet");    // kept by a clean end: its mark lies beside it
        QTest::newRow("keine Datei") << QString() << -1 << false;
        QTest::newRow("ohne Spieler") << QStringLiteral("leer") << -1 << false;
        QTest::newRow("angemeldet") << QStringLiteral("angemeldet") << 0 << false;
        QTest::newRow("Runde 2") << QStringLiteral("runde2") << 2 << false;
        QTest::newRow("Runde 2, beim Beenden behalten") << QStringLiteral("runde2") << 2 << true;
        QTest::newRow("Runde 3, Runde 1 gezeigt") << QStringLiteral("runde3zurueck") << 3 << false;
        QTest::newRow("abgeschnitten") << QStringLiteral("abgeschnitten") << -1 << false;
        QTest::newRow("andere Datei") << QStringLiteral("fremd") << -1 << false;
        QTest::newRow("nur die Marke") << QString() << -1 << true;
    }
    // Builds the tournament for the row and saves it to the copy's path with DatenSpeichern, then
    // damages it where the row asks. The file time is fixed so the question can be compared word
    // for word; its wording depends only on whether the end mark lies beside the copy.
    void angebotenWirdNurEinTurnierMitSpielern() {
        QFETCH(QString, inhalt);
        QFETCH(int, runde);
        QFETCH(bool, beendet);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("Wiederherstellung.bak"));
        FakeDialoge dialoge;
        Turnier t;
        // Every row except "leer" registers eight players, enough for two tables of four in the
        // rounds set below.
        if (inhalt != QLatin1String("leer"))
            meldeSpieler(t, {"A", "B", "C", "D", "E", "F", "G", "H"});
        // The "runde" rows play two of four rounds, so the saved state stands at round 2.
        if (inhalt.startsWith(QLatin1String("runde"))) {
            t.einstellungen.rundenzahl = 4;
            setzeRunde(t, 1, {{1, 2, 3, 4}, {5, 6, 7, 8}});
            setzeRunde(t, 2, {{1, 5, 2, 6}, {3, 7, 4, 8}});
        }
        if (inhalt == QLatin1String("runde3zurueck")) {
            setzeRunde(t, 3, {{1, 7, 3, 5}, {2, 8, 4, 6}});
            t.angezeigteRunde = 1;  // "-" pressed twice: the question names the newest round
        }
        // An empty content means "no file", so nothing is written; in the row "nur die Marke" only
        // the mark exists, and nothing may be offered.
        if (!inhalt.isEmpty()) QVERIFY(DatenSpeichern(t, pfad, dialoge));
        // Dropping the last 20 bytes leaves a save file that no longer reads whole; "fremd"
        // replaces it with a file of another kind.
        if (inhalt == QLatin1String("abgeschnitten")) {
            const QByteArray ganz = dateiInhalt(pfad);
            schreibeDatei(pfad, ganz.left(ganz.size() - 20));
        } else if (inhalt == QLatin1String("fremd")) {
            schreibeDatei(pfad, "\"Platzierungsfile V1\"\r\n0\r\n");
        }
        const QDateTime zeit(QDate(2026, 12, 13), QTime(23, 59, 30));
        // The question shows the file's modification time, so it is fixed here; setFileTime needs
        // an open file, and only an existing file can carry a time.
        if (QFile::exists(pfad)) {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QVERIFY(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
        }

        if (beendet) schreibeDatei(dir.filePath(QStringLiteral("Wiederherstellung.beendet")), {});

        const auto kopie = offeneKopie(pfad);
        // Rows with runde -1 expect no offer, and the test ends after this comparison.
        QCOMPARE(kopie.has_value(), runde >= 0);
        if (!kopie) return;
        QCOMPARE(kopie->runde, runde);
        // The time is shown only to the minute, so the seconds set above do not appear; for
        // "runde3zurueck" the round named is 3, although round 1 is displayed.
        QCOMPARE(wiederherstellungsFrage(*kopie),
                 QString::fromUtf8(beendet ? "Beim letzten Beenden waren Änderungen nicht "
                                             "gespeichert (Stand vom 13.12.2026, 23:59, Runde "
                                             "%1). Wiederherstellen?"
                                           : "Der letzte Turnierstand wurde nicht regulär beendet "
                                             "(gespeichert am 13.12.2026, 23:59, Runde %1). "
                                             "Wiederherstellen?")
                     .arg(runde));
    }

    // Bringing the last state back swaps the copy ("b", the tournament left) and "Vorher.bak"
    // ("a"). Cut off after any step, the next start leaves one file holding each state; the first
    // copy after loading finishes the swap.
    void tauschNachAbbruch_data() {
        // schritte counts the steps done before the cut: 1 sets the left state aside as VorherNeu,
        // 2 also writes state a to the copy's path, 3 instead finishes with schreibeKopie.
        QTest::addColumn<int>("schritte");
        QTest::addColumn<QString>("kopieDanach");  // the state of the copy after the start
        QTest::newRow("nicht begonnen") << 0 << QStringLiteral("b");
        QTest::newRow("verlassener Stand beiseite") << 1 << QStringLiteral("b");
        QTest::newRow("Kopie geschrieben, nicht umbenannt") << 2 << QStringLiteral("b");
        QTest::newRow("fertig") << 3 << QStringLiteral("a");
    }
    void tauschNachAbbruch() {
        QFETCH(int, schritte);
        QFETCH(QString, kopieDanach);
        QTemporaryDir dir;
        const Programmordner ordner(dir.path());
        QVERIFY(QDir().mkpath(ordner.dataOrdner()));
        // a has four players and b five, so their save lines differ and show which state a file
        // holds.
        Turnier a, b;
        meldeSpieler(a, {"A", "B", "C", "D"});
        meldeSpieler(b, {"A", "B", "C", "D", "E"});
        const QStringList zeilenA = speicherZeilen(a).zeilen(),
                          zeilenB = speicherZeilen(b).zeilen();
        // Each state has fixed tables of its own, which follow its file.
        const QMap<int, int> tischeA{{1, 2}}, tischeB{{5, 1}};
        const auto schreibe = [&](const Turnier& t, const QMap<int, int>& tische,
                                  const QString& pfad) {
            return speicherZeilen(t).schreiben(pfad) && schreibeFesteTische(pfad, t, tische);
        };
        // The starting point of every row: the copy holds b and Vorher.bak holds a, each with its
        // own fixed tables beside it.
        QVERIFY(schreibe(b, tischeB, wiederherstellungsPfad(ordner)));
        QVERIFY(schreibe(a, tischeA, vorherPfad(ordner)));
        if (schritte >= 1) QVERIFY(schreibe(b, tischeB, vorherNeuPfad(ordner)));
        if (schritte == 2) QVERIFY(schreibe(a, tischeA, wiederherstellungsPfad(ordner)));
        // schreibeKopie writes a as the copy together with its tables; this copy completes the
        // swap, so nothing of VorherNeu may remain.
        if (schritte == 3)
            QVERIFY(schreibeKopie(speicherZeilen(a), ordner, festeTischeZeilen(a, tischeA)));

        // nimmTauschZurueck reports true only when it finds a half-done swap (steps 1 and 2) and
        // rolls it back; before the first step and after the last there is nothing to undo.
        QCOMPARE(nimmTauschZurueck(ordner), schritte == 1 || schritte == 2);
        // Reads a file back as save lines; a missing or unreadable file gives an empty list, which
        // equals neither state.
        const auto zeilen = [](const QString& pfad) {
            const auto t = leseTurnier(pfad);
            return t ? speicherZeilen(*t).zeilen() : QStringList();
        };
        // Reads the fixed tables kept with a file; a failure gives {0: 0}, a map neither state
        // uses, so lost tables fail the comparison.
        const auto tische = [](const QString& pfad) {
            QString fehler;
            const auto t = leseTurnier(pfad);
            const auto gelesen = t ? leseFesteTische(pfad, *t, fehler) : std::nullopt;
            return gelesen ? gelesen->tische : QMap<int, int>{{0, 0}};
        };
        const bool kopieIstA = kopieDanach == QLatin1String("a");
        // After a rollback (steps 0 to 2) the copy holds b again and Vorher.bak holds a; after
        // step 3 the two are exchanged, and the tables must follow the same file.
        QCOMPARE(zeilen(wiederherstellungsPfad(ordner)), kopieIstA ? zeilenA : zeilenB);
        QCOMPARE(zeilen(vorherPfad(ordner)), kopieIstA ? zeilenB : zeilenA);
        QCOMPARE(tische(wiederherstellungsPfad(ordner)), kopieIstA ? tischeA : tischeB);
        QCOMPARE(tische(vorherPfad(ordner)), kopieIstA ? tischeB : tischeA);
        // No row may leave VorherNeu.bak or its tables file behind.
        QVERIFY(!QFile::exists(vorherNeuPfad(ordner)));
        QVERIFY(!QFile::exists(festeTischeDatei(vorherNeuPfad(ordner))));
    }

    // A copy that is no whole save file is kept under its name and the time, never overwritten;
    // a whole one (with players or without) and an empty file stay where they are.
    void unbrauchbareKopieBeiseite_data() {
        QTest::addColumn<QByteArray>("inhalt");  // "ganz": a save file of eight players
        QTest::addColumn<bool>("beiseite");
        QTest::newRow("Unsinn") << QByteArray("\x7F\xFF Unsinn\r\n") << true;
        QTest::newRow("abgeschnitten") << QByteArray("abgeschnitten") << true;
        QTest::newRow("neueres Programm") << QByteArray("\"Savefile\"\r\n\"V2\"\r\nx\r\n") << true;
        QTest::newRow("ganz") << QByteArray("ganz") << false;
        QTest::newRow("ohne Spieler") << QByteArray("leer") << false;
        QTest::newRow("leere Datei") << QByteArray() << false;
    }
    void unbrauchbareKopieBeiseite() {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, beiseite);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("Wiederherstellung.bak"));
        FakeDialoge dialoge;
        Turnier t;
        if (inhalt != "leer") meldeSpieler(t, {"A", "B", "C", "D", "E", "F", "G", "H"});
        // "ganz", "leer" and "abgeschnitten" start from a real save file, the last with its final
        // 30 bytes cut; the other rows write their bytes as they are.
        if (inhalt == "ganz" || inhalt == "leer" || inhalt == "abgeschnitten") {
            QVERIFY(DatenSpeichern(t, pfad, dialoge));
            if (inhalt == "abgeschnitten") schreibeDatei(pfad, dateiInhalt(pfad).chopped(30));
        } else {
            schreibeDatei(pfad, inhalt);
        }
        // Kept to prove that the file is either moved unchanged or left unchanged.
        const QByteArray vorher = dateiInhalt(pfad);
        const QDateTime zeit(QDate(2026, 12, 13), QTime(18, 30, 59));
        // The name of the minute is taken already: the next number follows.
        schreibeDatei(dir.filePath(QStringLiteral("Wiederherstellung 2026-12-13 1830.bak")), "alt");

        // The new path is given only when the file was moved; whole save files, with or without
        // players, and an empty file stay.
        const auto neu = legeUnbrauchbareKopieBeiseite(pfad, zeit);
        QCOMPARE(neu.has_value(), beiseite);
        if (!beiseite) {
            QCOMPARE(dateiInhalt(pfad), vorher);
            return;
        }
        // The name is built from the base name, the time to the minute and the counter " (2)",
        // because the plain name of that minute is taken.
        QCOMPARE(*neu, dir.filePath(QStringLiteral("Wiederherstellung 2026-12-13 1830 (2).bak")));
        QCOMPARE(dateiInhalt(*neu), vorher);
        QVERIFY(!QFile::exists(pfad));
        // The second call finds no file at the path and gives nothing.
        QVERIFY(!legeUnbrauchbareKopieBeiseite(pfad, zeit));  // nothing left to move
    }

    // Every name lies in Data below the program folder; the end mark takes the copy's base name
    // with the extension "beendet".
    void namenImDataOrdner() {
        const Programmordner ordner(QStringLiteral("/programm"));
        QCOMPARE(wiederherstellungsPfad(ordner),
                 QStringLiteral("/programm/Data/Wiederherstellung.bak"));
        QCOMPARE(vorherPfad(ordner), QStringLiteral("/programm/Data/Vorher.bak"));
        QCOMPARE(vorherNeuPfad(ordner), QStringLiteral("/programm/Data/VorherNeu.bak"));
        QCOMPARE(beendetMarke(wiederherstellungsPfad(ordner)),
                 QStringLiteral("/programm/Data/Wiederherstellung.beendet"));
    }

    // Later jobs never overtake earlier ones, whatever each takes.
    void auftraegeLaufenNacheinander() {
        std::mutex sperre;
        QList<int> reihenfolge;
        std::atomic<int> fehler{0};
        {
            // The callback counts failures; no job here fails, so the count must stay 0. The inner
            // braces destroy the writer before the final order check.
            Kopienschreiber schreiber([&fehler] { ++fehler; });
            for (int i = 0; i < 20; ++i)
                schreiber.auftrag([&, i] {
                    // The sleep differs from job to job (0 to 2999 microseconds), so an early job
                    // can take longer than a later one; the order must hold anyway.
                    QThread::usleep(static_cast<unsigned long>((i * 7919) % 3000));
                    // The lock keeps the jobs' appends and the test's reads of the list apart.
                    std::lock_guard<std::mutex> halten(sperre);
                    reihenfolge << i;
                    return true;
                });
            // warte blocks until every queued job has finished, so the size can be checked right
            // after.
            schreiber.warte();
            QCOMPARE(reihenfolge.size(), 20);
            QCOMPARE(fehler.load(), 0);
        }
        // Each index must sit at its own position, that is, the order in which the jobs were
        // given.
        for (int i = 0; i < 20; ++i) QCOMPARE(reihenfolge[i], i);
    }

    // Every failed job is told, and the jobs after it still run.
    void fehlerWirdGemeldet() {
        QTemporaryDir dir;
        std::atomic<int> fehler{0};
        Kopienschreiber schreiber([&fehler] { ++fehler; });
        Turnier t;
        meldeSpieler(t, {"A", "B", "C", "D"});
        // The first path lies in a folder that does not exist, so this job fails; the second must
        // still run and write a readable file.
        schreiber.schreibe(t, dir.filePath(QStringLiteral("fehlt/Wiederherstellung.bak")));
        schreiber.schreibe(t, dir.filePath(QStringLiteral("Wiederherstellung.bak")));
        schreiber.warte();
        // Exactly one failure is reported, not one for each later job.
        QCOMPARE(fehler.load(), 1);
        const auto gelesen = leseTurnier(dir.filePath(QStringLiteral("Wiederherstellung.bak")));
        QVERIFY(gelesen);
        // The written copy must read back to the same save lines as the tournament given.
        QCOMPARE(speicherZeilen(*gelesen).zeilen(), speicherZeilen(t).zeilen());
    }
};

QTEST_GUILESS_MAIN(TestWiederherstellungskopie)
#include "tst_wiederherstellungskopie.moc"
