// SPDX-License-Identifier: GPL-3.0-or-later
// Which copy is offered at start and how the question reads; the worker's jobs run one after
// another in order and report a failure once.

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
    void angebotenWirdNurEinTurnierMitSpielern_data() {
        QTest::addColumn<QString>("inhalt");  // "" = no file
        QTest::addColumn<int>("runde");       // -1 = not offered
        QTest::newRow("keine Datei") << QString() << -1;
        QTest::newRow("ohne Spieler") << QStringLiteral("leer") << -1;
        QTest::newRow("angemeldet") << QStringLiteral("angemeldet") << 0;
        QTest::newRow("Runde 2") << QStringLiteral("runde2") << 2;
        QTest::newRow("Runde 3, Runde 1 gezeigt") << QStringLiteral("runde3zurueck") << 3;
        QTest::newRow("abgeschnitten") << QStringLiteral("abgeschnitten") << -1;
        QTest::newRow("andere Datei") << QStringLiteral("fremd") << -1;
    }
    void angebotenWirdNurEinTurnierMitSpielern() {
        QFETCH(QString, inhalt);
        QFETCH(int, runde);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("Wiederherstellung.bak"));
        FakeDialoge dialoge;
        Turnier t;
        if (inhalt != QLatin1String("leer"))
            meldeSpieler(t, {"A", "B", "C", "D", "E", "F", "G", "H"});
        if (inhalt.startsWith(QLatin1String("runde"))) {
            t.einstellungen.rundenzahl = 4;
            setzeRunde(t, 1, {{1, 2, 3, 4}, {5, 6, 7, 8}});
            setzeRunde(t, 2, {{1, 5, 2, 6}, {3, 7, 4, 8}});
        }
        if (inhalt == QLatin1String("runde3zurueck")) {
            setzeRunde(t, 3, {{1, 7, 3, 5}, {2, 8, 4, 6}});
            t.angezeigteRunde = 1;  // "-" pressed twice: the question names the newest round
        }
        if (!inhalt.isEmpty()) QVERIFY(DatenSpeichern(t, pfad, dialoge));
        if (inhalt == QLatin1String("abgeschnitten")) {
            const QByteArray ganz = dateiInhalt(pfad);
            schreibeDatei(pfad, ganz.left(ganz.size() - 20));
        } else if (inhalt == QLatin1String("fremd")) {
            schreibeDatei(pfad, "\"Platzierungsfile V1\"\r\n0\r\n");
        }
        const QDateTime zeit(QDate(2026, 12, 13), QTime(23, 59, 30));
        if (QFile::exists(pfad)) {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QVERIFY(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
        }

        const auto kopie = offeneKopie(pfad);
        QCOMPARE(kopie.has_value(), runde >= 0);
        if (!kopie) return;
        QCOMPARE(kopie->runde, runde);
        QCOMPARE(wiederherstellungsFrage(*kopie),
                 QString::fromUtf8("Der letzte Turnierstand wurde nicht regulär beendet "
                                   "(gespeichert am 13.12.2026, 23:59, Runde %1). "
                                   "Wiederherstellen?")
                     .arg(runde));
    }

    void namenImDataOrdner() {
        const Programmordner ordner(QStringLiteral("/programm"));
        QCOMPARE(wiederherstellungsPfad(ordner),
                 QStringLiteral("/programm/Data/Wiederherstellung.bak"));
        QCOMPARE(vorherPfad(ordner), QStringLiteral("/programm/Data/Vorher.bak"));
    }

    // Later jobs never overtake earlier ones, whatever each takes.
    void auftraegeLaufenNacheinander() {
        std::mutex sperre;
        QList<int> reihenfolge;
        std::atomic<int> fehler{0};
        {
            Kopienschreiber schreiber([&fehler] { ++fehler; });
            for (int i = 0; i < 20; ++i)
                schreiber.auftrag([&, i] {
                    QThread::usleep(static_cast<unsigned long>((i * 7919) % 3000));
                    std::lock_guard<std::mutex> halten(sperre);
                    reihenfolge << i;
                    return true;
                });
            schreiber.warte();
            QCOMPARE(reihenfolge.size(), 20);
            QCOMPARE(fehler.load(), 0);
        }
        for (int i = 0; i < 20; ++i) QCOMPARE(reihenfolge[i], i);
    }

    // Every failed job is told, and the jobs after it still run.
    void fehlerWirdGemeldet() {
        QTemporaryDir dir;
        std::atomic<int> fehler{0};
        Kopienschreiber schreiber([&fehler] { ++fehler; });
        Turnier t;
        meldeSpieler(t, {"A", "B", "C", "D"});
        schreiber.schreibe(t, dir.filePath(QStringLiteral("fehlt/Wiederherstellung.bak")));
        schreiber.schreibe(t, dir.filePath(QStringLiteral("Wiederherstellung.bak")));
        schreiber.warte();
        QCOMPARE(fehler.load(), 1);
        const auto gelesen = leseTurnier(dir.filePath(QStringLiteral("Wiederherstellung.bak")));
        QVERIFY(gelesen);
        QCOMPARE(speicherZeilen(*gelesen).zeilen(), speicherZeilen(t).zeilen());
    }
};

QTEST_GUILESS_MAIN(TestWiederherstellungskopie)
#include "tst_wiederherstellungskopie.moc"
