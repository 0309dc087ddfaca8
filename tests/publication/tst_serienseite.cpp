// SPDX-License-Identifier: GPL-3.0-or-later
#include "publication/serienseite.h"

#include "files/serienwertungcsv.h"
#include "files/textdatei.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// One event of two players; the name of the second and the event's title are given.
struct Beispiel {
    // A series with the given title and one event with the given title.
    Serie serie;
    // Standings computed by serienwertung from the one event result, with the series' rules as
    // they are by default.
    QList<SerienZeile> tabelle;
};

// Anna places 1st with 12.5 points and `name` 2nd with -3. The page shows these as "12,50" and
// "-3", and the CSV shows them as "12,5" and "-3".
Beispiel beispiel(const QString& titel, const QString& eventTitel, const QString& name) {
    Beispiel b;
    b.serie.titel = titel;
    SerienEvent e;
    e.titel = eventTitel;
    b.serie.events << e;
    EventErgebnis ergebnis;
    ergebnis.plaetze << EventPlatz{QStringLiteral("Anna"), 1, 12.5} << EventPlatz{name, 2, -3};
    b.tabelle = serienwertung(b.serie.regeln, {ergebnis}, {});
    return b;
}

}  // namespace

// Tests the series page bytes, its escaping, header link and line ends, the series CSV, and write
// failures for both.
class TestSerienseite : public QObject {
    Q_OBJECT

    DeutschesGebietsschema deutsch_;

private slots:
    // Names and titles are escaped as on the results page; what Windows-1252 cannot hold
    // becomes "?".
    void maskiert_data() {
        // Each row gives a text and the form it must have on the page.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("seite");
        QTest::newRow("Tag") << "<script>"
                             << "&lt;script&gt;";
        // An existing entity is escaped again, so user text never becomes markup.
        QTest::newRow("Entität") << "&amp;"
                                 << "&amp;amp;";
        QTest::newRow("Anführung") << "a\"b"
                                   << "a&quot;b";
        QTest::newRow("Umlaut") << "Müller"
                                << "Müller";
        // Ł has no Windows-1252 byte and comes back as "?".
        QTest::newRow("außerhalb der Codepage") << "Łukasz"
                                                << "?ukasz";
    }
    // The same text is used as the series title, the event title and the second player's name.
    void maskiert() {
        QFETCH(QString, text);
        QFETCH(QString, seite);
        const Beispiel b = beispiel(text, text, text);
        // Decodes the Windows-1252 bytes so the page can be searched as text.
        const QString html = ausWindows1252(serienSeite(b.serie, b.tabelle, HtmlOptionen()));
        QCOMPARE(html.count(seite), 4);  // title, heading, the event's column, the name
        // Only when escaping changed the text must the raw form be absent. For "Müller" and
        // "&amp;", the expected form still contains the input, so this check is skipped.
        if (!seite.contains(text)) QVERIFY(!html.contains(text));
        QVERIFY(html.contains(QStringLiteral("<title>") + seite + QStringLiteral("</title>")));
        QVERIFY(html.contains(QStringLiteral("<td align=\"center\">") + seite +
                              QStringLiteral("</td>")));
        QVERIFY(html.contains(QStringLiteral("<th align=\"center\">") + seite +
                              QStringLiteral("</th>")));
    }

