// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/serie/form5.h"

#include "files/seriendatei.h"
#include "files/textdatei.h"
#include "form1testfenster.h"
#include "pdftext.h"
#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "support/ftptestserver.h"
#include "support/serienbau.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The hand-computed season, row by row as the window shows it: place, name, evenings, points,
// then the twelve evenings (brackets: not counted).
const QStringList kSaisonZeilen{"1|Anna|12|68|10|6|10|6|(3)|10|(3)|10|(3)|6|(6)|10",
                                "2|Bernd|11|61|6|10|3||10|(3)|6|6|10|10|(3)|(3)",
                                "3|Clara|11|47|3|(1)|6|10|6|(1)|(1)|3|10|3||6",
                                "4|Eva|5|21||3||1||6||1|||10|",
                                "5|Dieter|5|16|1|||3|||10||1||1|",
                                "|Hans_Müller|3|3|||1||1|||||1||"};

QStringList zeilen(const QTableView& grid) {
    const QAbstractItemModel& m = *grid.model();
    QStringList aus;
    for (int z = 0; z < m.rowCount(); ++z) {
        QStringList zellen;
        for (int s = 0; s < m.columnCount(); ++s) zellen << m.index(z, s).data().toString();
        aus << zellen.join(QLatin1Char('|'));
    }
    return aus;
}

struct Fenster {
    Fenster() : form(dialoge, optionen, Programmordner(programm.path())) {
        optionen.html.farbDefHTML = QStringLiteral("ABCDEF");
        optionen.html.farbDefTabelle = QStringLiteral("123456");
    }
    template <typename T>
    T* element(const char* name) const {
        return form.findChild<T*>(QString::fromUtf8(name));
    }
    QTableView& grid() const { return *element<QTableView>("gridSerie"); }

    QTemporaryDir programm;
    Optionen optionen;
    FakeDialoge dialoge;
    Form5 form;
};

}  // namespace

class TestForm5 : public QObject {
    Q_OBJECT

