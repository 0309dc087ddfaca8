// SPDX-License-Identifier: GPL-3.0-or-later
// The projector view and the round clock through the real main window: opened from "Funktion",
// its texts by objectName as the tournament goes on, the seating of 150 players in pages, the
// current standings during a round, the clock on the fixed clock, the view on screens of three
// sizes, and the QR code of the results page's address read back from the screen.

#include "core/rundenuhr.h"
#include "core/uhr.h"
#include "core/zahlen.h"
#include "support/deutsch.h"
#include "support/linuxprogramm.h"
#include "ui/beamer/beameransicht.h"
#include "ui/beamer/beamerliste.h"
#include "ui/beamer/qrfeld.h"
#include "ui/form1testfenster.h"
#include "ui/modelle/spielertabellenmodell.h"

#include <QCollator>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QtTest>
#include <memory>

namespace {

using Spalte = SpielerTabellenModell::Spalte;

// The cells place, name, mode points and game points of every row of the player grid.
QList<QStringList> gridZeilen(const SpielerTabellenModell& modell) {
    QList<QStringList> zeilen;
    for (int z = 0; z < modell.rowCount(); ++z)
        zeilen.append({modell.text(z, Spalte::Platz), modell.text(z, Spalte::Name),
                       modell.text(z, Spalte::Moduspunkte), modell.text(z, Spalte::Spielpunkte)});
    return zeilen;
}

// Whether the name of a row of the view's seating sits at its "T<table> / <seat>" in round r,
// the tables numbered from ersteNummer on.
bool sitztDort(const Turnier& t, int r, const QStringList& zeile, int ersteNummer) {
    static const QRegularExpression tischUndSitz(QStringLiteral("^T(\\d+) / (\\d)$"));
    const auto treffer = tischUndSitz.match(zeile.value(1));
    if (!treffer.hasMatch()) return false;
    const int tisch = treffer.captured(1).toInt() - ersteNummer + 1;
    const int sitz = treffer.captured(2).toInt();
    if (tisch < 1 || tisch > t.tischeProRunde[r] || sitz < 1 || sitz > t.tischGroesse[r][tisch])
        return false;
    return getSpielername(t, t.sitzplan[r][tisch][sitz]) == zeile.value(0);
}

// Set in the child processes of the screen test, which run on a screen of the row's size.
const char* const SCHIRM_KIND = "KABRI_BEAMER_SCHIRM";

// Whether a text stands whole in its label.
bool ganz(const QLabel* label) {
    return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
}

}  // namespace

