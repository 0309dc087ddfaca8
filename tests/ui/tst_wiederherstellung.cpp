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

constexpr int KIND_SPIELER = 40;  // ten tables of four

// The status bar's note while the copy cannot be written.
const QString KOPIE_FEHLT =
    QStringLiteral("Die Wiederherstellungskopie konnte nicht geschrieben werden");

// "Spieler1".."Spielern" pasted into the box and taken with one Enter.
void meldeAn(Form1& f, int anzahl) {
    QStringList namen;
    for (int i = 1; i <= anzahl; ++i) namen << QStringLiteral("Spieler%1").arg(i);
    auto* feld = f.findChild<QLineEdit*>(QStringLiteral("txtAddSpieler"));
    feld->setText(namen.join(QLatin1Char(' ')));
    QTest::keyClick(feld, Qt::Key_Return);
}

// Three rounds planned, round 1 drawn.
void starte(Form1& f) {
    Optionen werte = f.sitzung().einstellungen().optionen();
    werte.turnier.rundenzahl = QStringLiteral("3");
    f.sitzung().einstellungen().setzeOptionen(werte);
    f.findChild<QPushButton*>(QStringLiteral("cbnStart"))->click();
}

// The child tells the test a line and goes on.
void melde(const QByteArray& zeile) {
    std::printf("%s\n", zeile.constData());
    std::fflush(stdout);
}

void warteAufKopie(const Programmordner& programm, const std::function<bool(const Turnier&)>& gut) {
    for (;;) {
        const auto kopie = leseTurnier(wiederherstellungsPfad(programm));
        if (kopie && gut(*kopie)) return;
        QTest::qWait(1);
    }
}

// The children of the kill tests and of the clean end, each on its own program folder. Once
// the copy holds what the test looks for, a child reports it and goes on until it is killed.
//
// "runde": plays round 1, draws round 2 and enters its results table by table with seeded
// pauses. Once the copy on disk holds table k it reports "k" and the milliseconds that took.
// "rueckgaengig": enters every table of round 2 at once, then takes them back one by one with
// seeded pauses; once the copy on disk has lost the k-th from the end it reports likewise.
int kindRunde(Form1& f, const Programmordner& programm, int k, unsigned saat, bool rueckgaengig) {
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<int> pause(10, 60);
    meldeAn(f, KIND_SPIELER);
    starte(f);
    for (int tisch = 1; tisch <= f.turnier().tischeProRunde[1]; ++tisch) gibErgebnisEin(f, tisch);
    f.findChild<QCheckBox*>(QStringLiteral("chkRundeOk"))->setChecked(true);
    f.findChild<QPushButton*>(QStringLiteral("cbnStart"))->click();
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
        warteAufKopie(programm, [k, tische, rueckgaengig](const Turnier& kopie) {
            if (kopie.gespielteRunden != 2) return false;
            const int eingetragen = tischeMitErgebnis(kopie, 2);
            return rueckgaengig ? eingetragen == tische - k : eingetragen >= k;
        });
        melde(QByteArray::number(k) + ' ' + QByteArray::number(seit.elapsed()));
    }
    for (;;) QTest::qWait(1000);
}

// "anmeldung": registers a full field and reports once the copy holds it.
int kindAnmeldung(Form1& f, const Programmordner& programm) {
    meldeAn(f, MAX_SPIELER);
    warteAufKopie(programm,
                  [](const Turnier& kopie) { return kopie.spielerAnzahl == MAX_SPIELER; });
    melde("angemeldet");
    for (;;) QTest::qWait(1000);
}

