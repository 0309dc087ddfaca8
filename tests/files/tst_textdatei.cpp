// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/textdatei.h"

#include "support/dateihilfen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <future>
#include <optional>
#include <utility>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

// A folder with the append-only flag: files can be added to it but none replaced, so writing a
// new copy works and the rename over the old file fails, as a reader makes it fail on Windows.
// Setting the flag takes Linux, the right to change it (root) and a file system that has it.
class NurAnhaengen {
public:
    explicit NurAnhaengen(QString ordner) : ordner_(std::move(ordner)) { gesetzt_ = setze(true); }
    ~NurAnhaengen() { aufheben(); }
    NurAnhaengen(const NurAnhaengen&) = delete;
    NurAnhaengen& operator=(const NurAnhaengen&) = delete;

    bool gesetzt() const { return gesetzt_; }
    void aufheben() {
        if (gesetzt_) gesetzt_ = !setze(false);
    }

private:
    bool setze(bool an) const {
#ifdef Q_OS_LINUX
        const int fd = ::open(QFile::encodeName(ordner_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int merkmale = 0;
        bool geklappt = ::ioctl(fd, FS_IOC_GETFLAGS, &merkmale) == 0;
        if (geklappt) {
            merkmale = an ? merkmale | FS_APPEND_FL : merkmale & ~FS_APPEND_FL;
            geklappt = ::ioctl(fd, FS_IOC_SETFLAGS, &merkmale) == 0;
        }
        ::close(fd);
        return geklappt;
#else
        Q_UNUSED(an);
        return false;
#endif
    }

    QString ordner_;
    bool gesetzt_ = false;
};

}  // namespace

#ifdef Q_OS_UNIX
#include <sys/stat.h>

namespace {

int umaskJetzt() {
    const mode_t maske = ::umask(022);
    ::umask(maske);
    return int(maske);
}

}  // namespace
#endif

class TestTextdatei : public QObject {
    Q_OBJECT

private slots:
    void windows1252_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("Anna 12") << QByteArray("Anna 12");
        QTest::newRow("umlauts") << QStringLiteral("Plätze ü ß")
                                 << QByteArray("Pl\xE4tze \xFC \xDF");
        QTest::newRow("euro and quotes")
            << QStringLiteral("5 € „x“") << QByteArray("5 \x80 \x84x\x93");
        QTest::newRow("latin-1 upper half")
            << QStringLiteral("\u00A0\u00FF") << QByteArray("\xA0\xFF");
        QTest::newRow("undefined bytes") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D")
                                         << QByteArray("\x81\x8D\x8F\x90\x9D");
    }