class TestBeamer : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;
    std::unique_ptr<Form1Testfenster> w_;
    QDateTime zeit_;

    // The view is a window of its own, not the main window's child.
    static QList<BeamerAnsicht*> ansichten() {
        QList<BeamerAnsicht*> gefunden;
        for (QWidget* fenster : QApplication::topLevelWidgets())
            if (fenster->objectName() == QLatin1String("frmBeamer"))
                gefunden << qobject_cast<BeamerAnsicht*>(fenster);
        return gefunden;
    }
    static BeamerAnsicht* ansicht() { return ansichten().value(0); }
    // The view takes the changes of an action over once the event loop runs.
    static QLabel* label(const char* name) {
        QCoreApplication::processEvents();
        return ansicht()->findChild<QLabel*>(QString::fromUtf8(name));
    }
    static QString text(const char* name) { return label(name)->text(); }
    static BeamerListe* liste(const char* name) {
        QCoreApplication::processEvents();
        return ansicht()->findChild<BeamerListe*>(QString::fromUtf8(name));
    }
    static void beamerMenue(const char* eintrag) {
        ansicht()->findChild<QAction*>(QString::fromUtf8(eintrag))->trigger();
    }
    // Runs this test's row in a child process on an offscreen screen of `groesse`.
    static void pruefeImKindprozess(QSize groesse) {
        QTemporaryDir ordner;
        QFile konfiguration(ordner.filePath(QStringLiteral("schirm.json")));
        QVERIFY(konfiguration.open(QIODevice::WriteOnly));
        konfiguration.write(QStringLiteral("{\"screens\": [{\"name\": \"Beamer\", \"x\": 0, "
                                           "\"y\": 0, \"width\": %1, \"height\": %2}]}")
                                .arg(groesse.width())
                                .arg(groesse.height())
                                .toUtf8());
        konfiguration.close();
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QString::fromLatin1(SCHIRM_KIND), QStringLiteral("1"));
        kind.setProcessEnvironment(umgebung);
        // A relative path: the platform's options are split at every ":", a drive's too.
        kind.setWorkingDirectory(ordner.path());
        kind.setProcessChannelMode(QProcess::MergedChannels);
        const QString zeile = QString::fromLatin1(QTest::currentDataTag());
        // The child's report goes to a file: under Wine a test's own output does not reach the
        // pipe.
        kind.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=schirm.json"),
                    QStringLiteral("-o"), QStringLiteral("bericht.txt,txt"),
                    QStringLiteral("passtAufDenSchirm:") + zeile});
        QVERIFY(kind.waitForFinished(120'000));
        QFile bericht(ordner.filePath(QStringLiteral("bericht.txt")));
        const QString ausgabe = QString::fromLocal8Bit(kind.readAll()) +
                                (bericht.open(QIODevice::ReadOnly) ? bericht.readAll() : QString());
        QVERIFY2(kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0,
                 qPrintable(ausgabe));
        QVERIFY2(ausgabe.contains(
                     QStringLiteral("PASS   : TestBeamer::passtAufDenSchirm(%1)").arg(zeile)),
                 qPrintable(ausgabe));
    }
    bool oeffne() {
        w_->menue("M_BeamerAnsicht");
        return ansicht() && QTest::qWaitForWindowExposed(ansicht());
    }
    // The fixed clock moves on and the view's second ticks.
    void vergehen(int sekunden) {
        zeit_ = zeit_.addSecs(sekunden);
        uhrFestlegen(zeit_);
        ansicht()->sekundenTakt();
    }
    static bool warnfarbe() {
        const QLabel* uhr = label("lblBeamerUhr");
        return uhr->autoFillBackground() &&
               uhr->palette().color(QPalette::Window) == BeamerAnsicht::warnfarbe();
    }
    // Rows of the standings against the tournament's records: every registered player once with
    // the points of the record, mode points and then game points descending, places counted
    // with ties sharing one.
    void pruefeStand(const QList<QStringList>& zeilen) {
        const Turnier& t = w_->turnier();
        QCOMPARE(zeilen.size(), int(t.spielerAnzahl));
        QSet<QString> namen;
        const SpielerDaten* davor = nullptr;
        for (int i = 0; i < zeilen.size(); ++i) {
            const QStringList& z = zeilen[i];
            const int slot = getSpielerPos(t, getSpielerId(t, z[1]).toInt());
            QVERIFY2(slot > 0, qPrintable(z[1]));
            const SpielerDaten& sp = t.spieler[slot];
            namen << sp.name;
            QCOMPARE(z[2], formatModuspunkte(sp.moduspunkte[0]));
            QCOMPARE(z[3], QString::number(sp.spielpunkte[0]));
            if (!davor) {
                QCOMPARE(z[0], QStringLiteral("1"));
            } else {
                const double modus = sp.moduspunkte[0], modusDavor = davor->moduspunkte[0];
                QVERIFY2(modus < modusDavor ||
                             (modus == modusDavor && sp.spielpunkte[0] <= davor->spielpunkte[0]),
                         qPrintable(z.join(QLatin1Char('|'))));
                const bool gleich =
                    modus == modusDavor && sp.spielpunkte[0] == davor->spielpunkte[0];
                QCOMPARE(z[0], gleich ? zeilen[i - 1][0] : QString::number(i + 1));
            }
            davor = &sp;
        }
        QCOMPARE(namen.size(), zeilen.size());
    }

    // The view, full screen on the one screen, keeps the screen's size, and the heading's texts
    // and the QR code stand whole in it; the title is the name, or its beginning and "…".
    void pruefeAufDemSchirm(const QString& name) {
        BeamerAnsicht* a = ansicht();
        const QRect schirm = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(a->isFullScreen());
        QCOMPARE(a->geometry(), schirm);
        const QSize frei = schirm.size();
        QVERIFY2(a->minimumSizeHint().boundedTo(frei) == a->minimumSizeHint(),
                 qPrintable(QStringLiteral("%1x%2")
                                .arg(a->minimumSizeHint().width())
                                .arg(a->minimumSizeHint().height())));
        QCOMPARE(a->minimumSize().boundedTo(frei), a->minimumSize());
        auto lage = [a](const QWidget* element) {
            return QRect(element->mapTo(a, QPoint()), element->size());
        };
        int links = 0;
        for (const char* element : {"lblBeamerTitel", "lblBeamerRunde", "lblBeamerUhr"}) {
            const QLabel* l = label(element);
            QVERIFY2(l->isVisible() && ganz(l) && a->rect().contains(lage(l)), element);
            QVERIFY2(lage(l).left() >= links, element);  // side by side
            links = lage(l).right();
        }
        const QString titel = text("lblBeamerTitel");
        QVERIFY2(titel == name || (titel.endsWith(QChar(0x2026)) && titel.size() > 6 &&
                                   name.startsWith(titel.chopped(1))),
                 qPrintable(titel));
        const QWidget* qr = ansicht()->findChild<QrFeld*>(QStringLiteral("beamerQrCode"));
        QVERIFY(qr->isVisible() && a->rect().contains(lage(qr)));
        QCOMPARE(qr->size(), QSize(schirm.height() / 5, schirm.height() / 5));
    }

    // One result line for table 1 of the shown round: the seat's number times 10 game points.
    void ergebniszeileTisch1() {
        const Turnier& t = w_->turnier();
        const int r = t.angezeigteRunde;
        QStringList eintraege;
        for (int sitz = 1; sitz <= t.tischGroesse[r][1]; ++sitz)
            eintraege << QStringLiteral("%1.,%2,%3")
                             .arg(sitz)
                             .arg(getSpielername(t, t.sitzplan[r][1][sitz]))
                             .arg(sitz * 10);
        auto* box = w_->element<QPlainTextEdit>("txtResultString");
        box->setPlainText(QStringLiteral("Tisch 1]: ") + eintraege.join(QStringLiteral("; ")));
        QTest::keyClick(box, Qt::Key_Return);
    }

private slots:
    void init() {
        w_ = std::make_unique<Form1Testfenster>();
        QVERIFY(w_->zeige());
        zeit_ = QDateTime(QDate(2027, 3, 6), QTime(19, 0));
        uhrFestlegen(zeit_);
    }
    void cleanup() {
        w_.reset();
        uhrFestlegen(QDateTime());
    }

    // Made at the first opening (the entry, or F11 in the main window), full screen; F11 and Esc
    // leave full screen, F11 comes back, closing only hides it and the entry shows the same
    // window again; it ends with the main window.
    void oeffnenUndSchliessen_data() {
        QTest::addColumn<bool>("perTaste");
        QTest::newRow("menu entry") << false;
        QTest::newRow("F11") << true;
    }
    void oeffnenUndSchliessen() {
        QFETCH(bool, perTaste);
        QVERIFY(!ansicht());
        if (perTaste) {
            w_->fenster->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w_->fenster.get()));
            QTest::keyClick(w_->fenster.get(), Qt::Key_F11);
            QVERIFY(ansicht() && QTest::qWaitForWindowExposed(ansicht()));
        } else {
            QVERIFY(oeffne());
        }
        BeamerAnsicht* erste = ansicht();
        QCOMPARE(erste->windowTitle(), QStringLiteral("Kabri – Beamer-Ansicht"));
        QVERIFY(erste->isFullScreen());

        QTest::keyClick(erste, Qt::Key_Escape);
        QVERIFY(!erste->isFullScreen());
        QTest::keyClick(erste, Qt::Key_Escape);  // Esc never enters full screen
        QVERIFY(!erste->isFullScreen());
        erste->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(erste));
        QTest::keyClick(erste, Qt::Key_F11);
        QVERIFY(erste->isFullScreen());
        QTest::keyClick(erste, Qt::Key_F11);
        QVERIFY(!erste->isFullScreen());

        QVERIFY(erste->close());
        QVERIFY(!erste->isVisible());
        QVERIFY(oeffne());
        QCOMPARE(ansicht(), erste);
        QVERIFY(erste->isVisible());
        QCOMPARE(ansichten().size(), 1);

        w_.reset();  // it goes with the main window
        QVERIFY(ansichten().isEmpty());
    }

    // The view follows the course: the round shown with its seating, the final standings, the
    // tournament's name.
    void texteImVerlauf_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("schritte");  // presses of the start button (the first starts)
        QTest::addColumn<bool>("zurueck");  // then "-"
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("runde");
        QTest::addColumn<QString>("teil");
        QTest::addColumn<int>("sitzplanRunde");  // 0: no seating

        const QString sitzplan = QStringLiteral("Sitzplan nach Namen (Tisch / Platz)");
        const QString rangliste = QStringLiteral("Rangliste");
        QTest::newRow("registered only") << "" << 0 << false << "Kabri"
                                         << "" << rangliste << 0;
        QTest::newRow("round 1, named") << "  Frühjahrsturnier " << 1 << false << "Frühjahrsturnier"
                                        << "Runde 1" << sitzplan << 1;
        QTest::newRow("round 2") << "" << 2 << false << "Kabri"
                                 << "Runde 2" << sitzplan << 2;
        QTest::newRow("back to round 1") << "" << 2 << true << "Kabri"
                                         << "Runde 1" << sitzplan << 1;
        QTest::newRow("final standings") << "" << 3 << false << "Kabri"
                                         << "Endstand" << rangliste << 0;
    }
    void texteImVerlauf() {
        QFETCH(QString, name);
        QFETCH(int, schritte);
        QFETCH(bool, zurueck);
        QFETCH(QString, titel);
        QFETCH(QString, runde);
        QFETCH(QString, teil);
        QFETCH(int, sitzplanRunde);
        w_->stelleEin([&](Optionen& o) {
            o.turnier.rundenzahl = QStringLiteral("2");
            o.html.turniername = name;
        });
        w_->melde(12);
        QVERIFY(oeffne());

        for (int i = 0; i < schritte; ++i) {
            w_->bestaetige();
            w_->trageErgebnisseEin();
        }
        if (zurueck) w_->klicke("cbnRundeZurück");

        QCOMPARE(text("lblBeamerTitel"), titel);
        QCOMPARE(text("lblBeamerRunde"), runde);
        QCOMPARE(text("lblBeamerTeil"), teil);

        const BeamerListe* plaetze = liste("beamerSitzplan");
        QCOMPARE(plaetze->zeilenAnzahl(), sitzplanRunde > 0 ? 12 : 0);
        if (sitzplanRunde == 0) return;
        QCOMPARE(plaetze->seiten(), 1);
        for (const QStringList& zeile : plaetze->zeilenDerSeite())
            QVERIFY2(sitztDort(w_->turnier(), sitzplanRunde, zeile, 1),
                     qPrintable(zeile.join(QLatin1Char('|'))));
    }

    // Every edit of the options is announced: the name follows once the event loop runs, without
    // waiting for the clock's second.
    void nameFolgtDenOptionen() {
        QVERIFY(oeffne());
        QCOMPARE(text("lblBeamerTitel"), QStringLiteral("Kabri"));
        w_->stelleEin([](Optionen& o) { o.html.turniername = QStringLiteral("Herbstpokal"); });
        QCOMPARE(text("lblBeamerTitel"), QStringLiteral("Herbstpokal"));
    }

    // 150 players, seating pinned: every page shows the next names, each with the table and the
    // seat the round holds, and after the last page the first comes again.
    void sitzplanInSeiten_data() {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void sitzplanInSeiten() {
        QFETCH(QSize, groesse);
        w_->stelleEin([](Optionen& o) { o.html.tischnummeroffset = QStringLiteral("5"); });
        w_->melde(MAX_SPIELER);
        w_->start()->click();
        QVERIFY(oeffne());
        beamerMenue("M_BeamerNurSitzplan");
        ansicht()->showNormal();
        ansicht()->resize(groesse);
        QTRY_COMPARE(ansicht()->size(), groesse);
        BeamerListe* sitzplan = liste("beamerSitzplan");
        QVERIFY(sitzplan->isVisible());
        const int seiten = sitzplan->seiten();
        QVERIFY2(seiten > 1, qPrintable(QString::number(seiten)));

        QStringList namen;
        for (int s = 1; s <= seiten; ++s) {
            QCOMPARE(text("lblBeamerSeite"), QStringLiteral("Seite %1 / %2").arg(s).arg(seiten));
            for (const QStringList& zeile : sitzplan->zeilenDerSeite()) {
                QVERIFY2(sitztDort(w_->turnier(), 1, zeile, 5),  // numbers start at 5
                         qPrintable(zeile.join(QLatin1Char('|'))));
                namen << zeile[0];
            }
            ansicht()->naechsteSeite();
        }
        QCOMPARE(text("lblBeamerSeite"), QStringLiteral("Seite 1 / %1").arg(seiten));
        QCOMPARE(namen.size(), MAX_SPIELER);
        QCOMPARE(QSet<QString>(namen.cbegin(), namen.cend()).size(), MAX_SPIELER);
        QStringList sortiert = namen;
        QCollator sortierung;
        std::stable_sort(sortiert.begin(), sortiert.end(), sortierung);
        QCOMPARE(namen, sortiert);
    }

    // Taking turns: each part stays through its pages and at least the set time, then the
    // other one comes with its first page.
    void wechsel() {
        w_->melde(MAX_SPIELER);
        w_->start()->click();
        QVERIFY(oeffne());
        beamerMenue("M_BeamerWechsel60");
        const int seiten = liste("beamerSitzplan")->seiten();
        const QString sitzplan = QStringLiteral("Sitzplan nach Namen (Tisch / Platz)");
        int takte = 0;
        while (text("lblBeamerTeil") == sitzplan && takte < 100) {
            QCOMPARE(liste("beamerSitzplan")->seite(), takte % seiten);
            ansicht()->naechsteSeite();
            ++takte;
        }
        QCOMPARE(text("lblBeamerTeil"), QStringLiteral("Rangliste"));
        QCOMPARE(liste("beamerRangliste")->seite(), 0);
        QCOMPARE(takte % seiten, 0);                                     // after its last page
        QVERIFY(takte * BeamerAnsicht::SEITE_SEKUNDEN >= 60);            // not before its time
        QVERIFY((takte - seiten) * BeamerAnsicht::SEITE_SEKUNDEN < 60);  // nor a round later

        beamerMenue("M_BeamerNurSitzplan");
        QCOMPARE(text("lblBeamerTeil"), QStringLiteral("Sitzplan nach Namen (Tisch / Platz)"));
        for (int i = 0; i < 20; ++i) ansicht()->naechsteSeite();
        QCOMPARE(text("lblBeamerTeil"), QStringLiteral("Sitzplan nach Namen (Tisch / Platz)"));
    }

    // The standings are the current ones at every moment of a round, whatever order the player
    // grid keeps until F5: in round 2 of a random schedule (drawn in random order), after a
    // result line, and for a view closed meanwhile when it is shown again. Every player once,
    // with the record's points, ordered by mode points and then game points, places counted
    // with ties sharing one; after F5 they are the grid's rows.
    void ranglisteNachAktuellemStand_data() {
        QTest::addColumn<bool>("geschlossen");
        QTest::newRow("open") << false;
        QTest::newRow("closed meanwhile") << true;
    }
    void ranglisteNachAktuellemStand() {
        QFETCH(bool, geschlossen);
        w_->stelleEin([](Optionen& o) {
            o.turnier.modus = kennzahl(Spielmodus::PunktePlatzBonus);
            o.turnier.spielplanArt = kennzahl(SpielplanArt::Zufall);
        });
        w_->melde(12);
        w_->start()->click();
        w_->trageErgebnisseEin();
        w_->bestaetige();
        const Turnier& t = w_->turnier();
        QCOMPARE(t.angezeigteRunde, 2);
        QVERIFY(oeffne());
        beamerMenue("M_BeamerNurRangliste");
        const SpielerTabellenModell& grid = w_->fenster->gridSpieler()->modell();
        const QList<QStringList> vorher = liste("beamerRangliste")->zeilenDerSeite();
        QVERIFY(vorher != gridZeilen(grid));
        pruefeStand(vorher);
        if (geschlossen) ansicht()->close();

        ergebniszeileTisch1();
        QCOMPARE(t.spieler[getSpielerPos(t, t.sitzplan[2][1][3])].spielpunkte[2], 30);
        if (geschlossen) QVERIFY(oeffne());
        const QList<QStringList> nachErgebnis = liste("beamerRangliste")->zeilenDerSeite();
        QVERIFY(nachErgebnis != vorher);
        pruefeStand(nachErgebnis);

        w_->menue("M_TabelleNeuBerechnen");
        QCOMPARE(liste("beamerRangliste")->zeilenDerSeite(), gridZeilen(grid));
    }

    // On a screen of each size, full screen, with a name of 100 characters, the QR code, and the
    // clock at its widest ("600:00", then "Zeit abgelaufen"). The offscreen platform takes its
    // screen's size at start-up: each size runs in a child process of this test on a screen of
    // that size.
    void passtAufDenSchirm_data() {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void passtAufDenSchirm() {
        QFETCH(QSize, groesse);
        if (QGuiApplication::primaryScreen()->size() != groesse) {
            QVERIFY2(qEnvironmentVariableIsEmpty(SCHIRM_KIND), "the screen has another size");
            pruefeImKindprozess(groesse);
            return;
        }
        const QString name = QStringLiteral(
            "Herbstturnier der Spielefreunde Musterstadt, offene Meisterschaft im "
            "Mehrpersonenspiel 2026, Tag 1/2");
        QCOMPARE(name.size(), 100);
        w_->stelleEin([&](Optionen& o) {
            o.html.turniername = name;
            o.html.ergebnisAdresse = QStringLiteral("https://verein.example/turnier.html");
        });
        w_->melde(40);
        w_->start()->click();
        w_->dialoge.eingaben.enqueue(QStringLiteral("600"));
        w_->menue("M_RundenzeitDauer");
        w_->menue("M_RundenzeitStarten");
        QVERIFY(oeffne());
        QTRY_COMPARE(ansicht()->geometry(), QGuiApplication::primaryScreen()->geometry());

        QCOMPARE(text("lblBeamerUhr"), QStringLiteral("600:00"));
        pruefeAufDemSchirm(name);
        vergehen(600 * 60);
        QCOMPARE(text("lblBeamerUhr"), QStringLiteral("Zeit abgelaufen"));
        pruefeAufDemSchirm(name);
    }

    // The clock from the menu on the fixed clock: hidden until started, paused, in the warning
    // colour for its last five minutes, expired; showing another round leaves it running, a
    // newly drawn round resets it.
    void rundenuhr() {
        w_->melde(12);
        w_->start()->click();
        w_->trageErgebnisseEin();
        w_->bestaetige();  // round 2, so that "-" has somewhere to go
        QVERIFY(oeffne());
        QLabel* uhr = label("lblBeamerUhr");
        auto aktiv = [this](const char* eintrag) {
            return w_->element<QAction>(eintrag)->isEnabled();
        };
        QVERIFY(!uhr->isVisible());
        QVERIFY(aktiv("M_RundenzeitStarten") && !aktiv("M_RundenzeitAnhalten") &&
                !aktiv("M_RundenzeitZuruecksetzen"));

        w_->dialoge.eingaben.enqueue(QStringLiteral("10"));
        w_->menue("M_RundenzeitDauer");
        w_->menue("M_RundenzeitStarten");
        QVERIFY(uhr->isVisible());
        QCOMPARE(uhr->text(), QStringLiteral("10:00"));
        QVERIFY(!aktiv("M_RundenzeitStarten") && aktiv("M_RundenzeitAnhalten"));
        vergehen(4 * 60);
        QCOMPARE(uhr->text(), QStringLiteral("06:00"));
        QVERIFY(!warnfarbe());

        w_->menue("M_RundenzeitAnhalten");
        QVERIFY(aktiv("M_RundenzeitStarten") && !aktiv("M_RundenzeitAnhalten") &&
                aktiv("M_RundenzeitZuruecksetzen"));
        vergehen(10 * 60);
        QCOMPARE(uhr->text(), QStringLiteral("06:00"));

        w_->menue("M_RundenzeitStarten");
        vergehen(61);
        QCOMPARE(uhr->text(), QStringLiteral("04:59"));
        QVERIFY(warnfarbe());

        w_->klicke("cbnRundeZurück");
        QCOMPARE(text("lblBeamerRunde"), QStringLiteral("Runde 1"));
        vergehen(1);
        QCOMPARE(uhr->text(), QStringLiteral("04:58"));

        vergehen(5 * 60);
        QCOMPARE(uhr->text(), QStringLiteral("Zeit abgelaufen"));
        QVERIFY(warnfarbe());
        emit w_->element<QMenu>("M_Rundenzeit")->aboutToShow();
        QVERIFY(!aktiv("M_RundenzeitStarten") && !aktiv("M_RundenzeitAnhalten"));

        w_->klicke("cbnRundeVor");
        w_->trageErgebnisseEin();
        w_->bestaetige();  // round 3
        QCOMPARE(text("lblBeamerRunde"), QStringLiteral("Runde 3"));
        QVERIFY(!uhr->isVisible());
        QVERIFY(!warnfarbe());
        w_->menue("M_RundenzeitStarten");
        QCOMPARE(uhr->text(), QStringLiteral("10:00"));  // the duration stays
    }

    // Drawing a round resets the clock to its full time, stopped, whether it is the next round
    // or the newest one drawn anew; showing another round leaves it running.
    void uhrUndRunden_data() {
        QTest::addColumn<QString>("schritt");
        QTest::addColumn<bool>("zurueckgesetzt");
        QTest::newRow("next round") << "naechste" << true;
        QTest::newRow("newest round drawn anew") << "neu" << true;
        QTest::newRow("previous round shown") << "zurueck" << false;
        QTest::newRow("a result entered") << "ergebnis" << false;
    }
    void uhrUndRunden() {
        QFETCH(QString, schritt);
        QFETCH(bool, zurueckgesetzt);
        w_->melde(12);
        w_->start()->click();
        w_->trageErgebnisseEin();
        w_->bestaetige();  // round 2
        w_->trageErgebnisseEin();
        QVERIFY(oeffne());
        w_->menue("M_RundenzeitStarten");
        vergehen(90);

        if (schritt == QLatin1String("naechste"))
            w_->bestaetige();
        else if (schritt == QLatin1String("neu"))
            w_->menue("M_LetzteRundeNeu");
        else if (schritt == QLatin1String("zurueck"))
            w_->klicke("cbnRundeZurück");
        else
            ergebniszeileTisch1();
        vergehen(30);

        QCOMPARE(label("lblBeamerUhr")->isVisible(), !zurueckgesetzt);
        QCOMPARE(text("lblBeamerUhr"),
                 zurueckgesetzt ? QStringLiteral("60:00") : QStringLiteral("58:00"));
        QCOMPARE(w_->element<QAction>("M_RundenzeitAnhalten")->isEnabled(), !zurueckgesetzt);
    }

    // "Dauer festlegen…" takes a whole number of minutes in range; anything else is refused with
    // a message and the duration stays.
    void dauerFestlegen_data() {
        QTest::addColumn<std::optional<QString>>("eingabe");
        QTest::addColumn<QString>("anzeige");
        QTest::addColumn<bool>("meldung");
        QTest::newRow("45 with blanks") << std::optional<QString>(" 45 ") << "45:00" << false;
        QTest::newRow("600") << std::optional<QString>("600") << "600:00" << false;
        QTest::newRow("cancelled") << std::optional<QString>() << "60:00" << false;
        QTest::newRow("empty") << std::optional<QString>("") << "60:00" << true;
        QTest::newRow("word") << std::optional<QString>("zehn") << "60:00" << true;
        QTest::newRow("0") << std::optional<QString>("0") << "60:00" << true;
        QTest::newRow("601") << std::optional<QString>("601") << "60:00" << true;
        QTest::newRow("decimal") << std::optional<QString>("2,5") << "60:00" << true;
    }
    void dauerFestlegen() {
        QFETCH(std::optional<QString>, eingabe);
        QFETCH(QString, anzeige);
        QFETCH(bool, meldung);
        QVERIFY(oeffne());
        w_->dialoge.eingaben.enqueue(eingabe);

        w_->menue("M_RundenzeitDauer");
        w_->menue("M_RundenzeitStarten");

        QCOMPARE(text("lblBeamerUhr"), anzeige);
        QCOMPARE(w_->dialoge.meldungen(),
                 meldung ? QStringList{"Die Dauer muss eine ganze Zahl von 1 bis 600 Minuten "
                                       "sein. Die Rundenzeit bleibt unverändert."}
                         : QStringList());
    }

    // The QR code stands in the view only for a valid address; read from the screen, it holds
    // exactly that address.
    void qrCode_data() {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("gezeigt");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no scheme") << "www.example.org/turnier" << false;
        QTest::newRow("ftp") << "ftp://example.org/turnier.html" << false;
        QTest::newRow("https") << "https://example.org/liga/turnier.html?runde=3" << true;
    }
    void qrCode() {
        QFETCH(QString, adresse);
        QFETCH(bool, gezeigt);
        Turnier turnier;
        Optionen optionen;
        optionen.html.ergebnisAdresse = adresse;
        Rundenuhr uhr;
        BeamerAnsicht ansicht(turnier, optionen, uhr);
        ansicht.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ansicht));

        auto* qr = ansicht.findChild<QrFeld*>(QStringLiteral("beamerQrCode"));
        auto* text = ansicht.findChild<QLabel*>(QStringLiteral("lblBeamerAdresse"));
        QCOMPARE(qr->isVisible(), gezeigt);
        QCOMPARE(text->isVisible(), gezeigt);
        if (!gezeigt) return;
        QCOMPARE(text->text().remove(QChar(0x200B)), adresse);  // it may break after a "/"

        if (!linuxProgrammDa(QStringLiteral("zbarimg")))
            QSKIP("zbarimg (zbar-tools) is not installed");
        QTemporaryDir ordner;
        const QString bild = ordner.filePath(QStringLiteral("qr.png"));
        QVERIFY(qr->grab().save(bild));
        const LinuxLauf leser =
            fuehreLinuxAus(QStringLiteral("zbarimg"),
                           {QStringLiteral("--raw"), QStringLiteral("-q"), bild}, 30'000);
        QVERIFY(leser.beendet);
        QCOMPARE(QString::fromUtf8(leser.ausgabe).trimmed(), adresse);
    }
};

QTEST_MAIN(TestBeamer)
#include "tst_beamer.moc"
