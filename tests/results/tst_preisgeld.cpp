// SPDX-License-Identifier: GPL-3.0-or-later
// The prize-money calculation, the draw by lot, the typing rules and the clipboard text.

#include "core/zufall.h"
#include "results/preisgeld.h"
#include "support/deutsch.h"

#include <QtTest>

namespace {

// Registers players "S1".."Sn" whose standings are their numbers: S1 first.
Turnier turnierMit(int anzahl) {
    Turnier t;
    for (int i = 1; i <= anzahl; ++i) {
        // Registered in reverse, so the calculation must sort to find S1 in slot 1.
        SpielerDaten& sp = t.spieler[anzahl + 1 - i];
        sp.id = static_cast<std::int16_t>(anzahl + 1 - i);
        sp.name = QStringLiteral("S%1").arg(i);
        sp.belegt = true;
        sp.aktiv = true;
        // S1 has 99, S2 has 98, and so on, so a higher standing means more mode points.
        sp.moduspunkte[0] = 100 - i;
    }
    t.spielerAnzahl = static_cast<std::int16_t>(anzahl);
    return t;
}

// Rows written as "platz|prozent|taler|name".
QList<PreisgeldZeile> zeilen(const QStringList& texte) {
    QList<PreisgeldZeile> liste;
    for (const QString& text : texte) {
        const QStringList teile = text.split(QLatin1Char('|'));
        // value() yields an empty string for missing parts, so "1|50||" leaves the amount and the
        // name empty.
        liste.append({teile.value(0), teile.value(1), teile.value(2), teile.value(3)});
    }
    return liste;
}

QStringList texte(const QList<PreisgeldZeile>& liste) {
    QStringList ergebnis;
    for (const PreisgeldZeile& z : liste)
        ergebnis << QStringList{z.platz, z.prozent, z.taler, z.name}.join(QLatin1Char('|'));
    return ergebnis;
}

QStringList namen(const QList<PreisgeldZeile>& liste) {
    QStringList ergebnis;
    for (const PreisgeldZeile& z : liste) ergebnis << z.name;
    return ergebnis;
}

}  // namespace

class TestPreisgeld : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;

