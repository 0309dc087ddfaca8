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
#include "ui/gemeinsam/qtdialoge.h"

#include <QApplication>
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
#include <QTimer>

// Registers Antwort as a metatype so it can be a column type in the data tables of antworten and
// programmende.
Q_DECLARE_METATYPE(Antwort)

namespace {

// The question asked before a changed series is closed, replaced or opened over; results of
// fragen() are compared with it.
const QString kFrage = QStringLiteral("Änderungen an der Serienwertung speichern?");

// The hand-computed season, row by row as the window shows it: place, name, evenings, points,
// then the twelve evenings (brackets: not counted).
const QStringList kSaisonZeilen{"1|Anna|12|68|10|6|10|6|(3)|10|(3)|10|(3)|6|(6)|10",
                                "2|Bernd|11|61|6|10|3||10|(3)|6|6|10|10|(3)|(3)",
                                "3|Clara|11|47|3|(1)|6|10|6|(1)|(1)|3|10|3||6",
                                "4|Eva|5|21||3||1||6||1|||10|",
                                "5|Dieter|5|16|1|||3|||10||1||1|",
                                "|Hans_Müller|3|3|||1||1|||||1||"};

// Reads the grid through its model into one '|'-joined string per row, covering every column, so
// an empty cell becomes an empty field as in kSaisonZeilen.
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

// Form5 with its own temporary program folder, options and fake dialogs. form is declared last, so
// the members it is built from already exist when the initializer list runs.
struct Fenster {
    Fenster() : form(dialoge, optionen, Programmordner(programm.path())) {
        // These colours are set after the form is built; saisonUeberall finds them in the written
        // page.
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

// Writes a played evening as `name`.sav below `ordner` (subfolders made) and dates its file.
QString schreibeAbend(const QString& ordner, const QString& name, const QDate& datum) {
    // A name with a slash, such as "x/abend", ends up in a subfolder, which mkpath creates first.
    const QString pfad = QDir(ordner).filePath(name + QStringLiteral(".sav"));
    QDir().mkpath(QFileInfo(pfad).path());
    // Every evening written here has the same two finishers; only the path and the file date
    // differ.
    schreibeEventDatei(pfad, zieleinlauf({"Anna", "Bernd"}));
    // The date is set after the content is written, since writing would change the modification
    // time again. setFileTime needs the file open, and either failure returns an empty path for
    // the caller to check.
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadWrite) ||
        !datei.setFileTime(QDateTime(datum, QTime(20, 0)), QFileDevice::FileModificationTime))
        return QString();
    return pfad;
}

// The questions asked so far (yes/no and three-way), in order.
QStringList fragen(const FakeDialoge& dialoge) {
    // Only yes/no and three-way questions count; messages and file dialogs in the same log are
    // skipped.
    QStringList texte;
    for (const DialogAufruf& a : dialoge.aufrufe)
        if (a.art == DialogAufruf::FrageJaNein || a.art == DialogAufruf::FrageJaNeinAbbrechen)
            texte << a.text;
    return texte;
}

// The season saved as "saison.ksr" in `ordner` and opened in the shown window.
QString oeffneSaison(Fenster& f, const QString& ordner) {
    const QString ksr = QDir(ordner).filePath(QStringLiteral("saison.ksr"));
    FakeDialoge stumm;
    // Saves through a separate FakeDialoge so the window's log starts empty; an empty result means
    // that saving or opening failed.
    if (!speichereSerie(schreibeSaison(ordner), ksr, stumm) || !f.form.oeffne(ksr)) return {};
    f.form.zeige();
    return ksr;
}

}  // namespace

class TestForm5 : public QObject {
    Q_OBJECT

