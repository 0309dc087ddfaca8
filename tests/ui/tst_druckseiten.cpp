// SPDX-License-Identifier: GPL-3.0-or-later
// Entries over pages: how many stand in a column, where each one stands, and the frame of every
// page, on an A4 page upright (273 mm inside the margins, 6 of them the foot line).

#include "ui/gemeinsam/druckseiten.h"
#include "ui/pdftext.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

// Lets Druckraster be a column type for QTest::addColumn and be read back with QFETCH in
// verteilung.
Q_DECLARE_METATYPE(Druckraster)

namespace {

Druckraster raster(double oben, double kopf, double zeile, double abstand, double unten) {
    Druckraster r;
    r.oben = oben;
    r.kopf = kopf;
    r.zeile = zeile;
    r.zeilenabstand = abstand;
    r.unten = unten;
    return r;
}

// Column c starts at x = c × (breite + abstand), and weise picks the fill order: true fills a
// column before the next, false fills a row across the columns, as the two rows using it show.
Druckraster mitSpalten(Druckraster r, int spalten, double breite, double abstand, bool weise) {
    r.spalten = spalten;
    r.spaltenbreite = breite;
    r.spaltenabstand = abstand;
    r.spaltenweise = weise;
    return r;
}

// Keeps freie rows of every column empty, so rows per column drop by that many: 44 becomes 43 with
// one free row.
Druckraster mitFreienZeilen(Druckraster r, int freie) {
    r.freieZeilen = freie;
    return r;
}

}  // namespace

class TestDruckseiten : public QObject {
    Q_OBJECT

private slots:
    void verteilung_data() {
        QTest::addColumn<Druckraster>("raster");
        QTest::addColumn<int>("eintraege");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("seiten");
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("zeile");
        // Corner in mm from the top left inside the margins; down a column it steps by zeile +
        // zeilenabstand below oben + kopf. For example, entry 27 on page two of the first row sits
        // at 14 + 2 × 10 = 34.
        QTest::addColumn<QPointF>("ecke");
        // 253 mm for rows of 10: 25 a page.
        QTest::newRow("eine Spalte")
            << raster(14, 0, 10, 0, 0) << 60 << 25 << 3 << 27 << 0 << 2 << QPointF(0, 34);
        // Under heads of 9 mm 44 rows of 5.5 would fit; one is kept for the closing note.
        QTest::newRow("Kopf und freie Zeile") << mitFreienZeilen(raster(14, 9, 5.5, 0, 0), 1) << 87
                                              << 43 << 3 << 43 << 0 << 0 << QPointF(0, 23);
        // Five entries of 49 mm need 265 mm with the gaps between them: the gap after the last
        // one takes no room.
        QTest::newRow("Abstand nur zwischen Einträgen")
            << raster(0, 0, 49, 5, 0) << 7 << 5 << 2 << 7 << 0 << 2 << QPointF(0, 108);
        // Room is 273 − 6 − 31 − 4 = 232 mm; four rows take 4 × 50 + 3 × 5 = 215, five would take
        // 269, so eight entries fit a page. Entry 11 is the fourth on page two, filled row by row:
        // row 1, column 1, at 100 + 6 = 106 and 31 + 55 = 86.
        QTest::newRow("zeilenweise") << mitSpalten(raster(31, 0, 50, 5, 4), 2, 100, 6, false) << 11
                                     << 4 << 2 << 11 << 1 << 1 << QPointF(106, 86);
        // Room is 273 − 6 − 14 − 7 − 2 = 244 mm, so 28 rows of 8.5 and 84 entries a page in three
        // columns. Entry 113 is index 29 on page two; filled column by column that is column 1,
        // row 1, at 60 + 5 = 65 and 14 + 7 + 8.5 = 29.5.
        QTest::newRow("spaltenweise") << mitSpalten(raster(14, 7, 8.5, 0, 2), 3, 60, 5, true) << 150
                                      << 28 << 2 << 113 << 1 << 1 << QPointF(65, 29.5);
        // A row taller than the room still takes one entry per page, so three entries need three
        // pages.
        QTest::newRow("Eintrag höher als die Seite")
            << raster(0, 0, 400, 0, 0) << 3 << 1 << 3 << 2 << 0 << 0 << QPointF(0, 0);
        // Zero entries still make one page that runs from 0 to 0; eintrag −1 stops the test before
        // it asks for a place.
        QTest::newRow("keine Einträge")
            << raster(14, 0, 10, 0, 0) << 0 << 25 << 1 << -1 << 0 << 0 << QPointF();
    }
    // Measures on a PDF writer into a memory buffer with a default job's page layout, so no file
    // is needed.
    void verteilung() {
        QFETCH(Druckraster, raster);
        QFETCH(int, eintraege);
        QFETCH(int, eintrag);
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        pdf.setPageLayout(druckSeitenlayout(Druckauftrag{}));
        const Druckflaeche flaeche(pdf);
        const Druckseiten seiten(flaeche, raster, eintraege);
        QTEST(seiten.zeilenProSpalte(), "zeilen");
        QTEST(seiten.seiten(), "seiten");
        // The pages cover the entries end to end, so none is lost or doubled.
        QCOMPARE(seiten.von(0), 0);
        QCOMPARE(seiten.bis(seiten.seiten() - 1), eintraege);
        for (int s = 1; s < seiten.seiten(); ++s) QCOMPARE(seiten.von(s), seiten.bis(s - 1));
        if (eintrag < 0) return;
        const Druckseiten::Platz platz = seiten.platz(eintrag);
        QTEST(platz.spalte, "spalte");
        QTEST(platz.zeile, "zeile");
        QFETCH(QPointF, ecke);
        // Uses a tolerance because the corners are sums of doubles such as 8.5; the message shows
        // the corner found.
        QVERIFY2(qAbs(platz.ecke.x() - ecke.x()) < 1e-9 && qAbs(platz.ecke.y() - ecke.y()) < 1e-9,
                 qPrintable(QStringLiteral("%1, %2").arg(platz.ecke.x()).arg(platz.ecke.y())));
    }

