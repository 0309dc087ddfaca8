// SPDX-License-Identifier: GPL-3.0-or-later
// Names from a list file: the encodings, text lines and CSV columns with their header, the awkward
// names, and what the list refuses before anything is registered.

#include "core/spielerimport.h"
#include "core/spielername.h"
#include "core/turnier.h"
#include "files/spielerliste.h"
#include "files/textdatei.h"
#include "support/dateihilfen.h"

#include <QTemporaryDir>
#include <QtTest>

// Each slot ending in _data fills a table of rows, and the slot of the same name without it is run
// once per row, reading that row's columns with QFETCH.
class TestSpielerliste : public QObject {
    Q_OBJECT

private slots:
    void dekodieren_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("J\xC3\xBCrgen") << QStringLiteral("Jürgen");
        QTest::newRow("UTF-8 mit BOM")
            << QByteArray("\xEF\xBB\xBFZo\xC3\xAB") << QStringLiteral("Zoë");
        QTest::newRow("Windows-1252") << QByteArray("J\xFCrgen \x80") << QStringLiteral("Jürgen €");
        // The explicit length of 6 keeps the embedded NUL bytes; without it the literal would end
        // at the first \0. The 6 bytes are 2 for the BOM and 2 for each of the two characters.
        QTest::newRow("UTF-16 mit BOM") << QByteArray(
                                               "\xFF\xFE"
                                               "A\0n\0",
                                               6)
                                        << QStringLiteral("An");
        QTest::newRow("ASCII") << QByteArray("Anna") << QStringLiteral("Anna");
        // Tab, CR and LF come back unchanged: decoding keeps line endings as they are, and
        // splitting the lines is left to namenAusListe.
        QTest::newRow("Tab, CR, LF")
            << QByteArray("A\tB\r\nC\rD\n") << QStringLiteral("A\tB\r\nC\rD\n");
        // The length is given for the same reason: 14 bytes are seven two-byte code units, and the
        // rows below cover both byte orders with no BOM to tell them apart.
        QTest::newRow("UTF-16LE ohne BOM")
            << QByteArray("A\0n\0n\0a\0\r\0\n\0\xFC\0", 14) << QStringLiteral("Anna\r\nü");
        QTest::newRow("UTF-16BE ohne BOM")
            << QByteArray("\0A\0n\0n\0a\0\n\0B", 12) << QStringLiteral("Anna\nB");
    }
    // Wrapping the expected text in an optional makes a refused decode, which is an empty
    // optional, fail the comparison instead of being skipped.
    void dekodieren() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(dekodiereListe(bytes), std::optional<QString>(text));
    }

    // Bytes that are no text, whatever the encoding.
    void keinText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-16LE ohne BOM, Steuerzeichen") << QByteArray("A\0\x01\0n\0a\0", 8);
        QTest::newRow("UTF-16 mit BOM, halbes Zeichen") << QByteArray(
            "\xFF\xFE"
            "A\0\x00\xD8",
            6);
        QTest::newRow("NUL in Windows-1252") << QByteArray("Anna\nB\0b\n", 9);
        QTest::newRow("Steuerzeichen") << QByteArray("Anna\nB\x1B[0mb\n");
        QTest::newRow("DEL") << QByteArray("Anna\x7F");
        // ausWindows1252 in tst_textdatei maps such bytes to code points, so this row shows that
        // dekodiereListe refuses more than a plain conversion would.
        QTest::newRow("undefiniertes Windows-1252-Byte") << QByteArray("Anna\x81");
        QByteArray binaer;
        // The bytes are deterministic but mixed, including NUL and control bytes. For example, i=1
        // gives 7919 % 256 = 239, and i=13 gives (102947 + 1) % 256 = 36.
        for (int i = 0; i < 4096; ++i) binaer += char((i * 7919 + i / 13) % 256);
        QTest::newRow("Binärdaten") << binaer;
    }
    void keinText() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!dekodiereListe(bytes));
    }

    // Any run of blanks (space, tab or no-break space) inside a name becomes one underscore, outer
    // blanks are trimmed, and every other character, quotes and semicolons included, is kept.
    void spielername_data() {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("name");
        QTest::newRow("Blank innen")
            << QStringLiteral("Anna Müller") << QStringLiteral("Anna_Müller");
        QTest::newRow("Blanks außen") << QStringLiteral("  Anna \t") << QStringLiteral("Anna");
        QTest::newRow("Lauf von Blanks und Tab")
            << QStringLiteral("Anna \t Maria") << QStringLiteral("Anna_Maria");
        QTest::newRow("geschütztes Leerzeichen")
            << QStringLiteral("Anna\u00A0Maria") << QStringLiteral("Anna_Maria");
        QTest::newRow("nur Blanks") << QStringLiteral("   ") << QString();
        QTest::newRow("Zeichen bleiben")
            << QStringLiteral("O'Neil;\"X\"") << QStringLiteral("O'Neil;\"X\"");
    }
    void spielername() {
        QFETCH(QString, eintrag);
        QFETCH(QString, name);
        QCOMPARE(alsSpielername(eintrag), name);
    }

    // ohneNamen holds 1-based line numbers of the file, header included, for rows that have fields
    // but an empty name. Blank lines and rows whose fields are all empty are skipped without being
    // counted.
    void liste_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("csv");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QList<int>>("ohneNamen");
        // At 60 characters this name is below the length limit. As the last line it has no line
        // break, and it is still read.
        const QString lang = QString(60, QLatin1Char('x'));
        // In text mode each non-blank line is a whole name, so "Dieter;D." keeps its semicolon.
        QTest::newRow("Zeilen") << QStringLiteral("Anna\r\n\r\n  Bob Barker \nDieter;D.\r\n") + lang
                                << false << QStringList{"Anna", "Bob_Barker", "Dieter;D.", lang}
                                << QList<int>();
        QTest::newRow("Zeilen mit CR")
            << QStringLiteral("Anna\rBob\r") << false << QStringList{"Anna", "Bob"} << QList<int>();
        QTest::newRow("Textdatei kennt keinen Kopf") << QStringLiteral("Name\nAnna\n") << false
                                                     << QStringList{"Name", "Anna"} << QList<int>();
        QTest::newRow("CSV erste Spalte")
            << QStringLiteral("Anna;1\r\n\"Müller; Hans\";2\r\n;3\r\n\r\nEd \"\"E\"\";4\r\n")
            << true << QStringList{"Anna", "Müller;_Hans", "Ed_\"\"E\"\""} << QList<int>{3};
        QTest::newRow("CSV mit Kopf Name")
            << QStringLiteral("Platz;Name;ID\r\n1;\"Ed \"\"E\"\"\";1\r\n2; Clara;2\r\n3\r\n")
            << true << QStringList{"Ed_\"E\"", "Clara"} << QList<int>{4};
        // Header titles match regardless of case, and a comma works as the separator just as well
        // as a semicolon.
        QTest::newRow("CSV mit Kopf NAME") << QStringLiteral("Nr;NAME\r\n1;Anna\r\n") << true
                                           << QStringList{"Anna"} << QList<int>();
        QTest::newRow("CSV mit Kopf name")
            << QStringLiteral("Nr,name\n1,Anna\n") << true << QStringList{"Anna"} << QList<int>();
        QTest::newRow("CSV mit Komma, Kopf Vorname") << QStringLiteral("Vorname,Ort\nAnna,Bonn\n")
                                                     << true << QStringList{"Anna"} << QList<int>();
        QTest::newRow("Vorname und Nachname")
            << QStringLiteral(
                   "Nr;Vorname;Nachname\r\n1;Anna;Müller\r\n2;;Schmidt\r\n3;;\r\n"
                   ";;\r\n4;Bob;\r\n5; Eva Maria ; von Berg \r\n")
            << true << QStringList{"Anna_Müller", "Schmidt", "Bob", "Eva_Maria_von_Berg"}
            << QList<int>{4};
        // A tab separates the columns here, and the first name still comes first whatever the
        // column order.
        QTest::newRow("Nachname vor Vorname, Groß- und Kleinschreibung")
            << QStringLiteral("NACHNAME\tvorname\nMüller\tAnna\n") << true
            << QStringList{"Anna_Müller"} << QList<int>();
        // Next to Vorname, a Name column acts as the last name, so Müller and Anna give
        // Anna_Müller.
        QTest::newRow("Vorname und Name") << QStringLiteral("Name;Vorname\nMüller;Anna\n") << true
                                          << QStringList{"Anna_Müller"} << QList<int>();
        // The quoted header " Spieler " matches once its blanks are trimmed. The row ";" has only
        // empty fields, so it is not counted.
        QTest::newRow("Spieler") << QStringLiteral("Punkte;\" Spieler \"\n3;Anna\n;\n") << true
                                 << QStringList{"Anna"} << QList<int>();
        QTest::newRow("Nachname allein") << QStringLiteral("Ort;Nachname\nBonn;Müller\nUlm;\n")
                                         << true << QStringList{"Müller"} << QList<int>{3};
        // A club goes into brackets at the end of the name; an empty one adds nothing, a club
        // without a name makes no name.
        QTest::newRow("Verein")
            << QStringLiteral(
                   "Vorname;Nachname;VEREIN\nAnna;Müller; SV  Nord \nBob;Baum;\n"
                   ";;SV Süd\nCarl;;TSV (Ost)\n")
            << true << QStringList{"Anna_Müller_(SV_Nord)", "Bob_Baum", "Carl_(TSV_(Ost))"}
            << QList<int>{4};
        // The club is still appended after the name, even when its column comes first.
        QTest::newRow("Verein neben Name") << QStringLiteral("Verein,Name\nSV Nord,Anna\n") << true
                                           << QStringList{"Anna_(SV_Nord)"} << QList<int>();
    }
    // The lists here are small, so the count of rows without a name equals the kept line numbers.
    // None of these rows may refuse a name or stop the reading.
    void liste() {
        QFETCH(QString, text);
        QFETCH(bool, csv);
        QFETCH(QStringList, namen);
        QFETCH(QList<int>, ohneNamen);
        const Spielerliste liste = namenAusListe(text, csv);
        QCOMPARE(liste.namen, namen);
        QCOMPARE(liste.ohneNamen, ohneNamen);
        QCOMPARE(liste.ohneNamenAnzahl, ohneNamen.size());
        QCOMPARE(liste.abgelehntAnzahl, 0);
        QVERIFY(!liste.abgebrochen);
    }

    // Names the files cannot hold are refused with their reason, the others kept; an unclosed
    // quote that swallows the rest of the file makes one name over the limit.
    void abgelehnteNamen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("csv");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("abgelehnt");
        const QString grenze = QString(MAX_NAMENSLAENGE, QLatin1Char('x'));
        // Şahin Yılmaz is refused with a reason built from its first character. A name exactly
        // MAX_NAMENSLAENGE long is kept, and one character more is refused with the length
        // message.
        QTest::newRow("Zeilen") << QStringLiteral("Anna\nŞahin Yılmaz\n") + grenze +
                                       QStringLiteral("\n") + grenze + QStringLiteral("y\nBob\n")
                                << false << QStringList{"Anna", grenze, "Bob"}
                                << QStringList{
                                       namensMeldung(QStringLiteral("Şahin_Yılmaz"),
                                                     namensFehler(QStringLiteral("Ş"))),
                                       namensMeldung(grenze + QStringLiteral("y"),
                                                     QStringLiteral("ist länger als 100 Zeichen"))};
        // The quote before Bob never closes, so that field runs to the end of the file. Anna alone
        // is kept.
        QString offen = QStringLiteral("Anna;1\r\n\"Bob;2\r\n");
        for (int i = 0; i < 5000; ++i) offen += QStringLiteral("Carl;%1\r\n").arg(i);
        QTest::newRow("offene Anführung")
            << offen << true << QStringList{"Anna"}
            << QStringList{namensMeldung(alsSpielername(offen.mid(offen.indexOf(QLatin1Char('B')))),
                                         QStringLiteral("ist länger als 100 Zeichen"))};
    }
    void abgelehnteNamen() {
        QFETCH(QString, text);
        QFETCH(bool, csv);
        QFETCH(QStringList, namen);
        QFETCH(QStringList, abgelehnt);
        const Spielerliste liste = namenAusListe(text, csv);
        QCOMPARE(liste.namen, namen);
        QCOMPARE(liste.abgelehnt, abgelehnt);
        QCOMPARE(liste.abgelehntAnzahl, abgelehnt.size());
    }

    // A list of names the files cannot hold keeps the messages the summary shows and counts the
    // rest, so a large junk list costs no memory.
    void vieleAbgelehnteNamen() {
        QString text = QStringLiteral("Name;Punkte\r\n");
        for (int i = 0; i < 100000; ++i) text += QStringLiteral("王%1;3\r\n;%1\r\n").arg(i);
        const Spielerliste liste = namenAusListe(text, true);
        QVERIFY(liste.namen.isEmpty());
        QCOMPARE(liste.abgelehntAnzahl, 100000);
        QCOMPARE(liste.abgelehnt.size(), GEZEIGTE_NAMEN);
        // The last kept message is for 王9, so the kept messages are the first refused names in
        // file order. The odd line numbers 3 to 21 are likewise the first ten rows without a name.
        QCOMPARE(liste.abgelehnt.last(),
                 namensMeldung(QStringLiteral("王9"), namensFehler(QStringLiteral("王"))));
        QCOMPARE(liste.ohneNamenAnzahl, 100000);
        QCOMPARE(liste.ohneNamen, (QList<int>{3, 5, 7, 9, 11, 13, 15, 17, 19, 21}));
    }

    // Reading stops at the first name beyond the places: what follows it is not even looked at.
    void hoechstensSovieleNamenWiePlaetze_data() {
        QTest::addColumn<bool>("csv");
        QTest::addColumn<int>("anzahl");
        for (const bool csv : {false, true}) {
            const char* art = csv ? "CSV" : "Zeilen";
            QTest::addRow("%s, genau voll", art) << csv << MAX_SPIELER;
            QTest::addRow("%s, einer zu viel", art) << csv << MAX_SPIELER + 1;
            QTest::addRow("%s, viele zu viel", art) << csv << 100000;
        }
    }
    void hoechstensSovieleNamenWiePlaetze() {
        QFETCH(bool, csv);
        QFETCH(int, anzahl);
        // In CSV mode the Name header picks the first column, so names are S1, S2 and so on. As
        // plain lines, the whole "S1;3" is the name.
        QString text = csv ? QStringLiteral("Name;Punkte\r\n") : QString();
        QStringList erwartet;
        for (int i = 1; i <= anzahl; ++i) {
            text += QStringLiteral("S%1;3\r\n").arg(i);
            if (i <= MAX_SPIELER)
                erwartet << (csv ? QStringLiteral("S%1") : QStringLiteral("S%1;3")).arg(i);
        }
        // Both trailing lines are only read when the list fits. So a list exactly full gets one
        // refused name and, in CSV mode, one row without a name, while a stopped read shows
        // neither.
        text += QStringLiteral("Şahin;3\r\n");      // refused if it were read
        if (csv) text += QStringLiteral(";3\r\n");  // a row without a name
        const Spielerliste liste = namenAusListe(text, csv);
        QCOMPARE(liste.namen, erwartet);
        QCOMPARE(liste.abgebrochen, anzahl > MAX_SPIELER);
        QCOMPARE(liste.abgelehnt.size(), anzahl > MAX_SPIELER ? 0 : 1);
        QCOMPARE(liste.ohneNamen.isEmpty(), anzahl > MAX_SPIELER || !csv);
    }

    // The file's name decides between text and CSV; a missing file is not read.
    void datei() {
        // The same bytes are read as lines from .txt, header included, and as CSV from .CSV, so
        // the extension is matched regardless of case.
        QTemporaryDir ordner;
        const QByteArray bytes = "Nr;Name\r\n1;J\xFCrgen Kr\xE4mer\r\n";
        const QString txt = ordner.filePath(QStringLiteral("liste.txt"));
        const QString csv = ordner.filePath(QStringLiteral("liste.CSV"));
        schreibeDatei(txt, bytes);
        schreibeDatei(csv, bytes);
        QCOMPARE(leseSpielerliste(txt)->namen, (QStringList{"Nr;Name", "1;Jürgen_Krämer"}));
        QCOMPARE(leseSpielerliste(csv)->namen, QStringList{"Jürgen_Krämer"});
        // Each error is preset to the other value, so the comparison proves that leseSpielerliste
        // wrote it.
        ListenFehler fehler = ListenFehler::KeinText;
        QVERIFY(!leseSpielerliste(ordner.filePath(QStringLiteral("fehlt.txt")), &fehler));
        QCOMPARE(fehler, ListenFehler::NichtLesbar);
        // The control bytes make dekodiereListe refuse the file, which is reported as KeinText.
        schreibeDatei(txt, QByteArray("Anna\n\x01\x02\x03\n"));
        QVERIFY(!leseSpielerliste(txt, &fehler));
        QCOMPARE(fehler, ListenFehler::KeinText);
    }

    // A file picked by mistake (a film, a disk image) is refused unread; a list at the limit is
    // still read.
    void grosseDatei() {
        QTemporaryDir ordner;
        const QString liste = ordner.filePath(QStringLiteral("liste.txt"));
        QByteArray bytes = "Anna\r\n";
        // The spaces pad the file to exactly GROESSTE_TEXTDATEI bytes. The trailing line of blanks
        // yields no name, so only Anna is read.
        bytes.append(GROESSTE_TEXTDATEI - bytes.size(), ' ');
        schreibeDatei(liste, bytes);
        QCOMPARE(leseSpielerliste(liste)->namen, QStringList{"Anna"});
        // One byte more than GROESSTE_TEXTDATEI and the file is refused with an empty result.
        schreibeDatei(liste, bytes + ' ');
        QVERIFY(!leseSpielerliste(liste));
    }
};

// The tests run with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestSpielerliste)
#include "tst_spielerliste.moc"
