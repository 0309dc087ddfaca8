// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copies through the real main window: the copy follows every change, a clean end
// removes it, a restart after an unclean end offers it, and "Letzten Stand wiederherstellen" brings
// back what "Öffnen" or "Neu" discarded. The kill test runs this binary as a child process that
// enters a round's results and is killed at seeded moments.

#include "core/uhr.h"
#include "core/zufall.h"
#include "files/speicherdatei.h"
#include "files/wiederherstellungskopie.h"
#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "ui/form3testfenster.h"
#include "ui/hauptfenster/spielergrid.h"
#include "ui/hauptfenster/wiederherstellung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <cstdio>
#include <random>

namespace {

// Game points that are never 0, so an entered result is told from none.
std::int32_t punkte(int id, int runde) {
    return 1 + (id * 37 + runde * 11) % 97;
}

// The result line of a table of the shown round.
QString ergebnisZeile(const Turnier& t, int tisch) {
    const int r = t.angezeigteRunde;
    QStringList plaetze;
    for (int sitz = 1; sitz <= t.tischGroesse[r][tisch]; ++sitz) {
        const int id = t.sitzplan[r][tisch][sitz];
        plaetze
            << QStringLiteral("%1.,%2,%3").arg(sitz).arg(getSpielername(t, id)).arg(punkte(id, r));
    }
    return QStringLiteral("Tisch %1]: ").arg(tisch) + plaetze.join(QStringLiteral("; "));
}

void gibErgebnisEin(Form1& f, int tisch) {
    auto* box = f.findChild<QPlainTextEdit*>(QStringLiteral("txtResultString"));
    box->setPlainText(ergebnisZeile(f.turnier(), tisch));
    QTest::keyClick(box, Qt::Key_Return);
}

QStringList zeilenVon(const Turnier& t) {
    return speicherZeilen(t).zeilen();
}

// How many tables of round r hold their results; -1 when a table holds some but not all, or
// other points than entered.
int tischeMitErgebnis(const Turnier& t, int r) {
    int fertig = 0;
    for (int tisch = 1; tisch <= t.tischeProRunde[r]; ++tisch) {
        int eingetragen = 0;
        for (int sitz = 1; sitz <= t.tischGroesse[r][tisch]; ++sitz) {
            const int id = t.sitzplan[r][tisch][sitz];
            const std::int32_t wert = t.spieler[getSpielerPos(t, id)].spielpunkte[r];
            if (wert == punkte(id, r))
                ++eingetragen;
            else if (wert != 0)
                return -1;
        }
        if (eingetragen == t.tischGroesse[r][tisch])
            ++fertig;
        else if (eingetragen != 0)
            return -1;
    }
    return fertig;
}

void kopiereSchluessel(const QString& ordner) {
    for (const char* name : {"bonus_default.pks", "platz_default.pks", "quotienten_default.pks"})
        QFile::copy(QDir(QStringLiteral(KABRI_DATA)).filePath(QString::fromLatin1(name)),
                    QDir(ordner).filePath(QString::fromLatin1(name)));
}

constexpr int KIND_SPIELER = 40;  // ten tables of four

// The child of the kill test: registers the players, plays round 1, draws round 2 and enters its
// results table by table with seeded pauses. Once the copy on disk holds table k it reports "k"
// and the milliseconds that took, and goes on entering until it is killed. With `rueckgaengig`
// it enters every table at once and then takes them back one by one with seeded pauses; once the
// copy on disk has lost the k-th from the end it reports, and goes on taking back.
int kind(const QString& ordner, int k, unsigned saat, bool rueckgaengig) {
    DeutschesGebietsschema deutsch;
    zufallSaeen(saat);
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<int> pause(10, 60);
    FakeDialoge dialoge;
    const Programmordner programm(ordner);
    Form1 f(programm, QStringLiteral("kabri"), &dialoge);
    QStringList namen;
    for (int i = 1; i <= KIND_SPIELER; ++i) namen << QStringLiteral("Spieler%1").arg(i);
    auto* feld = f.findChild<QLineEdit*>(QStringLiteral("txtAddSpieler"));
    feld->setText(namen.join(QLatin1Char(' ')));
    QTest::keyClick(feld, Qt::Key_Return);
    Optionen werte = f.sitzung().einstellungen().optionen();
    werte.turnier.rundenzahl = QStringLiteral("3");
    f.sitzung().einstellungen().setzeOptionen(werte);
    auto* start = f.findChild<QPushButton*>(QStringLiteral("cbnStart"));
    start->click();
    for (int tisch = 1; tisch <= f.turnier().tischeProRunde[1]; ++tisch) gibErgebnisEin(f, tisch);
    f.findChild<QCheckBox*>(QStringLiteral("chkRundeOk"))->setChecked(true);
    start->click();
    const int tische = f.turnier().tischeProRunde[2];
    if (rueckgaengig)
        for (int tisch = 1; tisch <= tische; ++tisch) gibErgebnisEin(f, tisch);
    auto* zuruecknehmen = f.findChild<QAction*>(QStringLiteral("M_Rueckgaengig"));
    for (int schritt = 1; schritt <= tische; ++schritt) {
        QTest::qWait(pause(zufall));
        if (rueckgaengig)
            zuruecknehmen->trigger();
        else
            gibErgebnisEin(f, schritt);
        if (schritt != k) continue;
        QElapsedTimer seit;
        seit.start();
        const auto aufDerPlatte = [&] {
            const auto kopie = leseTurnier(wiederherstellungsPfad(programm));
            if (!kopie || kopie->gespielteRunden != 2) return false;
            const int eingetragen = tischeMitErgebnis(*kopie, 2);
            return rueckgaengig ? eingetragen == tische - k : eingetragen >= k;
        };
        while (!aufDerPlatte()) QTest::qWait(1);
        std::printf("%d %lld\n", k, static_cast<long long>(seit.elapsed()));
        std::fflush(stdout);
    }
    for (;;) QTest::qWait(1000);
}

}  // namespace

