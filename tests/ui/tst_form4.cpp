// SPDX-License-Identifier: GPL-3.0-or-later
// The prize-money window opened from the main window: its controls, the menu guard, profiles in
// the Data folder, typing, the calculation and the clipboard text.

#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "ui/form1testfenster.h"
#include "ui/gemeinsam/masse.h"
#include "ui/preisgeld/form4.h"
#include "ui/preisgeld/preisgeldgrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

namespace {

// Header line that every profile file starts with, quoted and ended by CR LF; the
// unreadable-profile rows show that any other first line is refused.
const QByteArray MARKE = "\"Preisgeld Savefile V1\"\r\n";
// A three-winner profile: the count, then each winner's place and percent as quoted lines (1/50,
// 2/30, 3/20). Its last six bytes are the line "20" with CR LF, which the truncation rows cut
// into.
const QByteArray DREI_ZEILEN =
    MARKE + "3\r\n\"1\"\r\n\"50\"\r\n\"2\"\r\n\"30\"\r\n\"3\"\r\n\"20\"\r\n";

// Converts a rectangle given in twips to the widget's pixels with twipsZuPixel, one side at a
// time, so the expected geometries can be written as twip values.
QRect twips(const QWidget* w, int links, int oben, int breite, int hoehe) {
    return QRect(twipsZuPixel(links, w), twipsZuPixel(oben, w), twipsZuPixel(breite, w),
                 twipsZuPixel(hoehe, w));
}

// The main window with a started tournament of nine players and the prize-money window.
class Preisgeldfenster : public Form1Testfenster {
public:
    // Registers the players, sets three rounds and the options' mode, then starts the tournament,
    // because the prize-money menu opens only during a round, as
    // menueNurWaehrendEinerRundeUndNeuVersteckt shows.
    explicit Preisgeldfenster(int spieler = 9) {
        melde(spieler);
        stelleEin([](Optionen& o) {
            o.turnier.rundenzahl = QStringLiteral("3");
            o.turnier.modus = 3;
        });
        start()->click();
    }

    // The main window keeps one Form4 across closing and opening, which
    // schliessenVerstecktUndOeffnenBeginntNeu checks through this reference.
    Form4& form4() { return *fenster->form4(); }
    PreisgeldGrid& grid() { return *form4().gridPreisgeld(); }
    QListWidget& liste() {
        return *form4().findChild<QListWidget*>(QStringLiteral("filePreisgeld"));
    }
    // The result of findChild is used unchecked, so the name must belong to a button of the form.
    void knopf(const char* name) {
        form4().findChild<QPushButton*>(QString::fromUtf8(name))->click();
    }
    // Profiles are looked for in the Data folder below the test's program folder; datei() builds
    // the full path.
    QString profil(const QString& name) const { return datei(QStringLiteral("Data/") + name); }
    void oeffne() { menue("M_Preisgeld"); }

    // Row r of the grid as "platz|prozent|taler|name".
    QString zeile(int r) {
        // Columns 0 to 3 are joined by '|', so an empty cell leaves an empty field, e.g. "1|0||"
        // for a winner with 0 % and no Taler.
        QStringList texte;
        for (int spalte = 0; spalte < 4; ++spalte) texte << grid().zelle(r, spalte)->text();
        return texte.join(QLatin1Char('|'));
    }
    // Row 0 and the last row are not winners: the loop runs from 1 to zeilen()-2, so a grid of two
    // rows gives an empty list.
    QStringList gewinnerzeilen() {
        QStringList liste;
        for (int r = 1; r < grid().zeilen() - 1; ++r) liste << zeile(r);
        return liste;
    }
    // The last row holds the totals and starts with "Insgesamt".
    QString summenzeile() { return zeile(grid().zeilen() - 1); }
    // In the expectations, the name of place k is the player in slot k.
    QString name(int slot) { return turnier().spieler[slot].name; }
    QStringList profilnamen() {
        QStringList namen;
        for (int i = 0; i < liste().count(); ++i) namen << liste().item(i)->text();
        return namen;
    }
    void klickeProfil(int zeile) {
        // Clicks the centre of the item's visible rectangle on the viewport, as a user would; the
        // rectangle is only valid once the list is shown and laid out.
        const QRect feld = liste().visualItemRect(liste().item(zeile));
        QTest::mouseClick(liste().viewport(), Qt::LeftButton, {}, feld.center());
    }
};

}  // namespace

