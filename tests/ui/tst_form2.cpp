// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "ui/optionen/form2.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Tests the options dialog Form2 through the Einstellungen object that drives it, over a temporary
// program folder and FakeDialoge, so file pickers and messages are recorded in dialoge->aufrufe
// and answered from queues instead of being shown. Every test slot gets freshly built objects from
// init and loses them in cleanup, so no test sees another's clicks.
class TestForm2 : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;
    // Each of these is rebuilt per test; Einstellungen is constructed from the tournament's point
    // table, the folder and the dialogs, and Form2 from Einstellungen and the dialogs, so these
    // must outlive the form.
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<Turnier> turnier;
    std::unique_ptr<FakeDialoge> dialoge;
    std::unique_ptr<Einstellungen> einstellungen;
    std::unique_ptr<Form2> form;

    // Looks a control up by object name, as a plain QWidget unless a type is given; qFatal stops
    // the whole run when a control is missing, so a renamed control cannot lead to a null
    // dereference in the checks that follow.
    template <class T = QWidget>
    T* finde(const QString& name) {
        T* w = form->findChild<T*>(name);
        if (!w) qFatal("control %s missing", qPrintable(name));
        return w;
    }
    // Shorthands for the lookups the tests use most; the char names pass through fromUtf8 so that
    // non-ASCII object names decode as written.
    QRadioButton* option(const char* name) { return finde<QRadioButton>(QString::fromUtf8(name)); }
    QLineEdit* feld(const char* name) { return finde<QLineEdit>(QString::fromUtf8(name)); }
    QGroupBox* punkteRahmen() { return finde<QGroupBox>(QStringLiteral("frmPunkteschlüssel")); }