// "zurueckholen": saves round 1 as drawn ("a.sav") and with every result ("b.sav"), opens a.sav
// (so "Vorher.bak" holds b), then brings the last state back again and again at seeded pauses.
int kindZurueckholen(Form1& f, const Programmordner& programm, FakeDialoge& dialoge,
                     unsigned saat) {
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<int> pause(20, 300);
    meldeAn(f, KIND_SPIELER);
    starte(f);
    const auto menue = [&f](const char* name) {
        f.findChild<QAction*>(QString::fromUtf8(name))->trigger();
    };
    dialoge.dateien.enqueue(programm.datei(QStringLiteral("a.sav")));
    menue("M_Speichern");
    for (int tisch = 1; tisch <= f.turnier().tischeProRunde[1]; ++tisch) gibErgebnisEin(f, tisch);
    dialoge.dateien.enqueue(programm.datei(QStringLiteral("b.sav")));
    menue("M_Speichern");
    dialoge.dateien.enqueue(programm.datei(QStringLiteral("a.sav")));
    menue("M_Öffnen");
    const auto zeilenIn = [](const QString& datei) {
        const auto t = leseTurnier(datei);
        return t ? zeilenVon(*t) : QStringList();
    };
    const QStringList a = zeilenIn(programm.datei(QStringLiteral("a.sav")));
    const QStringList b = zeilenIn(programm.datei(QStringLiteral("b.sav")));
    while (zeilenIn(vorherPfad(programm)) != b || zeilenIn(wiederherstellungsPfad(programm)) != a)
        QTest::qWait(1);
    melde("bereit");
    for (;;) {
        QTest::qWait(pause(zufall));
        menue("M_LetztenStandWiederherstellen");
    }
}

// "beenden": round 1 drawn, the results of two tables typed, then the window closed with
// "Beenden?" answered "Ja": the program ends as it does for the director.
int kindBeenden(Form1& f, FakeDialoge& dialoge) {
    meldeAn(f, KIND_SPIELER);
    starte(f);
    gibErgebnisEin(f, 1);
    gibErgebnisEin(f, 2);
    dialoge.antworten.enqueue(true);
    f.show();
    QTimer::singleShot(0, &f, &QWidget::close);
    return QCoreApplication::exec();
}

int kind(const QString& fall, const QString& ordner, int k, unsigned saat) {
    DeutschesGebietsschema deutsch;
    zufallSaeen(saat);
    FakeDialoge dialoge;
    const Programmordner programm(ordner);
    Form1 f(programm, QStringLiteral("kabri"), &dialoge);
    if (fall == QLatin1String("runde")) return kindRunde(f, programm, k, saat, false);
    if (fall == QLatin1String("rueckgaengig")) return kindRunde(f, programm, k, saat, true);
    if (fall == QLatin1String("anmeldung")) return kindAnmeldung(f, programm);
    if (fall == QLatin1String("zurueckholen")) return kindZurueckholen(f, programm, dialoge, saat);
    if (fall == QLatin1String("beenden")) return kindBeenden(f, dialoge);
    return 2;
}