    // Every page in its frame, or with the foot line alone, and its own entries on it.
    void rahmen_data() {
        QTest::addColumn<bool>("mitKopf");
        QTest::newRow("Rahmen") << true;
        QTest::newRow("nur Fußzeile") << false;
    }
    void rahmen() {
        QFETCH(bool, mitKopf);
        const Seitenrahmen rahmen{QStringLiteral("Vereinsabend"), QStringLiteral("Probeliste"),
                                  QStringLiteral("Stand heute")};
        // Entries of 80 mm: three a page, seven on three pages.
        const Druckauftrag auftrag{
            QStringLiteral("Probe"), false, [&](QPagedPaintDevice& geraet) {
                Druckflaeche f(geraet);
                const Druckseiten seiten(f, raster(Druckflaeche::kopfhoehe(rahmen), 0, 80, 0, 0),
                                         7);
                // Draws only page s's entries, each as text at its own corner.
                const Druckseiten::Seite seite = [&](int s) {
                    for (int i = seiten.von(s); i < seiten.bis(s); ++i)
                        f.text(QRectF(seiten.platz(i).ecke, QSizeF(50, 10)),
                               QStringLiteral("Eintrag%1").arg(i + 1), Druckflaeche::schrift(12));
                };
                if (mitKopf)
                    seiten.zeichne(f, rahmen, seite);
                else
                    seiten.zeichneMitFusszeile(f, seite);
            }};
        QTemporaryDir ordner;
        const QStringList s = pdfSeiten(auftrag, ordner.path());
        QCOMPARE(s.size(), 3);
        for (int seite = 0; seite < 3; ++seite) {
            QCOMPARE(s[seite].contains(QStringLiteral("Vereinsabend")), mitKopf);
            QCOMPARE(s[seite].contains(QStringLiteral("Stand heute")), mitKopf);
            QVERIFY(s[seite].contains(QStringLiteral("Seite %1 von 3").arg(seite + 1)));
            QStringList eintraege;
            for (const QString& wort : woerter(s[seite]))
                if (wort.startsWith(QStringLiteral("Eintrag"))) eintraege << wort;
            QStringList erwartet;
            // Page s holds entries 3s + 1 to 3s + 3, capped at 7, so the third page holds only
            // Eintrag7.
            for (int i = 3 * seite + 1; i <= std::min(7, 3 * seite + 3); ++i)
                erwartet << QStringLiteral("Eintrag%1").arg(i);
            QCOMPARE(eintraege, erwartet);
        }
    }
};

QTEST_MAIN(TestDruckseiten)
#include "tst_druckseiten.moc"
