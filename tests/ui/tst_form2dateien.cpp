// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog together with its files in a temporary program folder: the settings file
// read at creation and written at a start, the point-key files behind the mode options.

#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "ui/optionen/form2.h"
#include "ui/optionen/punkteschluesselgrid.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The only message expected when a mode has no point-key file or the default file is missing;
// tests compare it as the whole message list, so any extra dialog fails them.
const QString KEIN_SCHLUESSEL = QStringLiteral("Keinen gültigen Punkteschlüssel gefunden");

// A point-key file as the program writes it: Windows-1252 header, 42 values with a German comma,
// each value v at size s and place p being basis + 10 * s + p / 10.
void schreibePunkteDatei(const QString& pfad, double basis) {
    QFile datei(pfad);
    // QVERIFY in this void helper returns from the helper only, so a failed open is recorded as a
    // failure, but the calling test goes on without the file.
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QByteArray inhalt = QByteArray(
        "Punkteschl\xFC"
        "sseldatei\r\n");
    // Sizes 2 to 7 outside and places 1 to 7 inside give 6 × 7 = 42 lines, all places of size 2
    // first; with basis 0.5, size 5 and place 3 the line holds 50,8.
    for (int s = 2; s <= 7; ++s)
        for (int p = 1; p <= 7; ++p)
            inhalt += ' ' + QLocale().toString(basis + 10 * s + p / 10.0).toLatin1() + " \r\n";
    datei.write(inhalt);
}

// Repeats the writer's formula so checks can name a cell instead of a number, e.g. basis 100, size
// 7, place 7 gives 170.7, shown in the grid as "170,7".
double erwarteterWert(double basis, int s, int p) {
    return basis + 10 * s + p / 10.0;
}

}  // namespace

// The settings of a program run with their dialog, made as at start-up: the dialog first, then
// the settings file read.
struct Optionsdialog {
    // The Einstellungen fills the tournament's punkteTabelle by reference, so the Turnier must
    // outlive this object; a second Turnier gives a second dialog a table that can only be filled
    // from files.
    Optionsdialog(Turnier& t, const QString& ordner, Dialoge& dialoge)
        : einstellungen(t.einstellungen.punkteTabelle, Programmordner(ordner), dialoge),
          form(einstellungen, dialoge) {
        einstellungen.loadEinstellungen();
    }
    const Optionen& optionen() const { return einstellungen.optionen(); }

    // Declared before form because members are built in declaration order and form is constructed
    // from this object.
    Einstellungen einstellungen;
    Form2 form;
};

class TestForm2Dateien : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;
    // Held by pointer so init can replace it; the previous temporary folder is removed with its
    // files when the old QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> ordner;
    Turnier turnier;
    FakeDialoge dialoge;

    // Every dialog of one test works in the same folder, so a second dialog reads what the first
    // saved.
    std::unique_ptr<Optionsdialog> neuesForm2(Turnier& t) {
        return std::make_unique<Optionsdialog>(t, ordner->path(), dialoge);
    }
    QString datei(const QString& name) const { return QDir(ordner->path()).filePath(name); }

    template <class T>
    static T* finde(Optionsdialog& dialog, const QString& name) {
        // findChild searches all descendants by object name, so tests reach controls of any page
        // without knowing the layout.
        T* w = dialog.form.findChild<T*>(name);
        // qFatal ends the whole run, which is preferred to a null pointer when a control is
        // renamed.
        if (!w) qFatal("control %s missing", qPrintable(name));
        return w;
    }
    static void klicke(Optionsdialog& dialog, const QString& name) {
        // click() emits the same signals as a user click, so choosing a mode's radio button loads
        // its point keys as in use.
        finde<QAbstractButton>(dialog, name)->click();
    }
    static PunkteSchluesselGrid* grid(Optionsdialog& dialog) {
        return finde<PunkteSchluesselGrid>(dialog, QStringLiteral("gridPunkteschlüssel"));
    }