    DeutschesGebietsschema deutsch_;

private slots:
    // The season of twelve in the window, the page, the CSV and the printed list.
    void saisonUeberall() {
        QTemporaryDir ordner;
        // The season's evening files are written into the temporary folder, and the series
        // describing them is saved to saison.ksr.
        const Serie saison = schreibeSaison(ordner.path());
        const QString ksr = ordner.filePath(QStringLiteral("saison.ksr"));
        FakeDialoge stumm;
        QVERIFY(speichereSerie(saison, ksr, stumm));
        Fenster f;
        QVERIFY(f.form.oeffne(ksr));
        QVERIFY(f.dialoge.aufrufe.isEmpty());
        // Anna's 68 are her best eight of twelve: five 10s and three 6s, with the bracketed (3)s
        // and one (6) not counted. Bernd's 61 are four 10s, three 6s and one 3 out of eleven
        // evenings.
        QCOMPARE(zeilen(f.grid()), kSaisonZeilen);
        // Evening columns start at column 4, after place, name, evenings and points.
        QCOMPARE(f.grid().model()->headerData(4, Qt::Horizontal).toString(),
                 QStringLiteral("Abend 1"));
        QVERIFY(f.element<QRadioButton>("optPlatztabelle")->isChecked());
        QCOMPARE(f.element<QSpinBox>("spnBesteAus")->value(), 8);
        const auto* turniere = f.element<QTableWidget>("gridTurniere");
        // The event list shows date, title and file name per row, in date order.
        QCOMPARE(turniere->rowCount(), 12);
        QCOMPARE(turniere->item(2, 0)->text(), QStringLiteral("21.01.2027"));
        QCOMPARE(turniere->item(2, 1)->text(), QStringLiteral("Abend 3"));
        QCOMPARE(turniere->item(2, 2)->text(), QStringLiteral("abend3.sav"));

        const QString seite = ordner.filePath(QStringLiteral("serie.html"));
        f.dialoge.dateien.enqueue(seite);
        f.element<QPushButton>("cbnHtml")->click();
        // The page is decoded as Windows-1252 before its text is searched; the colours from the
        // Fenster constructor appear in the body and table tags.
        const QString html = ausWindows1252(dateiInhalt(seite));
        QVERIFY(html.contains(QStringLiteral("<body bgcolor = \"#ABCDEF\">")));
        QVERIFY(html.contains(QStringLiteral("<table border=\"1\" bgcolor = \"#123456\">")));
        QVERIFY(html.contains(QStringLiteral("<title>Frühjahrsliga</title>")));
        QVERIFY(html.contains(
            QStringLiteral("<td align=\"center\">1.</td>\r\n<td align=\"center\">Anna</td>\r\n"
                           "<td align=\"center\">12</td>\r\n<td align=\"center\">68</td>")));
        QVERIFY(html.contains(QStringLiteral("<td align=\"center\">(3)</td>")));
        // A player without a place gets an empty first cell.
        QVERIFY(html.contains(
            QStringLiteral("<td align=\"center\"></td>\r\n<td align=\"center\">Hans_Müller</td>")));

        const QString csv = ordner.filePath(QStringLiteral("serie.csv"));
        f.dialoge.dateien.enqueue(csv);
        f.element<QPushButton>("cbnCsv")->click();
        // Skips the three leading bytes of the UTF-8 byte order mark before decoding, then splits
        // the rows on CR LF.
        const QStringList csvZeilen =
            QString::fromUtf8(dateiInhalt(csv).mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(csvZeilen[0].section(QLatin1Char(';'), 0, 5),
                 QStringLiteral("Platz;Name;Turniere;Punkte;Abend 1;Abend 2"));
        // Each data row matches the grid's row with ';' in place of '|', empty evenings included.
        for (int i = 0; i < kSaisonZeilen.size(); ++i)
            QCOMPARE(csvZeilen[i + 1], QString(kSaisonZeilen[i]).replace('|', ';'));

        // The print job is recorded in landscape, and its single page is read back as text.
        f.element<QPushButton>("cbnDrucken")->click();
        QCOMPARE(f.dialoge.druckauftraege.size(), 1);
        QVERIFY(f.dialoge.druckauftraege[0].querformat);
        const QStringList seiten = pdfSeiten(f.dialoge.druckauftraege[0], ordner.path());
        QCOMPARE(seiten.size(), 1);
        QString gedruckt;
        // Keeps only the lines with Anna or Hans, reduced to their words. Empty cells leave no
        // word, so Hans's row has just the name, 3, 3 and three 1s.
        for (const QString& zeile : seiten[0].split(QLatin1Char('\n')))
            if (zeile.contains(QStringLiteral("Anna")) || zeile.contains(QStringLiteral("Hans")))
                gedruckt += woerter(zeile).join(QLatin1Char(' ')) + QLatin1Char('|');
        QCOMPARE(gedruckt, QStringLiteral("1 Anna 12 68 10 6 10 6 (3) 10 (3) 10 (3) 6 (6) 10|"
                                          "Hans_Müller 3 3 1 1 1|"));
    }

    // The page sent by the FTP values under its own name, the file byte for byte.
    void seiteHochladen() {
        // A local FTP server receives the upload; the uploaded file lands in its login folder.
        FtpTestServer server;
        QVERIFY(server.starte());
        QTemporaryDir ordner;
        schreibeSaison(ordner.path());
        Fenster f;
        f.optionen.ftp.server = server.adresse();
        f.optionen.ftp.user = FtpTestServer::user();
        f.optionen.ftp.passwort = FtpTestServer::passwort();
        // The first queued answer is the folder chosen by cbnOrdner, and the second is the page
        // file for cbnHtml.
        f.dialoge.dateien.enqueue(ordner.path());
        f.element<QPushButton>("cbnOrdner")->click();
        f.element<QCheckBox>("chkHochladen")->setChecked(true);
        // The server file name differs from the local serie.html, so the upload must use the name
        // typed here.
        f.element<QLineEdit>("txtServerdatei")->setText(QStringLiteral("liga.html"));
        const QString seite = ordner.filePath(QStringLiteral("serie.html"));
        f.dialoge.dateien.enqueue(seite);
        f.element<QPushButton>("cbnHtml")->click();
        // Any message, for example from a failed upload, fails the test and is printed.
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
        // The folder's twelve evening files are added with no alias joining Müller_H to
        // Hans_Müller yet, so the table has seven rows instead of six.
        f.element<QPushButton>("cbnOrdner")->click();
        QCOMPARE(f.form.serie().events.size(), 12);
        QCOMPARE(f.form.tabelle().size(), 7);  // Müller_H stands alone
        QVERIFY(f.element<QLabel>("lblHinweise")->text().isEmpty());

        // Added from a folder, an event is dated by its file; of one day they stand by title,
        // numbers by their value: abend1, abend2, ..., abend12.
        const QDate heute = QFileInfo(f.form.serie().events[0].datei).lastModified().date();
        // Each event added from a folder is dated by the day of its file's modification time.
        QCOMPARE(f.form.serie().events[0].datum, heute);
        QCOMPARE(f.form.serie().events[1].titel, QStringLiteral("abend2"));
        QCOMPARE(f.form.serie().events[11].titel, QStringLiteral("abend12"));

        // A title typed into the list moves its event among those of the same day, the cursor
        // with it.
        auto* turniere = f.element<QTableWidget>("gridTurniere");
        // Renaming row 0 to "Auftakt" sorts it after abend12 among the same day's events; titles
        // compare regardless of case, otherwise the capital A would put it first.
        turniere->item(0, 1)->setText(QStringLiteral("Auftakt"));
        QCOMPARE(turniere->item(11, 1)->text(), QStringLiteral("Auftakt"));
        QCOMPARE(turniere->currentRow(), 11);
        // Column 15 is row 11's column: 4 + 11.
        QCOMPARE(f.grid().model()->headerData(15, Qt::Horizontal).toString(),
                 QStringLiteral("Auftakt"));
        // So does a date; one that does not exist is not taken, an emptied one goes last.
        turniere->item(11, 0)->setText(QStringLiteral("31.02.2020"));
        // 31 February does not exist, so the date stays as it was and the cell shows it again.
        QCOMPARE(f.form.serie().events[11].datum, heute);
        QCOMPARE(turniere->item(11, 0)->text(), heute.toString(QStringLiteral("dd.MM.yyyy")));
        // An earlier date moves Auftakt from row 11 to row 0, and the current row follows it.
        turniere->item(11, 0)->setText(QStringLiteral("08.01.2020"));
        QCOMPARE(f.form.serie().events[0].titel, QStringLiteral("Auftakt"));
        QCOMPARE(f.form.serie().events[0].datum, QDate(2020, 1, 8));
        QCOMPARE(turniere->currentRow(), 0);
        QCOMPARE(f.grid().model()->headerData(4, Qt::Horizontal).toString(),
                 QStringLiteral("Auftakt"));
        // Row 1 now holds abend2; with its date emptied it moves to the end and keeps an invalid
        // date.
        turniere->item(1, 0)->setText(QString());
        QCOMPARE(f.form.serie().events[11].titel, QStringLiteral("abend2"));
        QVERIFY(!f.form.serie().events[11].datum.isValid());

        // Choosing this rule recomputes the table at once. The twelve values in the next comment
        // add up to 37, all of them counted.
        f.element<QRadioButton>("optSpielerzahl")->setChecked(true);
        // Anna over twelve evenings of four (three on the last): 4 3 4 3 2 4 2 4 2 3 3 3.
        QCOMPARE(f.form.tabelle()[0].name, QStringLiteral("Anna"));
        QCOMPARE(f.form.tabelle()[0].punkte, 37.0);

        // A line without '=' is no alias. Only the one pair is kept, and it joins Müller_H into
        // Hans_Müller, giving six rows.
        f.element<QPlainTextEdit>("txtAliase")
            ->setPlainText(QString::fromUtf8("Müller_H = Hans_Müller\nkein Alias"));
        QCOMPARE(f.form.tabelle().size(), 6);
        const QList<SerienAlias> erwartet{
            {QString::fromUtf8("Müller_H"), QString::fromUtf8("Hans_Müller")}};
        QCOMPARE(f.form.serie().aliase, erwartet);
        // Only Anna has played all twelve evenings, so with a minimum of 12 she alone keeps a
        // place; the others get place 0.
        f.element<QSpinBox>("spnMindestens")->setValue(12);
        QCOMPARE(f.form.tabelle()[0].platz, 1);
        QCOMPARE(f.form.tabelle()[1].platz, 0);

        // Saved and opened again, the series is the same.
        const QString ksr = ordner.filePath(QStringLiteral("neu.ksr"));
        // The save dialog's answer becomes the window's path.
        f.dialoge.dateien.enqueue(ksr);
        f.element<QPushButton>("cbnSpeichern")->click();
        QCOMPARE(f.form.pfad(), ksr);
        // A fresh window reading the saved file must show the same rows and controls, which shows
        // that every edited rule was written.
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
        // An alias whose own text contains " = ", which the alias box cannot hold; editing the
        // title must not rewrite it from the box.
        saison.aliase = {{QStringLiteral("H = M"), QStringLiteral("Hans")}};
        const QString ksr = ordner.filePath(QStringLiteral("saison.ksr"));
        FakeDialoge stumm;
        QVERIFY(speichereSerie(saison, ksr, stumm));
        Fenster f;
        QVERIFY(f.form.oeffne(ksr));
        // Only the title is edited; the rules and aliases must come back exactly as read.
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
        // Entries are split on ';'. 1e13 and -1000001 lie beyond the bound and "zehn" is no
        // number, so 25, 16 and 1000000 remain.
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
        // The names differ only in case. Both stay separate rows beside Eva, three rows in all,
        // and the hint names the pair.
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
        // A file with a .sav name but other content cannot be read as an evening.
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
        // Deleting evening 3's file before opening makes the opened series miss it.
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
        // The tournament is saved before the series window opens, so its file bytes can be
        // compared afterwards.
        const QByteArray vorher = [&] {
            FakeDialoge d;
            const QString pfad = t.datei(QStringLiteral("vorher.sav"));
            DatenSpeichern(t.turnier(), pfad, d);
            return dateiInhalt(pfad);
        }();
        // Opened twice through the menu, there is still one Form5 child of the main window.
        t.menue("M_Serienwertung");
        t.menue("M_Serienwertung");
        const auto fenster = t.fenster->findChildren<Form5*>();
        QCOMPARE(fenster.size(), 1);
        QVERIFY(fenster[0]->isVisible());
        QVERIFY(fenster[0]->isWindow());
        QVERIFY(!fenster[0]->isModal());
        // Its dialogs are asked for as its own, so they open in front of it.
        QCOMPARE(t.dialoge.fenster, QList<QObject*>{fenster[0]});
        QTemporaryDir ordner;
        const Serie saison = schreibeSaison(ordner.path());
        // Adding an evening to the series must not touch the tournament: its saved bytes stay the
        // same.
        fenster[0]->fuegeHinzu({saison.events[0].datei});
        FakeDialoge d;
        const QString nachher = t.datei(QStringLiteral("nachher.sav"));
        DatenSpeichern(t.turnier(), nachher, d);
        QCOMPARE(dateiInhalt(nachher), vorher);
    }

    // Events are listed by their date (their file's day when added), then by title as people
    // read it, then by file; each event added goes to its place.
    void reihenfolge_data() {
        QTest::addColumn<QStringList>("abende");    // "name@yyyy-MM-dd", added in this order
        QTest::addColumn<QStringList>("erwartet");  // the names as listed
        // Dates decide first: 7 March comes before 14 and 21 March, regardless of the names.
        QTest::newRow("nach Datum, nicht nach Namen")
            << QStringList{"a@2027-03-14", "b@2027-03-07", "c@2027-03-21"}
            << QStringList{"b", "a", "c"};
        // On the same day titles compare regardless of case and numbers by their value, so abend1
        // comes first and abend10 last.
        QTest::newRow("ein Tag: nach Titel, Zahlen nach Wert")
            << QStringList{"abend10@2027-03-07", "Abend2@2027-03-07", "abend1@2027-03-07",
                           "Abend02@2027-03-07"}
            << QStringList{"abend1", "Abend02", "Abend2", "abend10"};
        // The evening of 1 March comes first; the two of 7 March share a title and are ordered by
        // their file path, x/ before y/.
        QTest::newRow("ein Tag, ein Titel: nach Datei")
            << QStringList{"y/abend@2027-03-07", "x/abend@2027-03-07", "abend@2027-03-01"}
            << QStringList{"abend", "x/abend", "y/abend"};
    }
    void reihenfolge() {
        QFETCH(QStringList, abende);
        QFETCH(QStringList, erwartet);
        QTemporaryDir ordner;
        Fenster f;
        for (const QString& abend : abende) {
            // Each entry is split at '@' into the file name below the folder and the ISO date the
            // file gets.
            const QString pfad =
                schreibeAbend(ordner.path(), abend.section('@', 0, 0),
                              QDate::fromString(abend.section('@', 1), Qt::ISODate));
            // An empty path means the file could not be written or dated.
            QVERIFY(!pfad.isEmpty());
            f.form.fuegeHinzu({pfad});
        }
        QVERIFY(f.dialoge.aufrufe.isEmpty());
        const auto* turniere = f.element<QTableWidget>("gridTurniere");
        QStringList gelistet, spalten;
        for (int i = 0; i < turniere->rowCount(); ++i) {
            const QString datei = QDir::fromNativeSeparators(turniere->item(i, 2)->text());
            // The list shows file paths; they are compared relative to the folder with ".sav" cut
            // off.
            gelistet << QDir(ordner.path()).relativeFilePath(datei).chopped(4);
            QCOMPARE(f.form.serie().events[i].datei, datei);
            // Column headers follow the list order, starting at column 4.
            spalten << f.grid().model()->headerData(4 + i, Qt::Horizontal).toString();
        }
        QCOMPARE(gelistet, erwartet);
        QStringList titel;
        // The expected title is the last part of the name, e.g. "abend" for "x/abend".
        for (const QString& name : erwartet) titel << name.section('/', -1);
        QCOMPARE(spalten, titel);
    }

    // A series kept in another order opens in the order of its dates, ranked as before, and
    // that alone is no change to ask about.
    void geoeffnetNachDatum() {
        QTemporaryDir ordner;
        Serie saison = schreibeSaison(ordner.path());
        // The events are saved newest first.
        std::reverse(saison.events.begin(), saison.events.end());
        const QString ksr = ordner.filePath(QStringLiteral("saison.ksr"));
        FakeDialoge stumm;
        QVERIFY(speichereSerie(saison, ksr, stumm));
        Fenster f;
        QVERIFY(f.form.oeffne(ksr));
        // On opening they are back in date order, Abend 1 to Abend 12.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(f.form.serie().events[i].titel, QStringLiteral("Abend %1").arg(i + 1));
        QCOMPARE(zeilen(f.grid()), kSaisonZeilen);
        QVERIFY(f.form.close());
        // The reordering on opening counts as no change, so closing asks nothing.
        QVERIFY(fragen(f.dialoge).isEmpty());
    }

    // Every kind of edit is a change to ask about on closing; "Nein" returns to the series as
    // opened and leaves its file as it was. An edit undone is none.
    void aenderungFragt_data() {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<bool>("gefragt");
        QTest::newRow("nichts") << "" << false;
        QTest::newRow("Titel hin und zurück") << "Titel zurück" << false;
        // Typed differently but with the same values: kSaisonZeilen shows 10, 6, 3 and 1 as the
        // season's place points, and "10;6;3;1;" reads the same.
        QTest::newRow("Platzpunkte anders getippt") << "Platzpunkte gleich" << false;
        for (const char* art :
             {"Titel", "Wertung", "Platzpunkte", "Beste aus", "Gewertet ab", "Schreibweisen",
              "Turnier entfernt", "Turnier hinzugefügt", "Turnierdatum", "Turniertitel"})
            QTest::newRow(art) << art << true;
    }
    void aenderungFragt() {
        QFETCH(QString, aenderung);
        QFETCH(bool, gefragt);
        QTemporaryDir ordner;
        Fenster f;
        // The saved season is open and shown; datei and geoeffnet hold the file bytes and the
        // series' lines, to be compared after "Nein".
        const QString ksr = oeffneSaison(f, ordner.path());
        QVERIFY(!ksr.isEmpty());
        const QByteArray datei = dateiInhalt(ksr);
        const QStringList geoeffnet = serienZeilen(f.form.serie(), ksr);
        auto* turniere = f.element<QTableWidget>("gridTurniere");
        if (aenderung == "Titel") {
            f.element<QLineEdit>("txtTitel")->setText(QStringLiteral("Herbstliga"));
        } else if (aenderung == "Titel zurück") {
            // Changed and then set back to the saved title, so no change is left.
            f.element<QLineEdit>("txtTitel")->setText(QStringLiteral("Herbstliga"));
            f.element<QLineEdit>("txtTitel")->setText(QStringLiteral("Frühjahrsliga"));
        } else if (aenderung == "Wertung") {
            f.element<QRadioButton>("optModuspunkte")->setChecked(true);
        } else if (aenderung == "Platzpunkte") {
            f.element<QLineEdit>("txtPlatzpunkte")->setText(QStringLiteral("12; 8"));
        } else if (aenderung == "Platzpunkte gleich") {
            f.element<QLineEdit>("txtPlatzpunkte")->setText(QStringLiteral("10;6;3;1;"));
        } else if (aenderung == "Beste aus") {
            f.element<QSpinBox>("spnBesteAus")->setValue(5);
        } else if (aenderung == "Gewertet ab") {
            f.element<QSpinBox>("spnMindestens")->setValue(2);
        } else if (aenderung == "Schreibweisen") {
            f.element<QPlainTextEdit>("txtAliase")->setPlainText(QStringLiteral("Eva = Eva_K"));
        } else if (aenderung == "Turnier entfernt") {
            // Row 3 is current, so Entfernen removes the fourth evening.
            turniere->setCurrentCell(3, 0);
            f.element<QPushButton>("cbnEntfernen")->click();
        } else if (aenderung == "Turnier hinzugefügt") {
            // The file chooser returns the newly written evening file.
            f.dialoge.dateien.enqueue(
                schreibeAbend(ordner.path(), QStringLiteral("nachtrag"), QDate(2027, 5, 1)));
            f.element<QPushButton>("cbnTurniere")->click();
        } else if (aenderung == "Turnierdatum") {
            // Gives the first evening a new date.
            turniere->item(0, 0)->setText(QStringLiteral("06.01.2027"));
        } else if (aenderung == "Turniertitel") {
            turniere->item(0, 1)->setText(QStringLiteral("Auftakt"));
        }
        // None of the edits may produce a message.
        QVERIFY(f.dialoge.meldungen().isEmpty());

        // Answering "Nein" discards the edits: the window closes, and the series, grid, title and
        // list return to the opened state.
        f.dialoge.dreiwegAntworten.enqueue(Antwort::Nein);
        QVERIFY(f.form.close());
        QVERIFY(!f.form.isVisible());
        QCOMPARE(fragen(f.dialoge), gefragt ? QStringList{kFrage} : QStringList());
        if (gefragt) QCOMPARE(f.dialoge.aufrufe.last().symbol, Symbol::Frage);
        QCOMPARE(serienZeilen(f.form.serie(), ksr), geoeffnet);
        QCOMPARE(zeilen(f.grid()), kSaisonZeilen);
        QCOMPARE(f.element<QLineEdit>("txtTitel")->text(), QStringLiteral("Frühjahrsliga"));
        QCOMPARE(f.element<QTableWidget>("gridTurniere")->rowCount(), 12);
        // The series file is not written.
        QCOMPARE(dateiInhalt(ksr), datei);
        // Discarded, the series is as saved: shown and closed again, nothing is asked.
        f.form.zeige();
        // A second close asks nothing more, so the count stays at one or zero.
        QVERIFY(f.form.close());
        QCOMPARE(fragen(f.dialoge).size(), gefragt ? 1 : 0);
    }

    // The answers: "Ja" saves (into the series' file, or one asked for), "Abbrechen" and a save
    // that does not happen keep the window open with the work in it.
    void antworten_data() {
        QTest::addColumn<bool>("mitDatei");
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QString>("speichernAls");  // the save dialog's answer
        QTest::addColumn<bool>("geschlossen");
        // With a file, "Ja" saves into it and no chooser is shown.
        QTest::newRow("Ja, in ihre Datei") << true << Antwort::Ja << "" << true;
        QTest::newRow("Ja, neue Datei") << false << Antwort::Ja << "neu.ksr" << true;
        // An empty answer cancels the chooser: nothing is saved and the window stays open.
        QTest::newRow("Ja, Dateiwahl abgebrochen") << false << Antwort::Ja << "" << false;
        // The folder does not exist, so the write fails and the window stays open.
        QTest::newRow("Ja, nicht schreibbar") << false << Antwort::Ja << "fehlt/neu.ksr" << false;
        QTest::newRow("Abbrechen") << true << Antwort::Abbrechen << "" << false;
    }
    void antworten() {
        QFETCH(bool, mitDatei);
        QFETCH(Antwort, antwort);
        QFETCH(QString, speichernAls);
        QFETCH(bool, geschlossen);
        QTemporaryDir ordner;
        Fenster f;
        QString ksr;
        if (mitDatei) {
            ksr = oeffneSaison(f, ordner.path());
        } else {
            // Without a file, a series of one added evening is edited and has never been saved.
            f.form.fuegeHinzu(
                {schreibeAbend(ordner.path(), QStringLiteral("a"), QDate(2027, 1, 7))});
            f.form.zeige();
            // ksr stays empty in the row that cancels the chooser; the empty name is then the
            // chooser's queued answer.
            if (!speichernAls.isEmpty()) ksr = ordner.filePath(speichernAls);
        }
        // The content before closing, kept for the unchanged check when nothing is saved.
        const QByteArray vorher = dateiInhalt(ksr);
        f.element<QLineEdit>("txtTitel")->setText(QStringLiteral("Herbstliga"));
        f.dialoge.dreiwegAntworten.enqueue(antwort);
        // The file chooser is asked only when the series has no file.
        if (!mitDatei) f.dialoge.dateien.enqueue(ksr);

        QCOMPARE(f.form.close(), geschlossen);
        QCOMPARE(f.form.isVisible(), !geschlossen);
        QCOMPARE(fragen(f.dialoge), QStringList{kFrage});
        // In these rows a save happens exactly when the window closes.
        const bool gespeichert = geschlossen;
        Serie gelesen;
        FakeDialoge stumm;
        // Saved means the file exists, loads and carries the new title.
        QCOMPARE(QFileInfo::exists(ksr) && ladeSerie(gelesen, ksr, stumm) &&
                     gelesen.titel == QStringLiteral("Herbstliga"),
                 gespeichert);
        if (gespeichert) {
            QCOMPARE(f.form.pfad(), ksr);
        } else {
            // Not saved: the file is unchanged and the edited title stays in the window.
            QCOMPARE(dateiInhalt(ksr), vorher);
            QCOMPARE(f.form.serie().titel, QStringLiteral("Herbstliga"));
        }
    }

    // "Neu" and "Öffnen…" ask before they leave a changed series.
    void neuUndOeffnenFragen() {
        QTemporaryDir ordner;
        Fenster f;
        QVERIFY(!oeffneSaison(f, ordner.path()).isEmpty());
        f.element<QLineEdit>("txtTitel")->setText(QStringLiteral("Herbstliga"));
        // Two "Abbrechen" answers are queued, one for Neu and one for Öffnen.
        f.dialoge.dreiwegAntworten << Antwort::Abbrechen << Antwort::Abbrechen;
        f.element<QPushButton>("cbnNeu")->click();
        f.element<QPushButton>("cbnÖffnen")->click();
        QCOMPARE(fragen(f.dialoge), (QStringList{kFrage, kFrage}));
        QCOMPARE(f.dialoge.aufrufe.size(), 2);  // no file chooser after "Abbrechen"
        QCOMPARE(f.form.serie().titel, QStringLiteral("Herbstliga"));
        QCOMPARE(f.form.serie().events.size(), 12);

        // "Nein" on Neu discards the edit and starts an empty series without a path; the close
        // afterwards asks nothing new.
        f.dialoge.dreiwegAntworten << Antwort::Nein;
        f.element<QPushButton>("cbnNeu")->click();
        QVERIFY(f.form.serie().events.isEmpty());
        QVERIFY(f.form.pfad().isEmpty());
        QVERIFY(f.form.close());
        QCOMPARE(fragen(f.dialoge).size(), 3);
    }

    // The program's end asks too, before "Beenden?"; "Abbrechen" keeps the program open.
    void programmende_data() {
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<bool>("laufend");
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<bool>("geschlossen");
        QTest::addColumn<QStringList>("gefragt");
        // Unchanged: there is no series question, only "Beenden?" of the running tournament, and
        // the queued three-way answer goes unused.
        QTest::newRow("unverändert")
            << false << true << Antwort::Abbrechen << true << QStringList{"Beenden?"};
        // "Abbrechen" stops the closing before "Beenden?" is reached.
        QTest::newRow("Abbrechen")
            << true << true << Antwort::Abbrechen << false << QStringList{kFrage};
        // Without a started tournament only the series question is asked.
        QTest::newRow("Nein") << true << false << Antwort::Nein << true << QStringList{kFrage};
        // "Ja" saves to the queued serie.ksr, and closing goes on to "Beenden?".
        QTest::newRow("Ja, Turnier läuft")
            << true << true << Antwort::Ja << true << QStringList{kFrage, "Beenden?"};
    }
    void programmende() {
        QFETCH(bool, geaendert);
        QFETCH(bool, laufend);
        QFETCH(Antwort, antwort);
        QFETCH(bool, geschlossen);
        QFETCH(QStringList, gefragt);
        Form1Testfenster t;
        t.melde(8);
        if (laufend) t.start()->click();
        // The window is shown, so isVisible after close tells whether it closed.
        t.fenster->show();
        t.menue("M_Serienwertung");
        auto* serie = t.fenster->findChild<Form5*>();
        QTemporaryDir ordner;
        if (geaendert)
            serie->fuegeHinzu(
                {schreibeAbend(ordner.path(), QStringLiteral("a"), QDate(2027, 1, 7))});
        const QString ksr = ordner.filePath(QStringLiteral("serie.ksr"));
        t.dialoge.dreiwegAntworten.enqueue(antwort);
        t.dialoge.dateien.enqueue(ksr);
        // Yes to "Beenden?", used only in the rows that ask it.
        t.dialoge.antworten.enqueue(true);  // "Beenden?"

        QCOMPARE(t.fenster->close(), geschlossen);
        QCOMPARE(fragen(t.dialoge), gefragt);
        QCOMPARE(t.fenster->isVisible(), !geschlossen);
        // The file exists only after "Ja". After "Nein" the series is empty; otherwise it keeps
        // its one added evening if it had one.
        QCOMPARE(QFileInfo::exists(ksr), antwort == Antwort::Ja);
        QCOMPARE(serie->serie().events.size(), antwort == Antwort::Nein ? 0 : int(geaendert));
    }

    // With Qt's own dialogs: each dialog of the window is its child, and the window is in front
    // again when the dialog closes, although the system handed the front to the main window.
    void vorneNachDialogen_data() {
        QTest::addColumn<QString>("knopf");
        for (const char* knopf :
             {"cbnÖffnen", "cbnSpeichern", "cbnTurniere", "cbnOrdner", "cbnCsv", "cbnNeu"})
            QTest::newRow(knopf) << QString::fromUtf8(knopf);
    }
    void vorneNachDialogen() {
        QFETCH(QString, knopf);
        // Real Qt dialogs, with a plain parent widget standing in for the main window.
        QWidget haupt;
        QtDialoge dialoge(&haupt);
        Optionen optionen;
        QTemporaryDir programm;
        Form5 form(dialoge, optionen, Programmordner(programm.path()), &haupt);
        haupt.show();
        form.zeige();
        // Waits until the form is active before a dialog opens.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // "Neu" asks only about a changed series.
        form.findChild<QLineEdit*>(QStringLiteral("txtTitel"))->setText(QStringLiteral("x"));

        QWidget* eltern = nullptr;
        QTimer takt;
        // click() below blocks while the modal dialog runs, so a timer polls every 20 ms. Once a
        // modal dialog is visible, it records the dialog's parent, closes it with Escape and
        // activates haupt, as the system might.
        connect(&takt, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible()) return;
            takt.stop();
            eltern = dialog->parentWidget();
            QTest::keyClick(dialog, Qt::Key_Escape);
            // haupt takes the front, so the form has to bring itself back after the dialog.
            haupt.activateWindow();
        });
        takt.start(20);
        form.findChild<QPushButton*>(knopf)->click();
        // The dialog was a child of the form.
        QCOMPARE(eltern, &form);
        // QTRY_COMPARE waits until the form is active again.
        QTRY_COMPARE(QApplication::activeWindow(), &form);
    }
};

QTEST_MAIN(TestForm5)
#include "tst_form5.moc"