private slots:
    // Seeding before each slot makes every draw repeat the same way.
    void init() { zufallSaeen(4711); }

    void berechnung_data() {
        QTest::addColumn<int>("spieler");
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<QStringList>("nachher");
        QTest::addColumn<QString>("prozentSumme");
        QTest::addColumn<QString>("talerSumme");

        // The pot is 50 per registered player: 9 players give 450, so 50 % is 225.
        QTest::newRow("9 Spieler, 50/30/20")
            << 9 << QStringList{"1|50||", "2|30||", "3|20||"}
            << QStringList{"1|50|225|S1", "2|30|135|S2", "3|20|90|S3"} << "100"
            << "450";
        // 15 % of 7·50 = 350 is 52,5, written with a decimal comma.
        QTest::newRow("7 Spieler, 15 % mit Komma")
            << 7 << QStringList{"1|15||"} << QStringList{"1|15|52,5|S1"} << "15"
            << "52,5";
        QTest::newRow("6 Spieler, 7 % ganz")
            << 6 << QStringList{"2|7||"} << QStringList{"2|7|21|S2"} << "7"
            << "21";
        // Percentages of 0, 101, empty or "12,5" are refused. Those rows keep their old amount and
        // name and are left out of both sums.
        QTest::newRow("ungültige Prozente behalten ihre alten Zellen")
            << 4
            << QStringList{"1|0|alt0|A0", "2|101|alt1|A1", "3||alt2|A2", "4|12,5|alt3|A3",
                           "1|10|x|y"}
            << QStringList{"1|0|alt0|A0", "2|101|alt1|A1", "3||alt2|A2", "4|12,5|alt3|A3",
                           "1|10|20|S1"}
            << "10"
            << "20";
        // A place may be paid twice; both rows name S2 and count in the sums.
        QTest::newRow("gleicher Platz zweimal") << 5 << QStringList{"2|10||", "2|10||"}
                                                << QStringList{"2|10|25|S2", "2|10|25|S2"} << "20"
                                                << "50";
        // Place 4 and place 150 lie beyond the three players: each is paid 15 (10 % of 150), but
        // its name is cleared.
        QTest::newRow("Platz hinter den Gemeldeten ist leer")
            << 3 << QStringList{"4|10||alt", "150|10||alt"} << QStringList{"4|10|15|", "150|10|15|"}
            << "20"
            << "30";
        // Places 0, 151, "x" and empty also get the amount and an empty name.
        QTest::newRow("kein gültiger Platz: Betrag ohne Name")
            << 3 << QStringList{"0|10||alt", "151|10||alt", "x|10||alt", "|10||alt"}
            << QStringList{"0|10|15|", "151|10|15|", "x|10|15|", "|10|15|"} << "40"
            << "60";
        QTest::newRow("ohne Gewinnerzeilen") << 9 << QStringList{} << QStringList{} << "0"
                                             << "0";
        // S2 was first before; the name the row gives up is free again for the draw below.
        QTest::newRow("Los nach geänderter Rangliste")
            << 2 << QStringList{"1|10||S2", "?|10||S1"} << QStringList{"1|10|10|S1", "?|10|10|S2"}
            << "20"
            << "20";
        // Sums above 100 % are neither refused nor capped.
        QTest::newRow("Summe über 100 %") << 3 << QStringList{"1|100||", "2|100||"}
                                          << QStringList{"1|100|150|S1", "2|100|150|S2"} << "200"
                                          << "300";
    }

    void berechnung() {
        QFETCH(int, spieler);
        QFETCH(QStringList, vorher);
        Turnier t = turnierMit(spieler);
        QList<PreisgeldZeile> liste = zeilen(vorher);

        // The rows are rewritten in place, and the sums come back as text.
        const PreisgeldSummen summen = berechnePreisgeld(t, liste);

        QTEST(texte(liste), "nachher");
        QTEST(summen.prozent, "prozentSumme");
        QTEST(summen.taler, "talerSumme");
    }

    // Equal mode and game points: the slot order among them is drawn anew by each calculation.
    void geteilterPlatzWechselnDenNamen() {
        Turnier t = turnierMit(2);
        for (int s = 1; s <= 2; ++s) t.spieler[s].moduspunkte[0] = 5;
        QSet<QString> gesehen;
        // With a fixed seed, 40 calculations must show both tied names in place 1.
        for (int i = 0; i < 40; ++i) {
            QList<PreisgeldZeile> liste = zeilen({"1|10||"});
            berechnePreisgeld(t, liste);
            gesehen.insert(liste[0].name);
        }
        QCOMPARE(gesehen, (QSet<QString>{"S1", "S2"}));
    }

    void losZiehtVerschiedeneNamen() {
        Turnier t = turnierMit(3);
        // Four draws among three players: the first three take each name once, and the fourth
        // finds none left.
        QList<PreisgeldZeile> liste = zeilen({"?|10||", "?|10||", "?|10||", "?|10||"});
        berechnePreisgeld(t, liste);
        const QStringList gezogen = namen(liste);
        QCOMPARE(QSet<QString>(gezogen.begin(), gezogen.begin() + 3),
                 (QSet<QString>{"S1", "S2", "S3"}));
        QCOMPARE(gezogen[3], QStringLiteral("Error"));
    }

    void losMeidetNamenDarueberAuchAusUebersprungenenZeilen() {
        Turnier t = turnierMit(2);
        // Row 1 is skipped but keeps its old name, which the draw below must avoid.
        QList<PreisgeldZeile> liste = zeilen({"|0||S1", "?|10||"});
        berechnePreisgeld(t, liste);
        QCOMPARE(liste[1].name, QStringLiteral("S2"));
    }

    // A draw avoids only names above it, so the row below may repeat S1.
    void losMeidetNichtDieZeilenDarunter() {
        Turnier t = turnierMit(1);
        QList<PreisgeldZeile> liste = zeilen({"?|10||", "1|10||"});
        berechnePreisgeld(t, liste);
        QCOMPARE(namen(liste), (QStringList{"S1", "S1"}));
    }

    void losBeiEinemSpielerMitNamenDarueberIstError() {
        Turnier t = turnierMit(1);
        // With S1 taken above, the draw fails, yet the row is still paid 50 % of 50.
        QList<PreisgeldZeile> liste = zeilen({"1|50||", "?|50||"});
        berechnePreisgeld(t, liste);
        QCOMPARE(namen(liste), (QStringList{"S1", "Error"}));
        QCOMPARE(liste[1].taler, QStringLiteral("25"));
    }

    // The draw also avoids the row's own earlier name, so the single row alternates.
    void losBeiEinemSpielerWechseltZwischenNameUndError() {
        Turnier t = turnierMit(1);
        QList<PreisgeldZeile> liste = zeilen({"?|100||"});
        QStringList folge;
        for (int i = 0; i < 4; ++i) {
            berechnePreisgeld(t, liste);
            folge << liste[0].name;
        }
        QCOMPARE(folge, (QStringList{"S1", "Error", "S1", "Error"}));
    }

    void tippen_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("zeichen");
        QTest::addColumn<QString>("neu");  // "-" for: nothing changes

        QTest::newRow("Ziffer angehängt") << int(Platz) << "1" << QChar('2') << "12";
        // There is no length limit on what is typed.
        QTest::newRow("ohne Längengrenze") << int(Prozent) << "99999" << QChar('9') << "999999";
        QTest::newRow("Ziffer ersetzt ?") << int(Platz) << "?" << QChar('3') << "3";
        QTest::newRow("Ziffer ersetzt ? auch bei %") << int(Prozent) << "?" << QChar('3') << "3";
        // Backspace empties the whole cell, not just its last character.
        QTest::newRow("Rückschritt leert die Zelle") << int(Prozent) << "125" << QChar('\b') << "";
        // "?" replaces the whole place text.
        QTest::newRow("? im Platz") << int(Platz) << "12" << QChar('?') << "?";
        QTest::newRow("? bei % nicht") << int(Prozent) << "12" << QChar('?') << "-";
        QTest::newRow("Komma nicht") << int(Prozent) << "12" << QChar(',') << "-";
        QTest::newRow("Buchstabe nicht") << int(Platz) << "1" << QChar('a') << "-";
        // The amount and name columns refuse every key.
        QTest::newRow("Taler gesperrt") << int(Taler) << "1" << QChar('2') << "-";
        QTest::newRow("Name gesperrt") << int(Name) << "S1" << QChar('\b') << "-";
    }

    void tippen() {
        QFETCH(int, spalte);
        QFETCH(QString, text);
        QFETCH(QChar, zeichen);
        QFETCH(QString, neu);
        const std::optional<QString> ergebnis = tippePreisgeld(spalte, text, zeichen);
        if (neu == QLatin1String("-"))
            QVERIFY(!ergebnis);
        else
            QCOMPARE(ergebnis.value_or(QStringLiteral("<nichts>")), neu);
    }

    void exportText() {
        // The header alone comes out for no rows; each row adds its name and amount joined by a
        // tab and ended by CRLF, and an empty row gives a lone tab.
        QCOMPARE(preisgeldExportText({}), QStringLiteral("Name\tTaler\r\n"));
        QCOMPARE(preisgeldExportText(zeilen({"1|50|225|S1", "x|0||"})),
                 QStringLiteral("Name\tTaler\r\nS1\t225\r\n\t\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestPreisgeld)
#include "tst_preisgeld.moc"
