// SPDX-License-Identifier: GPL-3.0-or-later
// The largest tournament with the largest values and names the program takes, through every file
// it writes and back: the save file, the autosave, the results page, the standings CSV and the
// placement export. No file holds "inf" or "nan", each stays far below the readers' 10 MB, and
// what is read back is what was written.

#include "core/spielername.h"
#include "files/csv.h"
#include "files/platzierungen.h"
#include "files/ranglistecsv.h"
#include "files/speicherdatei.h"
#include "files/textdatei.h"
#include "files/zeilendatei.h"
#include "publication/htmlseite.h"
#include "results/spielpunkte.h"
#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "support/vollesturnier.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <limits>

namespace {

constexpr std::int32_t kKleinste = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kGroesste = std::numeric_limits<std::int32_t>::max();

// A name of the longest length, of the characters that grow most in the files: quotes and
// ampersands in the page, separators in the CSV, characters beyond ASCII in the code page.
QString laengsterName(int nummer) {
    QString name = QStringLiteral("S%1_").arg(nummer);
    const QString fuellung = QStringLiteral("\"&<>;,'ÿ€Œ");
    while (name.size() < MAX_NAMENSLAENGE) name += fuellung;
    return name.left(MAX_NAMENSLAENGE);
}

// 150 players, 15 rounds at 30 tables of 5, every point-key value at one end of its range, the
// quotient bonus at its limit and game points at the ends of 32 bits, scored by the program's
// own rules: in odd rounds the winner has the largest game points and the others the smallest,
// in even rounds the winner -1 and the others the smallest (the largest quotient).
Turnier groesstesTurnier(int modus, double bonus, double schluessel) {
    Turnier t = vollesTurnier();
    TurnierEinstellungen& e = t.einstellungen;
    e.modus = static_cast<std::int16_t>(modus);
    e.quotientenBonus = bonus;
    for (int groesse = MIN_TISCHGROESSE_SCHLUESSEL; groesse <= MAX_TISCHGROESSE_SCHLUESSEL;
         ++groesse)
        for (int platz = 1; platz <= MAX_SITZE; ++platz)
            e.punkteTabelle[groesse][platz] = schluessel;
    for (int p = 1; p <= t.spielerAnzahl; ++p) {
        SpielerDaten& s = t.spieler[p];
        s.name = laengsterName(p);
        s.spielpunkte.fill(0);
        s.moduspunkte.fill(0);
    }
    for (int r = 1; r <= t.gespielteRunden; ++r) {
        t.angezeigteRunde = static_cast<std::int16_t>(r);
        for (int tisch = 1; tisch <= t.tischeProRunde[r]; ++tisch)
            for (int sitz = 1; sitz <= t.tischGroesse[r][tisch]; ++sitz) {
                const std::int32_t sieger = r % 2 == 1 ? kGroesste : -1;
                updateSpielpunkte(t, t.sitzplan[r][tisch][sitz], sitz == 1 ? sieger : kKleinste);
            }
    }
    return t;
}

void pruefeEndlich(const QByteArray& bytes, qint64 groesse) {
    static const QRegularExpression unendlich(QStringLiteral("(?<![a-z])(inf|nan)(?![a-z])"),
                                              QRegularExpression::CaseInsensitiveOption);
    QVERIFY(!ausWindows1252(bytes).contains(unendlich));
    QVERIFY2(bytes.size() < groesse, qPrintable(QString::number(bytes.size())));
}

// Everything a save file keeps, read back: the same names, settings and points, and a second
// save gives the same bytes.
void pruefeGeladen(const QString& pfad, const Turnier& t, const QByteArray& erwartet) {
    FakeDialoge dialoge;
    Turnier gelesen;
    QVERIFY(DatenLaden(gelesen, pfad, dialoge));
    QVERIFY(dialoge.aufrufe.isEmpty());
    QVERIFY(gelesen.einstellungen.punkteTabelle == t.einstellungen.punkteTabelle);
    QCOMPARE(gelesen.einstellungen.quotientenBonus, t.einstellungen.quotientenBonus);
    for (int p = 1; p <= t.spielerAnzahl; ++p) {
        QCOMPARE(gelesen.spieler[p].name, t.spieler[p].name);
        QVERIFY(gelesen.spieler[p].spielpunkte == t.spieler[p].spielpunkte);
        for (int r = 0; r <= t.gespielteRunden; ++r)
            QCOMPARE(zahlText(gelesen.spieler[p].moduspunkte[r]),
                     zahlText(t.spieler[p].moduspunkte[r]));
    }
    QTemporaryDir dir;
    const QString zweite = dir.filePath(QStringLiteral("zweite.sav"));
    QVERIFY(DatenSpeichern(gelesen, zweite, dialoge));
    QCOMPARE(dateiInhalt(zweite), erwartet);
}

}  // namespace

class TestGroesstesTurnier : public QObject {
    Q_OBJECT