private slots:
    // QtTest runs this before every test slot, so each one starts with an empty folder, a new
    // tournament and no recorded dialog calls.
    void init() {
        ordner = std::make_unique<QTemporaryDir>();
        turnier = Turnier();
        dialoge = FakeDialoge();
    }

    // With no Kabri.ini in the fresh folder every option keeps its default; mode 1 hides the
    // point-key frame, disables the elimination rounds field and needs no key file, hence no
    // dialog.
    void ohneEinstellungsdateiDieVorgaben() {
        auto form = neuesForm2(turnier);
        const Optionen o = form->optionen();

        QCOMPARE(o.turnier.spielplanArt, 1);
        QCOMPARE(o.turnier.modus, 1);
        QCOMPARE(o.turnier.spielerProTisch, 4);
        QCOMPARE(o.turnier.unpassendeSpielerzahl, 4);
        QCOMPARE(o.turnier.rundenzahl, QStringLiteral("5"));
        QCOMPARE(o.turnier.eliminationsrunden, QStringLiteral("2;2;1"));
        QCOMPARE(o.turnier.quotientBonus, QStringLiteral("1"));
        QCOMPARE(o.html.tischnummeroffset, QStringLiteral("1"));
        QCOMPARE(o.html.tischbez, QStringLiteral("T"));
        QVERIFY(o.html.turniername.isEmpty() && o.html.homepageLink.isEmpty());
        QVERIFY(o.html.dateiname.isEmpty());
        QCOMPARE(o.html.farbDefHTML, QStringLiteral("F0E8FF"));
        QCOMPARE(o.html.farbDefSpielplan, QStringLiteral("CCEEFF"));
        QCOMPARE(o.html.farbDefTabelle, QStringLiteral("CCEEFF"));
        QVERIFY(!o.ftp.verwenden && !o.ftp.passwortSpeichern);
        QVERIFY(o.ftp.server.isEmpty() && o.ftp.verzeichnis.isEmpty() && o.ftp.dateiname.isEmpty());
        QVERIFY(o.ftp.user.isEmpty() && o.ftp.passwort.isEmpty());
        QVERIFY(finde<QGroupBox>(*form, QStringLiteral("frmPunkteschlüssel"))->isHidden());
        QVERIFY(!finde<QLineEdit>(*form, QStringLiteral("txtEliminationsrunden"))->isEnabled());
        QCOMPARE(form->einstellungen.punkteSchlüsselModus(), std::optional(Spielmodus::NurPunkte));
        QVERIFY(dialoge.aufrufe.isEmpty());
    }

    // A second dialog on the same folder shows what the first one saved at its start, and
    // selecting the stored mode loads that mode's point keys.
    void gespeicherteOptionenBeimNaechstenStart() {
        schreibePunkteDatei(datei(QStringLiteral("quotienten.pks")), 0.5);
        auto erstes = neuesForm2(turnier);
        Optionen w;
        // Aggregate order sets plan type 2, mode 4, 5 players per table, odd-count rule 3, rounds
        // "9", elimination rounds "1;2" and quotient bonus "2,5", as the second dialog checks.
        w.turnier = {2, 4, 5, 3, "9", "1;2", "2,5"};
        w.html = {"11",     "OLYMPIA", "Pokal", "http://x.de", datei("s.html"),
                  "111111", "222222",  "333333"};
        w.ftp = {true, true, "ftp.x.de", "/web", "t.html", "nutzer", "ge heim"};
        erstes->einstellungen.setzeOptionen(w);
        // The values must pass the check before they are taken over into the tournament and
        // written.
        QVERIFY(erstes->einstellungen.prüfeEinstellungen());
        erstes->einstellungen.OptionenÜbernehmen(turnier.einstellungen);

        QVERIFY(erstes->einstellungen.saveEinstellungen(turnier.einstellungen));

        Turnier zweitesTurnier;
        auto zweites = neuesForm2(zweitesTurnier);
        const Optionen o = zweites->optionen();
        QCOMPARE(o.turnier.spielplanArt, 2);
        QCOMPARE(o.turnier.modus, 4);
        QCOMPARE(o.turnier.spielerProTisch, 5);
        QCOMPARE(o.turnier.unpassendeSpielerzahl, 3);
        QCOMPARE(o.turnier.rundenzahl, QStringLiteral("9"));
        QCOMPARE(o.turnier.eliminationsrunden, QStringLiteral("1;2"));
        QCOMPARE(o.html.tischbez, QStringLiteral("OLYMPIA"));
        QCOMPARE(o.html.dateiname, w.html.dateiname);
        QCOMPARE(o.html.farbDefTabelle, QStringLiteral("333333"));
        QVERIFY(o.ftp.verwenden && o.ftp.passwortSpeichern);
        QCOMPARE(o.ftp.verzeichnis, QStringLiteral("/web"));
        QCOMPARE(o.ftp.passwort, QStringLiteral("ge heim"));
        QVERIFY(finde<QLineEdit>(*zweites, QStringLiteral("txtEliminationsrunden"))->isEnabled());
        QCOMPARE(finde<QGroupBox>(*zweites, QStringLiteral("frmPunkteschlüssel"))->title(),
                 QStringLiteral("Punkteschlüssel - Quotienten"));
        // Mode 4 is the quotient mode, so the second dialog loads quotienten.pks: 0.5 + 10 × 5 +
        // 0.3 = 50.8.
        QCOMPARE(zweitesTurnier.einstellungen.punkteTabelle[5][3], erwarteterWert(0.5, 5, 3));
        // zelle takes size then place, as the file does: 0.5 + 20 + 0.1 shown with a comma as
        // "20,6".
        QCOMPARE(grid(*zweites)->zelle(2, 1)->text(), QStringLiteral("20,6"));
    }

    void begegnungenVermeidenUeberKabriIni() {
        auto erstes = neuesForm2(turnier);
        finde<QCheckBox>(*erstes, QStringLiteral("chkBegegnungenVermeiden"))->click();
        erstes->einstellungen.OptionenÜbernehmen(turnier.einstellungen);
        QVERIFY(erstes->einstellungen.saveEinstellungen(turnier.einstellungen));
        // The saved file uses CRLF, and the flag is the last line before the [HTML] section.
        QVERIFY(dateiInhalt(datei(QStringLiteral("Kabri.ini")))
                    .contains("\r\nBegegnungenVermeiden=1\r\n[HTML]\r\n"));

        Turnier zweitesTurnier;
        auto zweites = neuesForm2(zweitesTurnier);
        QVERIFY(zweites->optionen().turnier.begegnungenVermeiden);
        QVERIFY(finde<QCheckBox>(*zweites, QStringLiteral("chkBegegnungenVermeiden"))->isChecked());
    }

    void einstellungsdateiNichtSchreibbar() {
        // A folder named Kabri.ini cannot be opened as a file for writing, so saving fails;
        // exactly one message naming the file is expected.
        QVERIFY(QDir(ordner->path()).mkdir(QStringLiteral("Kabri.ini")));  // a folder in its way
        auto form = neuesForm2(turnier);
        form->einstellungen.OptionenÜbernehmen(turnier.einstellungen);

        QVERIFY(!form->einstellungen.saveEinstellungen(turnier.einstellungen));

        QCOMPARE(dialoge.meldungen().size(), 1);
        QVERIFY(dialoge.meldungen().first().contains(QStringLiteral("Kabri.ini")));
    }

    void modusLaedtSeinenPunkteschluessel() {
        // Mode 2 reads bonus.pks and mode 3 reads platz.pks; the different bases show which file a
        // value came from.
        schreibePunkteDatei(datei(QStringLiteral("bonus.pks")), 100);
        schreibePunkteDatei(datei(QStringLiteral("platz.pks")), 200);
        auto form = neuesForm2(turnier);

        klicke(*form, QStringLiteral("optModus(2)"));
        QCOMPARE(turnier.einstellungen.punkteTabelle[4][2], erwarteterWert(100, 4, 2));
        QCOMPARE(turnier.einstellungen.punkteTabelle[2][7], erwarteterWert(100, 2, 7));
        QCOMPARE(grid(*form)->zelle(7, 7)->text(), QStringLiteral("170,7"));
        // The table holds a value for size 2, place 7, but the grid leaves that cell blank.
        QVERIFY(grid(*form)->zelle(2, 7)->text().isEmpty());  // grey cells stay empty

        klicke(*form, QStringLiteral("optModus(3)"));
        QCOMPARE(turnier.einstellungen.punkteTabelle[4][2], erwarteterWert(200, 4, 2));

        // No file for mode 4: the message, and table and grid keep the previous mode's values.
        klicke(*form, QStringLiteral("optModus(4)"));
        QCOMPARE(dialoge.meldungen(), QStringList{KEIN_SCHLUESSEL});
        // The failed load leaves the table as mode 3 left it: 200 + 40 + 0.2.
        QCOMPARE(turnier.einstellungen.punkteTabelle[4][2], erwarteterWert(200, 4, 2));
        QCOMPARE(grid(*form)->zelle(4, 2)->text(), QStringLiteral("240,2"));
        QCOMPARE(finde<QGroupBox>(*form, QStringLiteral("frmPunkteschlüssel"))->title(),
                 QStringLiteral("Punkteschlüssel - Quotienten"));

        // "Nur Punkte" loads nothing.
        klicke(*form, QStringLiteral("optModus(1)"));
        QCOMPARE(turnier.einstellungen.punkteTabelle[4][2], erwarteterWert(200, 4, 2));
        // Still the single message from mode 4: selecting mode 1 shows nothing.
        QCOMPARE(dialoge.meldungen().size(), 1);
    }

    void defaultLaedtDieDefaultDatei() {
        schreibePunkteDatei(datei(QStringLiteral("bonus.pks")), 100);
        schreibePunkteDatei(datei(QStringLiteral("bonus_default.pks")), 300);
        auto form = neuesForm2(turnier);
        klicke(*form, QStringLiteral("optModus(2)"));

        // cbnDefault reads the mode's _default file, here bonus_default.pks, over the values of
        // bonus.pks.
        klicke(*form, QStringLiteral("cbnDefault"));

        QCOMPARE(turnier.einstellungen.punkteTabelle[3][3], erwarteterWert(300, 3, 3));
        QCOMPARE(grid(*form)->zelle(3, 3)->text(), QStringLiteral("330,3"));
        QVERIFY(dialoge.aufrufe.isEmpty());

        // Without a default file: the message, and the table stays.
        QVERIFY(QFile::remove(datei(QStringLiteral("bonus_default.pks"))));
        // With the default file removed the table keeps the basis-300 values: 300 + 30 + 0.3 =
        // 330.3.
        klicke(*form, QStringLiteral("cbnDefault"));
        QCOMPARE(dialoge.meldungen(), QStringList{KEIN_SCHLUESSEL});
        QCOMPARE(turnier.einstellungen.punkteTabelle[3][3], erwarteterWert(300, 3, 3));
    }

    // A typed value saved with "Speichern" comes back when the mode is chosen again.
    void speichernBewahrtGetippteWerte() {
        schreibePunkteDatei(datei(QStringLiteral("bonus_default.pks")), 100);
        auto form = neuesForm2(turnier);
        klicke(*form, QStringLiteral("optModus(2)"));
        PunkteSchluesselGrid* g = grid(*form);
        g->setCurrentItem(g->zelle(5, 4));
        // Backspace clears the chosen cell before typing, and the comma form "7,5" reaches the
        // table at once as 7.5.
        QTest::keyClick(g, Qt::Key_Backspace);
        QTest::keyClicks(g, QStringLiteral("7,5"));
        QCOMPARE(turnier.einstellungen.punkteTabelle[5][4], 7.5);

        klicke(*form, QStringLiteral("cbnPunkteSchlüsselSpeichern"));
        QVERIFY(QFile::exists(datei(QStringLiteral("bonus.pks"))));
        klicke(*form, QStringLiteral("optModus(3)"));  // no file: table unchanged
        turnier.einstellungen.punkteTabelle[5][4] = 0;
        klicke(*form, QStringLiteral("optModus(2)"));

        QCOMPARE(turnier.einstellungen.punkteTabelle[5][4], 7.5);
        // Untouched cells keep basis 100, the only basis in bonus_default.pks, so the save wrote
        // the whole table and not only the typed cell.
        QCOMPARE(turnier.einstellungen.punkteTabelle[6][1], erwarteterWert(100, 6, 1));
        QCOMPARE(g->zelle(5, 4)->text(), QStringLiteral("7,5"));
    }
};

QTEST_MAIN(TestForm2Dateien)
#include "tst_form2dateien.moc"