class TestWiederherstellung : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;

    static QString kopie(const Form1Testfenster& w) {
        return w.datei(QStringLiteral("Data/Wiederherstellung.bak"));
    }
    static QString vorher(const Form1Testfenster& w) {
        return w.datei(QStringLiteral("Data/Vorher.bak"));
    }
    // Eight players, round 1 drawn, the results of its first table entered.
    static void spieleAn(Form1Testfenster& w) {
        w.melde(8);
        w.stelleEin([](Optionen& o) { o.turnier.rundenzahl = QStringLiteral("3"); });
        w.start()->click();
        gibErgebnisEin(*w.fenster, 1);
    }
    // The copy holds the tournament in memory, once the event loop has written it.
    static bool kopieAktuell(const Form1Testfenster& w) {
        return w.zeilen(kopie(w)) == zeilenVon(w.fenster->turnier());
    }

private slots:
    void kopieFolgtJederAenderung_data() {
        QTest::addColumn<bool>("gestartet");
        QTest::addColumn<QString>("aenderung");
        for (const char* vorher : {"angemeldet", "geloescht", "umbenannt"})
            QTest::newRow(vorher) << false << QString::fromLatin1(vorher);
        for (const char* danach : {"deaktiviert", "Ergebniszeile", "Ergebniszelle", "Runde",
                                   "neu ausgelost", "Spielplaneditor", "Runde zurueck"})
            QTest::newRow(danach) << true << QString::fromLatin1(danach);
    }
    void kopieFolgtJederAenderung() {
        QFETCH(bool, gestartet);
        QFETCH(QString, aenderung);
        Form3Testfenster w;
        QVERIFY(w.zeige());
        for (const QString& name : zwoelfNamen()) w.fenster->addSpieler(name);
        if (gestartet) {
            w.stelleEin([](Optionen& o) { o.turnier.rundenzahl = QStringLiteral("3"); });
            w.start()->click();
            if (aenderung == QLatin1String("Runde zurueck")) w.bestaetige();
        }
        QTRY_VERIFY(kopieAktuell(w));
        const QStringList vorher = zeilenVon(w.turnier());
        Turnier& t = w.turnier();
        SpielerGrid& grid = *w.fenster->gridSpieler();
        auto zeileZwei = [&] {
            grid.setCurrentCell(SpielerGrid::zuQtZeile(2), 1);
            return grid.visualRect(grid.model()->index(SpielerGrid::zuQtZeile(2), 1)).center();
        };

        if (aenderung == QLatin1String("angemeldet")) {
            auto* feld = w.element<QLineEdit>("txtAddSpieler");
            feld->setText(QStringLiteral("Zora"));
            QTest::keyClick(feld, Qt::Key_Return);
        } else if (aenderung == QLatin1String("geloescht")) {
            zeileZwei();
            w.klicke("cbnDelSpieler");
        } else if (aenderung == QLatin1String("umbenannt")) {
            zeileZwei();
            w.dialoge.eingaben.enqueue(QStringLiteral("Zora"));
            w.klicke("cbnNameÄndern");
        } else if (aenderung == QLatin1String("deaktiviert")) {
            QVERIFY(w.fenster->bereiteGridMenueVor(zeileZwei()));
            w.menue("M_ToggleAktiv");
        } else if (aenderung == QLatin1String("Ergebniszeile")) {
            gibErgebnisEin(*w.fenster, 2);
        } else if (aenderung == QLatin1String("Ergebniszelle")) {
            w.rundenGrid().setzeAktuelleZelle(1, t.maxTischGroesse[1] + 2);
            QTest::keyClick(&w.rundenGrid(), Qt::Key_7);
        } else if (aenderung == QLatin1String("Runde")) {
            w.bestaetige();
        } else if (aenderung == QLatin1String("neu ausgelost")) {
            w.menue("M_LetzteRundeNeu");
        } else if (aenderung == QLatin1String("Spielplaneditor")) {
            w.menue("M_Spielplaneditor");
            const int a = t.sitzplan[1][1][1], b = t.sitzplan[1][2][1];
            w.tippe(1, 1, QString::number(b));
            w.tippe(2, 1, QString::number(a));
            w.klickeImEditor("cbnSpielplanÜbernehmen");
        } else if (aenderung == QLatin1String("Runde zurueck")) {
            w.klicke("cbnRundeZurück");
        }
        QVERIFY(zeilenVon(t) != vorher);
        QVERIFY(w.dialoge.meldungen().isEmpty());
        QTRY_VERIFY(kopieAktuell(w));
    }

    // A restart after an unclean end asks once; "Ja" opens the copy as "Öffnen" does, "Nein"
    // leaves it until the next change, which keeps it as the last state.
    void frageNachUnsauberemEnde() {
        Form1Testfenster w;
        spieleAn(w);
        QTRY_VERIFY(kopieAktuell(w));
        const QStringList stand = zeilenVon(w.turnier());
        w.fenster.reset();  // no "Beenden?": as after a crash
        QFile datei(kopie(w));
        QVERIFY(datei.open(QIODevice::ReadWrite));
        QVERIFY(datei.setFileTime(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 42)),
                                  QFileDevice::FileModificationTime));
        datei.close();
        const QString frage = QString::fromUtf8(
            "Der letzte Turnierstand wurde nicht regulär beendet (gespeichert am 07.03.2026, "
            "09:05, Runde 1). Wiederherstellen?");

        FakeDialoge nein;
        {
            Form1 f(Programmordner(w.ordner.path()), QStringLiteral("kabri"), &nein);
            QCOMPARE(nein.aufrufe.size(), 1);
            QCOMPARE(nein.aufrufe[0].art, DialogAufruf::FrageJaNein);
            QCOMPARE(nein.aufrufe[0].text, frage);
            QCOMPARE(int(f.turnier().spielerAnzahl), 0);
            QCoreApplication::processEvents();
            QCOMPARE(w.zeilen(kopie(w)), stand);  // kept until the next change
        }
        FakeDialoge ja;
        ja.antworten.enqueue(true);
        Form1 f(Programmordner(w.ordner.path()), QStringLiteral("kabri"), &ja);
        QCOMPARE(ja.aufrufe.size(), 1);
        QCOMPARE(ja.aufrufe[0].text, frage);
        QCOMPARE(zeilenVon(f.turnier()), stand);
        QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("txtRunde"))->text(), QStringLiteral("1"));
        QCOMPARE(f.findChild<QPushButton*>(QStringLiteral("cbnStart"))->text(),
                 QStringLiteral("Nächste Runde"));
        QCOMPARE(tischeMitErgebnis(f.turnier(), 1), 1);
    }

    // A copy the program cannot read (here one cut off) is not offered and not overwritten by
    // the next copy: the start moves it aside under the time and tells where.
    void unbrauchbareKopieBleibt() {
        Form1Testfenster w;
        spieleAn(w);
        QTRY_VERIFY(kopieAktuell(w));
        w.fenster.reset();
        const QByteArray abgeschnitten = dateiInhalt(kopie(w)).chopped(30);
        schreibeDatei(kopie(w), abgeschnitten);
        FakeDialoge dialoge;
        uhrFestlegen(QDateTime(QDate(2026, 12, 13), QTime(18, 30)));
        Form1 f(Programmordner(w.ordner.path()), QStringLiteral("kabri"), &dialoge);
        uhrFestlegen(QDateTime());
        QVERIFY(dialoge.aufrufe.isEmpty());
        f.addSpieler(QStringLiteral("Neu"));
        QTRY_COMPARE(w.zeilen(kopie(w)), zeilenVon(f.turnier()));
        QCOMPARE(dateiInhalt(w.datei(QStringLiteral("Data/Wiederherstellung 2026-12-13 1830.bak"))),
                 abgeschnitten);
    }

    // "Nein" at start: the first change keeps the refused copy as the last state.
    void abgelehnteKopieWirdLetzterStand() {
        Form1Testfenster w;
        spieleAn(w);
        QTRY_VERIFY(kopieAktuell(w));
        const QStringList stand = zeilenVon(w.turnier());
        w.fenster.reset();
        FakeDialoge dialoge;
        Form1 f(Programmordner(w.ordner.path()), QStringLiteral("kabri"), &dialoge);
        QCOMPARE(dialoge.aufrufe.size(), 1);  // answered "Nein"
        f.addSpieler(QStringLiteral("Neu"));
        QTRY_COMPARE(w.zeilen(kopie(w)), zeilenVon(f.turnier()));
        QCOMPARE(w.zeilen(vorher(w)), stand);
        f.findChild<QAction*>(QStringLiteral("M_LetztenStandWiederherstellen"))->trigger();
        QCOMPARE(zeilenVon(f.turnier()), stand);
    }

    // "Beenden?" answered "Ja" and a confirmed "Neu" are clean ends: no question at the next
    // start. "Nein" to either keeps the copy. A further "Neu" on the empty tournament leaves the
    // discarded one as the last state, for "Letzten Stand wiederherstellen" after the restart.
    void sauberesEnde_data() {
        QTest::addColumn<bool>("neu");
        QTest::addColumn<bool>("antwort");
        QTest::addColumn<bool>("nochmalNeu");
        QTest::newRow("Beenden, Ja") << false << true << false;
        QTest::newRow("Beenden, Nein") << false << false << false;
        QTest::newRow("Neu, Ja") << true << true << false;
        QTest::newRow("Neu, Nein") << true << false << false;
        QTest::newRow("Neu, Ja, Neu auf dem leeren") << true << true << true;
    }
    void sauberesEnde() {
        QFETCH(bool, neu);
        QFETCH(bool, antwort);
        QFETCH(bool, nochmalNeu);
        Form1Testfenster w;
        spieleAn(w);
        QTRY_VERIFY(kopieAktuell(w));
        const QStringList stand = zeilenVon(w.turnier());
        w.dialoge.antworten.enqueue(antwort);
        if (neu)
            w.menue("M_Neu");
        else
            w.fenster->close();
        QCOMPARE(QFile::exists(kopie(w)), !antwort);
        QCOMPARE(QFile::exists(vorher(w)), neu && antwort);
        if (neu && antwort) {
            QCOMPARE(w.zeilen(vorher(w)), stand);
            QCOMPARE(int(w.turnier().spielerAnzahl), 0);
        }
        if (nochmalNeu) {
            w.menue("M_Neu");
            QCOMPARE(w.dialoge.aufrufe.size(), 1);  // no question over the empty tournament
        }
        w.fenster.reset();

        FakeDialoge dialoge;
        Form1 f(Programmordner(w.ordner.path()), QStringLiteral("kabri"), &dialoge);
        QCOMPARE(dialoge.aufrufe.size(), antwort ? 0 : 1);
        if (!nochmalNeu) return;
        f.findChild<QAction*>(QStringLiteral("M_LetztenStandWiederherstellen"))->trigger();
        QCOMPARE(zeilenVon(f.turnier()), stand);
    }

    // "Öffnen" goes on as always (no question, a wrong file leaves an empty tournament); the
    // menu entry brings back what it discarded, and a second use goes back again.
    void oeffnenIrrtumKostetNichts() {
        Form1Testfenster w;
        w.menue("M_LetztenStandWiederherstellen");
        QCOMPARE(
            w.dialoge.meldungen(),
            QStringList{QString::fromUtf8(
                "Es gibt keinen früheren Turnierstand, der wiederhergestellt werden könnte.")});
        w.dialoge.aufrufe.clear();

        spieleAn(w);
        const QString andere = w.datei(QStringLiteral("andere.sav"));
        QVERIFY(QFile::copy(w.autosave(1), andere));  // round 1 without results
        gibErgebnisEin(*w.fenster, 2);
        const QStringList stand = zeilenVon(w.turnier());

        const QString falsch = w.datei(QStringLiteral("falsch.sav"));
        schreibeDatei(falsch, "keine Speicherdatei\r\n");
        w.dialoge.dateien.enqueue(falsch);
        w.menue("M_Öffnen");
        QCOMPARE(w.dialoge.meldungen(),
                 QStringList{QStringLiteral("Veraltes oder ungültiges Dateiformat")});
        QCOMPARE(int(w.turnier().spielerAnzahl), 0);
        QCOMPARE(w.startTag(), QStringLiteral("1"));

        w.menue("M_LetztenStandWiederherstellen");
        QCOMPARE(zeilenVon(w.turnier()), stand);
        QCOMPARE(w.startTag(), QStringLiteral("2"));
        QCOMPARE(w.txtRunde(), QStringLiteral("1"));

        w.dialoge.dateien.enqueue(andere);
        w.menue("M_Öffnen");
        QCOMPARE(tischeMitErgebnis(w.turnier(), 1), 0);
        w.menue("M_LetztenStandWiederherstellen");
        QCOMPARE(zeilenVon(w.turnier()), stand);
        w.menue("M_LetztenStandWiederherstellen");
        QCOMPARE(tischeMitErgebnis(w.turnier(), 1), 0);
        QCOMPARE(w.dialoge.meldungen().size(), 1);
    }

    void menueEintragNachDenFestenEintraegen() {
        Form1Testfenster w;
        QStringList namen;
        for (QAction* a : w.element<QMenu>("M_Datei")->actions()) namen << a->objectName();
        QCOMPARE(namen.mid(0, 4),
                 QStringList({"M_Neu", "M_Speichern", QString::fromUtf8("M_Öffnen"),
                              "M_LetztenStandWiederherstellen"}));
        QCOMPARE(w.element<QAction>("M_LetztenStandWiederherstellen")->text(),
                 QStringLiteral("Letzten Stand wiederherstellen"));
    }

    // A copy that cannot be written shows in the status bar and is tried again until it is
    // written, with no further change to the tournament.
    void fehlgeschlageneKopieWirdWiederholt() {
        Form1Testfenster w;
        spieleAn(w);
        QTRY_VERIFY(kopieAktuell(w));
        QVERIFY(QFile::remove(kopie(w)));
        QVERIFY(QDir().mkdir(kopie(w)));  // a folder where the copy belongs
        gibErgebnisEin(*w.fenster, 2);
        QTRY_VERIFY(w.fenster->statusbarPanelText(1).startsWith(
            QStringLiteral("Die Wiederherstellungskopie konnte nicht geschrieben werden")));
        QVERIFY(QDir().rmdir(kopie(w)));
        QTRY_VERIFY_WITH_TIMEOUT(kopieAktuell(w), 5000);
    }

    // A child process enters round 2's results table by table and is killed at a seeded moment
    // after the copy on disk held table k, while it goes on entering and copying. Restarted on
    // its folder with "Ja", tables 1..k are back and every other table stands whole or empty.
    // Taking the results back ("Rückgängig", each undo writing the page, the autosave and the
    // copy) is killed likewise after the k-th undo reached the disk: at most the tables before
    // are back, each whole or empty.
    void getoetetWaehrendDerRunde_data() {
        QTest::addColumn<bool>("rueckgaengig");
        QTest::newRow("Eingabe") << false;
        QTest::newRow("Rückgängig") << true;
    }
    void getoetetWaehrendDerRunde() {
        QFETCH(bool, rueckgaengig);
        std::mt19937 zufall(2311);
        std::uniform_int_distribution<int> tische(1, KIND_SPIELER / 4);
        std::uniform_int_distribution<int> wartezeit(0, 400);
        qint64 langsamsteKopie = 0;
        for (int versuch = 0; versuch < 16; ++versuch) {
            QTemporaryDir ordner;
            kopiereSchluessel(ordner.path());
            const int k = tische(zufall);
            QProcess prozess;
            prozess.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--kind"), ordner.path(), QString::number(k),
                           QString::number(versuch + 1), QString::number(rueckgaengig)});
            QVERIFY(prozess.waitForStarted());
            while (!prozess.canReadLine()) QVERIFY(prozess.waitForReadyRead(60000));
            const QList<QByteArray> bericht = prozess.readLine().trimmed().split(' ');
            QCOMPARE(bericht.value(0).toInt(), k);
            langsamsteKopie = std::max(langsamsteKopie, bericht.value(1).toLongLong());
            QThread::msleep(static_cast<unsigned long>(wartezeit(zufall)));
            prozess.kill();
            QVERIFY(prozess.waitForFinished());

            FakeDialoge dialoge;
            dialoge.antworten.enqueue(true);
            Form1 f(Programmordner(ordner.path()), QStringLiteral("kabri"), &dialoge);
            QCOMPARE(dialoge.aufrufe.size(), 1);
            QVERIFY(
                dialoge.aufrufe[0].text.endsWith(QStringLiteral(", Runde 2). Wiederherstellen?")));
            const Turnier& t = f.turnier();
            QCOMPARE(t.gespielteRunden, 2);
            QCOMPARE(tischeMitErgebnis(t, 1), KIND_SPIELER / 4);
            const int zurueck = tischeMitErgebnis(t, 2);
            const int tische = KIND_SPIELER / 4;
            QVERIFY2(rueckgaengig ? zurueck >= 0 && zurueck <= tische - k : zurueck >= k,
                     qPrintable(QStringLiteral("Versuch %1: %2 Tische nach Schritt %3")
                                    .arg(versuch)
                                    .arg(zurueck)
                                    .arg(k)));
            QDir::setCurrent(QDir::tempPath());
        }
        qInfo("Kopie auf der Platte spätestens %lld ms nach dem Schritt", langsamsteKopie);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 6 && qstrcmp(argv[1], "--kind") == 0)
        return kind(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                    QByteArray(argv[4]).toUInt(), QByteArray(argv[5]).toInt() != 0);
    TestWiederherstellung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wiederherstellung.moc"