// A child on a fresh program folder with the shipped point keys.
class Kind {
public:
    explicit Kind(const char* fall, int k = 0, unsigned saat = 1) {
        kopiereStandardSchluessel(ordner.path());
        prozess.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--kind"), QString::fromLatin1(fall), ordner.path(),
                       QString::number(k), QString::number(saat)});
    }
    ~Kind() {
        prozess.kill();
        prozess.waitForFinished();
        QDir::setCurrent(QDir::tempPath());  // a restarted window made the folder current
    }
    // The child's next report; empty when it ended or said nothing for a minute.
    QByteArray bericht() {
        while (!prozess.canReadLine())
            if (!prozess.waitForReadyRead(60000)) return {};
        return prozess.readLine().trimmed();
    }
    void toete(int nachMs) {
        QThread::msleep(static_cast<unsigned long>(nachMs));
        prozess.kill();
        prozess.waitForFinished();
    }
    // The program started again on the child's folder, the start-up question answered.
    std::unique_ptr<Form1> starteNeu(FakeDialoge& dialoge, bool antwort) {
        dialoge.antworten.enqueue(antwort);
        return std::make_unique<Form1>(Programmordner(ordner.path()), QStringLiteral("kabri"),
                                       &dialoge);
    }

    QTemporaryDir ordner;
    QProcess prozess;
};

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

        // Left at once with "Ja": the copy alone holds what was brought back, so it stays.
        ja.antworten.enqueue(true);
        QVERIFY(f.close());
        FakeDialoge danach;
        Form1 g(Programmordner(w.ordner.path()), QStringLiteral("kabri"), &danach);
        QCOMPARE(danach.aufrufe.size(), 1);
        QVERIFY(danach.aufrufe[0].text.startsWith(
            QString::fromUtf8("Beim letzten Beenden waren Änderungen nicht gespeichert")));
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
        QVERIFY2(f.statusbarPanelText(1).contains(
                     QString::fromUtf8("„Wiederherstellung 2026-12-13 1830.bak“ im Ordner „Data“")),
                 qPrintable(f.statusbarPanelText(1)));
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

    // A confirmed "Neu" is a clean end: no question at the next start. So is "Beenden?" answered
    // "Ja" once a save or a round's autosave holds everything; with results typed since then the
    // copy stays, and the next start asks its own question. "Nein" to either keeps the copy (the
    // window then goes as in a crash). A further "Neu" on the empty tournament leaves the
    // discarded one as the last state, for "Letzten Stand wiederherstellen" after the restart.
    void sauberesEnde_data() {
        QTest::addColumn<bool>("neu");
        QTest::addColumn<bool>("antwort");
        QTest::addColumn<QString>("danach");  // after the first result: saved, or a round drawn
        QTest::addColumn<bool>("nochmalNeu");
        QTest::addColumn<QString>("frage");  // how the next start's question begins; "" = none
        const QString beendet = QString::fromUtf8(
            "Beim letzten Beenden waren Änderungen nicht gespeichert (Stand vom ");
        const QString abgebrochen = QString::fromUtf8(
            "Der letzte Turnierstand wurde nicht regulär beendet (gespeichert am ");
        const QString nichts;
        QTest::newRow("Beenden, Ja") << false << true << nichts << false << beendet;
        QTest::newRow("Beenden, Ja, gespeichert")
            << false << true << QStringLiteral("Speichern") << false << nichts;
        QTest::newRow("Beenden, Ja, Runde ausgelost")
            << false << true << QStringLiteral("Auslosung") << false << nichts;
        QTest::newRow("Beenden, Nein") << false << false << nichts << false << abgebrochen;
        QTest::newRow("Neu, Ja") << true << true << nichts << false << nichts;
        QTest::newRow("Neu, Nein") << true << false << nichts << false << abgebrochen;
        QTest::newRow("Neu, Ja, Neu auf dem leeren") << true << true << nichts << true << nichts;
    }
    void sauberesEnde() {
        QFETCH(bool, neu);
        QFETCH(bool, antwort);
        QFETCH(QString, danach);
        QFETCH(bool, nochmalNeu);
        QFETCH(QString, frage);
        Form1Testfenster w;
        spieleAn(w);
        if (danach == QLatin1String("Speichern")) {
            w.dialoge.dateien.enqueue(w.datei(QStringLiteral("turnier.sav")));
            w.menue("M_Speichern");
        } else if (danach == QLatin1String("Auslosung")) {
            w.bestaetige();
        }
        QTRY_VERIFY(kopieAktuell(w));
        const QStringList stand = zeilenVon(w.turnier());
        w.dialoge.antworten.enqueue(antwort);
        if (neu)
            w.menue("M_Neu");
        else
            w.fenster->close();
        QCOMPARE(QFile::exists(kopie(w)), !frage.isEmpty());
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
        dialoge.antworten.enqueue(true);
        Form1 f(Programmordner(w.ordner.path()), QStringLiteral("kabri"), &dialoge);
        QCOMPARE(dialoge.aufrufe.size(), frage.isEmpty() ? 0 : 1);
        if (!frage.isEmpty()) {
            QVERIFY2(dialoge.aufrufe[0].text.startsWith(frage),
                     qPrintable(dialoge.aufrufe[0].text));
            QCOMPARE(zeilenVon(f.turnier()), stand);
        }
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

    // The fixed tables follow the copy and come back with it: after an unclean end, and with
    // the last state "Neu" discarded.
    void festeTischeFolgenDerKopie() {
        Form1Testfenster w;
        spieleAn(w);
        w.fenster->sitzung().setzeFestenTisch(3, 2);
        const QString tische = kopie(w) + QStringLiteral(".tische");
        QTRY_VERIFY(QFile::exists(tische));
        w.fenster.reset();  // as after a crash

        FakeDialoge ja;
        ja.antworten.enqueue(true);
        Form1 f(Programmordner(w.ordner.path()), QStringLiteral("kabri"), &ja);
        QCOMPARE(f.sitzung().festeTische(), (QMap<int, int>{{3, 2}}));
        ja.antworten.enqueue(true);
        f.findChild<QAction*>(QStringLiteral("M_Neu"))->trigger();
        QVERIFY(f.sitzung().festeTische().isEmpty());
        QTRY_VERIFY(!QFile::exists(tische));
        f.findChild<QAction*>(QStringLiteral("M_LetztenStandWiederherstellen"))->trigger();
        QCOMPARE(f.sitzung().festeTische(), (QMap<int, int>{{3, 2}}));
        QCOMPARE(ja.meldungen(), QStringList());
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
    // written, with no further change to the tournament; then the note goes.
    void fehlgeschlageneKopieWirdWiederholt() {
        Form1Testfenster w;
        spieleAn(w);
        QTRY_VERIFY(kopieAktuell(w));
        QVERIFY(QFile::remove(kopie(w)));
        QVERIFY(QDir().mkdir(kopie(w)));  // a folder where the copy belongs
        gibErgebnisEin(*w.fenster, 2);
        QTRY_VERIFY(w.fenster->statusbarPanelText(1).startsWith(KOPIE_FEHLT));
        QVERIFY(QDir().rmdir(kopie(w)));
        QTRY_VERIFY_WITH_TIMEOUT(kopieAktuell(w), 5000);
        QTRY_COMPARE(w.fenster->statusbarPanelText(1), QString());
    }

    // "Data" refuses a round's autosave and the copy (folders stand where they belong). Once the
    // copy can be written again, the autosave follows with the round as it was drawn, and the
    // status bar says so; unless a later draw of the round has written its own autosave, which
    // the older bytes never replace.
    void verpassteAutosaveWirdNachgeholt_data() {
        QTest::addColumn<bool>("neuAusgelost");
        QTest::newRow("nachgeholt") << false;
        QTest::newRow("Runde inzwischen neu ausgelost") << true;
    }
    void verpassteAutosaveWirdNachgeholt() {
        QFETCH(bool, neuAusgelost);
        Form1Testfenster w;
        spieleAn(w);
        QTRY_VERIFY(kopieAktuell(w));
        QVERIFY(QFile::remove(kopie(w)));
        QVERIFY(QDir().mkdir(kopie(w)));
        QVERIFY(QDir().mkdir(w.autosave(2)));
        w.bestaetige();
        QCOMPARE(w.dialoge.meldungen().size(), 1);  // the autosave's own message
        QStringList gesichert = zeilenVon(w.turnier());
        gibErgebnisEin(*w.fenster, 1);  // the tournament moves on meanwhile
        QTRY_VERIFY(w.fenster->statusbarPanelText(1).startsWith(KOPIE_FEHLT));
        QVERIFY(QDir().rmdir(w.autosave(2)));
        if (neuAusgelost) {
            w.menue("M_LetzteRundeNeu");
            gesichert = zeilenVon(w.turnier());
            QCOMPARE(w.zeilen(w.autosave(2)), gesichert);
        }
        QVERIFY(QDir().rmdir(kopie(w)));
        QTRY_VERIFY_WITH_TIMEOUT(kopieAktuell(w), 5000);
        QTRY_VERIFY(!w.fenster->statusbarPanelText(1).startsWith(KOPIE_FEHLT));
        QCOMPARE(w.zeilen(w.autosave(2)), gesichert);
        QCOMPARE(w.fenster->statusbarPanelText(1).startsWith(
                     QStringLiteral("Automatische Sicherung nachgeholt: AutosaveRunde2.sav")),
                 !neuAusgelost);
    }

    // A child process enters round 2's results table by table and is killed at a seeded moment
    // after the copy on disk held table k, while it goes on entering and copying. Restarted on
    // its folder with "Ja", tables 1..k are back and every other table stands whole or empty.
    // Taking the results back ("Rückgängig", each undo writing the page, the autosave and the
    // copy) is killed likewise after the k-th undo reached the disk: at most the tables before
    // are back, each whole or empty.
    void getoetetWaehrendDerRunde_data() {
        QTest::addColumn<QString>("fall");
        QTest::newRow("Eingabe") << QStringLiteral("runde");
        QTest::newRow("Rückgängig") << QStringLiteral("rueckgaengig");
    }
    void getoetetWaehrendDerRunde() {
        QFETCH(QString, fall);
        const bool rueckgaengig = fall == QLatin1String("rueckgaengig");
        std::mt19937 zufall(2311);
        std::uniform_int_distribution<int> tische(1, KIND_SPIELER / 4);
        std::uniform_int_distribution<int> wartezeit(0, 400);
        qint64 langsamsteKopie = 0;
        for (int versuch = 0; versuch < 16; ++versuch) {
            const int k = tische(zufall);
            Kind kind(qPrintable(fall), k, static_cast<unsigned>(versuch + 1));
            const QList<QByteArray> bericht = kind.bericht().split(' ');
            QCOMPARE(bericht.value(0).toInt(), k);
            langsamsteKopie = std::max(langsamsteKopie, bericht.value(1).toLongLong());
            kind.toete(wartezeit(zufall));

            FakeDialoge dialoge;
            const auto f = kind.starteNeu(dialoge, true);
            QCOMPARE(dialoge.aufrufe.size(), 1);
            QVERIFY(
                dialoge.aufrufe[0].text.endsWith(QStringLiteral(", Runde 2). Wiederherstellen?")));
            const Turnier& t = f->turnier();
            QCOMPARE(t.gespielteRunden, 2);
            QCOMPARE(tischeMitErgebnis(t, 1), KIND_SPIELER / 4);
            const int zurueck = tischeMitErgebnis(t, 2);
            const int tische = KIND_SPIELER / 4;
            QVERIFY2(rueckgaengig ? zurueck <= tische - k : zurueck >= k,
                     qPrintable(QStringLiteral("Versuch %1: %2 Tische nach Schritt %3")
                                    .arg(versuch)
                                    .arg(zurueck)
                                    .arg(k)));
        }
        qInfo("Kopie auf der Platte spätestens %lld ms nach dem Schritt", langsamsteKopie);
    }

    // Killed while the players are being registered: the copy comes back as the registration,
    // exactly as the names typed into a fresh program, and the tournament starts from it.
    void getoetetBeimAnmelden() {
        Kind kind("anmeldung");
        QCOMPARE(kind.bericht(), QByteArray("angemeldet"));
        kind.toete(50);

        Form1Testfenster getippt;
        meldeAn(*getippt.fenster, MAX_SPIELER);
        FakeDialoge dialoge;
        const auto f = kind.starteNeu(dialoge, true);
        QCOMPARE(dialoge.aufrufe.size(), 1);
        QVERIFY(dialoge.aufrufe[0].text.endsWith(QStringLiteral(", Runde 0). Wiederherstellen?")));
        QCOMPARE(zeilenVon(f->turnier()), zeilenVon(getippt.turnier()));
        auto* start = f->findChild<QPushButton*>(QStringLiteral("cbnStart"));
        QCOMPARE(start->text(), QStringLiteral("Start"));
        QCOMPARE(start->property("tag").toString(), QStringLiteral("1"));
        QVERIFY(!f->findChild<QCheckBox*>(QStringLiteral("chkRundeOk"))->isEnabled());

        // Deleting and adding a player, then Start: the same first round as after typing.
        for (Form1* fenster : {f.get(), getippt.fenster.get()}) {
            fenster->gridSpieler()->setCurrentCell(SpielerGrid::zuQtZeile(2), 1);
            fenster->findChild<QPushButton*>(QStringLiteral("cbnDelSpieler"))->click();
            QVERIFY(fenster->addSpieler(QStringLiteral("Nachzügler")));
            zufallSaeen(77);
            fenster->findChild<QPushButton*>(QStringLiteral("cbnStart"))->click();
        }
        QCOMPARE(int(f->turnier().spielerAnzahl), MAX_SPIELER);
        QCOMPARE(f->turnier().gespielteRunden, 1);
        QCOMPARE(zeilenVon(f->turnier()), zeilenVon(getippt.turnier()));
        QVERIFY(QFile::exists(kind.ordner.filePath(QStringLiteral("Data/AutosaveRunde1.sav"))));
        QVERIFY(!QFile::exists(kind.ordner.filePath(QStringLiteral("Data/AutosaveRunde0.sav"))));
        QCOMPARE(start->text(), QStringLiteral("Nächste Runde"));
    }

    // A child brings the last state back again and again (round 1 as drawn, and with its
    // results) and is killed at seeded moments. Restarted with "Ja", the copy holds one of the
    // two states and "Letzten Stand wiederherstellen" the other: neither is ever lost.
    void getoetetBeimZurueckholen() {
        std::mt19937 zufall(3607);
        std::uniform_int_distribution<int> wartezeit(0, 600);
        for (int versuch = 0; versuch < 16; ++versuch) {
            Kind kind("zurueckholen", 0, static_cast<unsigned>(versuch + 1));
            QCOMPARE(kind.bericht(), QByteArray("bereit"));
            kind.toete(wartezeit(zufall));

            const auto stand = [&kind](const char* datei) {
                const auto t = leseTurnier(kind.ordner.filePath(QString::fromLatin1(datei)));
                return t ? zeilenVon(*t) : QStringList();
            };
            const QStringList a = stand("a.sav"), b = stand("b.sav");
            QVERIFY(!a.isEmpty() && !b.isEmpty() && a != b);
            FakeDialoge dialoge;
            const auto f = kind.starteNeu(dialoge, true);
            QCOMPARE(dialoge.aufrufe.size(), 1);
            const QStringList erster = zeilenVon(f->turnier());
            f->findChild<QAction*>(QStringLiteral("M_LetztenStandWiederherstellen"))->trigger();
            const QStringList zweiter = zeilenVon(f->turnier());
            QVERIFY2((erster == a && zweiter == b) || (erster == b && zweiter == a),
                     qPrintable(QStringLiteral("Versuch %1: %2 Ergebnistische, dann %3")
                                    .arg(versuch)
                                    .arg(tischeMitErgebnis(f->turnier(), 1))
                                    .arg(erster == a   ? QStringLiteral("a")
                                         : erster == b ? QStringLiteral("b")
                                                       : QStringLiteral("?"))));
        }
    }

    // A clean end with results typed since the autosave keeps the copy; the next start asks
    // its own question, and "Ja" brings the results back.
    void beendetMitUngespeichertenErgebnissen() {
        Kind kind("beenden");
        QVERIFY(kind.prozess.waitForFinished(60000));
        QCOMPARE(kind.prozess.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kind.prozess.exitCode(), 0);

        FakeDialoge dialoge;
        const auto f = kind.starteNeu(dialoge, true);
        QCOMPARE(dialoge.aufrufe.size(), 1);
        const QString frage = dialoge.aufrufe[0].text;
        QVERIFY2(frage.startsWith(QString::fromUtf8(
                     "Beim letzten Beenden waren Änderungen nicht gespeichert (Stand vom ")) &&
                     frage.endsWith(QStringLiteral(", Runde 1). Wiederherstellen?")),
                 qPrintable(frage));
        QCOMPARE(tischeMitErgebnis(f->turnier(), 1), 2);
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("cbnStart"))->text(),
                 QStringLiteral("Nächste Runde"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 6 && qstrcmp(argv[1], "--kind") == 0)
        return kind(QString::fromLatin1(argv[2]), QString::fromLocal8Bit(argv[3]),
                    QByteArray(argv[4]).toInt(), QByteArray(argv[5]).toUInt());
    TestWiederherstellung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wiederherstellung.moc"
