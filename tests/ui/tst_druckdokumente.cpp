// SPDX-License-Identifier: GPL-3.0-or-later
// The printed documents written into PDF files and read back as text: every name present,
// the tables in order, the pages a full-size tournament needs.

#include "support/deutsch.h"
#include "support/turnierbau.h"
#include "ui/druck/druckdokumente.h"
#include "ui/pdftext.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Names a text extraction could trip over: umlauts, a quote, a semicolon, 60 characters.
const QStringList kKleineNamen{
    QStringLiteral("Anna"),
    QStringLiteral("Börje_Müller"),
    QStringLiteral("Clara"),
    QStringLiteral("Dieter;D."),
    QStringLiteral("Emma\"Em\""),
    QStringLiteral("Fritz"),
    QStringLiteral("Greta"),
    QStringLiteral("Ida"),
    QStringLiteral("Maximiliane_Theodora_von_und_zu_Hohenschwangau-Wittelsbac")};

Druckkopf kopf() {
    return {QStringLiteral("Sommerturnier"), 1, QDateTime(QDate(2026, 7, 4), QTime(18, 30))};
}

// Round 1 of three tables of three: 1 2 3 | 4 5 6 | 7 8 9.
Turnier kleinesTurnier() {
    Turnier t;
    meldeSpieler(t, kKleineNamen);
    setzeRunde(t, 1, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    return t;
}

QString spielerName(int id) {
    return QStringLiteral("Spieler%1").arg(id, 3, 10, QLatin1Char('0'));
}

// 150 players, rounds 1..runden drawn at 36 tables of four and two of three; player i plays at
// table (i + r) mod 38 in round r. Places and points differ for every player.
Turnier grossesTurnier(int runden) {
    Turnier t;
    QStringList namen;
    for (int id = 1; id <= 150; ++id) namen << spielerName(id);
    meldeSpieler(t, namen);
    for (int r = 1; r <= runden; ++r) {
        QList<QList<int>> tische;
        int id = 1;
        for (int tisch = 1; tisch <= 38; ++tisch) {
            QList<int> sitze;
            for (int sitz = 0; sitz < (tisch <= 36 ? 4 : 3); ++sitz) sitze << id++;
            tische << sitze;
        }
        setzeRunde(t, r, tische);
    }
    for (int s = 1; s <= 150; ++s) {
        SpielerDaten& sp = t.spieler[s];
        sp.platz = static_cast<std::int16_t>(s);
        for (int r = 1; r <= runden; ++r) {
            sp.spielpunkte[r] = 200 - s;
            sp.moduspunkte[r] = (150 - s) / 2.0;
            sp.spielpunkte[0] += sp.spielpunkte[r];
            sp.moduspunkte[0] += sp.moduspunkte[r];
        }
    }
    return t;
}

// Position of every word in the list, in text order; fails when one is missing.
void pruefeReihenfolge(const QString& text, const QStringList& erwartet) {
    const QStringList w = woerter(text);
    int vorher = -1;
    for (const QString& wort : erwartet) {
        const int stelle = w.indexOf(wort, vorher + 1);
        QVERIFY2(stelle > vorher, qPrintable(wort + QStringLiteral(" fehlt oder steht zu früh")));
        vorher = stelle;
    }
}

// Round 1 of the names given, seated in that order at tables of three.
Turnier turnierMit(const QStringList& namen) {
    Turnier t;
    meldeSpieler(t, namen);
    QList<QList<int>> tische;
    for (int id = 1; id <= namen.size(); ++id) {
        if ((id - 1) % 3 == 0) tische << QList<int>();
        tische.last() << id;
    }
    setzeRunde(t, 1, tische);
    return t;
}

// "Name T5 3" for every seated player of round 1, sorted by name (the names of these tests sort
// the same by their characters as by the locale).
QStringList sitzplanSortiert(const Turnier& t, int tischnummerOffset) {
    QStringList eintraege;
    for (int tisch = 1; tisch <= MAX_TISCHE; ++tisch)
        for (int sitz = 1; sitz <= MAX_SITZE; ++sitz)
            if (const int id = t.sitzplan[1][tisch][sitz]; id > 0)
                eintraege << QStringLiteral("%1 T%2 %3")
                                 .arg(getSpielername(t, id))
                                 .arg(tisch + tischnummerOffset - 1)
                                 .arg(sitz);
    std::sort(eintraege.begin(), eintraege.end());
    return eintraege;
}

// The seating by name as printed, "Name T5 3" in reading order: page by page, column by column.
// The k-th entry of a line stands in column k, as only a page's last column can end early.
QStringList sitzplanGelesen(const QStringList& seiten, int* spalten = nullptr) {
    static const QRegularExpression eintrag(QStringLiteral("(\\S+)\\s+(T\\d+)\\s+(\\d+)(?=\\s|$)"));
    QStringList gelesen;
    int meiste = 0;
    for (const QString& seite : seiten) {
        QList<QStringList> zeilen;
        for (const QString& zeile : seite.split(QLatin1Char('\n'))) {
            QStringList inZeile;
            for (auto it = eintrag.globalMatch(zeile); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                inZeile << m.captured(1) + QLatin1Char(' ') + m.captured(2) + QLatin1Char(' ') +
                               m.captured(3);
            }
            meiste = std::max(meiste, int(inZeile.size()));
            zeilen << inZeile;
        }
        for (int spalte = 0; spalte < meiste; ++spalte)
            for (const QStringList& zeile : zeilen)
                if (spalte < zeile.size()) gelesen << zeile[spalte];
    }
    if (spalten) *spalten = meiste;
    return gelesen;
}

QStringList tischLabels(int von, int bis) {
    QStringList labels;
    for (int tisch = von; tisch <= bis; ++tisch) labels << QStringLiteral("T%1").arg(tisch);
    return labels;
}

}  // namespace