    DeutschesGebietsschema deutsch_;

private slots:
    // The season of twelve in the window, the page, the CSV and the printed list.
    void saisonUeberall() {
        QTemporaryDir ordner;
        const Serie saison = schreibeSaison(ordner.path());
        const QString ksr = ordner.filePath(QStringLiteral("saison.ksr"));
        FakeDialoge stumm;
        QVERIFY(speichereSerie(saison, ksr, stumm));
        Fenster f;
        QVERIFY(f.form.oeffne(ksr));
        QVERIFY(f.dialoge.aufrufe.isEmpty());
        QCOMPARE(zeilen(f.grid()), kSaisonZeilen);
        QCOMPARE(f.grid().model()->headerData(4, Qt::Horizontal).toString(),
                 QStringLiteral("Abend 1"));
        QVERIFY(f.element<QRadioButton>("optPlatztabelle")->isChecked());
        QCOMPARE(f.element<QSpinBox>("spnBesteAus")->value(), 8);
        const auto* turniere = f.element<QTableWidget>("gridTurniere");
        QCOMPARE(turniere->rowCount(), 12);
        QCOMPARE(turniere->item(2, 0)->text(), QStringLiteral("21.01.2027"));
        QCOMPARE(turniere->item(2, 1)->text(), QStringLiteral("Abend 3"));
        QCOMPARE(turniere->item(2, 2)->text(), QStringLiteral("abend3.sav"));

        const QString seite = ordner.filePath(QStringLiteral("serie.html"));
        f.dialoge.dateien.enqueue(seite);
        f.element<QPushButton>("cbnHtml")->click();
        const QString html = ausWindows1252(dateiInhalt(seite));
        QVERIFY(html.contains(QStringLiteral("<body bgcolor = \"#ABCDEF\">")));
        QVERIFY(html.contains(QStringLiteral("<table border=\"1\" bgcolor = \"#123456\">")));
        QVERIFY(html.contains(QStringLiteral("<title>Frühjahrsliga</title>")));
        QVERIFY(html.contains(
            QStringLiteral("<td align=\"center\">1.</td>\r\n<td align=\"center\">Anna</td>\r\n"
                           "<td align=\"center\">12</td>\r\n<td align=\"center\">68</td>")));
        QVERIFY(html.contains(QStringLiteral("<td align=\"center\">(3)</td>")));
        QVERIFY(html.contains(
            QStringLiteral("<td align=\"center\"></td>\r\n<td align=\"center\">Hans_Müller</td>")));

        const QString csv = ordner.filePath(QStringLiteral("serie.csv"));
        f.dialoge.dateien.enqueue(csv);
        f.element<QPushButton>("cbnCsv")->click();
        const QStringList csvZeilen =
            QString::fromUtf8(dateiInhalt(csv).mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(csvZeilen[0].section(QLatin1Char(';'), 0, 5),
                 QStringLiteral("Platz;Name;Turniere;Punkte;Abend 1;Abend 2"));
        for (int i = 0; i < kSaisonZeilen.size(); ++i)
            QCOMPARE(csvZeilen[i + 1], QString(kSaisonZeilen[i]).replace('|', ';'));

        f.element<QPushButton>("cbnDrucken")->click();
        QCOMPARE(f.dialoge.druckauftraege.size(), 1);
        QVERIFY(f.dialoge.druckauftraege[0].querformat);
        const QStringList seiten = pdfSeiten(f.dialoge.druckauftraege[0], ordner.path());
        QCOMPARE(seiten.size(), 1);
        QString gedruckt;
        for (const QString& zeile : seiten[0].split(QLatin1Char('\n')))
            if (zeile.contains(QStringLiteral("Anna")) || zeile.contains(QStringLiteral("Hans")))
                gedruckt += woerter(zeile).join(QLatin1Char(' ')) + QLatin1Char('|');
        QCOMPARE(gedruckt, QStringLiteral("1 Anna 12 68 10 6 10 6 (3) 10 (3) 10 (3) 6 (6) 10|"
                                          "Hans_Müller 3 3 1 1 1|"));
    }

    // The page sent by the FTP values under its own name, the file byte for byte.
    void seiteHochladen() {
        FtpTestServer server;
        QVERIFY(server.starte());
        QTemporaryDir ordner;
        schreibeSaison(ordner.path());
        Fenster f;
        f.optionen.ftp.server = server.adresse();
        f.optionen.ftp.user = FtpTestServer::user();
        f.optionen.ftp.passwort = FtpTestServer::passwort();
        f.dialoge.dateien.enqueue(ordner.path());
        f.element<QPushButton>("cbnOrdner")->click();
        f.element<QCheckBox>("chkHochladen")->setChecked(true);
        f.element<QLineEdit>("txtServerdatei")->setText(QStringLiteral("liga.html"));
        const QString seite = ordner.filePath(QStringLiteral("serie.html"));
        f.dialoge.dateien.enqueue(seite);
        f.element<QPushButton>("cbnHtml")->click();
        QVERIFY2(f.dialoge.meldungen().isEmpty(), qPrintable(f.dialoge.meldungen().join('\n')));
        const QByteArray hochgeladen =
            dateiInhalt(server.login.filePath(QStringLiteral("liga.html")));
        QVERIFY(hochgeladen.contains("Anna"));
        QCOMPARE(hochgeladen, dateiInhalt(seite));
    }

    // The rules, the title and the aliases as the director edits them.
    void regelnImFenster() {
        QTemporaryDir ordner;
        schreibeSaison(ordner.path());
        Fenster f;
        f.dialoge.dateien.enqueue(ordner.path());
        f.element<QPushButton>("cbnOrdner")->click();
        QCOMPARE(f.form.serie().events.size(), 12);
        // Folder order is the order of the names: abend1, abend10, abend11, abend12, abend2, ...
        QCOMPARE(f.form.serie().events[1].titel, QStringLiteral("abend10"));
        QCOMPARE(f.form.tabelle().size(), 7);  // Müller_H stands alone
        QVERIFY(f.element<QLabel>("lblHinweise")->text().isEmpty());

        // Title and date typed into the list; a date that does not exist is not taken.
        auto* turniere = f.element<QTableWidget>("gridTurniere");
        turniere->item(0, 1)->setText(QStringLiteral("Auftakt"));
        QCOMPARE(f.grid().model()->headerData(4, Qt::Horizontal).toString(),
                 QStringLiteral("Auftakt"));
        // Added from a folder, an event is dated by its file.
        const QDate vorher = QFileInfo(f.form.serie().events[0].datei).lastModified().date();
        QCOMPARE(f.form.serie().events[0].datum, vorher);
        turniere->item(0, 0)->setText(QStringLiteral("31.02.2027"));
        QCOMPARE(f.form.serie().events[0].datum, vorher);
        QCOMPARE(turniere->item(0, 0)->text(), vorher.toString(QStringLiteral("dd.MM.yyyy")));
        turniere->item(0, 0)->setText(QStringLiteral("08.01.2027"));
        QCOMPARE(f.form.serie().events[0].datum, QDate(2027, 1, 8));

        f.element<QRadioButton>("optSpielerzahl")->setChecked(true);
        // Anna over twelve evenings of four (three on the last): 4 3 4 3 2 4 2 4 2 3 3 3.
        QCOMPARE(f.form.tabelle()[0].name, QStringLiteral("Anna"));
        QCOMPARE(f.form.tabelle()[0].punkte, 37.0);

        f.element<QPlainTextEdit>("txtAliase")
            ->setPlainText(QString::fromUtf8("Müller_H = Hans_Müller\nkein Alias"));
        QCOMPARE(f.form.tabelle().size(), 6);
        const QList<SerienAlias> erwartet{
            {QString::fromUtf8("Müller_H"), QString::fromUtf8("Hans_Müller")}};
        QCOMPARE(f.form.serie().aliase, erwartet);
        f.element<QSpinBox>("spnMindestens")->setValue(12);
        QCOMPARE(f.form.tabelle()[0].platz, 1);
        QCOMPARE(f.form.tabelle()[1].platz, 0);

        // Saved and opened again, the series is the same.
        const QString ksr = ordner.filePath(QStringLiteral("neu.ksr"));
        f.dialoge.dateien.enqueue(ksr);
        f.element<QPushButton>("cbnSpeichern")->click();
        QCOMPARE(f.form.pfad(), ksr);
        Fenster zweites;
        QVERIFY(zweites.form.oeffne(ksr));
        QCOMPARE(zeilen(zweites.grid()), zeilen(f.grid()));
        QVERIFY(zweites.element<QRadioButton>("optSpielerzahl")->isChecked());
        QCOMPARE(zweites.element<QSpinBox>("spnMindestens")->value(), 12);
    }

    // The window keeps the rules as the file has them, also a spelling its text box cannot
    // hold ("H = M" reads back from the box as "H" for "M = Hans"): an edit of the title
    // changes the title alone.
    void regelnBleibenWieGelesen() {
        QTemporaryDir ordner;
        Serie saison = schreibeSaison(ordner.path());
        saison.aliase = {{QStringLiteral("H = M"), QStringLiteral("Hans")}};
        const QString ksr = ordner.filePath(QStringLiteral("saison.ksr"));
        FakeDialoge stumm;
        QVERIFY(speichereSerie(saison, ksr, stumm));
        Fenster f;
        QVERIFY(f.form.oeffne(ksr));
        f.element<QLineEdit>("txtTitel")->setText(QStringLiteral("Herbstliga"));
        const Serie& serie = f.form.serie();
        QCOMPARE(serie.titel, QStringLiteral("Herbstliga"));
        QCOMPARE(serie.aliase, saison.aliase);
        QCOMPARE(serie.regeln.punkte, saison.regeln.punkte);
        QCOMPARE(serie.regeln.platzpunkte, saison.regeln.platzpunkte);
        QCOMPARE(serie.regeln.besteAus, saison.regeln.besteAus);
        QCOMPARE(serie.regeln.mindestens, saison.regeln.mindestens);
    }

    // A place-point value beyond the bound is not taken, like a text that is no number.
    void platzpunkteMitGrenze() {
        Fenster f;
        f.element<QRadioButton>("optPlatztabelle")->setChecked(true);
        f.element<QLineEdit>("txtPlatzpunkte")
            ->setText(QStringLiteral("25; 1e13; 16; -1000001; 1000000; zehn"));
        QCOMPARE(f.form.serie().regeln.platzpunkte, (QList<double>{25, 16, 1000000}));
    }

    // A name of one evening that looks like another is a hint, never merged.
    void hinweisAufSchreibweise() {
        QTemporaryDir ordner;
        const QString a = ordner.filePath(QStringLiteral("a.sav")),
                      b = ordner.filePath(QStringLiteral("b.sav"));
        schreibeEventDatei(a, zieleinlauf({"Hans_Müller", "Eva"}));
        schreibeEventDatei(b, zieleinlauf({"hans_müller", "Eva"}));
        Fenster f;
        f.form.fuegeHinzu({a, b});
        QCOMPARE(f.form.tabelle().size(), 3);
        QCOMPARE(f.element<QLabel>("lblHinweise")->text(),
                 QString::fromUtf8("Nur einmal gespielt, ähnlich wie ein anderer Name: "
                                   "Hans_Müller ~ hans_müller"));
    }

    // A file of another kind is named and not added; a missing file of an opened series is named.
    void fehlendeUndFremdeDateien() {
        QTemporaryDir ordner;
        Serie saison = schreibeSaison(ordner.path());
        const QString fremd = ordner.filePath(QStringLiteral("fremd.sav"));
        schreibeDatei(fremd, "Kabri-Serienwertung\t1\r\n");
        Fenster f;
        f.form.fuegeHinzu({saison.events[0].datei, fremd, saison.events[0].datei});
        QCOMPARE(f.form.serie().events.size(), 1);
        QCOMPARE(f.dialoge.meldungen().size(), 1);
        const QStringList zeilen = f.dialoge.meldungen()[0].split(QLatin1Char('\n'));
        QCOMPARE(zeilen.size(), 3);
        QVERIFY(zeilen[1].startsWith(QStringLiteral("Nicht lesbar: fremd (")));
        QCOMPARE(zeilen[2], QStringLiteral("Schon in der Serie: ") +
                                QDir::toNativeSeparators(saison.events[0].datei));

        const QString ksr = ordner.filePath(QStringLiteral("saison.ksr"));
        FakeDialoge stumm;
        QVERIFY(speichereSerie(saison, ksr, stumm));
        QVERIFY(QFile::remove(saison.events[2].datei));
        Fenster g;
        QVERIFY(g.form.oeffne(ksr));
        QCOMPARE(g.dialoge.meldungen().size(), 1);
        QVERIFY(g.dialoge.meldungen()[0].contains(QStringLiteral("Datei fehlt: Abend 3")));
        QVERIFY(g.element<QLabel>("lblMeldungen")->text().contains(QStringLiteral("Abend 3")));
        QCOMPARE(g.form.serie().events.size(), 12);  // kept, so the file can come back
        QCOMPARE(g.form.tabelle()[0].events, 11);    // Anna without evening 3
    }

    // From the main window: one window, however often opened; the tournament stays as it was.
    void ausDemHauptfenster() {
        Form1Testfenster t;
        t.melde(8);
        t.start()->click();
        const QByteArray vorher = [&] {
            FakeDialoge d;
            const QString pfad = t.datei(QStringLiteral("vorher.sav"));
            DatenSpeichern(t.turnier(), pfad, d);
            return dateiInhalt(pfad);
        }();
        t.menue("M_Serienwertung");
        t.menue("M_Serienwertung");
        const auto fenster = t.fenster->findChildren<Form5*>();
        QCOMPARE(fenster.size(), 1);
        QVERIFY(fenster[0]->isVisible());
        QVERIFY(fenster[0]->isWindow());
        QVERIFY(!fenster[0]->isModal());
        QTemporaryDir ordner;
        const Serie saison = schreibeSaison(ordner.path());
        fenster[0]->fuegeHinzu({saison.events[0].datei});
        FakeDialoge d;
        const QString nachher = t.datei(QStringLiteral("nachher.sav"));
        DatenSpeichern(t.turnier(), nachher, d);
        QCOMPARE(dateiInhalt(nachher), vorher);
    }
};

QTEST_MAIN(TestForm5)
#include "tst_form5.moc"
