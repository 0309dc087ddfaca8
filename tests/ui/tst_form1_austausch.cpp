// SPDX-License-Identifier: GPL-3.0-or-later
// Lists in and out of the main window: players imported from a list file as if typed into
// "Neuer Spieler:", and the standings exported as CSV and imported again.

#include "core/uhr.h"
#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "ui/form1testfenster.h"

#include <QStatusBar>
#include <QtTest>

namespace {

QStringList gridNamen(Form1& f) {
    QStringList namen;
    for (int zeile = 1; zeile < f.gridSpieler()->zeilen(); ++zeile)
        namen << f.gridSpieler()->zellText(zeile, 1);
    return namen;
}

// Names of the registered players in table order.
QStringList tabellenNamen(const Turnier& t) {
    QStringList namen;
    for (int s = 1; s <= t.spielerAnzahl; ++s) namen << t.spieler[s].name;
    return namen;
}

const QString kLangerName =
    QStringLiteral("Maximiliane_Theodora_von_und_zu_Hohenschwangau-Wittelsbac");

}  // namespace

class TestForm1Austausch : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;
    std::unique_ptr<Form1Testfenster> w_;

    // Writes the file and imports it through the menu entry.
    void importiere(const QString& dateiname, const QByteArray& bytes) {
        const QString pfad = w_->datei(dateiname);
        schreibeDatei(pfad, bytes);
        w_->dialoge.dateien.enqueue(pfad);
        w_->menue("M_SpielerImportieren");
    }
    DialogAufruf letzteMeldung() const { return w_->dialoge.aufrufe.last(); }