class TestDruckdokumente : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;
    QTemporaryDir ordner_;

    QStringList seiten(const Druckauftrag& auftrag) { return pdfSeiten(auftrag, ordner_.path()); }

private slots:
    void tischlisteKlein() {
        const Turnier t = kleinesTurnier();
        const Druckauftrag auftrag = tischlisteAuftrag(t, 1, kopf());
        QCOMPARE(auftrag.titel, QStringLiteral("Tischliste Runde 1"));
        const QStringList s = seiten(auftrag);
        QCOMPARE(s.size(), 1);
        QVERIFY(s[0].contains(QStringLiteral("Sommerturnier")));
        QVERIFY(s[0].contains(QStringLiteral("Tischliste Runde 1")));
        QVERIFY(s[0].contains(QStringLiteral("Seite 1 von 1")));
        // Two blocks side by side: T1 and T2 share a line, T3 follows.
        pruefeReihenfolge(s[0],
                          {QStringLiteral("Tisch"), QStringLiteral("T1"), QStringLiteral("Tisch"),
                           QStringLiteral("T2"), QStringLiteral("Tisch"), QStringLiteral("T3")});
        for (const QString& name : kKleineNamen)
            QVERIFY2(woerter(s[0]).contains(name), qPrintable(name));
    }

    void tischlisteVoll() {
        Druckkopf k = kopf();
        k.tischnummerOffset = 11;
        const QStringList s = seiten(tischlisteAuftrag(grossesTurnier(1), 1, k));
        // Tables of four: four rows of two blocks per page, 38 tables on five pages.
        QCOMPARE(s.size(), 5);
        QVERIFY(s[4].contains(QStringLiteral("Seite 5 von 5")));
        for (const QString& seite : s) QVERIFY(seite.contains(QStringLiteral("Sommerturnier")));
        pruefeReihenfolge(s[0], tischLabels(11, 18));
        pruefeReihenfolge(s[4], tischLabels(43, 48));
        const QStringList alle = woerter(s.join(QLatin1Char(' ')));
        for (int id = 1; id <= 150; ++id) QVERIFY(alle.contains(spielerName(id)));
    }

    void ergebniszettelKlein() {
        const Druckauftrag auftrag = ergebniszettelAuftrag(kleinesTurnier(), 1, kopf());
        QCOMPARE(auftrag.titel, QStringLiteral("Ergebniszettel Runde 1"));
        const QStringList s = seiten(auftrag);
        QCOMPARE(s.size(), 1);
        // Every slip names the tournament, the round and its table, and heads its columns.
        QCOMPARE(s[0].count(QStringLiteral("Sommerturnier")), 3);
        QCOMPARE(s[0].count(QStringLiteral("Unterschrift")), 3);
        QVERIFY(s[0].contains(QStringLiteral("Runde 1 – Tisch T1")));
        QVERIFY(s[0].contains(QStringLiteral("Runde 1 – Tisch T3")));
        pruefeReihenfolge(s[0], kKleineNamen);
    }

    void ergebniszettelVoll() {
        const QStringList s = seiten(ergebniszettelAuftrag(grossesTurnier(1), 1, kopf()));
        // Slips of four players, four to a page: 38 slips on ten pages.
        QCOMPARE(s.size(), 10);
        QCOMPARE(s[0].count(QStringLiteral("Unterschrift")), 4);
        QCOMPARE(s[9].count(QStringLiteral("Unterschrift")), 2);
        QVERIFY(s[9].contains(QStringLiteral("Runde 1 – Tisch T38")));
        QStringList namen;
        for (int id = 1; id <= 150; ++id) namen << spielerName(id);
        pruefeReihenfolge(s.join(QLatin1Char(' ')), namen);
    }

    // 70 players: three columns when the longest line fits one (a page), else two (two pages,
    // 28 lines a column); a long name is set smaller, never cut.
    void sitzplanSpalten_data() {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<int>("spalten");
        QTest::addColumn<int>("seitenzahl");
        QStringList kurz;
        for (int i = 1; i <= 70; ++i)
            kurz << QStringLiteral("Ute%1").arg(i, 2, 10, QLatin1Char('0'));
        QStringList lang = kurz;
        lang[34] = kKleineNamen.last();
        QTest::newRow("kurze Namen") << kurz << 3 << 1;
        QTest::newRow("ein langer Name") << lang << 2 << 2;
    }
    void sitzplanSpalten() {
        QFETCH(QStringList, namen);
        QFETCH(int, spalten);
        QFETCH(int, seitenzahl);
        const Turnier t = turnierMit(namen);
        const Druckauftrag auftrag = sitzplanNachNamenAuftrag(t, 1, kopf());
        QCOMPARE(auftrag.titel, QStringLiteral("Sitzplan nach Namen Runde 1"));
        QVERIFY(!auftrag.querformat);
        const QStringList s = seiten(auftrag);
        QCOMPARE(s.size(), seitenzahl);
        pruefeReihenfolge(s[0], {QStringLiteral("Sommerturnier"), QStringLiteral("Sitzplan"),
                                 QStringLiteral("nach"), QStringLiteral("Namen"),
                                 QStringLiteral("Runde"), QStringLiteral("1")});
        int gedruckteSpalten = 0;
        QCOMPARE(sitzplanGelesen(s, &gedruckteSpalten), sitzplanSortiert(t, 1));
        QCOMPARE(gedruckteSpalten, spalten);
    }

    // 150 players seated apart from their name order: every one once, in name order column by
    // column over the pages, with the table numbers of the round grid and the seat.
    void sitzplanVoll() {
        Turnier t;
        QStringList namen;
        for (int id = 1; id <= 150; ++id) namen << spielerName((id * 67) % 150 + 1);
        meldeSpieler(t, namen);
        QList<QList<int>> tische;
        for (int id = 1; id <= 150; ++id) {
            if ((id - 1) % 4 == 0) tische << QList<int>();
            tische.last() << id;
        }
        setzeRunde(t, 1, tische);
        Druckkopf k = kopf();
        k.tischnummerOffset = 11;
        const QStringList s = seiten(sitzplanNachNamenAuftrag(t, 1, k));
        QCOMPARE(sitzplanGelesen(s), sitzplanSortiert(t, 11));
        // Three columns of 28 lines: 84 players a page.
        QCOMPARE(s.size(), 2);
        for (int seite = 0; seite < s.size(); ++seite) {
            QVERIFY(s[seite].contains(QStringLiteral("Sommerturnier")));
            QVERIFY(s[seite].contains(QStringLiteral("Seite %1 von 2").arg(seite + 1)));
        }
    }

    void ranglisteKlein() {
        Turnier t = kleinesTurnier();
        t.spieler[2].moduspunkte[0] = 12.5;
        t.spieler[2].moduspunkte[1] = 12.5;
        t.spieler[2].spielpunkte[1] = 40;
        const Druckauftrag auftrag = ranglisteAuftrag(t, kopf());
        QCOMPARE(auftrag.titel, QStringLiteral("Rangliste"));
        QVERIFY(!auftrag.querformat);
        const QStringList s = seiten(auftrag);
        QCOMPARE(s.size(), 1);
        QVERIFY(s[0].contains(QStringLiteral("Rangliste nach Runde 1")));
        QVERIFY(s[0].contains(QStringLiteral("Stand: 04.07.26 18:30")));
        pruefeReihenfolge(s[0], {QStringLiteral("Platz"), QStringLiteral("Name"),
                                 QStringLiteral("Moduspkt."), QStringLiteral("Spielpkt.")});
        pruefeReihenfolge(s[0], kKleineNamen);
        // The row of Börje: mode points in the grid's format, then game points and round 1.
        pruefeReihenfolge(
            s[0], {QStringLiteral("Börje_Müller"), QStringLiteral("12,50"), QStringLiteral("0"),
                   QStringLiteral("40"), QStringLiteral("12,50")});
    }

    void ranglisteVoll() {
        const Druckauftrag auftrag = ranglisteAuftrag(grossesTurnier(5), kopf());
        QVERIFY(auftrag.querformat);
        const QStringList s = seiten(auftrag);
        // Landscape: 28 rows a page, 150 players on six pages, each headed by the columns.
        QCOMPARE(s.size(), 6);
        for (const QString& seite : s)
            pruefeReihenfolge(
                seite, {QStringLiteral("Runde"), QStringLiteral("5"), QStringLiteral("Platz"),
                        QStringLiteral("Name"), QStringLiteral("Spiel"), QStringLiteral("Modus")});
        QStringList namen;
        for (int id = 1; id <= 150; ++id) namen << spielerName(id);
        pruefeReihenfolge(s.join(QLatin1Char(' ')), namen);
    }

    // Fifteen rounds are wider than a landscape page: smaller type, every column still there.
    void ranglisteFuenfzehnRunden() {
        const QStringList s = seiten(ranglisteAuftrag(grossesTurnier(15), kopf()));
        QVERIFY(!s.isEmpty());
        pruefeReihenfolge(s[0], {QStringLiteral("Runde"), QStringLiteral("15")});
        QVERIFY(woerter(s.join(QLatin1Char(' '))).contains(spielerName(150)));
    }
};

QTEST_MAIN(TestDruckdokumente)
#include "tst_druckdokumente.moc"
