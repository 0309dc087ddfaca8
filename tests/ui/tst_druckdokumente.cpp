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
