// SPDX-License-Identifier: GPL-3.0-or-later
// One running Kabri per program folder: a second start with the same folder ends with a German
// message and touches nothing; the lock of a killed program is taken over. The other program is
// this test started again with an argument: it takes the folder as the program's start does and
// says on its standard output what came of it.

#include "app/ordnersperre.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cstdio>

namespace {

const char* const kStartArgument = "--starte-mit-ordner";

// The start as main() makes it: ends with code 1 and the message when the folder is taken,
// else holds the folder until it is ended from outside.
int starteMitOrdner(const QString& ordner) {
    const OrdnerSperre sperre(ordner);
    if (sperre.belegt()) {
        std::fputs(sperre.meldung().toUtf8().constData(), stdout);
        return 1;
    }
    std::fputs("GESTARTET\n", stdout);
    std::fflush(stdout);
    for (;;) QThread::sleep(1);
}

void starte(QProcess& prozess, const QString& ordner) {
    prozess.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(kStartArgument), ordner});
}

}  // namespace

class TestOrdnerSperre : public QObject {
    Q_OBJECT

private slots:
    void zweiterStartEndet() {
        QTemporaryDir ordner;
        QProcess erster;
        starte(erster, ordner.path());
        QVERIFY(erster.waitForReadyRead(30000));
        QCOMPARE(erster.readAll().trimmed(), QByteArray("GESTARTET"));  // CR LF on Windows

        QProcess zweiter;
        starte(zweiter, ordner.path());
        QVERIFY(zweiter.waitForFinished(30000));
        QCOMPARE(zweiter.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(zweiter.readAllStandardOutput()),
                 QStringLiteral("Kabri läuft bereits mit dem Ordner „%1“. Bitte das andere "
                                "Kabri-Fenster verwenden.")
                     .arg(QDir::toNativeSeparators(ordner.path())));
        // Within one process the folder is taken as well.
        QVERIFY(OrdnerSperre(ordner.path()).belegt());

        // A program killed while it holds the folder does not keep it.
        erster.kill();
        QVERIFY(erster.waitForFinished(30000));
        QVERIFY(QFile::exists(QDir(ordner.path()).filePath(SPERRDATEI)));
        {
            const OrdnerSperre sperre(ordner.path());
            QVERIFY(!sperre.belegt());
            QVERIFY(OrdnerSperre(ordner.path()).belegt());
        }
        // A clean end gives the folder back.
        QVERIFY(!QFile::exists(QDir(ordner.path()).filePath(SPERRDATEI)));
        QVERIFY(!OrdnerSperre(ordner.path()).belegt());
    }

    // A lock that names the starting program's own process number was left by an earlier run
    // with that number (as in a container): it is taken over too.
    void eigeneProzessnummerIstAlt() {
        QTemporaryDir ordner, anderswo;
        QByteArray inhalt;
        {
            QLockFile eigene(anderswo.filePath(QStringLiteral("x.lock")));
            QVERIFY(eigene.tryLock(0));
            QFile datei(eigene.fileName());
            QVERIFY(datei.open(QIODevice::ReadOnly));
            inhalt = datei.readAll();
        }
        QFile alt(QDir(ordner.path()).filePath(SPERRDATEI));
        QVERIFY(alt.open(QIODevice::WriteOnly));
        QCOMPARE(alt.write(inhalt), inhalt.size());
        alt.close();
        QVERIFY(!OrdnerSperre(ordner.path()).belegt());
    }

    // A folder that does not exist yet (an installed program's first start) is made and taken.
    void neuerOrdner() {
        QTemporaryDir wurzel;
        const QString ordner = wurzel.filePath(QStringLiteral("Kabri/Daten"));
        const OrdnerSperre sperre(ordner);
        QVERIFY(!sperre.belegt());
        QVERIFY(QFile::exists(QDir(ordner).filePath(SPERRDATEI)));
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kStartArgument) == 0)
        return starteMitOrdner(QCoreApplication::arguments().at(2));
    TestOrdnerSperre test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ordnersperre.moc"
