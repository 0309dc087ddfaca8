// SPDX-License-Identifier: GPL-3.0-or-later
// The phone entry through the real main window: off it opens no port and changes nothing; on it
// puts each table's code on the score slips, a phone's report read from a slip's QR code comes
// to the inbox and, taken there, leaves everything as the same typed result line does; after a
// crash the restored copy keeps codes and reports; an undo gives a taken report back. With
// KABRI_HANDY_BILDER set to a folder, the inbox with its waiting report (handy_eingang.png) and
// the score slips (handy_zettel.pdf) are kept there (scripts/handy-bilder makes the screenshots
// of docs/ so).

#include "core/spielerindex.h"
#include "core/uhr.h"
#include "core/zufall.h"
#include "files/wiederherstellungskopie.h"
#include "handy/httpklient.h"
#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "ui/form1testfenster.h"
#include "ui/hauptfenster/spielplangrid.h"
#include "ui/pdftext.h"
#include "ui/qrlesen.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>

using namespace httpklient;

namespace {

// A port of 127.0.0.1 that was free a moment ago.
quint16 freierPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// The TCP ports this process listens on: its sockets (/proc/self/fd) among the listening
// entries of /proc/net/tcp and tcp6. Nothing on a system without them.
std::optional<QList<int>> lauschendePorts() {
    namespace fs = std::filesystem;
    std::error_code fehler;
    QSet<QString> sockets;
    for (const auto& eintrag : fs::directory_iterator("/proc/self/fd", fehler)) {
        const QString ziel =
            QString::fromStdString(fs::read_symlink(eintrag.path(), fehler).string());
        if (ziel.startsWith(QLatin1String("socket:["))) sockets << ziel.mid(8).chopped(1);
    }
    if (fehler) return std::nullopt;
    QList<int> ports;
    for (const char* tabelle : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile datei(QString::fromLatin1(tabelle));
        if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
        for (const QByteArray& zeile : datei.readAll().split('\n')) {
            const QList<QByteArray> f = zeile.simplified().split(' ');
            if (f.size() > 9 && f[3] == "0A" && sockets.contains(QString::fromLatin1(f[9])))
                ports << f[1].split(':').last().toInt(nullptr, 16);
        }
    }
    return ports;
}

// The phone entry set to 127.0.0.1 and `port` under the director's rule.
void stelleHandyEin(Form1Testfenster& w, quint16 port) {
    w.stelleEin([port](Optionen& o) {
        o.handy.adresse = QStringLiteral("127.0.0.1");
        o.handy.port = port;
    });
}

// Eight players, three rounds planned, the phone entry set to `port` (0: left as it comes);
// round 1 drawn from a fixed seed.
void starte(Form1Testfenster& w, quint16 port) {
    w.melde(8);
    w.stelleEin([](Optionen& o) { o.turnier.rundenzahl = QStringLiteral("3"); });
    if (port) stelleHandyEin(w, port);
    zufallSaeen(7);
    w.start()->click();
}

QAction* schalter(const Form1Testfenster& w) {
    return w.element<QAction>("M_HandyMeldung");
}

QLabel* statusHandy(const Form1Testfenster& w) {
    return w.element<QLabel>("StatusBarHandy");
}

// The result line of table `tisch` of round 1 with the points given seat by seat.
QString ergebniszeile(const Turnier& t, int tisch, const QList<int>& punkte) {
    QStringList teile;
    for (int sitz = 1; sitz <= punkte.size(); ++sitz)
        teile << QStringLiteral("%1.,%2,%3")
                     .arg(sitz)
                     .arg(getSpielername(t, t.sitzplan[1][tisch][sitz]))
                     .arg(punkte[sitz - 1]);
    return QStringLiteral("Tisch]: ") + teile.join(QStringLiteral("; "));
}

// Every text of a table view's model, row by row.
QStringList texte(const QAbstractItemModel& m) {
    QStringList t;
    for (int z = 0; z < m.rowCount(); ++z)
        for (int s = 0; s < m.columnCount(); ++s) t << m.index(z, s).data().toString();
    return t;
}

QTreeWidget* meldungsliste() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmEingegangeneMeldungen"))
            return w->findChild<QTreeWidget*>(QStringLiteral("lstMeldungen"));
    return nullptr;
}