    DeutschesGebietsschema deutsch_;

private slots:
    void dateien_data() {
        QTest::addColumn<int>("modus");
        QTest::addColumn<double>("bonus");
        QTest::addColumn<double>("schluessel");
        const double groesster = PUNKTE_SCHLUESSEL_MAX;
        QTest::newRow("Nur Punkte") << int(kennzahl(Spielmodus::NurPunkte)) << 0.0 << groesster;
        QTest::newRow("Punkte + Platz Bonus")
            << int(kennzahl(Spielmodus::PunktePlatzBonus)) << 0.0 << groesster;
        QTest::newRow("Punkte + Platz Bonus, kleinster Schlüssel")
            << int(kennzahl(Spielmodus::PunktePlatzBonus)) << 0.0 << -groesster;
        QTest::newRow("Erst Platz dann Punkte")
            << int(kennzahl(Spielmodus::ErstPlatzDannPunkte)) << 0.0 << groesster;
        QTest::newRow("Quotienten, größter Bonus")
            << int(kennzahl(Spielmodus::PlatzQuotientenBonus)) << QUOTIENTEN_BONUS_MAX << groesster;
        QTest::newRow("Quotienten, kleinster Bonus")
            << int(kennzahl(Spielmodus::PlatzQuotientenBonus)) << -QUOTIENTEN_BONUS_MAX
            << groesster;
    }
    void dateien() {
        QFETCH(int, modus);
        QFETCH(double, bonus);
        QFETCH(double, schluessel);
        const Turnier t = groesstesTurnier(modus, bonus, schluessel);
        for (int p = 1; p <= t.spielerAnzahl; ++p) {
            QCOMPARE(namensFehler(t.spieler[p].name), QString());
            for (const double m : t.spieler[p].moduspunkte) QVERIFY(std::isfinite(m));
        }
        if (modus == kennzahl(Spielmodus::PlatzQuotientenBonus) && bonus > 0)
            QCOMPARE(t.spieler[t.sitzplan[2][1][2]].moduspunkte[2],
                     schluessel + 2147483648.0 * QUOTIENTEN_BONUS_MAX);

        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Data")));
        const Programmordner ordner(dir.path());
        FakeDialoge dialoge;

        const QString sav = dir.filePath(QStringLiteral("t.sav"));
        QVERIFY(DatenSpeichern(t, sav, dialoge));
        const QByteArray gespeichert = dateiInhalt(sav);
        pruefeEndlich(gespeichert, GROESSTE_TEXTDATEI / 50);
        pruefeGeladen(sav, t, gespeichert);

        QVERIFY(AutoSave(t, ordner, dialoge));
        QCOMPARE(dateiInhalt(autoSavePfad(t, ordner)), gespeichert);
        pruefeGeladen(autoSavePfad(t, ordner), t, gespeichert);

        const HtmlErgebnis seite = generiereHTML(t, HtmlOptionen{}, ordner, dialoge);
        QVERIFY(seite.geschrieben);
        const QByteArray html = dateiInhalt(seite.ziel.pfad);
        pruefeEndlich(html, GROESSTE_TEXTDATEI / 5);
        const QString htmlText = ausWindows1252(html);
        for (int p = 1; p <= t.spielerAnzahl; ++p)
            QCOMPARE(htmlText.count(t.spieler[p].name.toHtmlEscaped()), 1 + t.gespielteRunden);

        const QString csvPfad = dir.filePath(QStringLiteral("rangliste.csv"));
        QVERIFY(RanglisteCsvExportieren(t, csvPfad, dialoge));
        const QByteArray csv = dateiInhalt(csvPfad);
        pruefeEndlich(csv, GROESSTE_TEXTDATEI / 50);
        const QList<QStringList> saetze = leseCsv(QString::fromUtf8(csv.mid(3)), QLatin1Char(';'));
        QCOMPARE(saetze.size(), 1 + t.spielerAnzahl);
        for (int p = 1; p <= t.spielerAnzahl; ++p) {
            QCOMPARE(saetze[p][1], t.spieler[p].name);
            bool zahl = false;
            const double summe = QLocale().toDouble(saetze[p][4], &zahl);
            QVERIFY(zahl);
            QCOMPARE(summe, t.spieler[p].moduspunkte[0]);
        }

        QVERIFY(PlatzierungenExportieren(t, ordner, dialoge));
        const QByteArray plaetze = dateiInhalt(ordner.datei(kPlatzierungenDatei));
        pruefeEndlich(plaetze, GROESSTE_TEXTDATEI / 100);
        ZeilenLeser leser(*leseTextdatei(ordner.datei(kPlatzierungenDatei)));
        QCOMPARE(leser.text(), QStringLiteral("Platzierungsfile V1"));
        QCOMPARE(leser.int16(), t.spielerAnzahl);
        for (int p = 1; p <= t.spielerAnzahl; ++p) {
            QCOMPARE(leser.int16(), t.spieler[p].platz);
            QCOMPARE(leser.text(), t.spieler[p].name);
        }
        QVERIFY(leser.ok());
        QVERIFY(dialoge.aufrufe.isEmpty());
        qInfo("Bytes: Speicherdatei %lld, Seite %lld, CSV %lld, Platzierungen %lld",
              qint64(gespeichert.size()), qint64(html.size()), qint64(csv.size()),
              qint64(plaetze.size()));
    }
};

QTEST_GUILESS_MAIN(TestGroesstesTurnier)
#include "tst_groesstesturnier.moc"
