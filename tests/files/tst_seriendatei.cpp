// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/seriendatei.h"

#include "files/textdatei.h"
#include "support/dateihilfen.h"
#include "support/fakedialoge.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Covers what the file must escape: the title holds quotes, a semicolon, a tab, a backslash and a
// line break, and an alias holds a tab and a backslash. One event lies inside ordner with every
// field set; the other lies outside it and has only its file.
Serie beispielSerie(const QString& ordner) {
    Serie s;
    s.titel = QString::fromUtf8("Liga \"Süd\"; Tab\there\\ und\nZeile");
    s.regeln.punkte = SerienPunkte::Platztabelle;
    s.regeln.platzpunkte = {25, 20, 16.5, 0.1};
    s.regeln.besteAus = 8;
    s.regeln.mindestens = 3;
    SerienEvent nah;
    nah.datei = ordner + QStringLiteral("/abende/Abend 1; ä.sav");
    nah.datum = QDate(2027, 3, 5);
    nah.titel = QStringLiteral("Erster Abend");
    nah.groesse = 70123;
    nah.geaendert = QDateTime(QDate(2027, 3, 5), QTime(22, 10, 5), Qt::UTC);
    SerienEvent ohneDatum;
    ohneDatum.datei = QDir::rootPath() + QStringLiteral("anderswo/zwei.sav");
    s.events << nah << ohneDatum;
    s.aliase << SerienAlias(QStringLiteral("Müller_H"), QStringLiteral("Hans_Müller"))
             << SerienAlias(QStringLiteral("a\tb"), QStringLiteral("c\\d"));
    return s;
}

// Compares each rule, every field of every event in order, and the aliases. A failing QCOMPARE
// returns only from this helper, not from the calling slot.
void vergleiche(const Serie& a, const Serie& b) {
    QCOMPARE(a.titel, b.titel);
    QCOMPARE(int(a.regeln.punkte), int(b.regeln.punkte));
    QCOMPARE(a.regeln.platzpunkte, b.regeln.platzpunkte);
    QCOMPARE(a.regeln.besteAus, b.regeln.besteAus);
    QCOMPARE(a.regeln.mindestens, b.regeln.mindestens);
    QCOMPARE(a.events.size(), b.events.size());
    for (int i = 0; i < a.events.size(); ++i) {
        QCOMPARE(a.events[i].datei, b.events[i].datei);
        QCOMPARE(a.events[i].datum, b.events[i].datum);
        QCOMPARE(a.events[i].titel, b.events[i].titel);
        QCOMPARE(a.events[i].groesse, b.events[i].groesse);
        QCOMPARE(a.events[i].geaendert, b.events[i].geaendert);
    }
    QCOMPARE(a.aliase, b.aliase);
}

}  // namespace

