// SPDX-License-Identifier: GPL-3.0-or-later
// The phone page in a real browser (Debian's Chromium, headless) at a phone's 360 × 740: the
// DOM it builds from the server's answer, and a screenshot of that size. With KABRI_HANDY_BILD
// set to a file name the screenshot is kept there (docs/handy_seite.png is made so).

#include "handy/handymeldungen.h"

#include "handy/httpklient.h"
#include "support/chromium.h"
#include "support/linuxprogramm.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// A phone's screen.
QStringList browserArgumente(const QString& profil) {
    // The window size makes the screenshot exactly the phone's 360 × 740, which `pngGroesse` later
    // checks; hidden scrollbars keep them from taking part of that width.
    return chromiumArgumente(profil) << "--hide-scrollbars"
                                     << "--window-size=360,740";
}

// Width and height from a PNG file's header.
QSize pngGroesse(const QString& datei) {
    // Reads the first 24 bytes: the 8-byte PNG signature, the first chunk's 4-byte length, its
    // type at offset 12, then width and height as big-endian 32-bit values at offsets 16 and 20.
    QFile f(datei);
    // An unreadable, short or non-PNG file yields an empty QSize, which fails the later comparison
    // with 360 × 740.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray kopf = f.read(24);
    if (kopf.size() < 24 || !kopf.startsWith("\x89PNG\r\n\x1a\n") || kopf.mid(12, 4) != "IHDR")
        return {};
    return QSize(qFromBigEndian<qint32>(kopf.constData() + 16),
                 qFromBigEndian<qint32>(kopf.constData() + 20));
}

}  // namespace

class TestHandybrowser : public QObject {
    Q_OBJECT

private slots:
    // Skipped rather than failed when the chromium program is not installed.
    void seiteImBrowser() {
        if (!linuxProgrammDa(QStringLiteral("chromium")))
            QSKIP(
                "/usr/bin/chromium is missing: install Debian's chromium package "
                "(scripts/install-deps --test does)");
        Handymeldungen h;
        // Port 0 lets the system choose a free port, read back through `port()`; an empty string
        // means the start succeeded.
        QCOMPARE(h.starte(QStringLiteral("127.0.0.1"), 0), QString());
        HandyRunde r;
        r.runde = 3;
        // The names hold umlauts, ß, a long hyphenated name and HTML markup, so the page must keep
        // UTF-8 intact and escape the markup.
        r.tische = {{7,
                     QStringLiteral("T7"),
                     {"Jörg Müßig", "<b>Bob</b>", "Cleo-Marie Oberhausen-Weißenfels", "Dirk"},
                     {}}};
        h.neueRunde(r);
        const QByteArray pfad = "/T/" + h.stand().tische.first().code.toLatin1();
        const quint16 port = h.port();

        // Another phone reported before: the page shows its numbers and "Stimmt".
        const HttpAntwort erste = httpklient::sende(port, httpklient::get(port, pfad));
        // The GET supplies the one-time form code and the device cookie the POST needs; the report
        // makes the later page show the numbers, "gemeldet" and the "Stimmt" button.
        QCOMPARE(httpklient::sende(
                     port, httpklient::post(port, pfad,
                                            "code=" + httpklient::formularcode(erste.koerper) +
                                                "&sitz1=61&sitz2=40&sitz3=40&sitz4=-3",
                                            httpklient::cookie(erste)))
                     .status,
                 200);

        QTemporaryDir dir;
        // The browser profile lives inside the temporary directory and goes with it.
        QVERIFY(dir.isValid() && QDir(dir.path()).mkdir("profil"));
        const QString adresse = h.eintragsadresse(7);
        // `--dump-dom` prints the DOM the browser built, after scripts ran; each browser run gets
        // up to 90 seconds.
        const LinuxLauf dom = fuehreLinuxAus(
            QStringLiteral("chromium"),
            browserArgumente(dir.filePath("profil")) << "--dump-dom" << adresse, 90000);
        QVERIFY2(dom.beendet && dom.code == 0, "Chromium failed");
        const QString seite = QString::fromUtf8(dom.ausgabe);

        QCOMPARE(alleTreffer(seite, "<h1>(.*?)</h1>"), QStringList{"Runde 3 – Tisch T7"});
        QCOMPARE(alleTreffer(seite, "<p class=\"stand\">(.*?)</p>"),
                 QStringList{"Stand: gemeldet"});
        QCOMPARE(alleTreffer(seite, "<label for=\"sitz\\d\">(.*?)</label>"),
                 QStringList({"Jörg Müßig", "&lt;b&gt;Bob&lt;/b&gt;",
                              "Cleo-Marie Oberhausen-Weißenfels", "Dirk"}));
        QCOMPARE(alleTreffer(seite,
                             "<input id=\"[^\"]*\" name=\"(sitz\\d)\" type=\"text\" "
                             "inputmode=\"numeric\""),
                 QStringList({"sitz1", "sitz2", "sitz3", "sitz4"}));
        // The equal 40s share rank 2 and the next score gets rank 4, so ranks count the players
        // ahead.
        QCOMPARE(alleTreffer(seite, "<td>(-?\\d+ \\(\\d\\.\\))</td>"),
                 QStringList({"61 (1.)", "40 (2.)", "40 (2.)", "-3 (4.)"}));
        QCOMPARE(alleTreffer(seite, "<button type=\"submit\">(.*?)</button>"),
                 QStringList({"Melden", "Stimmt", "Problem melden"}));
        // The markup in the name must appear only escaped, never as a live tag.
        QVERIFY(!seite.contains("<b>Bob"));

        const QString bild = dir.filePath("handy_seite.png");
        // The screenshot is a second browser run on the same profile and address.
        const LinuxLauf foto = fuehreLinuxAus(QStringLiteral("chromium"),
                                              browserArgumente(dir.filePath("profil"))
                                                  << "--screenshot=" + unixPfad(bild) << adresse,
                                              90000);
        QVERIFY2(foto.beendet && foto.code == 0, "Chromium failed");
        QCOMPARE(pngGroesse(bild), QSize(360, 740));
        const QString ablage = qEnvironmentVariable("KABRI_HANDY_BILD");
        if (!ablage.isEmpty()) {
            // The old file is removed first because QFile::copy does not overwrite an existing
            // file.
            QFile::remove(ablage);
            QVERIFY(QFile::copy(bild, ablage));
        }
    }
};

QTEST_GUILESS_MAIN(TestHandybrowser)
#include "tst_handybrowser.moc"
