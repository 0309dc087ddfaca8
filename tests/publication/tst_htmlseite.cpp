// SPDX-License-Identifier: GPL-3.0-or-later
#include "publication/htmlseite.h"

#include "core/uhr.h"
#include "files/textdatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "publication/beispielturnier.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"

namespace {

// Options most tests start from. The umlaut in the name is what the byte checks in ganzeSeite look
// for as a single Windows-1252 byte, and the plain http link is one the heading keeps as an
// anchor.
HtmlOptionen beispielOptionen() {
    HtmlOptionen o;
    o.turniername = QStringLiteral("Kabri-Cup Köln");
    o.homepageLink = QStringLiteral("http://example.org/cup");
    return o;
}

// Returns `mal` copies of `zeile`, or an empty list when `mal` is zero or less. It builds runs of
// identical lines such as the five "<col width=\"120\">" of a round table.
QStringList wiederhole(const QString& zeile, int mal) {
    QStringList z;
    for (int i = 0; i < mal; ++i) z << zeile;
    return z;
}

// The lines from the first one equal to `von` up to, not including, the first one starting with
// `bis` after it.
QStringList abschnitt(const QStringList& zeilen, const QString& von, const QString& bis) {
    // `von` must match a whole line, while `bis` only needs to be a prefix. If `von` is missing,
    // the result is empty, so the QCOMPARE that uses it fails and shows the whole expected section
    // as absent.
    const int anfang = zeilen.indexOf(von);
    if (anfang < 0) return {};
    // The search for `bis` starts after `anfang`, because `von` may itself start with `bis`. In
    // laufendeRunde, "<H3>Runde 3</H3>" starts with "<H3>", so starting at `anfang` would end the
    // section at once.
    int ende = anfang + 1;
    while (ende < zeilen.size() && !zeilen[ende].startsWith(bis)) ++ende;
    // If no line starts with `bis`, `ende` reaches the list size and the section runs to the end
    // of the page.
    return zeilen.mid(anfang, ende - anfang);
}

// A centred cell as used in the standings and point-key rows. The content goes in unchanged, so
// callers pass text already in its escaped page form.
QStringList zelle(const QString& inhalt) {
    return {QStringLiteral("<td align=\"center\">") + inhalt + QStringLiteral("</td>")};
}

// The footer prefix without its timestamp. modus uses it as the end of the mode explanation, so
// that section does not depend on the clock.
const QString kFussAnfang = QStringLiteral("<br><br><br><br> <center> letze Aktualisierung:");

}  // namespace

// Tests the page lines from htmlZeilen against exact expectations and the file generiereHTML
// writes. The expected numbers and times use German forms such as "12,50", "2,5" and "05.03.24".
class TestHtmlseite : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;