// A phone at `absender` opens `pfad` and reports the points, or with none the table's problem;
// the answer's page.
QByteArray meldeVomHandy(quint16 port, const QByteArray& pfad, const QList<int>& punkte,
                         const QString& absender = QStringLiteral("127.0.0.1")) {
    const HttpAntwort seite = sende(port, get(port, pfad), absender);
    QByteArray felder = "code=" + formularcode(seite.koerper);
    if (punkte.isEmpty()) felder += "&aktion=problem";
    for (int i = 0; i < punkte.size(); ++i)
        felder += "&sitz" + QByteArray::number(i + 1) + "=" + QByteArray::number(punkte[i]);
    return sende(port, post(port, pfad, felder, cookie(seite)), absender).koerper;
}

}  // namespace

class TestForm1Handy : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch_;

private slots:
    void init() { uhrFestlegen(QDateTime(QDate(2026, 3, 7), QTime(14, 0), Qt::UTC)); }
    void cleanup() { uhrFestlegen(QDateTime()); }

    // Never switched on: no port, no file of its own, no section in "Kabri.ini", nothing on the
    // slips, nothing in the status bar. On and off again: the port opens and closes.
    void ausgeschaltetBleibtAllesWieBisher() {
        const auto vorher = lauschendePorts();
        if (!vorher) QSKIP("no /proc to see this process's ports");
        Form1Testfenster w;
        starte(w, 0);
        QVERIFY(schalter(w)->isCheckable());
        QVERIFY(!schalter(w)->isChecked());
        QVERIFY(statusHandy(w)->isHidden());
        w.menue("M_DruckErgebniszettel");
        const QStringList seiten = pdfSeiten(w.dialoge.druckauftraege.last(), w.ordner.path());
        QVERIFY(!seiten.isEmpty());
        QVERIFY(!seiten.join(QString()).contains(QStringLiteral("Code ")));
        w.bestaetige();
        QCOMPARE(*lauschendePorts(), *vorher);
        QVERIFY(!QFile::exists(w.datei(QStringLiteral("Data/Handymeldungen.txt"))));
        QVERIFY(!dateiInhalt(w.datei(QStringLiteral("Kabri.ini"))).contains("Handy"));

        const quint16 port = freierPort();
        stelleHandyEin(w, port);
        schalter(w)->trigger();
        QVERIFY(schalter(w)->isChecked());
        QCOMPARE(*lauschendePorts(), *vorher + QList<int>{port});
        QVERIFY(statusHandy(w)->isVisible() || !w.fenster->isVisible());
        QCOMPARE(statusHandy(w)->text(),
                 QStringLiteral("Handy-Meldungen: http://127.0.0.1:%1/").arg(port));
        QVERIFY(warteBis([&] { return QFile::exists(w.datei("Data/Handymeldungen.txt")); }));
        schalter(w)->trigger();
        QVERIFY(!schalter(w)->isChecked());
        QCOMPARE(*lauschendePorts(), *vorher);
        QVERIFY(statusHandy(w)->isHidden());
    }

    // A port another program holds: its German reason in a message, and the switch stays off.
    void belegterPort() {
        Form1Testfenster w;
        const quint16 port = freierPort();
        QTcpServer anderer;
        QVERIFY(anderer.listen(QHostAddress::LocalHost, port));
        starte(w, port);
        w.dialoge.aufrufe.clear();
        schalter(w)->trigger();
        QVERIFY(!schalter(w)->isChecked());
        QCOMPARE(w.dialoge.aufrufe.size(), 1);
        QCOMPARE(w.dialoge.aufrufe[0].art, DialogAufruf::Meldung);
        QCOMPARE(w.dialoge.aufrufe[0].symbol, Symbol::Warnung);
        QVERIFY(w.dialoge.aufrufe[0].text.contains(QString::number(port)));
        QVERIFY(statusHandy(w)->isHidden());
    }

    // The whole way: slips to PDF, a table's QR code read back, the phone's report from that
    // address waits in the inbox (marked in the round grid, the table open on the projector),
    // Enter takes it; round grid, player grid, results page, recovery copy and the next round's
    // autosave are then those of a second window where the same line was typed.
    void meldungWieGetippteZeile() {
        if (!qrWerkzeugeDa()) QSKIP("pdftoppm (poppler-utils) or zbarimg (zbar-tools) is missing");
        Form1Testfenster handy;
        const quint16 port = freierPort();
        starte(handy, port);
        schalter(handy)->trigger();
        QVERIFY(schalter(handy)->isChecked());
        handy.menue("M_BeamerAnsicht");
        QLabel* offen = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("lblBeamerOffen"))) offen = l;
        QVERIFY(offen);
        QCOMPARE(offen->text(), QStringLiteral("Offen: T1, T2"));

        handy.menue("M_DruckErgebniszettel");
        const auto codes = qrInhalte(handy.dialoge.druckauftraege.last(), handy.ordner.path());
        QVERIFY(codes);
        QStringList gelesen = codes->value(0);
        gelesen.sort();
        QStringList erwartet = handy.fenster->handy().eintragsadressen(1);
        erwartet.sort();
        QCOMPARE(gelesen, erwartet);
        // Under each code its address and code in plain text, for a phone that cannot scan.
        const QString zettel =
            pdfSeiten(handy.dialoge.druckauftraege.last(), handy.ordner.path()).join(QString());
        for (const QString& adresse : erwartet) {
            QVERIFY2(zettel.contains(adresse), qPrintable(adresse));
            QVERIFY(
                zettel.contains(QStringLiteral("Code ") + adresse.section(QLatin1Char('/'), -1)));
        }
        // The phone of table T1: the code whose page names it.
        QByteArray pfad;
        for (const QString& adresse : gelesen) {
            const QByteArray p = QUrl(adresse).path().toLatin1();
            if (sende(port, get(port, p)).koerper.contains("Tisch T1<")) pfad = p;
        }
        QVERIFY(!pfad.isEmpty());
        const QList<int> punkte{61, 40, -5, 40};
        QVERIFY(meldeVomHandy(port, pfad, punkte).contains("Stand: gemeldet"));

        SpielplanGrid& grid = handy.rundenGrid();
        const QSet<int> nurT1{1};
        QVERIFY(warteBis([&] { return grid.markierteTische(Tischmarke::HandyMeldung) == nurT1; }));
        QCOMPARE(grid.zelle(1, 0)->toolTip(), QStringLiteral("Handy-Meldung wartet"));
        handy.menue("M_EingegangeneMeldungen");
        QTreeWidget* liste = meldungsliste();
        QVERIFY(liste);
        QCOMPARE(liste->window()->windowTitle(), QStringLiteral("Eingegangene Meldungen"));
        QCOMPARE(liste->topLevelItemCount(), 2);
        QTreeWidgetItem* t1 = liste->topLevelItem(0);
        QCOMPARE(t1->text(1), QStringLiteral("gemeldet"));
        QCOMPARE(t1->text(6), QStringLiteral("http://127.0.0.1:%1").arg(port) + pfad);
        QCOMPARE(t1->childCount(), 1);
        QCOMPARE(t1->child(0)->text(2), jetzt().toLocalTime().toString(QStringLiteral("HH:mm:ss")));
        QCOMPARE(t1->child(0)->text(3), QStringLiteral("61; 40; -5; 40"));
        QCOMPARE(t1->child(0)->text(5), QStringLiteral("127.0.0.1"));
        if (const QString bilder = qEnvironmentVariable("KABRI_HANDY_BILDER"); !bilder.isEmpty()) {
            QVERIFY(liste->window()->grab().save(QDir(bilder).filePath("handy_eingang.png")));
            QVERIFY(schreibePdf(handy.dialoge.druckauftraege.last(),
                                QDir(bilder).filePath("handy_zettel.pdf")));
        }
        liste->setCurrentItem(t1->child(0));
        QTest::keyClick(liste, Qt::Key_Return);
        QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("übernommen"));
        QVERIFY(grid.markierteTische(Tischmarke::HandyMeldung).isEmpty());
        QCOMPARE(offen->text(), QStringLiteral("Offen: T2"));

        Form1Testfenster getippt;
        starte(getippt, freierPort());
        auto* box = getippt.fenster->findChild<QPlainTextEdit*>(QStringLiteral("txtResultString"));
        box->setPlainText(ergebniszeile(getippt.turnier(), 1, punkte));
        QTest::keyClick(box, Qt::Key_Return);

        const auto gridTexte = [](Form1Testfenster& w) {
            QStringList t;
            SpielplanGrid& g = w.rundenGrid();
            for (int z = 0; z < g.zeilen(); ++z)
                for (int s = 0; s < g.spalten(); ++s)
                    t << (g.zelle(z, s) ? g.zelle(z, s)->text() : QString());
            return t;
        };
        QCOMPARE(gridTexte(handy), gridTexte(getippt));
        QCOMPARE(texte(*handy.fenster->gridSpieler()->model()),
                 texte(*getippt.fenster->gridSpieler()->model()));
        const QString kopie = QStringLiteral("Data/Wiederherstellung.bak");
        QVERIFY(warteBis([&] {
            return dateiInhalt(handy.datei(kopie)) == dateiInhalt(getippt.datei(kopie)) &&
                   dateiInhalt(handy.datei(kopie)).contains("61");
        }));
        for (Form1Testfenster* w : {&handy, &getippt}) {
            w->menue("M_HTMLNeuErstellen");
            zufallSaeen(11);
            w->bestaetige();
        }
        QCOMPARE(dateiInhalt(handy.seite()), dateiInhalt(getippt.seite()));
        QCOMPARE(dateiInhalt(handy.autosave(2)), dateiInhalt(getippt.autosave(2)));
        QVERIFY(!dateiInhalt(handy.autosave(2)).isEmpty());
    }

    // Two phones of a table disagree: the table's row takes nothing until one report is turned
    // down, then it takes the other; "Problem erledigt" clears a table's flag.
    void eingangEntscheidet() {
        Form1Testfenster w;
        const quint16 port = freierPort();
        starte(w, port);
        schalter(w)->trigger();
        const QStringList adressen = w.fenster->handy().eintragsadressen(1);
        const QByteArray t1 = QUrl(adressen.value(0)).path().toLatin1();
        const QByteArray t2 = QUrl(adressen.value(1)).path().toLatin1();
        QVERIFY(meldeVomHandy(port, t1, {10, 20, 30, 40}).contains("Stand: gemeldet"));
        QVERIFY(meldeVomHandy(port, t1, {40, 30, 20, 10}, QStringLiteral("127.0.0.2"))
                    .contains("Stand: Widerspruch"));
        QVERIFY(meldeVomHandy(port, t2, {}).contains("Problem gemeldet"));
        w.menue("M_EingegangeneMeldungen");
        QTreeWidget* liste = meldungsliste();
        QVERIFY(liste);
        QVERIFY(warteBis([&] { return liste->topLevelItem(0)->childCount() == 2; }));
        QWidget* fenster = liste->window();
        const auto knopf = [fenster](const char* name) {
            return fenster->findChild<QPushButton*>(QString::fromUtf8(name));
        };
        const auto hinweis = [fenster] {
            return fenster->findChild<QLabel*>(QStringLiteral("lblMeldungenHinweis"))->text();
        };

        liste->setCurrentItem(liste->topLevelItem(0));
        knopf("cbnÜbernehmen")->click();
        QCOMPARE(hinweis(), QStringLiteral("Die Meldungen widersprechen sich: bitte eine wählen."));
        QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("Widerspruch"));
        QVERIFY(liste->topLevelItem(0)->text(3).isEmpty());

        liste->setCurrentItem(liste->topLevelItem(0)->child(0));
        knopf("cbnAblehnen")->click();
        QCOMPARE(liste->topLevelItem(0)->child(0)->text(1), QStringLiteral("abgelehnt"));
        liste->setCurrentItem(liste->topLevelItem(0));
        knopf("cbnÜbernehmen")->click();
        QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("übernommen"));
        QCOMPARE(liste->topLevelItem(0)->text(3), QStringLiteral("40; 30; 20; 10"));
        const Turnier& t = w.turnier();
        const SpielerIndex index(t);
        QList<int> gespeichert;
        for (int sitz = 1; sitz <= 4; ++sitz)
            gespeichert << t.spieler[index.pos(t.sitzplan[1][1][sitz])].spielpunkte[1];
        QCOMPARE(gespeichert, (QList<int>{40, 30, 20, 10}));
        QVERIFY(w.rundenGrid().markierteTische(Tischmarke::HandyMeldung).isEmpty());

        liste->setCurrentItem(liste->topLevelItem(0));
        knopf("cbnÜbernehmen")->click();
        QCOMPARE(hinweis(), QStringLiteral("An diesem Tisch wartet keine Meldung."));

        QVERIFY(liste->topLevelItem(1)->text(1).endsWith(QStringLiteral(" – Problem gemeldet")));
        liste->setCurrentItem(liste->topLevelItem(1));
        knopf("cbnProblemErledigt")->click();
        QCOMPARE(liste->topLevelItem(1)->text(1), QStringLiteral("offen"));
    }

    // A taken report is one step of the history under its own name: "Rückgängig" takes the
    // numbers back and the report waits again at the same address; "Wiederholen" stores them
    // again.
    void rueckgaengigGibtMeldungZurueck() {
        Form1Testfenster w;
        const quint16 port = freierPort();
        starte(w, port);
        schalter(w)->trigger();
        const QStringList adressen = w.fenster->handy().eintragsadressen(1);
        const QByteArray t1 = QUrl(adressen.value(0)).path().toLatin1();
        QVERIFY(meldeVomHandy(port, t1, {10, 20, 30, 40}).contains("Stand: gemeldet"));
        QVERIFY(warteBis(
            [&] { return w.fenster->handy().tischeMitWartenderMeldung() == QList<int>{1}; }));
        QVERIFY(w.fenster->handy().uebernimm(1, 1));
        QAction* rueckgaengig = w.element<QAction>("M_Rueckgaengig");
        QCOMPARE(rueckgaengig->text(), QStringLiteral("Rückgängig: Handy-Meldung T1 übernommen"));
        const auto punkteT1 = [&w] {
            const Turnier& t = w.turnier();
            const SpielerIndex index(t);
            QList<int> punkte;
            for (int sitz = 1; sitz <= 4; ++sitz)
                punkte << t.spieler[index.pos(t.sitzplan[1][1][sitz])].spielpunkte[1];
            return punkte;
        };
        QCOMPARE(punkteT1(), (QList<int>{10, 20, 30, 40}));

        rueckgaengig->trigger();
        QCOMPARE(punkteT1(), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(w.fenster->handy().tischeMitWartenderMeldung(), QList<int>{1});
        QCOMPARE(w.fenster->handy().eintragsadressen(1), adressen);
        QCOMPARE(w.rundenGrid().markierteTische(Tischmarke::HandyMeldung), QSet<int>{1});
        QVERIFY(sende(port, get(port, t1)).koerper.contains("Stand: gemeldet"));

        w.element<QAction>("M_Wiederholen")->trigger();
        QCOMPARE(punkteT1(), (QList<int>{10, 20, 30, 40}));
        QCOMPARE(zustand(w.fenster->handy().stand().tische[0].meldungen),
                 Meldezustand::Uebernommen);
        QVERIFY(w.rundenGrid().markierteTische(Tischmarke::HandyMeldung).isEmpty());
    }

    // A crash with a report waiting: the restored copy brings back the codes (the printed slips
    // keep working) and the report; the reports file then follows the copy: kept with it by an
    // end with changes not saved, gone when the next start does not open it.
    void absturzBehaeltCodesUndMeldungen() {
        auto w = std::make_unique<Form1Testfenster>();
        const quint16 port = freierPort();
        starte(*w, port);
        schalter(*w)->trigger();
        const QStringList adressen = w->fenster->handy().eintragsadressen(1);
        const QByteArray pfad = QUrl(adressen.value(1)).path().toLatin1();
        QVERIFY(meldeVomHandy(port, pfad, {1, 2, 3, 4}).contains("Stand: gemeldet"));
        const QString meldedatei = w->datei(QStringLiteral("Data/Handymeldungen.txt"));
        QVERIFY(warteBis([&] { return dateiInhalt(meldedatei).contains("Meldung\t2\t1\t"); }));
        // Gone without "Beenden": the copy and the reports file stay as a crash leaves them.
        const QString ordner = w->ordner.path();
        w->ordner.setAutoRemove(false);
        w.reset();

        FakeDialoge dialoge;
        dialoge.antworten.enqueue(true);
        {
            Form1 f(Programmordner(ordner), QStringLiteral("kabri"), &dialoge);
            QCOMPARE(dialoge.aufrufe.size(), 1);
            QCOMPARE(f.handy().tischeMitWartenderMeldung(), QList<int>{2});
            QVERIFY(!f.findChild<QAction*>(QStringLiteral("M_HandyMeldung"))->isChecked());
            QCOMPARE(f.gridSpielplan()->markierteTische(Tischmarke::HandyMeldung), QSet<int>{2});
            f.findChild<QAction*>(QStringLiteral("M_HandyMeldung"))->trigger();
            QCOMPARE(f.handy().eintragsadressen(1), adressen);
            QVERIFY(sende(port, get(port, pfad)).koerper.contains(">Stimmt</button>"));
            dialoge.antworten.enqueue(true);
            QVERIFY(f.close());
        }
        // Left with changes not saved: the file stays with the copy kept for the next start.
        QVERIFY(QFile::exists(wiederherstellungsPfad(Programmordner(ordner))));
        QVERIFY(dateiInhalt(meldedatei).contains("Meldung\t2\t1\t"));
        // That copy refused: its reports belong to no tournament any more.
        dialoge.antworten.enqueue(false);
        {
            Form1 f(Programmordner(ordner), QStringLiteral("kabri"), &dialoge);
            QVERIFY(f.handy().stand().tische.isEmpty());
            QVERIFY(warteBis([&] { return !QFile::exists(meldedatei); }));
        }
        QDir(ordner).removeRecursively();
        QDir::setCurrent(QDir::tempPath());
    }
};

QTEST_MAIN(TestForm1Handy)
#include "tst_form1_handy.moc"
