// SPDX-License-Identifier: GPL-3.0-or-later
// The registry logic on the player table.

#include "core/spielerregister.h"
#include "core/uhr.h"
#include "support/deutsch.h"

#include <QtTest>

// Tests splitting of name lists, adding, deleting, renaming and toggling players, and the status
// line texts.
class TestSpielerregister : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function. It clears the time fixed in statusTextMitUhrzeit with a null
    // QDateTime and sets the default locale back to C, so neither carries over into the next
    // function.
    void cleanup() {
        uhrFestlegen(QDateTime());
        QLocale::setDefault(QLocale::c());
    }

    // Only the blank separates names. Runs of blanks and blanks at either end yield no empty
    // names, a tab or comma stays inside a name, and repeated names are kept.
    void namenTeilen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("namen");
        QTest::newRow("three") << "Anna Bob Carl" << QStringList{"Anna", "Bob", "Carl"};
        QTest::newRow("runs of blanks") << "Anna  Bob " << QStringList{"Anna", "Bob"};
        QTest::newRow("leading blanks") << "   Anna" << QStringList{"Anna"};
        QTest::newRow("only blanks") << "    " << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("one") << "Anna" << QStringList{"Anna"};
        QTest::newRow("tab is part of a name") << "An\tna Bob" << QStringList{"An\tna", "Bob"};
        QTest::newRow("comma is part of a name") << "Anna,Bob" << QStringList{"Anna,Bob"};
        QTest::newRow("duplicates kept") << "Anna Anna" << QStringList{"Anna", "Anna"};
    }
    void namenTeilen() {
        QFETCH(QString, text);
        QFETCH(QStringList, namen);
        QCOMPARE(teileNamen(text), namen);
    }

    // Each call takes the text up to the first blank and removes it together with that one blank.
    // With two blanks, the second call meets a blank at the front, so it returns an empty string
    // and removes only that blank.
    void naechsterNameSchrittweise() {
        QString rest = QStringLiteral("Anna  Bob");
        QCOMPARE(naechsterName(rest), QStringLiteral("Anna"));
        QCOMPARE(rest, QStringLiteral(" Bob"));
        QCOMPARE(naechsterName(rest), QString());
        QCOMPARE(rest, QStringLiteral("Bob"));
        QCOMPARE(naechsterName(rest), QStringLiteral("Bob"));
        QCOMPARE(rest, QString());
    }

    // In a fresh table the returned numbers 1, 2, 3 match both slot and id, and each new record is
    // occupied and active.
    void hinzufuegenBelegtErstenFreienSlot() {
        Turnier t;
        QCOMPARE(addSpieler(t, "Anna"), 1);
        QCOMPARE(addSpieler(t, "Bob"), 2);
        QCOMPARE(addSpieler(t, "Carl"), 3);
        QCOMPARE(t.spielerAnzahl, 3);
        QCOMPARE(t.spieler[2].id, 2);
        QVERIFY(t.spieler[2].belegt);
        QVERIFY(t.spieler[2].aktiv);
        QCOMPARE(t.spieler[2].name, QStringLiteral("Bob"));
    }

    // Deleting only clears belegt and lowers spielerAnzahl. The next add reuses slot 2 with its id
    // 2 and overwrites the old name, while ids 1 and 3 are untouched.
    void geloeschteIdGehtAnDenNaechsten() {
        Turnier t;
        addSpieler(t, "Anna");
        addSpieler(t, "Bob");
        addSpieler(t, "Carl");
        t.spieler[2].spielpunkte[0] = 5;
        QVERIFY(loescheSpieler(t, 2));
        QCOMPARE(t.spielerAnzahl, 2);
        QVERIFY(!t.spieler[2].belegt);
        QCOMPARE(t.spieler[2].name, QStringLiteral("Bob"));  // name and points stay
        QVERIFY(t.spieler[2].aktiv);
        QCOMPARE(t.spieler[2].spielpunkte[0], 5);
        QCOMPARE(addSpieler(t, "Dora"), 2);
        QCOMPARE(t.spieler[2].id, 2);
        QCOMPARE(t.spieler[2].name, QStringLiteral("Dora"));
        QCOMPARE(t.spieler[1].id, 1);
        QCOMPARE(t.spieler[3].id, 3);
    }

    void freierSlotNachSortierungBehaeltSeineId() {
        // After records moved, the first free slot in slot order keeps the id it carries.
        Turnier t;
        addSpieler(t, "Anna");
        std::swap(t.spieler[1], t.spieler[5]);  // slot 1 now holds the free record with id 5
        // The result is 1 while the record carries id 5, so addSpieler returns the slot position,
        // not the id.
        QCOMPARE(addSpieler(t, "Bob"), 1);
        QCOMPARE(t.spieler[1].id, 5);
    }

    // The expected 150 is MAX_SPIELER. The extra add returns -1 without changing the count, and an
    // unknown name looks up as the string "-1".
    void volleTabelleAendertNichts() {
        Turnier t;
        for (int i = 0; i < MAX_SPIELER; ++i) QVERIFY(addSpieler(t, QString::number(i)) > 0);
        QCOMPARE(t.spielerAnzahl, 150);
        QCOMPARE(addSpieler(t, "Emil"), -1);
        QCOMPARE(t.spielerAnzahl, 150);
        QCOMPARE(getSpielerId(t, "Emil"), QStringLiteral("-1"));
    }

    // Once a round is shown, deleting is refused and the player stays. With no round shown, the
    // numbers 0 and -1, a never-used slot and an already deleted slot are still refused.
    void loeschenNurOhneRunde() {
        Turnier t;
        addSpieler(t, "Anna");
        t.angezeigteRunde = 1;
        QVERIFY(!registerOffen(t));
        QVERIFY(!loescheSpieler(t, 1));
        QVERIFY(t.spieler[1].belegt);
        QCOMPARE(t.spielerAnzahl, 1);
        t.angezeigteRunde = 0;
        QVERIFY(!loescheSpieler(t, 0));
        QVERIFY(!loescheSpieler(t, -1));
        QVERIFY(!loescheSpieler(t, 2));  // never registered
        QVERIFY(loescheSpieler(t, 1));
        QVERIFY(!loescheSpieler(t, 1));  // already deleted
        QCOMPARE(t.spielerAnzahl, 0);
    }

    // An empty new name is refused and the old name kept. Blanks and commas are allowed, renaming
    // still works in round 3 where deleting would not, and number 151 lies beyond the table.
    void umbenennen() {
        Turnier t;
        addSpieler(t, "Anna");
        QCOMPARE(umbenennenFrage("Anna"), QStringLiteral("Neuer Name von Anna?"));
        QVERIFY(!benenneSpielerUm(t, 1, QString()));
        QCOMPARE(t.spieler[1].name, QStringLiteral("Anna"));
        QVERIFY(benenneSpielerUm(t, 1, "Anna Maria, B."));
        QCOMPARE(t.spieler[1].name, QStringLiteral("Anna Maria, B."));
        t.angezeigteRunde = 3;
        QVERIFY(benenneSpielerUm(t, 1, "Berta"));
        QCOMPARE(t.spieler[1].name, QStringLiteral("Berta"));
        QVERIFY(!benenneSpielerUm(t, 151, "X"));
    }

    // The menu text names the state the toggle would switch to. Numbers 0 and 151 are refused, and
    // an unoccupied slot or slot 0 reads as "Nein".
    void aktivUmschalten() {
        Turnier t;
        addSpieler(t, "Anna");
        QCOMPARE(getSpielerAktivText(t, 1), QStringLiteral("Ja"));
        QCOMPARE(aktivMenueText(t, 1), QStringLiteral("Anna in den deaktiven Status setzen"));
        QVERIFY(toggleAktiv(t, 1));
        QCOMPARE(getSpielerAktivText(t, 1), QStringLiteral("Nein"));
        QCOMPARE(aktivMenueText(t, 1), QStringLiteral("Anna in den aktiven Status setzen"));
        QVERIFY(toggleAktiv(t, 1));
        QVERIFY(t.spieler[1].aktiv);
        QVERIFY(!toggleAktiv(t, 0));
        QVERIFY(!toggleAktiv(t, 151));
        QCOMPARE(getSpielerAktivText(t, 2), QStringLiteral("Nein"));
        QCOMPARE(getSpielerAktivText(t, 0), QStringLiteral("Nein"));
    }

    // With the clock fixed at 14:05:33, true appends the time in parentheses and false returns the
    // text as given. Single-digit hours, minutes and seconds are padded to two digits.
    void statusTextMitUhrzeit() {
        DeutschesGebietsschema deutsch;
        uhrFestlegen(QDateTime(QDate(2024, 5, 1), QTime(14, 5, 33)));
        QCOMPARE(statusbarText(meldungMaximaleSpielerzahl(), true),
                 QStringLiteral("Maximale Spielerzahl erreicht (14:05:33)"));
        QCOMPARE(statusbarText("Hallo", false), QStringLiteral("Hallo"));
        QCOMPARE(uhrzeitText(QTime(9, 7, 3)), QStringLiteral("09:07:03"));
    }

    // Under en_US the time follows the default locale in 12-hour form. Only the start and the PM
    // marker are checked, leaving the rest of the format, such as the space before PM, open.
    void uhrzeitImFormatDesGebietsschemas() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString text = uhrzeitText(QTime(14, 5, 33));
        QVERIFY2(text.startsWith(QStringLiteral("2:05:33")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("PM")), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestSpielerregister)
#include "tst_spielerregister.moc"