private slots:
    // Fixes the clock, so the footer that ganzeSeite expects is known in advance. The page shows
    // only hours and minutes, so the seconds set here never appear.
    void initTestCase() { uhrFestlegen(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))); }
    // Hands uhrFestlegen a null QDateTime after the last test, as the counterpart of the setting
    // in initTestCase.
    void cleanupTestCase() { uhrFestlegen(QDateTime()); }

    // Builds the whole expected page for beispielturnier line by line and compares it. It then
    // writes the same page to disk and checks its encoding, line ends and location.
    void ganzeSeite() {
        // The round table's colgroup spans 11 columns: one for the table label, five for names and
        // five for points. That is 1 + 5 + 5 = 11, matching one 90-wide col followed by five
        // 120-wide and five 30-wide cols.
        QStringList erwartet = {"<html>",
                                "<head>",
                                "<title>Kabri-Cup Köln</title>",
                                "</head>",
                                "<body bgcolor = \"#F0E8FF\">",
                                "<center><H1><a href=\"http://example.org/cup\">Kabri-Cup "
                                "Köln</a></H1></center><br><br>",
                                "<H3>Runde 1</H3>",
                                "<table border=\"1\" bgcolor = \"#CCEEFF\">",
                                "<colgroup width=\"150\" span=\"11\">",
                                "<col width=\"90\">"};
        // Each round row is a label cell, five name cells and the point cells. T2 seats four
        // players, so its fifth name cell is empty and it has four point cells instead of five. A
        // row can therefore hold 11 or 10 cells. The standings heading ends with a space.
        erwartet << wiederhole("<col width=\"120\">", 5) << wiederhole("<col width=\"30\">", 5)
                 << "</colgroup>"
                 << "<tr>"
                 << "<th>/game T1</th>"
                 << "<td>Jörg Müßig</td>"
                 << "<td>Cleo</td>"
                 << "<td>Dirk</td>"
                 << "<td>Anna</td>"
                 << "<td>Eva</td>"
                 << "<td>250</td>"
                 << "<td>200</td>"
                 << "<td>150</td>"
                 << "<td>310</td>"
                 << "<td>150</td>"
                 << "</tr>"
                 << "<tr>"
                 << "<th>/game T2</th>"
                 << "<td>Finn</td>"
                 << "<td>Gina</td>"
                 << "<td>Hugo</td>"
                 << "<td>Ben</td>"
                 << "<td></td>"
                 << "<td>100</td>"
                 << "<td>90</td>"
                 << "<td>0</td>"
                 << "<td>240</td>"
                 << "</tr>"
                 << "</table>"
                 << "<br><br><br>"
                 << "<H3>Tabelle nach 1 von 3 Runden </H3>"
                 << "<table border=\"1\" bgcolor = \"#CCEEFF\">"
                 << "<colgroup width=\"100\" span=\"4\">"
                 << "<col width=\"30\">"
                 << "<col width=\"150\">"
                 << "<col width=\"55\">"
                 << "<col width=\"55\">"
                 << "</colgroup>"
                 << "<tr>"
                 << "<th align=\"center\">Platz</th>"
                 << "<th align=\"center\">Name</th>"
                 << "<th align=\"center\">Moduspunkte<sup>1)</sup></th>"
                 << "<th align=\"center\">Spielpunkte</th></tr>";
        // Expected standings rows of rank, name, mode points and game points. Players equal on
        // points share a rank and the next rank skips: Dirk and Eva both have 8 and 150 and are
        // both "5.", and Finn follows as "7.".
        const char* stand[][4] = {
            {"1.", "Anna", "40000,00", "310"}, {"2.", "Jörg Müßig", "12,50", "250"},
            {"3.", "Ben", "12", "240"},        {"4.", "Cleo", "12", "200"},
            {"5.", "Dirk", "8", "150"},        {"5.", "Eva", "8", "150"},
            {"7.", "Finn", "4", "100"},        {"8.", "Gina", "2", "90"},
            {"9.", "Hugo", "-3", "0"}};
        // Each standings row is four centred cells wrapped in its own <tr> and </tr> lines.
        for (const auto& zeile : stand) {
            erwartet << "<tr>";
            for (const char* wert : zeile) erwartet << zelle(QString::fromUtf8(wert));
            erwartet << "</tr>";
        }
        // After the standings comes the mode-point key: a titled table with one column per table
        // size, here 3, 4 and 5 players.
        erwartet << "</table>"
                 << "<br><br><b><sup>1)</sup>Moduspunkte:</b>"
                 << "<table border=\"1\" bgcolor = \"#CCEEFF\">"
                 << "<colgroup width=\"100\" span=\"4\">" << wiederhole("<col width=\"70\">", 4)
                 << "</colgroup>"
                 << "<tr>"
                 << "<th align=\"center\">Platz</th>"
                 << "<th align=\"center\">3 Spieler</th>"
                 << "<th align=\"center\">4 Spieler</th>"
                 << "<th align=\"center\">5 Spieler</th>";
        // Expected key values, one row per place and one column each for 3, 4 and 5 players.
        // Places a table size does not reach still show 0: place 4 at a three-player table is "0".
        // Fractions use a decimal comma, as in "2,5" and "3,75".
        const char* schluessel[][3] = {{"3", "4", "5"},
                                       {"2", "2,5", "3,75"},
                                       {"1", "1", "2"},
                                       {"0", "0", "1"},
                                       {"0", "0", "0"}};
        // Places run from 1 to 5, so the row is schluessel[platz - 1]. Each row opens with a bold
        // "N. Platz" cell.
        for (int platz = 1; platz <= 5; ++platz) {
            erwartet << "<tr>" << zelle(QStringLiteral("<b>%1. Platz</b>").arg(platz));
            for (const char* wert : schluessel[platz - 1]) erwartet << zelle(wert);
            erwartet << "</tr>";
        }
        // The footer shows the fixed clock to the minute, followed by the credit line and the
        // closing tags.
        erwartet << "</table>"
                 << "<br><br><br><br> <center> letze Aktualisierung: 05.03.24 14:07</center>"
                 << "<br><center>erstellt mit <a href=https://kabri.example/>Kabri V3.0.1</a> vom "
                    "Kabri-Team </center>"
                 << "</body>"
                 << "</html>";

        // Compares line by line up to the shorter length first, so a mismatch reports the first
        // differing line rather than just a size difference.
        const QStringList zeilen = htmlZeilen(beispielturnier(), beispielOptionen());
        for (int i = 0; i < qMin(zeilen.size(), erwartet.size()); ++i)
            QCOMPARE(zeilen[i], erwartet[i]);
        // Checked after the loop, the size catches extra or missing lines at the end that the loop
        // could not reach.
        QCOMPARE(zeilen.size(), erwartet.size());

        // Written as Windows-1252 with CR LF, beside the executable by default.
        QTemporaryDir dir;
        // Stands in for the user dialogs. Its aufrufe must stay empty here, because writing into
        // an existing temporary folder should need no message.
        FakeDialoge dialoge;
        // With no dateiname in the options, the page goes to Turnier.html in the folder given as
        // Programmordner.
        const HtmlErgebnis ergebnis = generiereHTML(beispielturnier(), beispielOptionen(),
                                                    Programmordner(dir.path()), dialoge);
        QVERIFY(ergebnis.geschrieben);
        // No file name was set, so there was none to clear. dateiwahl's "missing folder" row shows
        // the case where this flag is true.
        QVERIFY(!ergebnis.ziel.dateinameLeeren);
        QCOMPARE(ergebnis.ziel.pfad, dir.filePath(QStringLiteral("Turnier.html")));
        QFile f(ergebnis.ziel.pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // 0xF6 is ö as one byte in Windows-1252. In UTF-8 it would be two bytes, so this check
        // proves the encoding. Every line ends in CR LF.
        QVERIFY(bytes.startsWith("<html>\r\n<head>\r\n<title>Kabri-Cup K\xF6ln</title>\r\n"));
        // 0xFC and 0xDF are ü and ß in Windows-1252. They are checked inside a round-table cell,
        // away from the head.
        QVERIFY(bytes.contains("<td>J\xF6rg M\xFC\xDFig</td>\r\n"));
        QVERIFY(bytes.endsWith("</body>\r\n</html>\r\n"));
        // One CR LF per expected line, including after the last one, so no page line holds a line
        // break of its own.
        QCOMPARE(bytes.count("\r\n"), erwartet.size());
        // Ties the file to htmlZeilen: the file equals the lines joined by CR LF, with a final CR
        // LF, encoded by zuWindows1252.
        QCOMPARE(bytes,
                 zuWindows1252(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        QVERIFY(dialoge.aufrufe.isEmpty());
    }

    // Each row sets the table designation and offset and gives the expected first col line and
    // every plain "<th>" label cell of round 1. beispielturnier's first round has two tables, so
    // there are two labels.
    void tischbezeichnung_data() {
        QTest::addColumn<QString>("bezeichnung");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("ersteSpalte");
        QTest::addColumn<QStringList>("kopfzellen");
        // The offset is the number of the first table: with offset 5, the two tables read T5 and
        // T6.
        QTest::newRow("T from 5") << "T"
                                  << "5"
                                  << "<col width=\"90\">"
                                  << QStringList{"<th>/game T5</th>", "<th>/game T6</th>"};
        // An empty designation changes the whole label to "Tisch N" and drops the "/game " prefix.
        QTest::newRow("empty from 5")
            << ""
            << "5"
            << "<col width=\"90\">" << QStringList{"<th>Tisch 5</th>", "<th>Tisch 6</th>"};
        // Typed after the start, where nothing checks it: counts like a word, from 0.
        QTest::newRow("int top") << "T"
                                 << "2147483647"
                                 << "<col width=\"90\">"
                                 << QStringList{"<th>/game T0</th>", "<th>/game T1</th>"};
        // 99999999999 does not fit in an int, and it gives the same result as the "word" row.
        QTest::newRow("beyond int")
            << "T"
            << "99999999999"
            << "<col width=\"90\">" << QStringList{"<th>/game T0</th>", "<th>/game T1</th>"};
        // An offset that is not a number at all makes numbering start at 0.
        QTest::newRow("word") << "T"
                              << "elf"
                              << "<col width=\"90\">"
                              << QStringList{"<th>/game T0</th>", "<th>/game T1</th>"};
        // A two-character designation keeps the first column at 90.
        QTest::newRow("two characters")
            << "Ti"
            << "1"
            << "<col width=\"90\">" << QStringList{"<th>/game Ti1</th>", "<th>/game Ti2</th>"};
        // "Tisch" widens the first column to 150, where "Ti" kept 90.
        QTest::newRow("long designation")
            << "Tisch"
            << "1"
            << "<col width=\"150\">"
            << QStringList{"<th>/game Tisch1</th>", "<th>/game Tisch2</th>"};
    }
    void tischbezeichnung() {
        QFETCH(QString, bezeichnung);
        QFETCH(QString, offset);
        QFETCH(QString, ersteSpalte);
        QFETCH(QStringList, kopfzellen);
        HtmlOptionen o = beispielOptionen();
        o.tischbez = bezeichnung;
        o.tischnummeroffset = offset;
        const QStringList zeilen = htmlZeilen(beispielturnier(), o);
        QCOMPARE(zeilen[9], ersteSpalte);
        QStringList gefunden;
        for (const QString& z : zeilen)
            if (z.startsWith("<th>")) gefunden << z;
        QCOMPARE(gefunden, kopfzellen);
    }

    // Each row sets the mode and the seats per table, and gives the page section that starts with
    // the mode-point title and ends before the footer.
    void modus_data() {
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("spielerProTisch");
        QTest::addColumn<QStringList>("erklaerung");
        const QString titel = "<br><br><b><sup>1)</sup>Moduspunkte:</b>";
        // Mode 1 explains itself in one line and has no key table.
        QTest::newRow("mode 1") << 1 << 4
                                << QStringList{titel,
                                               "Jeder erzielte Spielpunkt wird 1 zu 1 gewertet"};
        // With two seats per table, the key covers 1, 2 and 3 players and places 1 to 3.
        QStringList tabelleZwei = {titel,
                                   "<table border=\"1\" bgcolor = \"#CCEEFF\">",
                                   "<colgroup width=\"100\" span=\"4\">",
                                   "<col width=\"70\">",
                                   "<col width=\"70\">",
                                   "<col width=\"70\">",
                                   "<col width=\"70\">",
                                   "</colgroup>",
                                   "<tr>",
                                   "<th align=\"center\">Platz</th>",
                                   "<th align=\"center\">1 Spieler</th>",
                                   "<th align=\"center\">2 Spieler</th>",
                                   "<th align=\"center\">3 Spieler</th>"};
        // Tables of one player have no point keys: their column stays empty.
        const char* werte[][3] = {{"", "2", "3"}, {"", "0", "2"}, {"", "0", "1"}};
        // Same row layout as the key in ganzeSeite: a bold place cell and then one cell per player
        // count.
        for (int platz = 1; platz <= 3; ++platz) {
            tabelleZwei << "<tr>" << zelle(QStringLiteral("<b>%1. Platz</b>").arg(platz));
            for (const char* w : werte[platz - 1]) tabelleZwei << zelle(w);
            tabelleZwei << "</tr>";
        }
        tabelleZwei << "</table>";
        // Mode 2 shows only the key table.
        QTest::newRow("mode 2, two per table") << 2 << 2 << tabelleZwei;
        // Mode 4 shows the mode-2 table followed by two lines on the quotient bonus. The "0,5" in
        // the text is the quotientenBonus set in modus.
        QTest::newRow("mode 4, two per table")
            << 4 << 2
            << (QStringList(tabelleZwei)
                << "Zusätzlich erhält jeder Spieler [eigenePunkte]/[PunkteSieger]*0,5 Punkte"
                << "<br>Negativer \"Bonus\" ist nicht möglich");
    }
    // Changes only the settings that the explanation depends on, then cuts the section out of the
    // page and compares it whole.
    void modus() {
        QFETCH(int, modus);
        QFETCH(int, spielerProTisch);
        QFETCH(QStringList, erklaerung);
        Turnier t = beispielturnier();
        t.einstellungen.modus = modus;
        t.einstellungen.spielerProTisch = spielerProTisch;
        // This is the source of the "2 Spieler" column the rows expect: 2 for place 1, then 0 and
        // 0.
        t.einstellungen.punkteTabelle[2] = {0, 2};
        // The bonus is given only for mode 4, where the page prints it as "0,5".
        t.einstellungen.quotientenBonus = modus == 4 ? 0.5 : 0;
        const QStringList zeilen = htmlZeilen(t, beispielOptionen());
        QCOMPARE(abschnitt(zeilen, erklaerung.first(), kFussAnfang), erklaerung);
    }

    // Default options give an empty title and a heading with no anchor at all, not one with an
    // empty href.
    void ohneNameUndLink() {
        Turnier t = beispielturnier();
        const QStringList zeilen = htmlZeilen(t, HtmlOptionen());
        QCOMPARE(zeilen[2], "<title></title>");
        QCOMPARE(zeilen[5], "<center><H1></H1></center><br><br>");
    }

    // A round that has been drawn but has no results still gets its own heading and table. The
    // standings count the rounds shown out of all rounds.
    void laufendeRunde() {
        Turnier t = beispielturnier();
        t.einstellungen.rundenzahl = 5;
        t.gespielteRunden = t.angezeigteRunde = 3;
        for (int r = 2; r <= 3; ++r) {  // drawn, no results yet
            t.sitzplan[r][1] = {0, 9, 8, 7, 6, 5};
            t.sitzplan[r][2] = {0, 4, 3, 2, 1};
        }
        const QStringList zeilen = htmlZeilen(t, beispielOptionen());
        QCOMPARE(zeilen.filter(QRegularExpression("^<H3>")),
                 QStringList({"<H3>Runde 1</H3>", "<H3>Runde 2</H3>", "<H3>Runde 3</H3>",
                              "<H3>Tabelle nach 3 von 5 Runden </H3>"}));
        // Offset 15 of the round section is the first <tr>, after H3, table, colgroup, 11 cols and
        // </colgroup>. Round 3's first table opens with Ben, so the names come from that round's
        // seating, not round 1's.
        QCOMPARE(abschnitt(zeilen, "<H3>Runde 3</H3>", "<H3>").mid(15, 3),
                 QStringList({"<tr>", "<th>/game T1</th>", "<td>Ben</td>"}));
        // Worked count: Hugo's 0 in round 1, plus nine seated players each showing 0 in rounds 2
        // and 3. That gives 1 + 2 × 9 = 19. Standings cells carry an align attribute and are not
        // counted.
        QCOMPARE(zeilen.count("<td>0</td>"), 1 + 2 * 9);
    }

    // Seat 4 of table 2 in round 1 is set to 0. The expected row then has an empty name cell and
    // an empty point cell in that seat, where Ben and 240 were before.
    void unbekannterSitz() {
        Turnier t = beispielturnier();
        t.sitzplan[1][2][4] = 0;
        const QStringList runde =
            abschnitt(htmlZeilen(t, beispielOptionen()), "<H3>Runde 1</H3>", "</table>");
        // The slice skips the last <tr> and its label cell, and takes five names and four point
        // cells from round 1's second table.
        QCOMPARE(
            runde.mid(runde.lastIndexOf("<tr>") + 2, 9),
            QStringList({"<td>Finn</td>", "<td>Gina</td>", "<td>Hugo</td>", "<td></td>",
                         "<td></td>", "<td>100</td>", "<td>90</td>", "<td>0</td>", "<td></td>"}));
    }

    // Markup in player names, the title, the link and the table designation must reach the page as
    // text in every place it appears.
    void maskierung() {
        Turnier t = beispielturnier();
        t.spieler[1].name = QStringLiteral("<b>fett</b>");
        t.spieler[2].name = QStringLiteral("\"><script>alert(1)</script>");
        t.spieler[3].name = QStringLiteral("Bär & Co");
        HtmlOptionen o = beispielOptionen();
        o.turniername = QStringLiteral("Cup <2024>");
        o.homepageLink = QStringLiteral("http://x.example/?a=1&b=\"2\"");
        o.tischbez = QStringLiteral("<i>");
        const QStringList zeilen = htmlZeilen(t, o);
        // In the title, only the angle brackets change.
        QCOMPARE(zeilen[2], "<title>Cup &lt;2024&gt;</title>");
        // In the href, & becomes &amp; and " becomes &quot;, so the value cannot close the
        // attribute.
        QCOMPARE(zeilen[5],
                 "<center><H1><a href=\"http://x.example/?a=1&amp;b=&quot;2&quot;\">Cup "
                 "&lt;2024&gt;</a></H1></center><br><br>");
        // The designation is escaped inside the label cell as well.
        QVERIFY(zeilen.contains("<th>/game &lt;i&gt;1</th>"));
        QVERIFY(zeilen.contains("<td>&lt;b&gt;fett&lt;/b&gt;</td>"));
        // The same name is escaped in the standings cell too, not only in the round table.
        QVERIFY(zeilen.contains("<td align=\"center\">&lt;b&gt;fett&lt;/b&gt;</td>"));
        QVERIFY(zeilen.contains("<td>&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;</td>"));
        QVERIFY(zeilen.contains("<td align=\"center\">Bär &amp; Co</td>"));
        // Joined without separators, so the check sees the page as one text.
        const QString seite = zeilen.join(QString());
        QVERIFY(!seite.contains("<script") && !seite.contains("<b>fett") && !seite.contains("<i>"));
        // Everything else is as without the markup.
        QCOMPARE(zeilen.size(), htmlZeilen(beispielturnier(), beispielOptionen()).size());
    }

    // The heading links only to an http, https or relative address; a script address leaves it
    // plain text, and nothing else of the page changes.
    void homepageLink_data() {
        // Each row gives a link and the heading line expected for it.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("kopf");
        const QString ohne = QStringLiteral("<center><H1>Cup</H1></center><br><br>");
        QTest::newRow("javascript") << "javascript:alert(document.cookie)" << ohne;
        QTest::newRow("data") << "data:text/html;base64,PHNjcmlwdD4=" << ohne;
        // A tab inside "javascript" is rejected as well. URL parsers drop tabs, so a browser would
        // still read the scheme.
        QTest::newRow("Tab im Schema") << "java\tscript:alert(1)" << ohne;
        QTest::newRow("relativ")
            << "../liga.html"
            << "<center><H1><a href=\"../liga.html\">Cup</a></H1></center><br><br>";
    }
    void homepageLink() {
        QFETCH(QString, link);
        QFETCH(QString, kopf);
        HtmlOptionen o = beispielOptionen();
        o.turniername = QStringLiteral("Cup");
        o.homepageLink = link;
        const QStringList zeilen = htmlZeilen(beispielturnier(), o);
        QCOMPARE(zeilen[5], kopf);
        // Clearing the link gives the reference page for the rest of the lines.
        o.homepageLink.clear();
        QCOMPARE(zeilen.mid(6), htmlZeilen(beispielturnier(), o).mid(6));
    }

    // Every bgcolor of the page is six hex digits: a colour option that is none gives way to its
    // default, whatever it holds.
    void farben_data() {
        // "bleibt" says whether the given colour appears unchanged or is replaced by the defaults.
        QTest::addColumn<QString>("farbe");
        QTest::addColumn<bool>("bleibt");
        QTest::newRow("Großbuchstaben") << "ABCDEF" << true;
        QTest::newRow("Kleinbuchstaben") << "0a0b0c" << true;
        QTest::newRow("Name") << "hellblau" << false;
        // The page writes the "#" itself, so a value that already has one is rejected.
        QTest::newRow("mit #") << "#F0E8FF" << false;
        QTest::newRow("fünf Ziffern") << "F0E8F" << false;
        QTest::newRow("sieben Ziffern") << "F0E8FFF" << false;
        QTest::newRow("Blank") << "F0E8FF " << false;
        QTest::newRow("leer") << "" << false;
        QTest::newRow("Anführung") << "\"><script>" << false;
    }
    // One value goes to all three colour options. The body's default is F0E8FF, and both table
    // defaults are CCEEFF.
    void farben() {
        QFETCH(QString, farbe);
        QFETCH(bool, bleibt);
        HtmlOptionen o = beispielOptionen();
        o.farbDefHTML = o.farbDefSpielplan = o.farbDefTabelle = farbe;
        const QString seite = htmlZeilen(beispielturnier(), o).join(QLatin1Char('\n'));
        QStringList farben;
        const QRegularExpression bgcolor(QStringLiteral("bgcolor = \"#([^\"]*)\""));
        // Collects the text after "#" in every bgcolor of the page, in page order.
        for (const auto& treffer : bgcolor.globalMatch(seite)) farben << treffer.captured(1);
        // The page, the round, the standings.
        QVERIFY(farben.size() >= 3);
        // Index 0 is the body, so only it falls back to F0E8FF.
        for (int i = 0; i < farben.size(); ++i)
            QCOMPARE(farben[i], bleibt ? farbe : i == 0 ? "F0E8FF" : "CCEEFF");
    }

    // Each row gives the file name the user set and where the page must end up. "leeren" is
    // whether the chosen name was marked to be cleared.
    void dateiwahl_data() {
        QTest::addColumn<QString>("dateiname");  // relative to the test folder, "" = none
        QTest::addColumn<QString>("pfad");       // relative to the program folder "prog"
        QTest::addColumn<bool>("leeren");
        // With no name, the page goes to Turnier.html in the program folder.
        QTest::newRow("none") << ""
                              << "prog/Turnier.html" << false;
        QTest::newRow("existing folder") << "web/ergebnis.htm"
                                         << "web/ergebnis.htm" << false;
        // A name in a folder that does not exist falls back to the default file in the program
        // folder, and the name is marked to be cleared.
        QTest::newRow("missing folder") << "fehlt/ergebnis.htm"
                                        << "prog/Turnier.html" << true;
        // A bare name without a folder is placed in the program folder.
        QTest::newRow("bare file name") << "@seite.html"
                                        << "prog/seite.html" << false;
    }
    // Only "prog" and "web" are created, so "fehlt" is missing for the fallback row.
    void dateiwahl() {
        QFETCH(QString, dateiname);
        QFETCH(QString, pfad);
        QFETCH(bool, leeren);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("prog") && QDir(dir.path()).mkdir("web"));
        HtmlOptionen o = beispielOptionen();
        // "@" marks a name given without a folder.
        o.dateiname = dateiname.isEmpty()         ? QString()
                      : dateiname.startsWith('@') ? dateiname.mid(1)
                                                  : dir.filePath(dateiname);
        FakeDialoge dialoge;
        const HtmlErgebnis e =
            generiereHTML(beispielturnier(), o, Programmordner(dir.filePath("prog")), dialoge);
        // Even in the fallback case, the write succeeds without any dialog.
        QVERIFY(e.geschrieben);
        QCOMPARE(e.ziel.pfad, dir.filePath(pfad));
        QCOMPARE(e.ziel.dateinameLeeren, leeren);
        QVERIFY(QFile::exists(dir.filePath(pfad)));
        QVERIFY(dialoge.aufrufe.isEmpty());
    }

    // Run as root, permissions would not stop the write; a folder that is a regular file does.
    void nichtSchreibbar() {
        // Creates a regular file named "kabri" and passes it as the program folder, so writing
        // kabri/Turnier.html fails.
        QTemporaryDir dir;
        const QString keinOrdner = dir.filePath("kabri");
        QFile f(keinOrdner);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        FakeDialoge dialoge;
        const HtmlErgebnis e = generiereHTML(beispielturnier(), beispielOptionen(),
                                             Programmordner(keinOrdner), dialoge);
        // The failure is reported both in the result and by exactly one message naming the target
        // path in native separators.
        QVERIFY(!e.geschrieben);
        QCOMPARE(dialoge.meldungen(),
                 QStringList{"Die HTML-Seite konnte nicht geschrieben werden:\n" +
                             QDir::toNativeSeparators(keinOrdner + "/Turnier.html")});
    }
};

QTEST_GUILESS_MAIN(TestHtmlseite)
#include "tst_htmlseite.moc"
