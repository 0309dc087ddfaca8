// SPDX-License-Identifier: GPL-3.0-or-later
// A printed list of players read back from its PDF: every text whole and in its column's order,
// the heads on every page, no row lost or doubled between pages, the closing note once below the
// last row.

#include "support/deutsch.h"
#include "ui/gemeinsam/drucktabelle.h"
#include "ui/pdftext.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kSchluss = QStringLiteral("Schlusszeile der Liste");
const QRegularExpression kName(QStringLiteral("^Name\\d{3}$"));

// Rows "n Name0nn 12,5 ..." with `spalten` columns in all.
std::vector<QStringList> zeilen(int anzahl, int spalten) {
    std::vector<QStringList> z;
    for (int i = 1; i <= anzahl; ++i) {
        QStringList zeile{QString::number(i), QStringLiteral("Name%1").arg(i, 3, 10, QChar('0'))};
        for (int s = 2; s < spalten; ++s) zeile << QStringLiteral("%1,5").arg(i * 100 + s);
        z.push_back(zeile);
    }
    return z;
}

QStringList kopf(int spalten) {
    QStringList k{QStringLiteral("Platz"), QStringLiteral("Name")};
    for (int s = 2; s < spalten; ++s) k << QStringLiteral("Wert%1").arg(s);
    return k;
}

struct Gedruckt {
    QStringList seiten;
    // Per page the rows as their words, in the order read.
    QList<QList<QStringList>> zeilen;
};

Gedruckt drucke(int anzahl, int spalten, bool mitSchluss, const QString& ordner) {
    Drucktabelle tabelle(kopf(spalten), zeilen(anzahl, spalten));
    if (mitSchluss) tabelle.setzeSchlusszeile(kSchluss);
    const Seitenrahmen rahmen{QStringLiteral("Liga"), QStringLiteral("Probe"), QString()};
    const Druckauftrag auftrag{QStringLiteral("Probe"), false,
                               [&](QPagedPaintDevice& geraet) { tabelle.zeichne(geraet, rahmen); }};
    Gedruckt g;
    g.seiten = pdfSeiten(auftrag, ordner);
    for (const QString& seite : g.seiten) {
        QList<QStringList> aufSeite;
        for (const QString& zeile : seite.split(QLatin1Char('\n'))) {
            const QStringList w = woerter(zeile);
            if (w.size() > 1 && kName.match(w[1]).hasMatch()) aufSeite << w;
        }
        g.zeilen << aufSeite;
    }
    return g;
}

}  // namespace

class TestDrucktabelle : public QObject {
    Q_OBJECT

    DeutschesGebietsschema deutsch_;
    QTemporaryDir ordner_;

private slots:
    void zeilenUeberSeiten_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("spalten");
        QTest::addColumn<bool>("mitSchluss");
        QTest::newRow("eine Seite") << 5 << 5 << true;
        QTest::newRow("viele Seiten") << 120 << 5 << true;
        QTest::newRow("ohne Schlusszeile") << 120 << 5 << false;
        // Wider than the page: set smaller, every text still whole in its column.
        QTest::newRow("breiter als die Seite") << 60 << 24 << true;
    }
    void zeilenUeberSeiten() {
        QFETCH(int, anzahl);
        QFETCH(int, spalten);
        QFETCH(bool, mitSchluss);
        const Gedruckt g = drucke(anzahl, spalten, mitSchluss, ordner_.path());
        QVERIFY(!g.seiten.isEmpty());
        const std::vector<QStringList> erwartet = zeilen(anzahl, spalten);
        int naechste = 0;
        for (int s = 0; s < g.seiten.size(); ++s) {
            const QStringList w = woerter(g.seiten[s]);
            QVERIFY(w.contains(QStringLiteral("Seite")));
            // The heads above the first row of every page.
            const int platz = w.indexOf(QStringLiteral("Platz"));
            QVERIFY(platz >= 0);
            QCOMPARE(w.mid(platz, spalten), kopf(spalten));
            QVERIFY(platz < w.indexOf(g.zeilen[s].value(0).value(1)));
            // Full pages all alike; only the last may have fewer rows.
            if (s < g.seiten.size() - 1) QCOMPARE(g.zeilen[s].size(), g.zeilen[0].size());
            for (const QStringList& zeile : g.zeilen[s]) QCOMPARE(zeile, erwartet[naechste++]);
            const bool schluss = g.seiten[s].contains(kSchluss);
            QCOMPARE(schluss, mitSchluss && s == g.seiten.size() - 1);
            if (schluss)
                QVERIFY(g.seiten[s].indexOf(kSchluss) > g.seiten[s].indexOf(erwartet.back()[1]));
        }
        QCOMPARE(naechste, anzahl);
    }

    // The closing note has its row on every page, so it fits below a full last page too.
    void schlusszeileHatIhrenPlatz() {
        const Gedruckt mit = drucke(120, 5, true, ordner_.path());
        const Gedruckt ohne = drucke(120, 5, false, ordner_.path());
        QVERIFY(mit.seiten.size() > 1);
        QCOMPARE(mit.zeilen[0].size(), ohne.zeilen[0].size() - 1);
        const int proSeite = mit.zeilen[0].size();
        const Gedruckt voll = drucke(2 * proSeite, 5, true, ordner_.path());
        QCOMPARE(voll.seiten.size(), 2);
        QCOMPARE(voll.zeilen[1].size(), proSeite);
        QVERIFY(voll.seiten[1].contains(kSchluss));
    }
};

QTEST_MAIN(TestDrucktabelle)
#include "tst_drucktabelle.moc"
