// SPDX-License-Identifier: GPL-3.0-or-later
// A disk that fills up during a write: every writer of the program reports its failure and
// leaves the previous file whole, for a file small enough to sit in the write buffer until the
// end and for one larger than it. A child process writes under a file-size limit (RLIMIT_FSIZE,
// with SIGXFSZ ignored, so the write fails with EFBIG as it would with ENOSPC), so no special
// disk is needed. Linux only: Windows has no such limit and the Windows suite under Wine cannot
// fork.

#include "files/einstellungsdatei.h"
#include "files/preisgeldprofil.h"
#include "files/punkteschluessel.h"
#include "files/seriendatei.h"
#include "files/speicherdatei.h"
#include "files/wiederherstellungskopie.h"
#include "publication/htmlseite.h"
#include "publication/serienseite.h"
#include "support/dateihilfen.h"
#include "support/fakedialoge.h"
#include "support/turnierbau.h"
#include "support/vollesturnier.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <functional>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#endif

namespace {

// Qt collects writes below this size and hands them to the system only when the file is closed.
constexpr qint64 QT_PUFFER = 16 * 1024;

Turnier turnier(int variante, bool gross) {
    if (gross) return vollesTurnier(variante);
    Turnier t;
    t.einstellungen.rundenzahl = 2;
    meldeSpieler(t, {"Anna", "Bob", "Carl", variante ? "Dora" : "Dieter"});
    setzeRunde(t, 1, {{1, 2, 3, 4}});
    return t;
}

Serie serie(int variante, bool gross) {
    Serie s;
    s.titel = QStringLiteral("Liga %1").arg(variante);
    for (int e = 0; e < 3; ++e) {
        SerienEvent event;
        event.datei = QStringLiteral("abend%1.sav").arg(e);
        s.events << event;
    }
    for (int a = 0; a < (gross ? 2000 : 3); ++a)
        s.aliase << SerienAlias(QStringLiteral("Name %1").arg(a), QStringLiteral("Spieler"));
    return s;
}

// One writer of the program: writes variant 0 or 1 of its one file, small or large, into the
// program folder given and gives back what it reports (false: failed). Writers that tell the
// director themselves name the start of their message.
struct Schreiber {
    QString meldung;
    std::function<bool(const QString& ordner, int variante, bool gross, Dialoge& dialoge)> schreibe;
};

QMap<QString, Schreiber> schreiberListe() {
    QMap<QString, Schreiber> liste;
    liste[QStringLiteral("Speicherdatei")] = {
        QStringLiteral("Das Turnier konnte nicht gespeichert werden"),
        [](const QString& ordner, int variante, bool gross, Dialoge& dialoge) {
            return DatenSpeichern(turnier(variante, gross), ordner + QStringLiteral("/turnier.sav"),
                                  dialoge);
        }};
    liste[QStringLiteral("Autosave")] = {
        QStringLiteral("Die automatische Sicherung konnte nicht geschrieben werden"),
        [](const QString& ordner, int variante, bool gross, Dialoge& dialoge) {
            return AutoSaveImHintergrund(turnier(variante, gross), Programmordner(ordner))
                .abschliessen(dialoge);
        }};
    liste[QStringLiteral("Seite")] = {
        QStringLiteral("Die HTML-Seite konnte nicht geschrieben werden"),
        [](const QString& ordner, int variante, bool gross, Dialoge& dialoge) {
            return generiereHTML(turnier(variante, gross), HtmlOptionen(), Programmordner(ordner),
                                 dialoge)
                .geschrieben;
        }};
    liste[QStringLiteral("Kabri.ini")] = {
        QString(), [](const QString& ordner, int variante, bool gross, Dialoge&) {
            const QString pfad = ordner + QStringLiteral("/Kabri.ini");
            // Lines the program does not know stay in the file, so a large file stays large.
            if (gross && !QFile::exists(pfad))
                schreibeDatei(pfad, QByteArray("; Notizen\r\n").repeated(3000));
            Optionen o;
            o.html.turniername = QStringLiteral("Pokal %1").arg(variante);
            return saveEinstellungen(pfad, o);
        }};
    liste[QStringLiteral("Punkteschlüssel")] = {
        QStringLiteral("Der Punkteschlüssel konnte nicht"),
        [](const QString& ordner, int variante, bool, Dialoge& dialoge) {
            PunkteTabelle tabelle{};
            tabelle[4][1] = 10 + variante;
            return speicherePunkteSchluessel(
                Programmordner(ordner), kennzahl(Spielmodus::PunktePlatzBonus), tabelle, dialoge);
        }};
    liste[QStringLiteral("Preisgeldprofil")] = {
        QString(), [](const QString& ordner, int variante, bool gross, Dialoge&) {
            QList<PreisgeldEintrag> zeilen;
            for (int i = 1; i <= (gross ? 2000 : 5); ++i)
                zeilen << PreisgeldEintrag{QString::number(i), QString::number(variante + i)};
            return speicherePreisgeldProfil(ordner + QStringLiteral("/Data/profil.pgf"), zeilen);
        }};
    liste[QStringLiteral("Serie")] = {
        QStringLiteral("Die Serienwertung konnte nicht gespeichert"),
        [](const QString& ordner, int variante, bool gross, Dialoge& dialoge) {
            return speichereSerie(serie(variante, gross), ordner + QStringLiteral("/saison.ksr"),
                                  dialoge);
        }};
    liste[QStringLiteral("Serienseite")] = {
        QStringLiteral("Die HTML-Seite konnte nicht geschrieben werden"),
        [](const QString& ordner, int variante, bool gross, Dialoge& dialoge) {
            QList<SerienZeile> tabelle;
            for (int i = 0; i < (gross ? 1000 : 4); ++i)
                tabelle << SerienZeile{
                    i + 1, QStringLiteral("Spieler %1").arg(i), 1, 10.0 + variante, 0, 0, {}};
            return schreibeSerienSeite(serie(variante, false), tabelle, HtmlOptionen(),
                                       ordner + QStringLiteral("/serie.html"), dialoge);
        }};
    liste[QStringLiteral("Wiederherstellungskopie")] = {
        QString(), [](const QString& ordner, int variante, bool gross, Dialoge&) {
            std::atomic<bool> fehlgeschlagen{false};
            Kopienschreiber schreiber([&fehlgeschlagen] { fehlgeschlagen = true; });
            schreiber.schreibe(turnier(variante, gross),
                               wiederherstellungsPfad(Programmordner(ordner)));
            schreiber.warte();
            return !fehlgeschlagen;
        }};
    return liste;
}

#ifdef Q_OS_LINUX
// The files of a program folder and of its "Data", relative to it.
QStringList dateienIn(const QString& ordner) {
    const QDir dir(ordner);
    QStringList dateien = dir.entryList(QDir::Files);
    for (const QString& name : QDir(dir.filePath(QStringLiteral("Data"))).entryList(QDir::Files))
        dateien << QStringLiteral("Data/") + name;
    return dateien;
}
#endif

}  // namespace

