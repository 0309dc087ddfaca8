// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment leaves the previous file or the new one, whole, and the next write
// into the folder leaves no temporary copy behind, whatever its random letters. The child is killed
// with SIGKILL on Linux and with TerminateProcess on Windows.

#include "files/speicherdatei.h"
#include "files/textdatei.h"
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
#else
#include <QProcess>
#include <QThread>
#include <cstdio>
#endif

namespace {

#ifndef Q_OS_UNIX
// Without fork the child is this program started again with this argument and the file's path;
// it tells on its standard output when it has begun to write.
const char* const kKindArgument = "--speichere-bis-zum-abbruch";

[[noreturn]] void speichereBisZumAbbruch(const QString& pfad) {
    const Turnier staende[2] = {vollesTurnier(0), vollesTurnier(1)};
    FakeDialoge still;
    DatenSpeichern(staende[1], pfad, still);
    std::fputs("BEREIT\n", stdout);
    std::fflush(stdout);
    for (int i = 0;; i = 1 - i) DatenSpeichern(staende[i], pfad, still);
}
#endif

}  // namespace

class TestSpeicherabbruch : public QObject {
    Q_OBJECT

private slots:
    void getoeteteSpeicherungHinterlaesstEinenDerBeidenStaende() {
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
#ifdef Q_OS_UNIX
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
#else
            // The same with a process of its own, ended by TerminateProcess once it writes.
            QProcess kind;
            kind.start(QCoreApplication::applicationFilePath(),
                       {QString::fromLatin1(kKindArgument), pfad});
            QVERIFY(kind.waitForReadyRead(60000));
            QThread::usleep(static_cast<unsigned long>(wartezeit(zufall)));
            kind.kill();
            QVERIFY(kind.waitForFinished(60000));
#endif

            const QByteArray jetzt = dateiInhalt(pfad);
            QVERIFY2(jetzt == bytes[0] || jetzt == bytes[1], qPrintable(QString::number(versuch)));
            Turnier geladen;
            QVERIFY(DatenLaden(geladen, pfad, dialoge));
        }
        QVERIFY(dialoge.aufrufe.isEmpty());

        // A kill leaves at most copies under the program's own marked name; the next write
        // removes every one of them.
        const QString kopien = QStringLiteral("turnier.sav") + UNFERTIG_MARKE;
        for (const QString& name :
             QDir(dir.path()).entryList({QStringLiteral("turnier.sav?*")}, QDir::Files))
            QVERIFY2(name.startsWith(kopien), qPrintable(name));
        QVERIFY(DatenSpeichern(staende[0], pfad, dialoge));
        const QStringList rest =
            QDir(dir.path()).entryList({QStringLiteral("*.sav*")}, QDir::Files);
        QCOMPARE(rest, QStringList{QStringLiteral("turnier.sav")});
    }
};

#ifdef Q_OS_UNIX
QTEST_GUILESS_MAIN(TestSpeicherabbruch)
#else
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kKindArgument) == 0)
        speichereBisZumAbbruch(QCoreApplication::arguments().at(2));
    TestSpeicherabbruch test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#endif
#include "tst_speicherabbruch.moc"