class TestForm4 : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch_;

private slots:
    // Clears the clipboard after each test function, so the export test starts from a known state
    // and leaves no text behind.
    void cleanup() { QGuiApplication::clipboard()->clear(); }

    void fensterUndSteuerelemente_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tipp");
        // Expected geometry in twips as left, top, width, height; it is converted with twips()
        // before the comparison.
        QTest::addColumn<QRect>("twips");  // left, top, width, height

        QTest::newRow("cbnAdd") << "cbnAdd"
                                << "Hinzufügen"
                                << "Fügt einen weiteren Preisgeldgewinner ein"
                                << QRect(120, 240, 1095, 375);
        QTest::newRow("cbnDelete") << "cbnDelete"
                                   << "Löschen"
                                   << "Löscht den aktuellen Eintrag" << QRect(120, 720, 1095, 375);
        QTest::newRow("cbnBerechne")
            << "cbnBerechne"
            << "Berechne"
            << "Berechnet das Preisgeld anhand der eingetragenen Spielern sowie den eingestellten "
               "Prozentwerten"
            << QRect(120, 1200, 1095, 375);
        QTest::newRow("cbnSave") << "cbnSave"
                                 << "Speichern"
                                 << "Speichert die Preisgeldtabelle, um sie bei späteren "
                                    "Turnieren wiederverwenden zu können"
                                 << QRect(120, 1680, 1095, 375);
        QTest::newRow("cbnExport") << "cbnExport"
                                   << "Export"
                                   << "Exportiert Preisgelder in die Zwischenablage und kann "
                                      "damit z.B. in eine Mail eingefügt werden"
                                   << QRect(120, 2160, 1095, 375);
        // The grid and the list have no text or tip, and only buttons and labels get those columns
        // checked.
        QTest::newRow("gridPreisgeld") << "gridPreisgeld"
                                       << ""
                                       << "" << QRect(1320, 120, 4455, 2535);
        QTest::newRow("Label1") << "Label1"
                                << "Preisgeldprofile:"
                                << "" << QRect(5880, 120, 2175, 255);
        QTest::newRow("filePreisgeld") << "filePreisgeld"
                                       << ""
                                       << "" << QRect(5880, 360, 2175, 2235);
    }

    void fensterUndSteuerelemente() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        Form1Testfenster w;
        Form4* form = w.fenster->form4();
        QVERIFY(form);
        QVERIFY(form->isHidden());
        QCOMPARE(form->windowTitle(), QStringLiteral("Preisgeld Tool"));
        // The whole window is 8175 x 2715 twips; only the size is compared, and the position is
        // left to the window system.
        QCOMPARE(form->size(), ::twips(form, 0, 0, 8175, 2715).size());
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));

        // The form is still hidden, yet its controls exist and are found by object name.
        QWidget* element = form->findChild<QWidget*>(name);
        QVERIFY(element);
        QCOMPARE(element->geometry(),
                 ::twips(element, twips.x(), twips.y(), twips.width(), twips.height()));
        // Buttons are checked for text and tooltip, and labels for text only; the grid and the
        // list are checked for geometry alone.
        if (auto* knopf = qobject_cast<QPushButton*>(element)) {
            QTEST(knopf->text(), "text");
            QTEST(knopf->toolTip(), "tipp");
        }
        if (auto* label = qobject_cast<QLabel*>(element)) QTEST(label->text(), "text");
    }

    void menueNurWaehrendEinerRundeUndNeuVersteckt() {
        Form1Testfenster w;
        // Players are registered but no tournament is started, so the menu item leaves the form
        // hidden.
        w.melde(4);
        w.menue("M_Preisgeld");
        QVERIFY(w.fenster->form4()->isHidden());

        Preisgeldfenster p;
        p.oeffne();
        QVERIFY(p.form4().isVisible());
        // Answers yes to the question M_Neu asks; the new tournament hides the open form.
        p.dialoge.antworten.enqueue(true);
        p.menue("M_Neu");
        QVERIFY(p.form4().isHidden());
        p.oeffne();  // no round any more
        QVERIFY(p.form4().isHidden());
    }

    void oeffnenLaedtDasErsteProfilUndRechnet() {
        Preisgeldfenster p;
        // B.pgf (one winner) and a.pgf are profiles; c.txt has profile content but another
        // extension and must not be listed.
        schreibeDatei(p.profil("B.pgf"), MARKE + "1\r\n\"1\"\r\n\"100\"\r\n");
        schreibeDatei(p.profil("a.pgf"), DREI_ZEILEN);
        schreibeDatei(p.profil("c.txt"), DREI_ZEILEN);
        p.oeffne();

        // The list is sorted regardless of case, a.pgf before B.pgf, and the first entry is
        // selected, loaded and computed at once.
        QCOMPARE(p.profilnamen(), (QStringList{"a.pgf", "B.pgf"}));
        QCOMPARE(p.liste().currentRow(), 0);
        QCOMPARE(p.grid().horizontalHeaderItem(0)->text(), QStringLiteral("Platz"));
        QCOMPARE(p.grid().horizontalHeaderItem(1)->text(), QStringLiteral("%"));
        QCOMPARE(p.grid().horizontalHeaderItem(2)->text(), QStringLiteral("Taler"));
        QCOMPARE(p.grid().horizontalHeaderItem(3)->text(), QStringLiteral("Name"));
        // With nine players the pot is 450, as the total row shows: 50 % gives 225, 30 % gives 135
        // and 20 % gives 90, each place named after the player in that slot.
        QCOMPARE(p.gewinnerzeilen(), (QStringList{"1|50|225|" + p.name(1), "2|30|135|" + p.name(2),
                                                  "3|20|90|" + p.name(3)}));
        QCOMPARE(p.summenzeile(), QStringLiteral("Insgesamt|100|450|"));
        for (int spalte = 0; spalte < 4; ++spalte)
            QCOMPARE(p.grid().zelle(1, spalte)->textAlignment(), int(Qt::AlignCenter));
        QVERIFY(p.dialoge.aufrufe.isEmpty());
    }

    void ohneProfileEinLeeresGitter() {
        Preisgeldfenster p;
        // Without a profile the grid keeps only row 0 and the total row, whose percent and Taler
        // stay empty rather than 0.
        p.oeffne();
        QCOMPARE(p.liste().count(), 0);
        QCOMPARE(p.grid().zeilen(), 2);
        QCOMPARE(p.summenzeile(), QStringLiteral("Insgesamt|||"));
    }

    void klickLaedtProfilAuchDasGewaehlteErneut() {
        Preisgeldfenster p;
        schreibeDatei(p.profil("a.pgf"), DREI_ZEILEN);
        schreibeDatei(p.profil("b.pgf"), MARKE + "1\r\n\"2\"\r\n\"10\"\r\n");
        p.oeffne();
        // The click below needs the item's on-screen rectangle, so the test waits until the window
        // is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&p.form4()));

        p.klickeProfil(1);
        QCOMPARE(p.gewinnerzeilen(), (QStringList{"2|10|45|" + p.name(2)}));
        QCOMPARE(p.summenzeile(), QStringLiteral("Insgesamt|10|45|"));

        // After a row is added, clicking the already selected profile loads it again, and the grid
        // drops back to row 0, one winner and the total row.
        p.knopf("cbnAdd");
        p.klickeProfil(1);
        QCOMPARE(p.grid().zeilen(), 3);
    }

    // A profile that cannot be read whole is refused with one message and leaves the grid as
    // it was, computed.
    void unlesbaresProfilMeldetUndLaesstDasGitter_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("falsche erste Zeile")
            << QByteArray("\"Preisgeld Savefile V2\"\r\n1\r\n\"1\"\r\n\"10\"\r\n");
        QTest::newRow("leer") << QByteArray();
        QTest::newRow("ohne Anzahl") << MARKE;
        QTest::newRow("Anzahl keine Zahl") << MARKE + "zwei\r\n\"1\"\r\n\"10\"\r\n";
        QTest::newRow("Anzahl negativ") << MARKE + "-1\r\n\"1\"\r\n\"10\"\r\n";
        // 40000 does not fit a signed 16-bit number, whose largest value is 32767.
        QTest::newRow("Anzahl über 16 Bit") << MARKE + "40000\r\n\"1\"\r\n\"10\"\r\n";
        // 32000 fits, but only two of the announced rows follow.
        QTest::newRow("riesige Anzahl, zwei Zeilen")
            << MARKE + "32000\r\n\"1\"\r\n\"50\"\r\n\"2\"\r\n\"20\"\r\n";
        // Cutting six bytes drops the whole last "20" line, so third place has no percent.
        QTest::newRow("nach einer Zeile abgeschnitten") << DREI_ZEILEN.left(DREI_ZEILEN.size() - 6);
        // Cutting four bytes ends the file inside the last quoted text, right after its opening
        // quote and the 2.
        QTest::newRow("im letzten Text abgeschnitten") << DREI_ZEILEN.left(DREI_ZEILEN.size() - 4);
    }
    void unlesbaresProfilMeldetUndLaesstDasGitter() {
        QFETCH(QByteArray, inhalt);
        Preisgeldfenster p;
        schreibeDatei(p.profil("a.pgf"), DREI_ZEILEN);
        schreibeDatei(p.profil("b.pgf"), inhalt);
        p.oeffne();
        // a.pgf is loaded on opening: three winners plus the total row, and these rows must
        // survive the failed load.
        const QStringList vorher = p.gewinnerzeilen() << p.summenzeile();
        QCOMPARE(vorher.size(), 4);

        // Selecting row 1 is enough to load b.pgf; no click is needed.
        p.liste().setCurrentRow(1);

        // Exactly one message appears, with no icon and an empty title.
        QCOMPARE(p.dialoge.meldungen(), QStringList{"Ungültiges Dateiformat"});
        QCOMPARE(p.dialoge.aufrufe.first().symbol, Symbol::Keines);
        QCOMPARE(p.dialoge.aufrufe.first().titel, QString());
        QCOMPARE(p.gewinnerzeilen() << p.summenzeile(), vorher);
    }

    void zeilenTippenUndRechnen() {
        // With seven players the pot becomes 350, so 15 % gives 52,5, written with the German
        // decimal comma.
        Preisgeldfenster p(7);
        p.oeffne();
        PreisgeldGrid& g = p.grid();

        p.knopf("cbnAdd");
        p.knopf("cbnAdd");
        // After two added rows there are four rows: row 0, two winners and the total row; the
        // totals stay empty until computed.
        QCOMPARE(g.zeilen(), 4);
        QCOMPARE(p.summenzeile(), QStringLiteral("Insgesamt|||"));

        g.setzeAktuelleZelle(1, 0);
        // As the expectation shows, typing "x1?2" leaves "2" in the place cell while "1?5" leaves
        // "15" in the percent cell; Backspace removes the 9 before the 1 is typed.
        QTest::keyClicks(&g, "x1?2");
        g.setzeAktuelleZelle(1, 1);
        QTest::keyClicks(&g, "1?5");
        g.setzeAktuelleZelle(2, 0);
        QTest::keyClicks(&g, "9");
        QTest::keyClick(&g, Qt::Key_Backspace);
        QTest::keyClicks(&g, "1");
        g.setzeAktuelleZelle(2, 1);
        QTest::keyClicks(&g, "0");
        // Keys typed into the Taler column leave it empty, as the expected rows show.
        g.setzeAktuelleZelle(2, 2);
        QTest::keyClicks(&g, "7");
        g.setzeAktuelleZelle(3, 1);  // the total row takes no keys
        QTest::keyClicks(&g, "5");
        QCOMPARE(p.gewinnerzeilen(), (QStringList{"2|15||", "1|0||"}));
        QCOMPARE(p.summenzeile(), QStringLiteral("Insgesamt|||"));

        // Only place 2 gets a sum and a name; the 0 % row stays without Taler or name.
        p.knopf("cbnBerechne");
        QCOMPARE(p.gewinnerzeilen(), (QStringList{"2|15|52,5|" + p.name(2), "1|0||"}));
        QCOMPARE(p.summenzeile(), QStringLiteral("Insgesamt|15|52,5|"));

        p.knopf("cbnDelete");  // the total row is current
        QCOMPARE(g.zeilen(), 4);
        // With a winner cell current, Delete removes that row, leaving only "1|0||".
        g.setzeAktuelleZelle(1, 3);
        p.knopf("cbnDelete");
        QCOMPARE(p.gewinnerzeilen(), QStringList{"1|0||"});

        // A new row is appended blank after the existing one.
        p.knopf("cbnAdd");
        QCOMPARE(p.gewinnerzeilen(), (QStringList{"1|0||", "|||"}));
        QCOMPARE(p.summenzeile().left(9), QStringLiteral("Insgesamt"));
    }

    void speichernSchreibtInDenDataOrdner() {
        Preisgeldfenster p;
        p.oeffne();
        // Adds three rows with the places "1", "?" and empty. Each place goes into the last winner
        // row, whose index equals gewinnerZeilen() because winners start at row 1.
        for (const char* platz : {"1", "?", ""}) {
            p.knopf("cbnAdd");
            p.grid().setzeAktuelleZelle(p.grid().gewinnerZeilen(), 0);
            QTest::keyClicks(&p.grid(), platz);
        }
        p.grid().setzeAktuelleZelle(1, 1);
        QTest::keyClicks(&p.grid(), "60");
        p.grid().setzeAktuelleZelle(2, 1);
        QTest::keyClicks(&p.grid(), "40");

        // The save dialog's answer points outside Data; only its file name is kept, and the file
        // is written into Data.
        p.dialoge.dateien.enqueue(p.datei("anderswo/neu.pgf"));
        p.knopf("cbnSave");

        QCOMPARE(p.dialoge.aufrufe.size(), 1);
        QCOMPARE(p.dialoge.aufrufe.first().art, DialogAufruf::DateiSpeichern);
        QCOMPARE(p.dialoge.aufrufe.first().text, QStringLiteral("Preisgeld File(*.pgf)|*.pgf"));
        // Count 3, then place and percent per row in quotes; the third row writes two empty quoted
        // strings.
        const QByteArray erwartet =
            MARKE + "3\r\n\"1\"\r\n\"60\"\r\n\"?\"\r\n\"40\"\r\n\"\"\r\n\"\"\r\n";
        QCOMPARE(dateiInhalt(p.profil("neu.pgf")), erwartet);
        QVERIFY(!QFile::exists(p.datei("anderswo/neu.pgf")));
        QCOMPARE(p.profilnamen(), QStringList{"neu.pgf"});

        // A name without extension stays without one; loading it gives the rows back.
        p.dialoge.dateien.enqueue(p.datei("ohne"));
        p.knopf("cbnSave");
        QCOMPARE(dateiInhalt(p.profil("ohne")), erwartet);
        // Reopening loads the first listed profile, neu.pgf: 60 % of 450 is 270, and the blank row
        // comes back blank.
        p.oeffne();
        QCOMPARE(p.gewinnerzeilen().size(), 3);
        QCOMPARE(p.gewinnerzeilen()[0], "1|60|270|" + p.name(1));
        QCOMPARE(p.gewinnerzeilen()[2], QStringLiteral("|||"));

        // Cancelled: nothing written.
        const QStringList dateien = QDir(p.datei("Data")).entryList(QDir::Files);
        // No file name is queued this time, so the save is cancelled and the Data listing stays
        // the same.
        p.knopf("cbnSave");
        QCOMPARE(QDir(p.datei("Data")).entryList(QDir::Files), dateien);
    }

    void speichernFehlschlagMeldetDenPfad() {
        Preisgeldfenster p;
        p.oeffne();
        // A folder named belegt.pgf takes the target path, so writing the file fails.
        QVERIFY(QDir(p.datei("Data")).mkdir(QStringLiteral("belegt.pgf")));
        p.dialoge.dateien.enqueue(QStringLiteral("belegt.pgf"));
        p.knopf("cbnSave");
        const QStringList meldungen = p.dialoge.meldungen();
        QCOMPARE(meldungen.size(), 1);
        // The message names the full path in native separators.
        QVERIFY(meldungen.first().contains(QDir::toNativeSeparators(p.profil("belegt.pgf"))));
        QVERIFY(meldungen.first().startsWith(
            QStringLiteral("Das Preisgeldprofil konnte nicht gespeichert werden")));
    }

    void fehlenderDataOrdner() {
        Preisgeldfenster p;
        // Without a Data folder, opening creates it and shows no message.
        QVERIFY(QDir(p.datei("Data")).removeRecursively());
        p.oeffne();
        QVERIFY(QFileInfo(p.datei("Data")).isDir());
        QVERIFY(p.dialoge.aufrufe.isEmpty());

        // A file in its place: the folder cannot be made, which is said at opening and saving.
        QVERIFY(QDir(p.datei("Data")).removeRecursively());
        // A plain file named Data blocks the folder. Opening and saving each report it, giving two
        // messages that name the path, and the file is left untouched.
        schreibeDatei(p.datei("Data"), "kein Ordner");
        p.oeffne();
        p.dialoge.dateien.enqueue(QStringLiteral("neu.pgf"));
        p.knopf("cbnSave");
        const QStringList meldungen = p.dialoge.meldungen();
        QCOMPARE(meldungen.size(), 2);
        for (const QString& meldung : meldungen)
            QVERIFY(meldung.contains(QDir::toNativeSeparators(p.datei("Data"))));
        QCOMPARE(dateiInhalt(p.datei("Data")), QByteArray("kein Ordner"));
    }

    void exportInDieZwischenablage() {
        Preisgeldfenster p;
        QClipboard* ablage = QGuiApplication::clipboard();
        p.oeffne();
        // The old clipboard text is replaced even with no winners: only the header line is
        // written.
        ablage->setText(QStringLiteral("alt"));
        p.knopf("cbnExport");
        QCOMPARE(ablage->text(), QStringLiteral("Name\tTaler\r\n"));

        schreibeDatei(p.profil("a.pgf"), DREI_ZEILEN);
        p.oeffne();
        // The empty added row still produces a line holding just a tab.
        p.knopf("cbnAdd");
        p.knopf("cbnExport");
        QCOMPARE(ablage->text(),
                 QStringLiteral("Name\tTaler\r\n%1\t225\r\n%2\t135\r\n%3\t90\r\n\t\r\n")
                     .arg(p.name(1), p.name(2), p.name(3)));
        QVERIFY(p.dialoge.aufrufe.isEmpty());
    }

    void schliessenVerstecktUndOeffnenBeginntNeu() {
        Preisgeldfenster p;
        schreibeDatei(p.profil("a.pgf"), DREI_ZEILEN);
        p.oeffne();
        p.knopf("cbnAdd");
        QCOMPARE(p.grid().gewinnerZeilen(), 4);
        // Closing hides the form, and the main window keeps the same Form4 object.
        QVERIFY(p.form4().close());
        QVERIFY(p.form4().isHidden());
        QCOMPARE(p.fenster->form4(), &p.form4());

        // Opening again reloads the first profile, so the added fourth row is gone.
        p.oeffne();
        QVERIFY(p.form4().isVisible());
        QCOMPARE(p.grid().gewinnerZeilen(), 3);
    }
};

QTEST_MAIN(TestForm4)
#include "tst_form4.moc"
