// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the results page in a real browser (Debian's Chromium, headless) and checks the DOM it
// builds: the page carries no charset declaration, so the umlauts must come through the
// browser's default decoding, which for a German system is Windows-1252.

#include "publication/htmlseite.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "publication/beispielturnier.h"
#include "support/chromium.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "support/linuxprogramm.h"

namespace {

// The DOM as the browser serialises it, or an empty text with the reason in `fehler`. The page
// and the profile are given as the Linux browser sees them (under Wine through drive Z:).
QString domVon(const QString& seite, const QString& profil, QString& fehler) {
    const LinuxLauf browser =
        fuehreLinuxAus(QStringLiteral("chromium"),
                       chromiumArgumente(profil)
                           << "--dump-dom" << QUrl::fromLocalFile(unixPfad(seite)).toString(),
                       90000);
    if (!browser.beendet) {
        fehler = "Chromium did not finish within 90 s";
        return {};
    }
    if (browser.code != 0) {
        fehler = QStringLiteral("Chromium failed with exit code %1").arg(browser.code);
        return {};
    }
    return QString::fromUtf8(browser.ausgabe);
}

}  // namespace

class TestHtmlbrowser : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;

private slots:
    void seiteImBrowser() {
        if (!linuxProgrammDa(QStringLiteral("chromium")))
            QSKIP(
                "/usr/bin/chromium is missing: install Debian's chromium package "
                "(scripts/install-deps --test does)");

        Turnier t = beispielturnier();
        t.gespielteRunden = t.angezeigteRunde = 2;
        t.sitzplan[2][1] = {0, 9, 8, 7, 6, 5};
        t.sitzplan[2][2] = {0, 4, 3, 2, 1};
        t.spieler[8].name = "<b>fett</b>";                   // id 7
        t.spieler[9].name = "\"><script>alert(1)</script>";  // id 8
        HtmlOptionen o;
        o.turniername = "Pokal € Köln";
        o.homepageLink = "http://example.org/?a=1&b=2";

        QTemporaryDir dir;
        QVERIFY(dir.isValid() && QDir(dir.path()).mkdir("profil"));
        FakeDialoge dialoge;
        const HtmlErgebnis ergebnis = generiereHTML(t, o, Programmordner(dir.path()), dialoge);
        QVERIFY(ergebnis.geschrieben);

        QString fehler;
        const QString dom = domVon(ergebnis.ziel.pfad, dir.filePath("profil"), fehler);
        QVERIFY2(!dom.isEmpty(), qPrintable(fehler));

        // Windows-1252 read as such: the euro sign is 0x80 there, which Latin-1 lacks.
        QCOMPARE(alleTreffer(dom, "<title>(.*?)</title>"), QStringList{"Pokal € Köln"});
        QCOMPARE(alleTreffer(dom, "<a href=\"([^\"]*)\">Pokal"),
                 QStringList{"http://example.org/?a=1&amp;b=2"});

        // Every round table with one row per table, names and points in seat order.
        QCOMPARE(alleTreffer(dom, "<h3>(.*?)</h3>"),
                 QStringList({"Runde 1", "Runde 2", "Tabelle nach 2 von 3 Runden "}));
        const QStringList tabellen = alleTreffer(dom, "<table[^>]*>(.*?)</table>");
        QCOMPARE(tabellen.size(), 4);  // two rounds, standings, point keys
        const QStringList runde1 = alleTreffer(tabellen[0], "<tr>(.*?)</tr>");
        QCOMPARE(runde1.size(), 2);
        QCOMPARE(alleTreffer(runde1[0], "<t[hd]>(.*?)</t[hd]>"),
                 QStringList({"/game T1", "Jörg Müßig", "Cleo", "Dirk", "Anna", "Eva", "250", "200",
                              "150", "310", "150"}));
        QCOMPARE(alleTreffer(runde1[1], "<t[hd]>(.*?)</t[hd]>"),
                 QStringList({"/game T2", "Finn", "&lt;b&gt;fett&lt;/b&gt;",
                              "\"&gt;&lt;script&gt;alert(1)&lt;/script&gt;", "Ben", "", "100", "90",
                              "0", "240"}));
        const QStringList runde2 = alleTreffer(tabellen[1], "<tr>(.*?)</tr>");
        QCOMPARE(runde2.size(), 2);
        QCOMPARE(alleTreffer(runde2[1], "<td>(.*?)</td>").mid(0, 4),
                 QStringList({"Anna", "Dirk", "Cleo", "Jörg Müßig"}));

        // Standings: a header row and one row per player.
        QCOMPARE(alleTreffer(tabellen[2], "<tr>(.*?)</tr>").size(), 1 + 9);

        // The names with markup are text: no element came from them.
        QVERIFY(!dom.contains("<script"));
        QVERIFY(!dom.contains("<b>fett"));
    }
};

QTEST_GUILESS_MAIN(TestHtmlbrowser)
#include "tst_htmlbrowser.moc"
