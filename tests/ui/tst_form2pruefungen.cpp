// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the options dialog's text fields through the real windows: what "Kabri.ini"
// cannot hold is refused as it is typed, so the next start shows what the director saw; the
// address, the link and the colours warn once when the field is left; the page never carries a
// colour that is none.

#include "core/spielername.h"
#include "files/einstellungsdatei.h"
#include "support/deutsch.h"
#include "ui/form1testfenster.h"

#include <QTabWidget>
#include <QtTest>

namespace {

const QString NICHT_UEBERNOMMEN = QStringLiteral(" Die Eingabe wird nicht übernommen.");

// Types the text key by key, as a keyboard with these characters would (QTest's own typing knows
// only Latin-1).
void tippe(QLineEdit* feld, const QString& text) {
    for (const QChar zeichen : text)
        QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
}

// Shows the options dialog at a page, active, with the focus in `feld`.
void fokussiere(QWidget& dialog, int seite, QLineEdit* feld) {
    dialog.findChild<QTabWidget*>(QStringLiteral("tabOptionen"))->setCurrentIndex(seite);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    feld->setFocus();
    QTRY_VERIFY(feld->hasFocus());
}

// The dialogs while a warning is open: the window system hands the focus back to the field that
// was left and then on to the field the director went to, as a window manager may do around a
// modal box.
class FokusWechselndeDialoge : public FakeDialoge {
public:
    void meldung(const QString& text, Symbol symbol, const QString& titel) override {
        FakeDialoge::meldung(text, symbol, titel);
        if (aufrufe.size() > 1) return;
        verlassen->setFocus();
        ziel->setFocus();
    }
    QLineEdit* verlassen = nullptr;
    QLineEdit* ziel = nullptr;
};

}  // namespace

class TestForm2Pruefungen : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;
    std::unique_ptr<Form1Testfenster> w_;

    QLineEdit* feld(const QString& name) const {
        auto* f = w_->optionen().findChild<QLineEdit*>(name);
        if (!f) qFatal("control %s missing", qPrintable(name));
        return f;
    }
    QCheckBox* passwortSpeichern() const {
        return w_->optionen().findChild<QCheckBox*>(QStringLiteral("chkFTPPasswortSpeichern"));
    }
    QStringList meldungen() const { return w_->dialoge.meldungen(); }