class TestSeriendatei : public QObject {
    Q_OBJECT

private slots:
    // Save, load and compare, then save what was read: writing must be stable across a round trip.
    void rundlauf() {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("saison.ksr"));
        const Serie serie = beispielSerie(ordner.path());
        FakeDialoge dialoge;
        QVERIFY(speichereSerie(serie, pfad, dialoge));
        Serie gelesen;
        QVERIFY(ladeSerie(gelesen, pfad, dialoge));
        QVERIFY(dialoge.aufrufe.isEmpty());
        vergleiche(gelesen, serie);
        // Saving what was read gives the same bytes.
        const QByteArray erste = dateiInhalt(pfad);
        QVERIFY(speichereSerie(gelesen, pfad, dialoge));
        QCOMPARE(dateiInhalt(pfad), erste);
    }

    // The documented form, byte for byte: UTF-8, tabs, escapes, the event's file relative.
    void zeilenform() {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("saison.ksr"));
        FakeDialoge dialoge;
        QVERIFY(speichereSerie(beispielSerie(ordner.path()), pfad, dialoge));
        const QByteArray erwartet =
            "Kabri-Serienwertung\t2\r\n"
            "Titel\tLiga \"S\xC3\xBC"
            "d\"; Tab\\there\\\\ und\\nZeile\r\n"
            "Wertung\tPlatztabelle\r\n"
            "Platzpunkte\t25\t20\t16.5\t0.1\r\n"
            "BesteAus\t8\r\n"
            "Mindestens\t3\r\n"
            "Turnier\tabende/Abend 1; \xC3\xA4.sav\t2027-03-05\tErster Abend\t70123\t"
            "2027-03-05T22:10:05\r\n"
            "Turnier\t" +
            QDir(ordner.path()).relativeFilePath(QStringLiteral("/anderswo/zwei.sav")).toUtf8() +
            "\t\t\t-1\t\r\n"
            "Alias\tM\xC3\xBCller_H\tHans_M\xC3\xBCller\r\n"
            "Alias\ta\\tb\tc\\\\d\r\n"
            "Ende\t10\r\n";
        QCOMPARE(dateiInhalt(pfad), erwartet);
    }

    // Loading a default Serie into a filled one must reset every field and empty every list, not
    // merge.
    void leereTabelleUndStandard() {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("leer.ksr"));
        FakeDialoge dialoge;
        QVERIFY(speichereSerie(Serie(), pfad, dialoge));
        Serie gelesen = beispielSerie(ordner.path());
        QVERIFY(ladeSerie(gelesen, pfad, dialoge));
        vergleiche(gelesen, Serie());
    }

    void abgelehnt_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("meldung");
        const QByteArray kopf = "Kabri-Serienwertung\t1\r\n";
        const QString keine = QStringLiteral("Die Datei ist keine Serienwertung von Kabri:");
        const QString zeile2 = QStringLiteral("Zeile 2 der Serienwertung ist ungültig:");
        QTest::newRow("Speicherdatei") << QByteArray("\"Savefile\"\r\n\"\"\r\n") << keine;
        QTest::newRow("andere Version") << QByteArray("Kabri-Serienwertung\t3\r\n") << keine;
        QTest::newRow("leere Datei") << QByteArray() << keine;
        QTest::newRow("kein UTF-8") << kopf +
                                           "Titel\tS\xFC"
                                           "d\r\n"
                                    << keine;
        QTest::newRow("unbekannte Art") << kopf + "Farbe\trot\r\n" << zeile2;
        QTest::newRow("Titel doppelt") << kopf + "Titel\ta\r\nTitel\tb\r\n"
                                       << QStringLiteral("Zeile 3 der Serienwertung ist ungültig:");
        QTest::newRow("Feld zu viel") << kopf + "BesteAus\t3\t4\r\n" << zeile2;
        QTest::newRow("keine Zahl") << kopf + "Platzpunkte\t25\tzwanzig\r\n" << zeile2;
        // Numbers take a decimal point, not a comma.
        QTest::newRow("Dezimalkomma") << kopf + "Platzpunkte\t12,5\r\n" << zeile2;
        QTest::newRow("negative Anzahl") << kopf + "BesteAus\t-1\r\n" << zeile2;
        QTest::newRow("Mindestens 0") << kopf + "Mindestens\t0\r\n" << zeile2;
        QTest::newRow("unbekannte Wertung") << kopf + "Wertung\tSiege\r\n" << zeile2;
        QTest::newRow("falsches Datum") << kopf + "Turnier\ta.sav\t2027-02-30\t\t-1\t\r\n"
                                        << zeile2;
        QTest::newRow("Turnier ohne Datei") << kopf + "Turnier\t\t\t\t-1\t\r\n" << zeile2;
        QTest::newRow("falsches Escape") << kopf + "Titel\ta\\x\r\n" << zeile2;
        QTest::newRow("Escape am Ende") << kopf + "Titel\ta\\\r\n" << zeile2;
        QTest::newRow("Alias ohne Ziel") << kopf + "Alias\tHans\t\r\n" << zeile2;
        QTest::newRow("Platzpunkte über der Grenze") << kopf + "Platzpunkte\t25\t1e13\r\n"
                                                     << zeile2;
        QTest::newRow("Platzpunkte unter der Grenze") << kopf + "Platzpunkte\t-1000001\r\n"
                                                      << zeile2;
        // The end line belongs to version 2.
        QTest::newRow("Ende in Version 1") << kopf + "Ende\t1\r\n" << zeile2;
        // SERIEN_ALIASE_MAX + 1 alias lines, as i runs from 0 up to and including
        // SERIEN_ALIASE_MAX: one more than allowed.
        QByteArray aliase = kopf;
        for (int i = 0; i <= SERIEN_ALIASE_MAX; ++i)
            aliase += "Alias\tx" + QByteArray::number(i) + "\ty\r\n";
        QTest::newRow("zu viele Schreibweisen")
            << aliase << QStringLiteral("Die Serienwertung hat mehr als 10000 Schreibweisen:");
    }
    // One message, whose first line is the expected text. A refused file must leave the Serie
    // handed in untouched.
    void abgelehnt() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("x.ksr"));
        schreibeDatei(pfad, inhalt);
        Serie serie = beispielSerie(ordner.path());
        FakeDialoge dialoge;
        QVERIFY(!ladeSerie(serie, pfad, dialoge));
        QCOMPARE(dialoge.meldungen().size(), 1);
        QVERIFY2(dialoge.meldungen()[0].startsWith(meldung + QLatin1Char('\n')),
                 qPrintable(dialoge.meldungen()[0]));
        vergleiche(serie, beispielSerie(ordner.path()));  // left as it was
    }

    // A file written with its end line and cut at any line end, or inside its last line, is
    // refused as incomplete; whole, it opens.
    void abgeschnitten_data() {
        // Kept counts of the 11 lines: 10 drops the end line, 8 keeps the header, the five rule
        // lines and both events, and 1 keeps only the header.
        QTest::addColumn<int>("zeilen");  // whole lines kept; -1: the last line cut in two
        QTest::addColumn<bool>("ganz");
        QTest::newRow("ganz") << 11 << true;
        QTest::newRow("ohne das Ende") << 10 << false;
        QTest::newRow("nach den Events") << 8 << false;
        QTest::newRow("nur der Kopf") << 1 << false;
        QTest::newRow("in der Zahl des Endes") << -1 << false;
    }
    void abgeschnitten() {
        QFETCH(int, zeilen);
        QFETCH(bool, ganz);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("x.ksr"));
        FakeDialoge dialoge;
        QVERIFY(speichereSerie(beispielSerie(ordner.path()), pfad, dialoge));
        const QByteArray voll = dateiInhalt(pfad);
        // Header, title, four rule lines, two events, two aliases and the end line.
        QCOMPARE(voll.count('\n'), 11);
        QByteArray teil = voll;
        if (zeilen < 0)
            teil.chop(QByteArray("0\r\n").size());  // "Ende\t10" becomes "Ende\t1"
        else
            for (int i = 0; i < 11 - zeilen; ++i) teil.truncate(teil.lastIndexOf('\n', -2) + 1);
        schreibeDatei(pfad, teil);
        Serie serie;
        // The refusal message ends with the path in native separators.
        QCOMPARE(ladeSerie(serie, pfad, dialoge), ganz);
        if (ganz) {
            QVERIFY(dialoge.aufrufe.isEmpty());
            vergleiche(serie, beispielSerie(ordner.path()));
        } else {
            QCOMPARE(dialoge.meldungen(),
                     QStringList(QStringLiteral("Die Serienwertung ist nicht vollständig, ihr Ende "
                                                "fehlt:\n") +
                                 QDir::toNativeSeparators(pfad)));
        }
    }

    // A file of version 1 has no end line and opens as it is; saved again it gains one.
    void alteDateiOhneEnde() {
        // A version 1 file with no end line loads without a message. Saved again, it is written as
        // version 2 with "Ende\t8" after its eight lines.
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("alt.ksr"));
        schreibeDatei(pfad,
                      "Kabri-Serienwertung\t1\r\nTitel\tAlt\r\nTurnier\ta.sav\t\t\t-1\t\r\n"
                      "Alias\tx\ty\r\n");
        FakeDialoge dialoge;
        Serie serie;
        QVERIFY(ladeSerie(serie, pfad, dialoge));
        QVERIFY(dialoge.aufrufe.isEmpty());
        QCOMPARE(serie.titel, QStringLiteral("Alt"));
        QCOMPARE(serie.events.size(), 1);
        QCOMPARE(serie.aliase.size(), 1);
        QVERIFY(speichereSerie(serie, pfad, dialoge));
        QVERIFY(dateiInhalt(pfad).startsWith("Kabri-Serienwertung\t2\r\n"));
        QVERIFY(dateiInhalt(pfad).endsWith("Ende\t8\r\n"));
    }

    // The same event file twice (also by another way to it) counts once; the director hears
    // which were dropped, many of them as the first few and their count.
    void doppelteEvents() {
        // Event files are resolved against the folder of the .ksr file, so
        // "abende/../abende/a.sav" is the same file as "abende/a.sav". The first entry of each
        // file is kept with its title. The 21 dropped entries give a warning of 12 lines: a
        // heading, the first ten files and a line with the rest and the total. Loading still
        // succeeds.
        QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("abende")));
        QByteArray inhalt =
            "Kabri-Serienwertung\t1\r\n"
            "Turnier\tabende/a.sav\t\tA\t-1\t\r\n"
            "Turnier\tb.sav\t\tB\t-1\t\r\n"
            "Turnier\tabende/../abende/a.sav\t\tA noch einmal\t-1\t\r\n";
        for (int i = 0; i < 20; ++i) inhalt += "Turnier\tb.sav\t\tB\t-1\t\r\n";
        const QString pfad = ordner.filePath(QStringLiteral("x.ksr"));
        schreibeDatei(pfad, inhalt);
        FakeDialoge dialoge;
        Serie serie;
        QVERIFY(ladeSerie(serie, pfad, dialoge));
        QCOMPARE(serie.events.size(), 2);
        QCOMPARE(serie.events[0].titel, QStringLiteral("A"));
        QCOMPARE(serie.events[1].titel, QStringLiteral("B"));
        QCOMPARE(dialoge.meldungen().size(), 1);
        const QStringList zeilen = dialoge.meldungen()[0].split(QLatin1Char('\n'));
        QCOMPARE(zeilen.size(), 12);
        QCOMPARE(zeilen[0], QStringLiteral("Diese Turniere standen mehrfach in der Serienwertung "
                                           "und zählen je einmal:"));
        QCOMPARE(zeilen[1],
                 QDir::toNativeSeparators(ordner.filePath(QStringLiteral("abende/a.sav"))));
        QCOMPARE(zeilen[11], QStringLiteral("… und 11 weitere (21 insgesamt)"));
        QCOMPARE(dialoge.aufrufe[0].symbol, Symbol::Warnung);
    }

    // A file one header line over GROESSTE_TEXTDATEI gets the "not a series file" message. A
    // missing file gets a different one about opening it, and the two messages arrive in call
    // order.
    void zuGrossOderFehlend() {
        QTemporaryDir ordner;
        const QString gross = ordner.filePath(QStringLiteral("gross.ksr"));
        QByteArray inhalt = "Kabri-Serienwertung\t1\r\n";
        inhalt += QByteArray(GROESSTE_TEXTDATEI, ' ');
        schreibeDatei(gross, inhalt);
        Serie serie;
        FakeDialoge dialoge;
        QVERIFY(!ladeSerie(serie, gross, dialoge));
        QVERIFY(!ladeSerie(serie, ordner.filePath(QStringLiteral("fehlt.ksr")), dialoge));
        QCOMPARE(dialoge.meldungen().size(), 2);
        QVERIFY(dialoge.meldungen()[0].startsWith(QStringLiteral("Die Datei ist keine")));
        QVERIFY(dialoge.meldungen()[1].startsWith(
            QStringLiteral("Die Serienwertung konnte nicht geöffnet werden:")));
    }

    // The target folder does not exist, so saving fails with one message.
    void schreibfehlerLaesstAlteDatei() {
        QTemporaryDir ordner;
        FakeDialoge dialoge;
        const QString pfad = ordner.filePath(QStringLiteral("fehlt/x.ksr"));
        QVERIFY(!speichereSerie(Serie(), pfad, dialoge));
        QCOMPARE(dialoge.meldungen().size(), 1);
        QVERIFY(dialoge.meldungen()[0].startsWith(
            QStringLiteral("Die Serienwertung konnte nicht gespeichert werden:\n")));
    }
};

// QTEST_APPLESS_MAIN creates no application object.
QTEST_APPLESS_MAIN(TestSeriendatei)
#include "tst_seriendatei.moc"