private slots:
    void init() { w_ = std::make_unique<Form1Testfenster>(); }
    void cleanup() {
        w_.reset();
        uhrFestlegen(QDateTime());
    }

    void importieren_data() {
        QTest::addColumn<QString>("dateiname");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("namen");
        QTest::newRow("UTF-8, Zeilen")
            << "liste.txt"
            << QByteArray(
                   "Anna M\xC3\xBCller\r\n\r\n   B\xC3\xB6rje\r\nDieter;D.\r\nEd \"E\"\r\n") +
                   kLangerName.toUtf8()
            << QStringList{"Anna_Müller", "Börje", "Dieter;D.", "Ed_\"E\"", kLangerName};
        QTest::newRow("Windows-1252, Zeilen")
            << "liste.txt" << QByteArray("J\xFCrgen Kr\xE4mer\nZo\xEB\n")
            << QStringList{"Jürgen_Krämer", "Zoë"};
        QTest::newRow("CSV, erste Spalte")
            << "liste.csv" << QByteArray("\"Weiss; Hans\";Bonn\r\n\"Ed \"\"E\"\"\";Ulm\r\n")
            << QStringList{"Weiss;_Hans", "Ed_\"E\""};
        // The club in brackets at the end of the name, as the seating options read it.
        QTest::newRow("CSV mit Verein")
            << "liste.csv"
            << QByteArray("Vorname;Nachname;Verein\r\nAnna;M\xC3\xBCller;SV Nord\r\nBob;Baum;\r\n")
            << QStringList{"Anna_Müller_(SV_Nord)", "Bob_Baum"};
    }
    // Every name lands in the player grid and the table as a typed name would; one summary.
    void importieren() {
        QFETCH(QString, dateiname);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, namen);
        importiere(dateiname, bytes);
        QCOMPARE(gridNamen(*w_->fenster), namen);
        QCOMPARE(tabellenNamen(w_->turnier()), namen);
        QCOMPARE(w_->txtSpieleranzahl(), QString::number(namen.size()));
        QCOMPARE(w_->dialoge.aufrufe.size(), 2);
        QCOMPARE(w_->dialoge.aufrufe[0].art, DialogAufruf::DateiOeffnen);
        QCOMPARE(letzteMeldung().text,
                 QStringLiteral("%1 Spieler übernommen, 0 übersprungen.").arg(namen.size()));
        QCOMPARE(letzteMeldung().symbol, Symbol::Information);
    }

    // The limit of 150 refuses the rest as typing does, with the status-bar message.
    void bisZurHoechstzahl() {
        uhrFestlegen(QDateTime(QDate(2026, 5, 1), QTime(14, 5, 33)));
        w_->melde(148);
        importiere(QStringLiteral("liste.txt"), "Anna\nBob\nCarl\nDora\n");
        QCOMPARE(w_->turnier().spielerAnzahl, 150);
        QCOMPARE(gridNamen(*w_->fenster).mid(148), (QStringList{"Anna", "Bob"}));
        QCOMPARE(w_->fenster->statusbarPanelText(1),
                 QStringLiteral("Maximale Spielerzahl erreicht (14:05:33)"));
        QCOMPARE(letzteMeldung().text,
                 QStringLiteral("2 Spieler übernommen, 2 übersprungen.\n\nÜbersprungen "
                                "(Maximale Spielerzahl erreicht): Carl, Dora"));
        QCOMPARE(letzteMeldung().symbol, Symbol::Warnung);
    }

    void doppelteNamenWarnen() {
        w_->fenster->addSpieler(QStringLiteral("Anna"));
        importiere(QStringLiteral("liste.txt"), "Anna\nBob\nCarl\nBob\n");
        QCOMPARE(w_->turnier().spielerAnzahl, 5);
        QCOMPARE(letzteMeldung().text,
                 QStringLiteral("4 Spieler übernommen, 0 übersprungen.\n\nAchtung, diese Namen "
                                "sind jetzt mehrfach angemeldet; Ergebnisstrings können diese "
                                "Spieler nicht unterscheiden: Anna, Bob"));
        QCOMPARE(letzteMeldung().symbol, Symbol::Warnung);
    }

    // A spreadsheet's list: the header row is no player, first and last names are joined, and
    // every row left out is counted and named, as are names the files cannot hold.
    void tabellenkalkulation_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QString>("bericht");
        QTest::newRow("Vorname und Nachname")
            << QByteArray("Nr;Vorname;Nachname\r\n1;Anna;M\xC3\xBCller\r\n2;;\r\n3;Carl;Ohm\r\n")
            << QStringList{"Anna_Müller", "Carl_Ohm"}
            << QStringLiteral(
                   "2 Spieler übernommen, 1 übersprungen.\n\n"
                   "Übersprungen (ohne Namen): Zeile 3");
        QTest::newRow("Namen, die die Dateien nicht halten")
            << QByteArray(
                   "SPIELER,Punkte\n\xC5\x9E"
                   "ahin Y\xC4\xB1lmaz,3\nBob,4\n")
            << QStringList{"Bob"}
            << QStringLiteral(
                   "1 Spieler übernommen, 1 übersprungen.\n\n"
                   "Übersprungen (Name nicht speicherbar): „Şahin_Yılmaz“ enthält das "
                   "Zeichen „Ş“ (U+015E), das die Dateien des Programms (Windows-1252) "
                   "nicht speichern können");
    }
    void tabellenkalkulation() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, namen);
        QFETCH(QString, bericht);
        importiere(QStringLiteral("liste.csv"), bytes);
        QCOMPARE(tabellenNamen(w_->turnier()), namen);
        QCOMPARE(gridNamen(*w_->fenster), namen);
        QCOMPARE(letzteMeldung().text, bericht);
        QCOMPARE(letzteMeldung().symbol, Symbol::Warnung);
    }

    // A list longer than the places is read only up to them; UTF-16 without a byte-order mark is
    // recognised.
    void langeListeInUtf16() {
        QString text;
        for (int i = 1; i <= 200; ++i) text += QStringLiteral("Spieler_%1\r\n").arg(i);
        QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        importiere(QStringLiteral("liste.txt"), bytes);
        QCOMPARE(w_->turnier().spielerAnzahl, 150);
        QCOMPARE(w_->turnier().spieler[150].name, QStringLiteral("Spieler_150"));
        QCOMPARE(letzteMeldung().text,
                 QStringLiteral("150 Spieler übernommen, 0 übersprungen.\n\nDie Liste enthält "
                                "mehr als 150 Namen; gelesen wurden nur die ersten 150."));
    }

    // Binary data is refused whole: nothing is registered.
    void keineTextdatei() {
        QByteArray bytes = "Anna\nBob\n";
        for (int i = 0; i < 4096; ++i) bytes += char(i % 256);
        importiere(QStringLiteral("liste.txt"), bytes);
        QCOMPARE(w_->turnier().spielerAnzahl, 0);
        QCOMPARE(letzteMeldung().text,
                 QStringLiteral("Die Datei ist keine Textdatei (sie enthält Steuerzeichen) und "
                                "wurde nicht übernommen:\n") +
                     QDir::toNativeSeparators(w_->datei(QStringLiteral("liste.txt"))));
    }

    void nichtLesbar() {
        const QString pfad = w_->datei(QStringLiteral("fehlt.txt"));
        w_->dialoge.dateien.enqueue(pfad);
        w_->menue("M_SpielerImportieren");
        QCOMPARE(w_->dialoge.meldungen(),
                 QStringList{QStringLiteral("Die Datei konnte nicht gelesen werden:\n") +
                             QDir::toNativeSeparators(pfad)});
        QCOMPARE(w_->turnier().spielerAnzahl, 0);
    }

    // Once a round exists neither typing nor importing adds players; no dialog opens.
    void nichtWaehrendDesTurniers() {
        w_->melde(8);
        w_->start()->click();
        QCOMPARE(w_->turnier().angezeigteRunde, 1);
        w_->dialoge.aufrufe.clear();
        w_->dialoge.dateien.enqueue(w_->datei(QStringLiteral("liste.txt")));
        w_->menue("M_SpielerImportieren");
        QVERIFY(w_->dialoge.aufrufe.isEmpty());
        QCOMPARE(w_->turnier().spielerAnzahl, 8);
    }

    void csvNurWaehrendDesTurniers() {
        w_->melde(8);
        w_->dialoge.dateien.enqueue(w_->datei(QStringLiteral("rangliste.csv")));
        w_->menue("M_ExportRanglisteCsv");
        QVERIFY(w_->dialoge.aufrufe.isEmpty());
        QVERIFY(!QFile::exists(w_->datei(QStringLiteral("rangliste.csv"))));
    }

    // Export the standings after two rounds, import the file into a fresh tournament: the same
    // names in the same order, awkward names included.
    void rundreise() {
        const QStringList namen{"Anna_Müller", "Dieter;D.", "Ed_\"E\"", "Zoë",
                                kLangerName,   "Börje",     "Carl",     "Emil"};
        for (const QString& name : namen) w_->fenster->addSpieler(name);
        w_->start()->click();
        w_->trageErgebnisseEin();
        w_->bestaetige();
        w_->trageErgebnisseEin();
        w_->menue("M_TabelleNeuBerechnen");
        const QStringList rangfolge = tabellenNamen(w_->turnier());
        QVERIFY(rangfolge != namen);

        // A name without extension gets ".csv".
        w_->dialoge.dateien.enqueue(w_->datei(QStringLiteral("rangliste")));
        w_->menue("M_ExportRanglisteCsv");
        const QString csv = w_->datei(QStringLiteral("rangliste.csv"));
        const QByteArray bytes = dateiInhalt(csv);
        QVERIFY(
            bytes.startsWith("\xEF\xBB\xBFPlatz;Name;ID;Aktiv;Moduspunkte;Spielpunkte;Runde 1 "
                             "Spielpunkte;Runde 1 Moduspunkte;Runde 2 Spielpunkte;Runde 2 "
                             "Moduspunkte\r\n"));
        QCOMPARE(bytes.count("\r\n"), 9);
        QVERIFY(bytes.contains(";\"Dieter;D.\";"));

        Form1Testfenster neu;
        neu.dialoge.dateien.enqueue(csv);
        neu.menue("M_SpielerImportieren");
        QCOMPARE(tabellenNamen(neu.turnier()), rangfolge);
        QCOMPARE(gridNamen(*neu.fenster), rangfolge);
    }
};

QTEST_MAIN(TestForm1Austausch)
#include "tst_form1_austausch.moc"
