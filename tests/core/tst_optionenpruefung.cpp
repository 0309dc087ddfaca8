// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/optionenpruefung.h"
#include "support/deutsch.h"

#include <QtTest>

// Tests prüfeEinstellungen, which judges the option texts together with a table number,
// OptionenÜbernehmen, which copies options into TurnierEinstellungen, and initOptionen, which sets
// a record back to zero.
class TestOptionenpruefung : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;

private slots:
    void pruefung_data() {
        QTest::addColumn<int>("spielplanArt");
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("runden");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("bonus");
        QTest::addColumn<QString>("tischnr");
        QTest::addColumn<bool>("gueltig");

        // Defaults of a missing settings file, then one field changed per row.
        auto zeile = [](const char* name, int art, int modus, const char* runden, const char* liste,
                        const char* bonus, const char* tischnr, bool gueltig) {
            // Each row's texts are turned into QString with fromUtf8, in the column order declared
            // above.
            QTest::newRow(name) << art << modus << QString::fromUtf8(runden)
                                << QString::fromUtf8(liste) << QString::fromUtf8(bonus)
                                << QString::fromUtf8(tischnr) << gueltig;
        };
        zeile("defaults", 1, 1, "5", "2;2;1", "1", "1", true);
        // The rounds must be a whole number from 1 to 15: 0, 16, 3.0, a word and an empty text are
        // refused, 15 passes.
        zeile("rounds 0", 1, 1, "0", "", "", "1", false);
        zeile("rounds 16", 1, 1, "16", "", "", "1", false);
        zeile("rounds 3.0", 1, 1, "3.0", "", "", "1", false);
        zeile("rounds as a word", 1, 1, "drei", "", "", "1", false);
        zeile("rounds empty", 1, 1, "", "", "", "1", false);
        zeile("rounds 15", 1, 1, "15", "", "", "1", true);
        // The table number must lie from 1 to 10000, both ends included; an empty text is refused.
        zeile("table number 0", 1, 1, "5", "", "", "0", false);
        zeile("table number 10001", 1, 1, "5", "", "", "10001", false);
        zeile("table number 10000", 1, 1, "5", "", "", "10000", true);
        zeile("table number empty", 1, 1, "5", "", "", "", false);
        // With spielplanArt 2 the elimination list must not be empty or have an empty entry; rows
        // expect 2;2;0 to fail but 0;2 to pass, and a single 75 to pass while 76 fails.
        zeile("elimination empty list", 2, 1, "5", "", "", "1", false);
        zeile("elimination 2;2;0", 2, 1, "5", "2;2;0", "", "1", false);
        zeile("elimination 2;;1", 2, 1, "5", "2;;1", "", "1", false);
        zeile("elimination 0;2", 2, 1, "5", "0;2", "", "1", true);
        zeile("elimination 75", 2, 1, "5", "75", "", "1", true);
        zeile("elimination 76", 2, 1, "5", "76", "", "1", false);
        // Schedule types 1 and 3 skip the list, so even a nonsense list passes.
        zeile("swiss ignores the list", 1, 1, "5", "Unsinn;;", "", "1", true);
        zeile("random ignores the list", 3, 1, "5", "", "", "1", true);
        // In mode 4 the bonus must be a number written with a decimal comma: 0.5 fails while 0,5
        // passes, and a negative value is fine.
        zeile("bonus 0.5", 1, 4, "5", "", "0.5", "1", false);
        zeile("bonus empty", 1, 4, "5", "", "", "1", false);
        zeile("bonus as a word", 1, 4, "5", "", "viel", "1", false);
        zeile("bonus 0,5", 1, 4, "5", "", "0,5", "1", true);
        zeile("bonus -3 has no range", 1, 4, "5", "", "-3", "1", true);
        // Beyond a million the mode points could overflow to "inf".
        zeile("bonus 1000000", 1, 4, "5", "", "1000000", "1", true);
        // The bound is one million either way, inclusive: 1000000,5 and -1000001 fail, and a
        // number of 300 nines fails as well.
        zeile("bonus -1000000", 1, 4, "5", "", "-1000000", "1", true);
        zeile("bonus 1000000,5", 1, 4, "5", "", "1000000,5", "1", false);
        zeile("bonus -1000001", 1, 4, "5", "", "-1000001", "1", false);
        zeile("bonus of 300 digits", 1, 4, "5", "", QByteArray(300, '9').constData(), "1", false);
        // Modes 2 and 3 do not look at the bonus, so a word or an empty bonus passes.
        zeile("mode 2 ignores the bonus", 1, 2, "5", "", "viel", "1", true);
        zeile("mode 3 ignores the bonus", 1, 3, "5", "", "", "1", true);
        // Table number, list and bonus are all bad here; the row expects the overall answer false.
        zeile("table number checked first", 2, 4, "5", "", "", "0", false);
    }

    void pruefung() {
        QFETCH(int, spielplanArt);
        QFETCH(int, modus);
        QFETCH(QString, runden);
        QFETCH(QString, liste);
        QFETCH(QString, bonus);
        QFETCH(QString, tischnr);
        // Fields not set below keep their default values, so each row changes only the checked
        // texts.
        TurnierOptionen o;
        o.spielplanArt = spielplanArt;
        o.modus = modus;
        o.rundenzahl = runden;
        o.eliminationsrunden = liste;
        o.quotientBonus = bonus;
        // QTEST fetches the gueltig column itself and compares it with the result.
        QTEST(prüfeEinstellungen(o, tischnr), "gueltig");
    }

    // The bonus text is read only in mode 4; any other mode is expected to leave a bonus of 0.
    void uebernahme_data() {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("bonus");
        QTest::addColumn<double>("quotientenBonus");
        QTest::newRow("mode 4 reads the decimal comma") << 4 << "0,5" << 0.5;
        QTest::newRow("mode 4 negative") << 4 << "-3" << -3.0;
        QTest::newRow("mode 2 gives 0") << 2 << "0,5" << 0.0;
        QTest::newRow("mode 1 gives 0") << 1 << "7" << 0.0;
    }

    void uebernahme() {
        QFETCH(int, modus);
        QFETCH(QString, bonus);
        TurnierEinstellungen e;
        // Two markers: the point table cell must come through the copy unchanged, while the bonus
        // 9 must be replaced by the row's value.
        e.punkteTabelle[3][2] = 8.5;
        e.quotientenBonus = 9;
        TurnierOptionen o;
        o.spielplanArt = 2;
        o.modus = modus;
        o.spielerProTisch = 5;
        o.unpassendeSpielerzahl = 3;
        // The round count has spaces around it and is still expected to become the number 12.
        o.rundenzahl = QStringLiteral(" 12 ");
        o.eliminationsrunden = QStringLiteral("3;1");
        o.quotientBonus = bonus;

        OptionenÜbernehmen(e, o);

        QCOMPARE(e.spielplanArt, 2);
        QCOMPARE(e.modus, modus);
        QCOMPARE(e.spielerProTisch, 5);
        QCOMPARE(e.unpassendeSpielerzahl, 3);
        QCOMPARE(e.rundenzahl, 12);
        QCOMPARE(e.eliminationsrunden, QStringLiteral("3;1"));
        QTEST(e.quotientenBonus, "quotientenBonus");
        QCOMPARE(e.punkteTabelle[3][2], 8.5);
    }

    // A zero in a choice field means nothing was chosen: the record keeps its earlier schedule
    // type, mode, players per table and odd-player handling.
    void uebernahmeOhneAuswahlLaesstFeld() {
        TurnierEinstellungen e;
        e.spielplanArt = 3;
        e.modus = 4;
        e.spielerProTisch = 6;
        e.unpassendeSpielerzahl = 1;
        TurnierOptionen o;
        o.spielplanArt = o.modus = o.spielerProTisch = o.unpassendeSpielerzahl = 0;
        o.quotientBonus = QStringLiteral("2");

        OptionenÜbernehmen(e, o);

        QCOMPARE(e.spielplanArt, 3);
        QCOMPARE(e.modus, 4);
        QCOMPARE(e.spielerProTisch, 6);
        QCOMPARE(e.unpassendeSpielerzahl, 1);
        QCOMPARE(e.quotientenBonus, 2.0);  // the kept mode 4 still takes the bonus
    }

    // initOptionen must zero every field, including each cell of the point table.
    void initLeertDenDatensatz() {
        TurnierEinstellungen e;
        // The record is first filled from default options, then given a non-zero bonus and table,
        // so that the reset shows on every field.
        OptionenÜbernehmen(e, TurnierOptionen{});
        e.quotientenBonus = 1.5;
        for (auto& zeile : e.punkteTabelle) zeile.fill(4.0);

        initOptionen(e);

        QCOMPARE(e.rundenzahl, 0);
        QCOMPARE(e.eliminationsrunden, QString());
        QCOMPARE(e.spielerProTisch, 0);
        QCOMPARE(e.modus, 0);
        QCOMPARE(e.spielplanArt, 0);
        QCOMPARE(e.unpassendeSpielerzahl, 0);
        QCOMPARE(e.quotientenBonus, 0.0);
        for (const auto& zeile : e.punkteTabelle)
            for (double wert : zeile) QCOMPARE(wert, 0.0);
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestOptionenpruefung)
#include "tst_optionenpruefung.moc"
