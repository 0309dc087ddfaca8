// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment leaves the previous file or the new one, whole, and the next write
// into the folder leaves no temporary copy behind.

#include "files/speicherdatei.h"
#include "support/dateihilfen.h"
#include "support/fakedialoge.h"
#include "support/vollesturnier.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <random>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#endif

class TestSpeicherabbruch : public QObject {
    Q_OBJECT

private slots:
    void getoeteteSpeicherungHinterlaesstEinenDerBeidenStaende() {
#ifndef Q_OS_UNIX
        QSKIP("needs fork and kill");
#else
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("turnier.sav"));
        FakeDialoge dialoge;
        const Turnier staende[2] = {vollesTurnier(0), vollesTurnier(1)};
        QByteArray bytes[2];
        for (int i = 0; i < 2; ++i) {
            const QString referenz = dir.filePath(QStringLiteral("stand%1.ref").arg(i));
            QVERIFY(DatenSpeichern(staende[i], referenz, dialoge));
            bytes[i] = dateiInhalt(referenz);
        }
        QVERIFY(bytes[0] != bytes[1]);
        QVERIFY(DatenSpeichern(staende[0], pfad, dialoge));

        std::mt19937 zufall(4711);
        std::uniform_int_distribution<int> wartezeit(0, 15000);  // microseconds
        for (int versuch = 0; versuch < 50; ++versuch) {
            const pid_t kind = fork();
            QVERIFY(kind >= 0);
            if (kind == 0) {
                // The child saves the two states in turn until it is killed.
                FakeDialoge still;
                for (int i = 1;; i = 1 - i) DatenSpeichern(staende[i], pfad, still);
            }
            usleep(static_cast<useconds_t>(wartezeit(zufall)));
            ::kill(kind, SIGKILL);
            int status = 0;
            QCOMPARE(waitpid(kind, &status, 0), kind);

            const QByteArray jetzt = dateiInhalt(pfad);
            QVERIFY2(jetzt == bytes[0] || jetzt == bytes[1], qPrintable(QString::number(versuch)));
            Turnier geladen;
            QVERIFY(DatenLaden(geladen, pfad, dialoge));
        }
        QVERIFY(dialoge.aufrufe.isEmpty());

        QVERIFY(DatenSpeichern(staende[0], pfad, dialoge));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.sav*")}, QDir::Files),
                 QStringList{QStringLiteral("turnier.sav")});
#endif
    }
};

QTEST_GUILESS_MAIN(TestSpeicherabbruch)
#include "tst_speicherabbruch.moc"