private slots:
    void init() { w_ = std::make_unique<Form1Testfenster>(); }
    void cleanup() { w_.reset(); }

    // Each character the file cannot hold is refused with a warning that names it; the rest of
    // the typing goes on where it was, and the settings hold what the field shows.
    void unspeicherbaresZeichen_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"txtTurniername", "txtTischbez", "txtHomepageLink",
                                 "txtErgebnisAdresse", "txtFarbDefHTML", "txtFTPServer",
                                 "txtFTPVerzeichnis", "txtFTPDateiname", "txtFTPUser"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void unspeicherbaresZeichen() {
        QFETCH(QString, name);
        QLineEdit* f = feld(name);
        const QString vorher = f->text();
        f->setCursorPosition(0);

        tippe(f, QStringLiteral("Zażółć"));

        QCOMPARE(f->text(), QStringLiteral("Zaó") + vorher);
        const Optionen& o = w_->einstellungen().optionen();
        QVERIFY(QStringList({o.html.turniername, o.html.tischbez, o.html.homepageLink,
                             o.html.ergebnisAdresse, o.html.farbDefHTML, o.ftp.server,
                             o.ftp.verzeichnis, o.ftp.dateiname, o.ftp.user})
                    .contains(f->text()));
        QCOMPARE(meldungen().size(), 3);
        QCOMPARE(meldungen().first(),
                 nameInMeldung(QStringLiteral("Zaż") + vorher) +
                     QStringLiteral(" enthält das Zeichen „ż“ (U+017C), das „Kabri.ini“ "
                                    "(Windows-1252) nicht speichern kann.") +
                     NICHT_UEBERNOMMEN);
        QCOMPARE(w_->dialoge.aufrufe.first().symbol, Symbol::Warnung);
    }

    // A pasted text beyond the 254 characters of a value is refused whole.
    void zuLang() {
        QLineEdit* adresse = feld(QStringLiteral("txtErgebnisAdresse"));
        adresse->insert(QStringLiteral("https://verein.de/"));
        const QString lang = QString(237, QLatin1Char('a'));

        adresse->insert(lang);

        QCOMPARE(adresse->text(), QStringLiteral("https://verein.de/"));
        QCOMPARE(w_->einstellungen().optionen().html.ergebnisAdresse, adresse->text());
        QCOMPARE(meldungen(),
                 QStringList{nameInMeldung(QStringLiteral("https://verein.de/") + lang) +
                             QStringLiteral(" ist länger als die 254 Zeichen, die „Kabri.ini“ "
                                            "für einen Wert speichern kann.") +
                             NICHT_UEBERNOMMEN});
        adresse->insert(lang.left(236));
        QCOMPARE(adresse->text().size(), 254);
    }

    // What the director saw in the fields comes back at the next start: the refused characters
    // never reach the file. The password may hold any character only while it is not stored,
    // and a file name the file cannot hold is used until the end but not written.
    void naechsterStartZeigtDasGetippte() {
        QVERIFY(QDir(w_->ordner.path()).mkdir(QStringLiteral("Łódź")));
        const QString seite = w_->datei(QStringLiteral("Łódź/seite.html"));
        w_->dialoge.dateien.enqueue(seite);
        tippe(feld(QStringLiteral("txtTurniername")), QStringLiteral("Łódź Cup ♣"));
        passwortSpeichern()->click();
        tippe(feld(QStringLiteral("txtFTPPasswort")), QStringLiteral("Zażółć_gęślą"));
        QCOMPARE(meldungen().size(), 3 + 6);
        QCOMPARE(meldungen().last(),
                 QStringLiteral("Das FTP-Passwort enthält das Zeichen „ą“ (U+0105), das "
                                "„Kabri.ini“ (Windows-1252) nicht speichern kann.") +
                     NICHT_UEBERNOMMEN);
        w_->dialoge.aufrufe.clear();
        w_->optionen().findChild<QPushButton*>(QStringLiteral("cbnDateiAuswählen"))->click();
        QCOMPARE(meldungen(),
                 QStringList{nameInMeldung(QDir::toNativeSeparators(seite)) +
                             QStringLiteral(" enthält das Zeichen „Ł“ (U+0141), das „Kabri.ini“ "
                                            "(Windows-1252) nicht speichern kann. Die Seite wird "
                                            "bis zum Programmende dorthin geschrieben, der "
                                            "Dateiname aber nicht gespeichert.")});
        const Optionen gezeigt = w_->einstellungen().optionen();
        QCOMPARE(gezeigt.html.turniername, QStringLiteral("ód Cup "));
        QCOMPARE(gezeigt.ftp.passwort, QStringLiteral("Zaó_gl"));
        QCOMPARE(gezeigt.html.dateiname, QDir::toNativeSeparators(seite));

        w_->melde(4);
        w_->start()->click();

        QVERIFY(QFile::exists(seite));
        const Optionen gelesen = ladeEinstellungen(w_->datei(QStringLiteral("Kabri.ini")));
        QCOMPARE(gelesen.html.turniername, QStringLiteral("ód Cup"));  // INI drops end blanks
        QCOMPARE(gelesen.ftp.passwort, gezeigt.ftp.passwort);
        QVERIFY(gelesen.ftp.passwortSpeichern);
        QCOMPARE(gelesen.html.dateiname, QString());
    }

    // Unticked, the password holds any character; ticking the box is then refused, as the file
    // could not hold it.
    void passwortOhneSpeichern() {
        QLineEdit* passwort = feld(QStringLiteral("txtFTPPasswort"));
        tippe(passwort, QStringLiteral("gęś"));
        QCOMPARE(passwort->text(), QStringLiteral("gęś"));
        QVERIFY(meldungen().isEmpty());

        passwortSpeichern()->click();

        QVERIFY(!passwortSpeichern()->isChecked());
        QVERIFY(!w_->einstellungen().optionen().ftp.passwortSpeichern);
        QCOMPARE(meldungen(), QStringList{"Das FTP-Passwort enthält das Zeichen „ę“ (U+0119), "
                                          "das „Kabri.ini“ (Windows-1252) nicht speichern kann. "
                                          "Es gilt bis zum Programmende, wird aber nicht "
                                          "gespeichert."});
        QCOMPARE(w_->einstellungen().optionen().ftp.passwort, QStringLiteral("gęś"));
    }

    // A value that already holds what the file cannot (a hand-edited file) can be shortened and
    // mended; it cannot grow.
    void fehlerhafterWertLaesstSichKuerzen() {
        w_->stelleEin([](Optionen& o) { o.html.turniername = QStringLiteral("Po\tkal"); });
        QLineEdit* name = feld(QStringLiteral("txtTurniername"));

        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(w_->einstellungen().optionen().html.turniername, QStringLiteral("Po\tka"));
        QVERIFY(meldungen().isEmpty());
        tippe(name, QStringLiteral("x"));
        QCOMPARE(name->text(), QStringLiteral("Po\tka"));
        QCOMPARE(meldungen().size(), 1);
        name->setCursorPosition(3);
        QTest::keyClick(name, Qt::Key_Backspace);
        tippe(name, QStringLiteral(" "));
        QCOMPARE(w_->einstellungen().optionen().html.turniername, QStringLiteral("Po ka"));
    }

    // Leaving a field with a text that is no address, link or colour warns once; the text stays.
    void warnungBeimVerlassen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("warnung");  // empty: none
        const QString farbe = QStringLiteral(
            "Die Farbe muss sechsstellig hexadezimal angegeben werden, z.B. F0E8FF. Bis dahin "
            "verwenden die Seiten die Standardfarbe %1.");
        const QString link = QStringLiteral(
            "Der Link muss eine http- oder https-Adresse oder eine relative Adresse sein, z.B. "
            "https://www.verein.de/. Bis dahin steht der Turniername ohne Link auf den Seiten.");
        QTest::newRow("Farbname") << "txtFarbDefHTML"
                                  << "hellblau" << farbe.arg("F0E8FF");
        QTest::newRow("Farbe mit #") << "txtFarbDefSpielplan"
                                     << "#CCEEFF" << farbe.arg("CCEEFF");
        QTest::newRow("Farbe leer") << "txtFarbDefTabelle"
                                    << "" << farbe.arg("CCEEFF");
        QTest::newRow("Farbe klein") << "txtFarbDefTabelle"
                                     << "0a0b0c"
                                     << "";
        QTest::newRow("Skript-Link") << "txtHomepageLink"
                                     << "javascript:alert(document.cookie)" << link;
        QTest::newRow("ftp-Link") << "txtHomepageLink"
                                  << "ftp://verein.de/" << link;
        QTest::newRow("relativer Link") << "txtHomepageLink"
                                        << "../liga/index.html"
                                        << "";
        QTest::newRow("https-Link") << "txtHomepageLink"
                                    << "https://verein.de/"
                                    << "";
        QTest::newRow("Link leer") << "txtHomepageLink"
                                   << ""
                                   << "";
    }
    void warnungBeimVerlassen() {
        QFETCH(QString, name);
        QFETCH(QString, eingabe);
        QFETCH(QString, warnung);
        QLineEdit* f = feld(name);
        fokussiere(w_->optionen(), 1, f);
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        tippe(f, eingabe);

        feld(QStringLiteral("txtTurniername"))->setFocus();
        QTRY_VERIFY(!f->hasFocus());

        QCOMPARE(f->text(), eingabe);
        QCOMPARE(meldungen(), warnung.isEmpty() ? QStringList() : QStringList{warnung});
    }

    // A colour that is none never reaches the page: it shows the field's default colour.
    void seiteMitStandardfarbe() {
        QLineEdit* tabelle = feld(QStringLiteral("txtFarbDefTabelle"));
        tabelle->selectAll();
        tippe(tabelle, QStringLiteral("hellblau"));
        w_->melde(4);

        w_->start()->click();

        const QString seite = w_->zeilen(w_->seite()).join(QLatin1Char('\n'));
        QVERIFY(!seite.contains(QStringLiteral("hellblau")));
        QVERIFY(seite.contains(QStringLiteral("<table border=\"1\" bgcolor = \"#CCEEFF\">")));
    }

    // The results address warns once when it is left, also when the window system moves the
    // focus back and forth while the warning is open.
    void adresseWarntNurEinmal() {
        Turnier turnier;
        QTemporaryDir ordner;
        FokusWechselndeDialoge dialoge;
        Einstellungen einstellungen(turnier.einstellungen.punkteTabelle,
                                    Programmordner(ordner.path()), dialoge);
        Form2 form(einstellungen, dialoge);
        auto* adresse = form.findChild<QLineEdit*>(QStringLiteral("txtErgebnisAdresse"));
        auto* name = form.findChild<QLineEdit*>(QStringLiteral("txtTurniername"));
        dialoge.verlassen = adresse;
        dialoge.ziel = name;
        fokussiere(form, 1, adresse);
        tippe(adresse, QStringLiteral("www.verein.de"));

        name->setFocus();
        QTRY_VERIFY(name->hasFocus());

        QCOMPARE(dialoge.meldungen(),
                 QStringList{"Die Adresse der Ergebnisseite muss eine vollständige http- oder "
                             "https-Adresse sein, z.B. https://www.verein.de/turnier.html."});
    }
};

QTEST_MAIN(TestForm2Pruefungen)
#include "tst_form2pruefungen.moc"