    // Checks line ends, colours, the escaped link, the default event label and the number forms on
    // a plain page.
    void formUndFarben() {
        Beispiel b = beispiel(QString(), QString(), QStringLiteral("Bob"));
        HtmlOptionen o;
        o.turniername = QStringLiteral("Liga");
        o.homepageLink = QStringLiteral("http://x/?a=1&b=2");
        o.farbDefHTML = QStringLiteral("F0E8FF");
        o.farbDefTabelle = QStringLiteral("CCEEFF");
        const QByteArray bytes = serienSeite(b.serie, b.tabelle, o);
        QVERIFY(!bytes.contains("\n\n"));
        // Every LF belongs to a CR LF, and no empty lines appear.
        QVERIFY(bytes.count("\r\n") == bytes.count("\n"));
        const QString html = ausWindows1252(bytes);
        QVERIFY(html.startsWith(QStringLiteral("<html>\r\n<head>\r\n<title>Liga</title>")));
        QVERIFY(html.contains(QStringLiteral("<body bgcolor = \"#F0E8FF\">")));
        QVERIFY(html.contains(QStringLiteral(
            "<center><H1><a href=\"http://x/?a=1&amp;b=2\">Liga</a></H1></center>")));
        QVERIFY(html.contains(QStringLiteral("<table border=\"1\" bgcolor = \"#CCEEFF\">")));
        // An event with no title is labelled by its number.
        QVERIFY(html.contains(QStringLiteral("<th align=\"center\">Turnier 1</th>")));
        QVERIFY(html.contains(QStringLiteral("<td align=\"center\">12,50</td>")));
        QVERIFY(html.contains(QStringLiteral("<td align=\"center\">-3</td>")));
        QVERIFY(html.contains(QStringLiteral("Punkte je Turnier: die Moduspunkte des Turniers.")));
        QVERIFY(html.endsWith(QStringLiteral("</body>\r\n</html>\r\n")));
    }

    // A javascript link is dropped entirely: the heading has no anchor and the word appears
    // nowhere on the page.
    void keinSkriptImKopf() {
        Beispiel b = beispiel(QString(), QString(), QStringLiteral("Bob"));
        HtmlOptionen o;
        o.turniername = QStringLiteral("Liga");
        o.homepageLink = QStringLiteral("javascript:alert(document.cookie)");
        const QString html = ausWindows1252(serienSeite(b.serie, b.tabelle, o));
        QVERIFY(html.contains(QStringLiteral("<center><H1>Liga</H1></center>")));
        QVERIFY(!html.contains(QStringLiteral("javascript")));
    }

    // The event title holds the CSV separator, and the second name starts with "=".
    void csv() {
        Beispiel b = beispiel(QString(), QStringLiteral("Abend; 1"), QStringLiteral("=SUMME(A1)"));
        const QByteArray bytes = serienwertungCsv(b.serie, b.tabelle);
        // UTF-8 byte order mark, skipped before decoding.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList zeilen = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
        // The final CR LF leaves an empty fourth part.
        QCOMPARE(zeilen.size(), 4);  // head, two players, the end of the last line
        // Columns are place, name, events played, total and one per event. The title with ";" is
        // quoted.
        QCOMPARE(zeilen[0], QStringLiteral("Platz;Name;Turniere;Punkte;\"Abend; 1\""));
        QCOMPARE(zeilen[1], QStringLiteral("1;Anna;1;12,5;12,5"));
        // Only the place and numbers of the second row are pinned down. The name field between
        // them is left unchecked.
        QVERIFY(zeilen[2].startsWith(QStringLiteral("2;")));
        QVERIFY(zeilen[2].endsWith(QStringLiteral(";1;-3;-3")));
    }

    // Both writers aim at a path inside the missing folder "fehlt".
    void schreibfehler() {
        QTemporaryDir ordner;
        const Beispiel b = beispiel(QString(), QString(), QStringLiteral("Bob"));
        FakeDialoge dialoge;
        const QString pfad = ordner.filePath(QStringLiteral("fehlt/serie.html"));
        QVERIFY(!schreibeSerienSeite(b.serie, b.tabelle, HtmlOptionen(), pfad, dialoge));
        QVERIFY(!schreibeSerienwertungCsv(b.serie, b.tabelle, pfad, dialoge));
        // Each failure adds one message: the HTML one first, then the CSV one.
        QCOMPARE(dialoge.meldungen().size(), 2);
        QVERIFY(dialoge.meldungen()[0].startsWith(
            QStringLiteral("Die HTML-Seite konnte nicht geschrieben werden:\n")));
        QVERIFY(dialoge.meldungen()[1].startsWith(
            QStringLiteral("Die Serienwertung konnte nicht als CSV gespeichert werden:\n")));
    }
};

QTEST_GUILESS_MAIN(TestSerienseite)
#include "tst_serienseite.moc"