class TestVollerDatentraeger : public QObject {
    Q_OBJECT

private slots:
    void schreibfehlerLaesstAlteDatei_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gross");
        for (const QString& name : schreiberListe().keys()) {
            QTest::addRow("%s klein", qPrintable(name)) << name << false;
            // The point-key file has one size, far below the buffer.
            if (name != QStringLiteral("Punkteschlüssel"))
                QTest::addRow("%s gross", qPrintable(name)) << name << true;
        }
    }

    void schreibfehlerLaesstAlteDatei() {
#ifndef Q_OS_LINUX
        QSKIP("needs fork and RLIMIT_FSIZE (Linux)");
#else
        QFETCH(QString, name);
        QFETCH(bool, gross);
        const Schreiber schreiber = schreiberListe().value(name);
        QTemporaryDir ordner, probe;
        for (const QTemporaryDir* d : {&ordner, &probe})
            QVERIFY(QDir(d->path()).mkpath(QStringLiteral("Data")));
        FakeDialoge dialoge;
        // The new file, written elsewhere: its name, and its size, half of which the limit lets
        // reach the disk.
        QVERIFY(schreiber.schreibe(probe.path(), 1, gross, dialoge));
        const QStringList neu = dateienIn(probe.path());
        QCOMPARE(neu.size(), 1);
        const QString ziel = ordner.filePath(neu[0]);
        const qint64 neueGroesse = dateiInhalt(probe.filePath(neu[0])).size();
        QVERIFY2(gross ? neueGroesse > QT_PUFFER : neueGroesse < QT_PUFFER,
                 qPrintable(QString::number(neueGroesse)));
        QVERIFY(schreiber.schreibe(ordner.path(), 0, gross, dialoge));
        QVERIFY(dialoge.aufrufe.isEmpty());
        const QByteArray alt = dateiInhalt(ziel);
        QVERIFY(!alt.isEmpty());
        const QStringList dateienVorher = dateienIn(ordner.path());

        const pid_t kind = fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit grenze{rlim_t(neueGroesse / 2), rlim_t(neueGroesse / 2)};
            if (setrlimit(RLIMIT_FSIZE, &grenze) != 0) _exit(9);
            FakeDialoge still;
            if (schreiber.schreibe(ordner.path(), 1, gross, still)) _exit(1);
            const QStringList meldungen = still.meldungen();
            if (schreiber.meldung.isEmpty()) _exit(meldungen.isEmpty() ? 0 : 3);
            _exit(meldungen.size() == 1 && meldungen[0].startsWith(schreiber.meldung) ? 0 : 2);
        }
        int status = 0;
        QCOMPARE(waitpid(kind, &status, 0), kind);
        QVERIFY(WIFEXITED(status));
        // 1: the write claimed success; 2: no or another message; 3: a message nobody expects.
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(dateiInhalt(ziel), alt);
        QCOMPARE(dateienIn(ordner.path()), dateienVorher);  // no half-written copy stays
#endif
    }
};

QTEST_GUILESS_MAIN(TestVollerDatentraeger)
#include "tst_vollerdatentraeger.moc"