private slots:
    // The form is built before loadEinstellungen runs; the later tests start from what that leaves
    // in the controls, such as five rounds and four players per table.
    void init() {
        ordner = std::make_unique<QTemporaryDir>();
        turnier = std::make_unique<Turnier>();
        dialoge = std::make_unique<FakeDialoge>();
        einstellungen = std::make_unique<Einstellungen>(turnier->einstellungen.punkteTabelle,
                                                        Programmordner(ordner->path()), *dialoge);
        form = std::make_unique<Form2>(*einstellungen, *dialoge);
        einstellungen->loadEinstellungen();
    }
    // Resets in reverse order of creation: the form before the Einstellungen it was built on, and
    // Einstellungen before the dialogs, tournament and folder it refers to.
    void cleanup() {
        form.reset();
        einstellungen.reset();
        dialoge.reset();
        turnier.reset();
        ordner.reset();
    }

    // Checks that the dialog starts as a hidden top-level window with four tabs in a fixed order,
    // and that every control the other tests look up by name exists.
    void fensterUndSteuerelemente() {
        QCOMPARE(form->objectName(), QStringLiteral("Form2"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Optionen"));
        QVERIFY(form->isWindow());
        QVERIFY(form->isHidden());

        auto* tabs = finde<QTabWidget>(QStringLiteral("tabOptionen"));
        QCOMPARE(tabs->count(), 4);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Turniermodus"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("HTML Datei"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("FTP"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("Handy"));

        const QStringList namen = {"frmSpielplan",
                                   "frmModus",
                                   "frmRundenzahl",
                                   "frmSpielerzahl",
                                   "frmUnpassendeSpielerzahl",
                                   "frmPunkteschlüssel",
                                   "gridPunkteschlüssel",
                                   "cbnPunkteSchlüsselSpeichern",
                                   "cbnDefault",
                                   "txtQuotientBonus",
                                   "lblQuotientenBonus",
                                   "txtRundenzahl",
                                   "txtEliminationsrunden",
                                   "lblEliminationsrunden",
                                   "cbnEliminationsinfo",
                                   "txtTischnummeroffset",
                                   "txtTischbez",
                                   "txtDateiname",
                                   "cbnDateiAuswählen",
                                   "txtTurniername",
                                   "txtHomepageLink",
                                   "txtFarbDefHTML",
                                   "txtFarbDefSpielplan",
                                   "txtFarbDefTabelle",
                                   "txtErgebnisAdresse",
                                   "chkFTP",
                                   "chkFTPPasswortSpeichern",
                                   "txtFTPServer",
                                   "txtFTPVerzeichnis",
                                   "txtFTPDateiname",
                                   "txtFTPUser",
                                   "txtFTPPasswort",
                                   "cbnFTPVerbindungPrüfen"};
        for (const QString& name : namen)
            QVERIFY2(form->findChild<QWidget*>(name), qPrintable(name));

        // Each radio group is a run of buttons named "group(i)"; the pair gives the group and its
        // first index, letzte the last, so optSpielerzahl must have buttons 2 to 6 and
        // optSpielplan buttons 1 to 3.
        const QList<QPair<QString, int>> gruppen = {{"optSpielplan", 1},
                                                    {"optModus", 1},
                                                    {"optSpielerzahl", 2},
                                                    {"optUnpassendeSpielerzahl", 1}};
        const QList<int> letzte = {3, 4, 6, 4};
        for (int g = 0; g < gruppen.size(); ++g)
            for (int i = gruppen[g].second; i <= letzte[g]; ++i) {
                const QString name = QStringLiteral("%1(%2)").arg(gruppen[g].first).arg(i);
                QVERIFY2(form->findChild<QRadioButton*>(name), qPrintable(name));
            }

        QCOMPARE(option("optSpielplan(3)")->text(), QStringLiteral("Zufälliger Spielplan"));
        QCOMPARE(option("optSpielerzahl(5)")->toolTip(), QStringLiteral("5er Tische"));
        QCOMPARE(finde<QGroupBox>(QStringLiteral("frmUnpassendeSpielerzahl"))->title(),
                 QStringLiteral("unpassende Spielerzahl"));
        QCOMPARE(feld("txtFTPPasswort")->echoMode(), QLineEdit::Password);
        QCOMPARE(finde<QPushButton>(QStringLiteral("cbnDefault"))->text(),
                 QStringLiteral("Default"));
    }

    // Only "Schweizer + Elimination" should free the elimination-rounds field and its label.
    void spielplanKlick_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("eliminationFrei");
        QTest::newRow("Schweizer") << 1 << false;
        QTest::newRow("Schweizer + Elimination") << 2 << true;
        QTest::newRow("Zufälliger Spielplan") << 3 << false;
    }

    void spielplanKlick() {
        QFETCH(int, index);
        QFETCH(bool, eliminationFrei);
        option("optSpielplan(2)")->click();  // from a different selection each time
        // For index 2 the click above would leave 2 already checked, so 1 is chosen in between;
        // the click under test then always changes the selection.
        if (index == 2) option("optSpielplan(1)")->click();
        // A known text in the field lets the test show that disabling it keeps what was typed.
        feld("txtEliminationsrunden")->setText(QStringLiteral("3;1"));

        finde<QRadioButton>(QStringLiteral("optSpielplan(%1)").arg(index))->click();

        QCOMPARE(feld("txtEliminationsrunden")->isEnabled(), eliminationFrei);
        QCOMPARE(finde<QLabel>(QStringLiteral("lblEliminationsrunden"))->isEnabled(),
                 eliminationFrei);
        QCOMPARE(feld("txtEliminationsrunden")->text(), QStringLiteral("3;1"));
        // The plan kind in the options equals the index of the clicked button, e.g.
        // optSpielplan(3) gives 3.
        QCOMPARE(einstellungen->optionen().turnier.spielplanArt, index);
    }

    // The key's frame shows for every mode but "Nur Punkte", titled after the mode; the quotient
    // bonus field only for mode 4.
    void modusKlick_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("rahmen");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("quotient");
        QTest::newRow("Nur Punkte") << 1 << false << "" << false;
        QTest::newRow("Punkte + Platz Bonus") << 2 << true << "Punkteschlüssel - Bonus" << false;
        QTest::newRow("Erst Platz dann Punkte") << 3 << true << "Punkteschlüssel - Platz" << false;
        QTest::newRow("Platz + Quotienten Bonus")
            << 4 << true << "Punkteschlüssel - Quotienten" << true;
    }

    void modusKlick() {
        QFETCH(int, index);
        QFETCH(bool, rahmen);
        QFETCH(bool, quotient);
        // Preselects another mode, 2 when the target is 4 and 4 otherwise, so the click under test
        // really switches.
        option(index == 4 ? "optModus(2)" : "optModus(4)")->click();
        // A marker in the point table Einstellungen was built on; choosing "Nur Punkte" must leave
        // it at 42.
        turnier->einstellungen.punkteTabelle[3][1] = 42;

        finde<QRadioButton>(QStringLiteral("optModus(%1)").arg(index))->click();

        // isHidden and isVisibleTo(form) are used because the form itself is never shown here, so
        // isVisible would be false for every control.
        QCOMPARE(!punkteRahmen()->isHidden(), rahmen);
        if (rahmen) QTEST(punkteRahmen()->title(), "titel");
        QCOMPARE(finde(QStringLiteral("txtQuotientBonus"))->isVisibleTo(form.get()), quotient);
        QCOMPARE(finde(QStringLiteral("lblQuotientenBonus"))->isVisibleTo(form.get()), quotient);
        // The chosen mode reads back as the Spielmodus whose value equals the index, e.g. index 3
        // gives static_cast<Spielmodus>(3).
        QCOMPARE(einstellungen->punkteSchlüsselModus(),
                 std::optional(static_cast<Spielmodus>(index)));
        if (index == 1) QCOMPARE(turnier->einstellungen.punkteTabelle[3][1], 42.0);
    }

    // The info button raises exactly one information message; its text keeps the \r\n line breaks
    // word for word.
    void eliminationsinfo() {
        finde<QPushButton>(QStringLiteral("cbnEliminationsinfo"))->click();

        QCOMPARE(dialoge->aufrufe.size(), 1);
        const DialogAufruf& a = dialoge->aufrufe.first();
        QCOMPARE(a.art, DialogAufruf::Meldung);
        QCOMPARE(a.symbol, Symbol::Information);
        QCOMPARE(a.titel, QStringLiteral("Kabri - Information zu den Eliminationsrunden"));
        QCOMPARE(a.text,
                 QStringLiteral(
                     "Anzahl der Tische, welche bei Schweizer Spielplan + Elimination, nach der "
                     "regulären Rundenzahl ausscheiden.\r\n"
                     "Zahlen für die einzelnen Runden werden durch ';' getrennt. \r\n"
                     "Beispiel: 2;2;1 bedeutet bei 5. regulären Runden, dass zur 6. Runde die "
                     "beiden letzten Tische ausscheiden. \r\n"
                     "Zur 7. Runde scheiden 2 weitere Tische aus. Zur 8. dann nur noch ein "
                     "Tisch. \r\n"
                     "Sollten noch weitere Runden anstehen, so wird die letzte Angabe für diese "
                     "mitverwendet. \r\n"
                     "Im Beispiel scheidet also pro weiteren Runde der letzte Tisch aus."));
    }

    // An empty answer from the fake dialog stands for cancelling: the field then keeps its old
    // name.
    void dateiWaehlen_data() {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("erwartet");
        // The chosen path is shown as the system writes paths (backslashes on Windows).
        QTest::newRow("confirmed")
            << "/srv/turnier/seite.html" << QDir::toNativeSeparators("/srv/turnier/seite.html");
        QTest::newRow("cancelled") << ""
                                   << "alt.html";
    }

    void dateiWaehlen() {
        QFETCH(QString, antwort);
        feld("txtDateiname")->setText(QStringLiteral("alt.html"));
        // The answer is queued before the click, since the fake dialog takes it from the queue
        // when the button asks.
        dialoge->dateien.enqueue(antwort);

        finde<QPushButton>(QStringLiteral("cbnDateiAuswählen"))->click();

        QCOMPARE(dialoge->aufrufe.size(), 1);
        QCOMPARE(dialoge->aufrufe.first().art, DialogAufruf::DateiSpeichern);
        // The filter is passed as "description|pattern".
        QCOMPARE(dialoge->aufrufe.first().text, QStringLiteral("HTML Seite (*.html)|*.html"));
        QTEST(feld("txtDateiname")->text(), "erwartet");
    }

    // While locked, clicks on the tournament-mode controls change nothing: the options keep mode 2
    // and the defaults plan 1, four per table and 4 for unsuitable counts, the info and Default
    // buttons raise no dialog, and only the HTML and FTP controls stay editable.
    void sperreUndFreigabe() {
        option("optModus(2)")->click();
        // Clearing here lets the later isEmpty check count only dialogs raised while locked.
        dialoge->aufrufe.clear();  // no point-key file in the folder
        einstellungen->sperreEinstellungen(false);

        option("optModus(3)")->click();
        option("optSpielplan(3)")->click();
        option("optSpielerzahl(6)")->click();
        option("optUnpassendeSpielerzahl(1)")->click();
        finde<QPushButton>(QStringLiteral("cbnEliminationsinfo"))->click();
        finde<QPushButton>(QStringLiteral("cbnDefault"))->click();
        const TurnierOptionen t = einstellungen->optionen().turnier;
        QCOMPARE(t.modus, 2);
        QCOMPARE(t.spielplanArt, 1);
        QCOMPARE(t.spielerProTisch, 4);
        QCOMPARE(t.unpassendeSpielerzahl, 4);
        QVERIFY(dialoge->aufrufe.isEmpty());
        for (const char* name : {"txtRundenzahl", "txtEliminationsrunden", "txtQuotientBonus"})
            QVERIFY2(!feld(name)->isEnabled(), name);
        QVERIFY(!finde(QStringLiteral("gridPunkteschlüssel"))->isEnabled());
        for (const char* name : {"txtTischnummeroffset", "txtDateiname", "txtFarbDefTabelle",
                                 "txtFTPServer", "txtFTPPasswort"})
            QVERIFY2(feld(name)->isEnabled(), name);
        QVERIFY(finde(QStringLiteral("chkFTP"))->isEnabled());
        QVERIFY(finde(QStringLiteral("cbnDateiAuswählen"))->isEnabled());

        // initOptionen lifts the lock, so the same click on mode 3 now takes effect.
        einstellungen->initOptionen(turnier->einstellungen);
        option("optModus(3)")->click();
        QCOMPARE(einstellungen->optionen().turnier.modus, 3);
    }

    // The repeat-avoidance box lives in the plan frame and starts unchecked; OptionenÜbernehmen
    // copies it into the record, locking disables it, and initOptionen clears the record but
    // leaves the box checked and editable.
    void begegnungenVermeidenWirdUebernommenUndGesperrt() {
        auto* box = finde<QCheckBox>(QStringLiteral("chkBegegnungenVermeiden"));
        QCOMPARE(box->text(), QStringLiteral("Wiederholte Begegnungen vermeiden"));
        QCOMPARE(box->parentWidget(), finde(QStringLiteral("frmSpielplan")));
        QVERIFY(!box->isChecked());

        box->click();
        einstellungen->OptionenÜbernehmen(turnier->einstellungen);
        QVERIFY(turnier->einstellungen.begegnungenVermeiden);

        einstellungen->sperreEinstellungen(false);
        // A click on the disabled box does nothing, so it stays checked.
        box->click();
        QVERIFY(box->isChecked());
        QVERIFY(!box->isEnabled());

        einstellungen->initOptionen(turnier->einstellungen);
        QVERIFY(!turnier->einstellungen.begegnungenVermeiden);
        QVERIFY(box->isEnabled() && box->isChecked());
        box->click();
        einstellungen->OptionenÜbernehmen(turnier->einstellungen);
        QVERIFY(!turnier->einstellungen.begegnungenVermeiden);
    }

    // The boxes beyond the rules: each in its frame, with its text, into the settings record at
    // the start, locked with the other frames while a tournament runs.
    void sitzplatzSchalter_data() {
        // feld is the box's place in the list gesetzt builds, e.g. "Vereine" with 1 expects
        // {false, true, false} after its click.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("feld");
        QTest::newRow("Startplätze") << "chkStartplaetzeAusgleichen"
                                     << "Startplätze ausgleichen" << 0;
        QTest::newRow("Vereine") << "chkVereineTrennen"
                                 << "Vereinskameraden trennen" << 1;
        QTest::newRow("kurze Tische") << "chkKurzeTischeReihum"
                                      << "Kurze Tische reihum" << 2;
    }
    void sitzplatzSchalter() {
        QFETCH(QString, name);
        QFETCH(int, feld);
        // Reads the three seating flags of a settings record in a fixed order so one comparison
        // covers all of them.
        const auto gesetzt = [&](const TurnierEinstellungen& e) {
            return QList<bool>{e.startplaetzeAusgleichen, e.vereineTrennen, e.kurzeTischeReihum};
        };
        auto* box = finde<QCheckBox>(name);
        QTEST(box->text(), "text");
        QVERIFY(!box->toolTip().isEmpty());
        auto* rahmen = finde<QGroupBox>(QStringLiteral("frmSitzplaetze"));
        QCOMPARE(box->parentWidget(), rahmen);
        QCOMPARE(rahmen->title(), QStringLiteral("Sitzplätze"));
        QVERIFY(!box->isChecked());

        box->click();
        einstellungen->OptionenÜbernehmen(turnier->einstellungen);
        QList<bool> erwartet{false, false, false};
        erwartet[feld] = true;
        QCOMPARE(gesetzt(turnier->einstellungen), erwartet);

        // Locking disables the box with the other frames; initOptionen frees it again while
        // keeping it checked, so the next click unchecks it and the take-over writes all three
        // flags false.
        einstellungen->sperreEinstellungen(false);
        QVERIFY(!box->isEnabled());
        einstellungen->initOptionen(turnier->einstellungen);
        QVERIFY(box->isEnabled() && box->isChecked());
        box->click();
        einstellungen->OptionenÜbernehmen(turnier->einstellungen);
        QCOMPARE(gesetzt(turnier->einstellungen), (QList<bool>{false, false, false}));
    }

    // The frame takes the room at the foot of the right column: the dialog keeps its size and
    // every other frame its place and size, as without it; it stays put, whole on the page, when
    // "Nur Punkte" hides the key's frame above it.
    void sitzplatzRahmenVerschiebtNichts() {
        // Shown so the layout has given every frame a real geometry to compare.
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto* seite = finde<QTabWidget>(QStringLiteral("tabOptionen"))->widget(0);
        const QStringList rahmen = {"frmSpielplan",
                                    "frmModus",
                                    "frmRundenzahl",
                                    "frmSpielerzahl",
                                    "frmUnpassendeSpielerzahl",
                                    "frmPunkteschlüssel"};
        const auto lage = [&] {
            QList<QRect> r;
            for (const QString& name : rahmen) r << finde(name)->geometry();
            return r;
        };
        const QList<QRect> mit = lage();
        const QSize groesse = form->sizeHint();
        auto* sitzplaetze = finde(QStringLiteral("frmSitzplaetze"));
        const QRect platz = sitzplaetze->geometry();
        QVERIFY(platz.top() > finde(QStringLiteral("frmPunkteschlüssel"))->geometry().bottom());
        QVERIFY(seite->rect().contains(platz));

        sitzplaetze->hide();
        // activate applies the layout at once instead of on a later pass of the event loop, so the
        // geometries read next already reflect the hidden frame.
        seite->layout()->activate();
        // Same geometry and size hint with the seating frame hidden means it only fills room
        // nothing else uses.
        QCOMPARE(lage(), mit);
        QCOMPARE(form->sizeHint(), groesse);

        sitzplaetze->show();
        // Choosing "Nur Punkte" hides the key's frame above; the seating frame must keep exactly
        // its earlier rectangle.
        einstellungen->waehleModus(kennzahl(Spielmodus::NurPunkte));
        seite->layout()->activate();
        QVERIFY(!finde(QStringLiteral("frmPunkteschlüssel"))->isVisible());
        QCOMPARE(sitzplaetze->geometry(), platz);
    }

    // The take-over writes the form's five rounds into the record; initOptionen zeroes the
    // record's rounds and players per table but leaves the field text and the options read back
    // from the form untouched.
    void initOptionenLeertNurDenDatensatz() {
        einstellungen->OptionenÜbernehmen(turnier->einstellungen);
        QCOMPARE(turnier->einstellungen.rundenzahl, 5);

        einstellungen->initOptionen(turnier->einstellungen);

        QCOMPARE(turnier->einstellungen.rundenzahl, 0);
        QCOMPARE(turnier->einstellungen.spielerProTisch, 0);
        QCOMPARE(feld("txtRundenzahl")->text(), QStringLiteral("5"));
        QCOMPARE(einstellungen->optionen().turnier.spielerProTisch, 4);
    }

    // The check and the take-over read the controls as they stand.
    void pruefenUndUebernehmenAusDenFeldern() {
        option("optSpielplan(2)")->click();
        option("optModus(4)")->click();
        option("optSpielerzahl(3)")->click();
        option("optUnpassendeSpielerzahl(2)")->click();
        feld("txtRundenzahl")->setText(QStringLiteral("7"));
        feld("txtEliminationsrunden")->setText(QStringLiteral("1;1"));
        feld("txtQuotientBonus")->setText(QStringLiteral("0,5"));
        feld("txtTischnummeroffset")->setText(QStringLiteral("0"));
        // A table number offset of 0 fails the check and 10000 passes, with the other fields as
        // set above.
        QVERIFY(!einstellungen->prüfeEinstellungen());
        feld("txtTischnummeroffset")->setText(QStringLiteral("10000"));
        QVERIFY(einstellungen->prüfeEinstellungen());
        // The bonus is read with the comma as decimal separator: "0,5" passes, "0.5" fails, so the
        // comma form is restored before the take-over, which yields 0.5.
        feld("txtQuotientBonus")->setText(QStringLiteral("0.5"));
        QVERIFY(!einstellungen->prüfeEinstellungen());
        feld("txtQuotientBonus")->setText(QStringLiteral("0,5"));

        einstellungen->OptionenÜbernehmen(turnier->einstellungen);

        const TurnierEinstellungen& e = turnier->einstellungen;
        QCOMPARE(e.spielplanArt, 2);
        QCOMPARE(e.modus, 4);
        QCOMPARE(e.spielerProTisch, 3);
        QCOMPARE(e.unpassendeSpielerzahl, 2);
        QCOMPARE(e.rundenzahl, 7);
        QCOMPARE(e.eliminationsrunden, QStringLiteral("1;1"));
        QCOMPARE(e.quotientenBonus, 0.5);
    }

    // setzeOptionen followed by optionen must give back every field; the initializer lists fill
    // the records in order, so the tournament part is plan 3, mode 4, six per table, unsuitable
    // count 1.
    void optionenHinUndZurueck() {
        Optionen w;
        w.turnier = {3, 4, 6, 1, "12", "1;2", "2,5"};
        w.html = {"101",         "OLYMPIA", "Pokal",  "http://x.de",
                  "/tmp/s.html", "111111",  "222222", "333333"};
        w.html.ergebnisAdresse = QStringLiteral("https://x.de/ergebnis");
        w.ftp = {true, true, "ftp.x.de", "/web", "t.html", "nutzer", "geheim"};
        // Another tab is selected first so the test can show that setzeOptionen returns to the
        // first tab.
        finde<QTabWidget>(QStringLiteral("tabOptionen"))->setCurrentIndex(2);

        einstellungen->setzeOptionen(w);
        const Optionen o = einstellungen->optionen();

        QCOMPARE(finde<QTabWidget>(QStringLiteral("tabOptionen"))->currentIndex(), 0);
        QCOMPARE(o.turnier.spielplanArt, 3);
        QCOMPARE(o.turnier.modus, 4);
        QCOMPARE(o.turnier.spielerProTisch, 6);
        QCOMPARE(o.turnier.unpassendeSpielerzahl, 1);
        QCOMPARE(o.turnier.rundenzahl, w.turnier.rundenzahl);
        QCOMPARE(o.turnier.eliminationsrunden, w.turnier.eliminationsrunden);
        QCOMPARE(o.turnier.quotientBonus, w.turnier.quotientBonus);
        QCOMPARE(o.html.tischnummeroffset, w.html.tischnummeroffset);
        QCOMPARE(o.html.tischbez, w.html.tischbez);
        QCOMPARE(o.html.turniername, w.html.turniername);
        QCOMPARE(o.html.homepageLink, w.html.homepageLink);
        QCOMPARE(o.html.dateiname, w.html.dateiname);
        QCOMPARE(o.html.farbDefHTML, w.html.farbDefHTML);
        QCOMPARE(o.html.farbDefSpielplan, w.html.farbDefSpielplan);
        QCOMPARE(o.html.farbDefTabelle, w.html.farbDefTabelle);
        QCOMPARE(o.html.ergebnisAdresse, w.html.ergebnisAdresse);
        QCOMPARE(o.ftp.verwenden, true);
        QCOMPARE(o.ftp.passwortSpeichern, true);
        QCOMPARE(o.ftp.server, w.ftp.server);
        QCOMPARE(o.ftp.verzeichnis, w.ftp.verzeichnis);
        QCOMPARE(o.ftp.dateiname, w.ftp.dateiname);
        QCOMPARE(o.ftp.user, w.ftp.user);
        QCOMPARE(o.ftp.passwort, w.ftp.passwort);
        // The selections had the effect of their clicks.
        QVERIFY(!feld("txtEliminationsrunden")->isEnabled());
        // Plan 3 and mode 4 set through setzeOptionen act as if clicked: the elimination field is
        // off and the key's frame carries the quotient title with its bonus field.
        QCOMPARE(punkteRahmen()->title(), QStringLiteral("Punkteschlüssel - Quotienten"));
        QVERIFY(feld("txtQuotientBonus")->isVisibleTo(punkteRahmen()));
    }

    // The address field below the colours: empty at first, inside the page beside the specified
    // fields, written on every key; leaving it with no http or https address warns, the text stays.
    void ergebnisAdresse_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("warnung");
        QTest::newRow("leer") << QString() << false;
        QTest::newRow("https") << QStringLiteral("https://www.verein.de/turnier.html") << false;
        QTest::newRow("http mit Port") << QStringLiteral("http://192.0.2.7:8080/e?r=2") << false;
        QTest::newRow("ohne Schema") << QStringLiteral("www.verein.de/turnier.html") << true;
        QTest::newRow("ftp") << QStringLiteral("ftp://verein.de/turnier.html") << true;
        QTest::newRow("Leerzeichen")
            << QStringLiteral("https://verein.de/mein turnier.html") << true;
        QTest::newRow("ohne Host") << QStringLiteral("https:///turnier.html") << true;
    }
    // Each key is written into the options at once and raises no dialog; the check runs only when
    // the field loses focus.
    void ergebnisAdresse() {
        QFETCH(QString, eingabe);
        QFETCH(bool, warnung);
        QLineEdit* adresse = feld("txtErgebnisAdresse");
        QVERIFY(adresse->text().isEmpty());
        QVERIFY(!adresse->toolTip().isEmpty());
        auto* tabs = finde<QTabWidget>(QStringLiteral("tabOptionen"));
        // Tab 1 is the "HTML Datei" page, which holds the address field.
        tabs->setCurrentIndex(1);
        form->show();
        // The window must be active for focus changes, and so the leaving of the field, to take
        // place.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        QWidget* seite = tabs->currentWidget();
        const QRect innen = seite->rect();
        // Each field's rectangle is mapped into page coordinates and must lie wholly inside the
        // page.
        for (const char* name : {"txtTischnummeroffset", "txtFarbDefTabelle", "txtErgebnisAdresse"})
            QVERIFY2(
                innen.contains(QRect(feld(name)->mapTo(seite, QPoint(0, 0)), feld(name)->size())),
                name);
        QVERIFY(adresse->y() > feld("txtFarbDefTabelle")->geometry().bottom());

        adresse->setFocus();
        QTest::keyClicks(adresse, eingabe);
        QCOMPARE(einstellungen->optionen().html.ergebnisAdresse, eingabe);
        QVERIFY(dialoge->aufrufe.isEmpty());
        feld("txtTurniername")->setFocus();  // the director leaves the field
        // QTRY_VERIFY waits until the focus change has been processed, which the warning depends
        // on.
        QTRY_VERIFY(!adresse->hasFocus());

        QCOMPARE(adresse->text(), eingabe);
        if (!warnung) {
            QVERIFY(dialoge->aufrufe.isEmpty());
            return;
        }
        QCOMPARE(dialoge->aufrufe.size(), 1);
        QCOMPARE(dialoge->aufrufe.first().art, DialogAufruf::Meldung);
        QCOMPARE(dialoge->aufrufe.first().symbol, Symbol::Warnung);
        QCOMPARE(dialoge->aufrufe.first().text,
                 QStringLiteral("Die Adresse der Ergebnisseite muss eine vollständige http- oder "
                                "https-Adresse sein, z.B. https://www.verein.de/turnier.html."));
    }

    // leereHtmlDateiname empties only the file name field.
    void leereHtmlDateiname() {
        feld("txtDateiname")->setText(QStringLiteral("/weg/seite.html"));
        einstellungen->leereHtmlDateiname();
        QVERIFY(feld("txtDateiname")->text().isEmpty());
    }

    // Closing the shown dialog is refused: close returns false, the window is only hidden, and
    // what was typed is still there when it reopens.
    void schliessenVersteckt() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        feld("txtTurniername")->setText(QStringLiteral("Pokal"));

        QVERIFY(!form->close());

        QVERIFY(form->isHidden());
        QCOMPARE(feld("txtTurniername")->text(), QStringLiteral("Pokal"));
    }
};

// QTEST_MAIN builds the application and runs every private slot, each between init and cleanup and
// once per data row.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