    void windows1252() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(zuWindows1252(text), bytes);
        QCOMPARE(ausWindows1252(bytes), text);
    }

    void unbekannteZeichenWerdenFragezeichen() {
        QCOMPARE(zuWindows1252(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    }

    void schreibenUndLesen() {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("a.txt"));
        QVERIFY(schreibeTextdatei(
            pfad, {QStringLiteral("Punkteschlüsseldatei"), QString(), QStringLiteral("1")}));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Punkteschl\xFCsseldatei\r\n\r\n1\r\n"));
        const auto zeilen = leseTextdatei(pfad);
        QVERIFY(zeilen);
        QCOMPARE(*zeilen, QStringList({QStringLiteral("Punkteschlüsseldatei"), QString(),
                                       QStringLiteral("1")}));
    }

    // The size limit holds to the byte; a refused first line stops the reading.
    void grenzenDesLesens_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("kopfGut");
        QTest::addColumn<int>("zeilen");  // -1: refused as the wrong format
        const QByteArray zeile = "kopf\r\n";
        QTest::newRow("exactly at the limit")
            << zeile + QByteArray(GROESSTE_TEXTDATEI - zeile.size(), 'x') << true << 2;
        QTest::newRow("one byte over") << zeile + QByteArray(GROESSTE_TEXTDATEI, 'x') << true << -1;
        QTest::newRow("one long line over")
            << QByteArray(GROESSTE_TEXTDATEI + 1, 'x') << true << -1;
        QTest::newRow("first line refused") << zeile + "rest\r\n" << false << -1;
        QTest::newRow("empty file") << QByteArray() << true << 0;
    }

    void grenzenDesLesens() {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, kopfGut);
        QFETCH(int, zeilen);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("a.txt"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(inhalt), inhalt.size());
        f.close();

        QStringList gesehen;
        auto pruefe = [&](const QString& erste) {
            gesehen << erste;
            return kopfGut;
        };
        Lesefehler fehler = Lesefehler::NichtLesbar;
        const auto gelesen = leseTextdatei(pfad, pruefe, &fehler);
        QCOMPARE(gelesen ? int(gelesen->size()) : -1, zeilen);
        if (!gelesen) QCOMPARE(fehler, Lesefehler::FalschesFormat);
        if (!gesehen.isEmpty())
            QCOMPARE(gesehen,
                     QStringList(inhalt.startsWith("kopf") ? QStringLiteral("kopf") : QString()));
    }

    // A killed write leaves its copy "<file><marker><six letters or digits>"; the next write into
    // the folder removes every such copy of files of its kind and nothing else, whatever the
    // letters.
    void abgebrocheneKopienVerschwinden() {
        QTemporaryDir dir;
        const QStringList weg = {"a.sav" + UNFERTIG_MARKE + "jstil1",
                                 "AutosaveRunde3.sav" + UNFERTIG_MARKE + "backup",
                                 "neu.sav" + UNFERTIG_MARKE + "000000"};
        const QStringList bleiben = {"a.sav.backup",
                                     "a.sav.Backup",
                                     "a.sav.kopie1",
                                     "a.sav.jStiLT",
                                     "b.pks" + UNFERTIG_MARKE + "jstil1",
                                     "a.sav"};
        for (const QString& name : weg + bleiben) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // On a file system that ignores case (Windows) the two "backup" names are one file.
        QStringList erwartet = QDir(dir.path()).entryList(QDir::Files);
        for (const QString& name : weg) QVERIFY(erwartet.removeOne(name));
        QVERIFY(schreibeTextdatei(dir.filePath(QStringLiteral("neu.sav")), {QStringLiteral("x")}));
        erwartet << QStringLiteral("neu.sav");
        erwartet.sort();
        QStringList vorhanden = QDir(dir.path()).entryList(QDir::Files);
        vorhanden.sort();
        QCOMPARE(vorhanden, erwartet);
    }

    // A failed rename is tried again for 200 ms: the write waits out what blocks the rename for
    // a moment and reports what blocks it for good, the old file left as it was. On Windows a
    // program reading the file blocks it (on Linux the rename never waits for a reader).
    void umbenennenScheitert_data() {
        QTest::addColumn<QString>("hindernis");
        QTest::addColumn<int>("dauer");  // ms until it goes; -1: it stays
        QTest::newRow("reader for a moment") << "leser" << 60;
        QTest::newRow("append-only folder for a moment") << "ordner" << 50;
        QTest::newRow("append-only folder for good") << "ordner" << -1;
    }
    void umbenennenScheitert() {
        QFETCH(QString, hindernis);
        QFETCH(int, dauer);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("kopie.bak"));
        QVERIFY(schreibeTextdatei(pfad, {QStringLiteral("alt")}));
        QFile leser(pfad);
        std::optional<NurAnhaengen> ordner;
        if (hindernis == QLatin1String("leser")) {
            QVERIFY(leser.open(QIODevice::ReadOnly));
        } else {
            ordner.emplace(dir.path());
            if (!ordner->gesetzt()) QSKIP("the folder cannot be made append-only here");
        }
        const auto aufheben = [&] {
            leser.close();
            if (ordner) ordner->aufheben();
        };

        auto schreiben = std::async(std::launch::async, [&pfad] {
            QString fehler;
            const bool geschrieben = schreibeTextdatei(pfad, {QStringLiteral("neu")}, &fehler);
            return std::make_pair(geschrieben, fehler);
        });
        if (dauer >= 0) {
            QThread::msleep(static_cast<unsigned long>(dauer));
            aufheben();
        }
        const auto [geschrieben, fehler] = schreiben.get();
        aufheben();
        QCOMPARE(geschrieben, dauer >= 0);
        QCOMPARE(fehler.isEmpty(), dauer >= 0);
        QCOMPARE(dateiInhalt(pfad), dauer >= 0 ? QByteArray("neu\r\n") : QByteArray("alt\r\n"));
    }

#ifdef Q_OS_UNIX
    // A replaced file keeps its rights; a file for its owner alone is written so from its first
    // byte, also over a file everyone could read.
    void leserechte_data() {
        QTest::addColumn<int>("recht");
        QTest::addColumn<int>("vorher");  // -1: no file yet
        QTest::addColumn<int>("erwartet");
        const int standard = 0666 & ~umaskJetzt();
        QTest::newRow("neu, üblich") << int(Leserecht::Ueblich) << -1 << standard;
        QTest::newRow("ersetzt, üblich") << int(Leserecht::Ueblich) << 0640 << 0640;
        QTest::newRow("neu, nur Besitzer") << int(Leserecht::NurBesitzer) << -1 << 0600;
        QTest::newRow("ersetzt, nur Besitzer") << int(Leserecht::NurBesitzer) << 0644 << 0600;
    }
    void leserechte() {
        QFETCH(int, recht);
        QFETCH(int, vorher);
        QFETCH(int, erwartet);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("Kabri.ini"));
        if (vorher >= 0) {
            QVERIFY(schreibeTextdatei(pfad, {QStringLiteral("alt")}));
            QVERIFY(::chmod(QFile::encodeName(pfad).constData(), mode_t(vorher)) == 0);
        }
        QVERIFY(schreibeTextdatei(pfad, {QStringLiteral("neu")}, nullptr, Leserecht(recht)));
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(pfad).constData(), &info) == 0);
        QCOMPARE(int(info.st_mode & 0777), erwartet);
    }
#endif

    void fehlendeDateiUndFehlgeschlagenesSchreiben() {
        QTemporaryDir dir;
        Lesefehler lesefehler = Lesefehler::FalschesFormat;
        QVERIFY(!leseTextdatei(dir.filePath(QStringLiteral("fehlt")), {}, &lesefehler));
        QCOMPARE(lesefehler, Lesefehler::NichtLesbar);
        QString fehler;
        QVERIFY(!schreibeTextdatei(dir.filePath(QStringLiteral("kein/ordner/a.txt")),
                                   {QStringLiteral("x")}, &fehler));
        QVERIFY(!fehler.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTextdatei)
#include "tst_textdatei.moc"
