// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the round report and of the notes on fixed tables.

#include "planning/auslosungstexte.h"
#include "support/turnierbau.h"

#include <QtTest>

Q_DECLARE_METATYPE(FesterTischStand)

class TestAuslosungstexte : public QObject {
    Q_OBJECT

    static Auslosungsbericht bericht() {
        Auslosungsbericht b;
        b.runde = 3;
        b.wiederholungen = 2;
        b.vereinsbegegnungen = 1;
        b.startsImBand = 38;
        b.spielerMitSpiel = 40;
        b.kurzeTischeHoechstens = 2;
        b.kurzeTischeMindestens = 1;
        b.groessteVerschiebung = 4;
        b.festeTische = 3;
        b.festeTischeGehalten = 2;
        return b;
    }

private slots:
    void zeile_data() {
        QTest::addColumn<bool>("gezogen");
        QTest::addColumn<int>("verschiebung");
        QTest::addColumn<QString>("zeile");
        const QString anfang = QStringLiteral(
            "Runde 3: Wiederholte Begegnungen 2, Vereinsbegegnungen 1, Startplätze im Band 38 von "
            "40, Runden am kurzen Tisch höchstens 2 (mindestens 1), Größte Verschiebung ");
        QTest::newRow("in diesem Lauf gezogen")
            << true << 4 << anfang + "4 Plätze, Feste Tische gehalten 2 von 3";
        QTest::newRow("ein Platz")
            << true << 1 << anfang + "1 Platz, Feste Tische gehalten 2 von 3";
        QTest::newRow("aus einer Datei")
            << false << 4 << anfang + "nicht bekannt, Feste Tische gehalten nicht bekannt";
    }
    void zeile() {
        QFETCH(bool, gezogen);
        QFETCH(int, verschiebung);
        Auslosungsbericht b = bericht();
        b.groessteVerschiebung = verschiebung;
        QTEST(auslosungsZeile(b, gezogen), "zeile");
        QCOMPARE(auslosungsKennzahlen(b, gezogen).size(), 6);
    }

    // Table labels with the first table number of the options; a collision names the player
    // who kept the table.
    void festerTisch_data() {
        QTest::addColumn<FesterTischStand>("stand");
        QTest::addColumn<int>("tisch");
        QTest::addColumn<QString>("text");
        QTest::newRow("gehalten") << FesterTischStand::Gehalten << 5 << "an T14";
        QTest::newRow("ausgewichen")
            << FesterTischStand::Ausgewichen << 6 << "an T15 statt T14 (andere Tischgröße)";
        QTest::newRow("Kollision")
            << FesterTischStand::Kollision << 3 << "an T12 statt T14 (Vorrang hat Anna)";
        QTest::newRow("nicht gesetzt")
            << FesterTischStand::NichtGesetzt << 0 << "spielt in dieser Runde nicht";
    }
    void festerTisch() {
        QFETCH(FesterTischStand, stand);
        QFETCH(int, tisch);
        QFETCH(QString, text);
        Turnier t;
        meldeSpieler(t, {QStringLiteral("Anna"), QStringLiteral("Bob")});
        const FesterTischErgebnis e{2, 5, tisch, stand,
                                    stand == FesterTischStand::Kollision ? 1 : 0};
        QCOMPARE(festerTischText(t, e, 10), text);
        const QString hinweis = auslosungsHinweis(t, bericht(), {e}, 10);
        QCOMPARE(hinweis, stand == FesterTischStand::Gehalten
                              ? auslosungsZeile(bericht(), true)
                              : auslosungsZeile(bericht(), true) + "; Feste Tische: Bob " + text);
    }
};

QTEST_GUILESS_MAIN(TestAuslosungstexte)
#include "tst_auslosungstexte.moc"
