// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/speicherdatei.h"
#include "files/textdatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "support/dateihilfen.h"

#include "support/deutsch.h"
#include "support/fakedialoge.h"

namespace {

// Fills one slot of t.spieler; ids and places are held as 16-bit values.
void setzeSpieler(Turnier& t, int slot, int id, const QString& name, bool belegt, bool aktiv,
                  int platz) {
    SpielerDaten& s = t.spieler[slot];
    s.id = static_cast<std::int16_t>(id);
    s.name = name;
    s.belegt = belegt;
    s.aktiv = aktiv;
    s.platz = static_cast<std::int16_t>(platz);
}

// Five players at tables of 3 and 2, two rounds planned, round 1 drawn. The slot order
// (ids 3, 1, 5, 2, 4) differs from the id order; slot 6 holds a leftover that is not saved.
Turnier kleinesTurnier() {
    Turnier t;
    TurnierEinstellungen& e = t.einstellungen;
    // The elimination rounds stay the text as typed; the file writes it quoted as its second line.
    e.eliminationsrunden = QStringLiteral("2;1");
    e.modus = 4;
    e.spielerProTisch = 3;
    e.spielplanArt = 1;
    e.unpassendeSpielerzahl = 2;
    e.quotientenBonus = 0.5;
    e.rundenzahl = 2;
    // The point table is indexed by table size, then place, the order the file's point keys
    // follow; [7][7] is the last key written, just before the schedule marker, which later slots
    // replace.
    e.punkteTabelle[2][1] = 2;
    e.punkteTabelle[3][1] = 3;
    e.punkteTabelle[3][2] = 1.5;
    e.punkteTabelle[7][7] = -1;

    t.angezeigteRunde = 1;
    t.gespielteRunden = 1;
    t.restSpieler = 2;
    t.spielerAnzahl = 5;
    // Both planned rounds get two tables, of 3 and 2 seats; only round 1 is drawn, so only its
    // seating reaches the file.
    for (int r = 1; r <= 2; ++r) {
        t.tischeProRunde[r] = 2;
        t.maxTischGroesse[r] = 3;
        t.tischGroesse[r][1] = 3;
        t.tischGroesse[r][2] = 2;
    }
    // Index 0 of a table is unused and seats count from 1; the table of 2 is padded with 0 in the
    // file, which writes three seats for every table.
    t.sitzplan[1][1] = {0, 3, 1, 5};
    t.sitzplan[1][2] = {0, 2, 4};

    setzeSpieler(t, 1, 3, QStringLiteral("Anna, B."), true, true, 1);
    setzeSpieler(t, 2, 1, QStringLiteral("Jörg \"Joe\" Müßig"), true, true, 2);
    setzeSpieler(t, 3, 5, QStringLiteral("Eva"), true, false, 3);
    setzeSpieler(t, 4, 2, QStringLiteral("Ben"), false, false, 4);
    setzeSpieler(t, 5, 4, QStringLiteral("Zoë"), true, true, 4);
    // spielerAnzahl is 5, so this sixth slot lies past the saved players and is absent from the
    // file; after loading it comes back empty.
    setzeSpieler(t, 6, 6, QStringLiteral("Alt"), true, true, 6);
    // A third cannot be written exactly; with 15 significant digits it becomes 0.333333333333333,
    // which is also what loading gives back.
    t.spieler[1].moduspunkte[0] = t.spieler[1].moduspunkte[1] = 1.0 / 3;
    t.spieler[1].spielpunkte[0] = t.spieler[1].spielpunkte[1] = 120;
    t.spieler[1].reserviert[1] = 7;
    t.spieler[2].moduspunkte[0] = t.spieler[2].moduspunkte[1] = 0.25;
    t.spieler[2].spielpunkte[0] = t.spieler[2].spielpunkte[1] = -5;
    return t;
}

// Lines end in CRLF, texts are quoted, flags are #TRUE# or #FALSE#, and numbers use a decimal
// point; quotes inside a name are written as they are.
const QByteArray kKleinesTurnierDatei =
    "\"Savefile\"\r\n\"2;1\"\r\n4\r\n3\r\n1\r\n2\r\n0.5\r\n2\r\n"
    // point keys: sizes 2..7, places 1..7
    "2\r\n" +
    QByteArray("0\r\n").repeated(6) + "3\r\n1.5\r\n" + QByteArray("0\r\n").repeated(5) +
    QByteArray("0\r\n").repeated(21) + QByteArray("0\r\n").repeated(6) + "-1\r\n" +
    "\"Spielplan\"\r\n1\r\n1\r\n2\r\n5\r\n"
    "2\r\n2\r\n3\r\n3\r\n"            // tables per round, largest table per round
    "3\r\n2\r\n3\r\n2\r\n"            // table sizes of rounds 1 and 2
    "3\r\n1\r\n5\r\n2\r\n4\r\n0\r\n"  // seating of round 1, three seats per table
    "\"Spieler\"\r\n"
    "#TRUE#\r\n#TRUE#\r\n3\r\n\"Anna, B.\"\r\n1\r\n0.333333333333333\r\n0.333333333333333\r\n"
    "120\r\n120\r\n7\r\n"
    "#TRUE#\r\n#TRUE#\r\n1\r\n\"J\xF6rg \"Joe\" "
    "M\xFC\xDFig\"\r\n2\r\n0.25\r\n0.25\r\n-5\r\n-5\r\n0\r\n"
    "#TRUE#\r\n#FALSE#\r\n5\r\n\"Eva\"\r\n3\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
    "#FALSE#\r\n#FALSE#\r\n2\r\n\"Ben\"\r\n4\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
    "#TRUE#\r\n#TRUE#\r\n4\r\n\"Zo\xEB\"\r\n4\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";

// Empty as after a full reset: reset players and plan, counters 0, settings cleared.
void pruefeLeer(const Turnier& t) {
    // A default-constructed Turnier supplies the cleared arrays to compare against.
    const Turnier leer;
    QCOMPARE(t.spielerAnzahl, 0);
    QCOMPARE(t.angezeigteRunde, 0);
    QCOMPARE(t.gespielteRunden, 0);
    QCOMPARE(t.restSpieler, 0);
    QCOMPARE(t.einstellungen.rundenzahl, 0);
    QCOMPARE(t.einstellungen.modus, 0);
    QCOMPARE(t.einstellungen.eliminationsrunden, QString());
    QVERIFY(t.einstellungen.punkteTabelle == leer.einstellungen.punkteTabelle);
    QVERIFY(t.tischeProRunde == leer.tischeProRunde);
    QVERIFY(t.tischGroesse == leer.tischGroesse);
    QVERIFY(t.sitzplan == leer.sitzplan);
    for (int s = 1; s <= MAX_SPIELER; ++s) {
        // After the reset each slot's id equals its slot number.
        QCOMPARE(t.spieler[s].id, s);
        QCOMPARE(t.spieler[s].name, QString());
        QVERIFY(!t.spieler[s].belegt);
        QVERIFY(t.spieler[s].spielpunkte == leer.spieler[s].spielpunkte);
        QVERIFY(t.spieler[s].moduspunkte == leer.spieler[s].moduspunkte);
    }
}

}  // namespace

// Checks the save file's exact bytes and line count, loading over a running tournament, refused
// files, failed writes and the automatic saves.
class TestSpeicherdatei : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;  // the file must not follow the regional settings

private slots:
    void dateiformat() {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("t.sav"));
        FakeDialoge dialoge;
        QVERIFY(DatenSpeichern(kleinesTurnier(), pfad, dialoge));
        QCOMPARE(dateiInhalt(pfad), kKleinesTurnierDatei);
        // Besides the exact bytes, a good save must raise no dialog.
        QVERIFY(dialoge.aufrufe.isEmpty());
    }

    // 55 + 2R + (tables of rounds 1..R) + (tables x largest table of rounds 1..G) + 1 + N(3G + 7)
    void zeilenzahl_data() {
        QTest::addColumn<int>("runden");
        QTest::addColumn<int>("gespielt");
        QTest::addColumn<int>("spieler");
        QTest::addColumn<int>("tische");  // per round; round r >= 3 has one table fewer
        QTest::addColumn<int>("groesste");
        // Worked for this row: 55 + 4 + (2 + 2) + 2 × 3 + 1 + 5 × (3 + 7) = 120 lines, as many as
        // kKleinesTurnierDatei holds.
        QTest::newRow("round 1 of 2") << 2 << 1 << 5 << 2 << 3;
        QTest::newRow("all of 2") << 2 << 2 << 5 << 2 << 3;
        // Tables 2 × 30 + 13 × 29 = 437, seats 437 × 6 = 2622, so 55 + 30 + 437 + 2622 + 1 + 150 ×
        // 52 = 10945 lines.
        QTest::newRow("full size") << 15 << 15 << 150 << 30 << 6;
        // With no round drawn no seating is written and each player takes seven lines.
        QTest::newRow("nothing drawn") << 3 << 0 << 7 << 2 << 4;
    }
    void zeilenzahl() {
        QFETCH(int, runden);
        QFETCH(int, gespielt);
        QFETCH(int, spieler);
        QFETCH(int, tische);
        QFETCH(int, groesste);
        Turnier t;
        t.einstellungen.rundenzahl = runden;
        t.gespielteRunden = gespielt;
        t.spielerAnzahl = spieler;
        int summeTische = 0, summeSitze = 0;
        for (int r = 1; r <= runden; ++r) {
            // Because rounds from 3 on have one table fewer, the sums are built round by round
            // rather than as a product.
            t.tischeProRunde[r] = r >= 3 ? tische - 1 : tische;
            t.maxTischGroesse[r] = groesste;
            summeTische += t.tischeProRunde[r];
            // Seats are written only for played rounds, and for each table as many as the round's
            // largest table holds.
            if (r <= gespielt) summeSitze += t.tischeProRunde[r] * groesste;
        }
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("t.sav"));
        FakeDialoge dialoge;
        QVERIFY(DatenSpeichern(t, pfad, dialoge));
        const int erwartet =
            55 + 2 * runden + summeTische + summeSitze + 1 + spieler * (3 * gespielt + 7);
        // Every line, the last included, ends in CRLF, so counting CRLF counts lines.
        QCOMPARE(dateiInhalt(pfad).count("\r\n"), erwartet);
    }

    void speichernLadenSpeichern() {
        QTemporaryDir dir;
        const QString erste = dir.filePath(QStringLiteral("a.sav"));
        const QString zweite = dir.filePath(QStringLiteral("b.sav"));
        FakeDialoge dialoge;
        QVERIFY(DatenSpeichern(kleinesTurnier(), erste, dialoge));

        // The record starts with data beyond what the file holds, to show that loading replaces it
        // rather than merging into it.
        Turnier t = kleinesTurnier();  // a running tournament with more data than the file
        t.spieler[7].name = QStringLiteral("Weg");
        t.spieler[7].belegt = true;
        t.sitzplan[2][1][1] = 9;
        t.sortRichtung = 1;
        QVERIFY(DatenLaden(t, erste, dialoge));
        QVERIFY(dialoge.aufrufe.isEmpty());

        QCOMPARE(t.spieler[1].id, 3);
        QCOMPARE(t.spieler[1].name, QStringLiteral("Anna, B."));
        // The stored value, not 1.0 / 3: the file keeps only 15 digits.
        QCOMPARE(t.spieler[1].moduspunkte[1], 0.333333333333333);
        QCOMPARE(t.spieler[1].reserviert[1], 7);
        QCOMPARE(t.spieler[2].name, QStringLiteral("Jörg \"Joe\" Müßig"));
        QCOMPARE(t.spieler[2].spielpunkte[0], -5);
        QVERIFY(t.spieler[3].belegt && !t.spieler[3].aktiv);
        QVERIFY(!t.spieler[4].belegt);
        QCOMPARE(t.spieler[5].name, QStringLiteral("Zoë"));
        // getSpielerPos finds the slot holding an id: id 4 sits in slot 5.
        QCOMPARE(getSpielerPos(t, 4), 5);
        QCOMPARE(t.sitzplan[1][1][2], 1);
        QCOMPARE(t.einstellungen.punkteTabelle[3][2], 1.5);
        QCOMPARE(t.einstellungen.eliminationsrunden, QStringLiteral("2;1"));
        QCOMPARE(t.angezeigteRunde, 1);
        QCOMPARE(t.tischGroesse[2][2], 2);
        // Nothing of the discarded tournament survives beyond what the file holds.
        QCOMPARE(t.spieler[6].name, QString());
        QCOMPARE(t.spieler[7].name, QString());
        QVERIFY(!t.spieler[7].belegt);
        QCOMPARE(t.sitzplan[2][1][1], 0);
        // sortRichtung is not part of the file, so loading leaves it as it was.
        QCOMPARE(t.sortRichtung, 1);

        QVERIFY(DatenSpeichern(t, zweite, dialoge));
        // Saving what was loaded reproduces the first file byte for byte.
        QCOMPARE(dateiInhalt(zweite), dateiInhalt(erste));
    }

    // A point key a director's file may hold beyond what typing takes loads and saves back as it
    // was, up to a million either way.
    void punkteschluesselJenseitsDerEingabe_data() {
        QTest::addColumn<QByteArray>("wert");
        QTest::addColumn<double>("gelesen");
        QTest::newRow("-2") << QByteArray("-2") << -2.0;
        QTest::newRow("1500") << QByteArray("1500") << 1500.0;
        QTest::newRow("1000000") << QByteArray("1000000") << 1000000.0;
        QTest::newRow("-1000000") << QByteArray("-1000000") << -1000000.0;
    }
    void punkteschluesselJenseitsDerEingabe() {
        QFETCH(QByteArray, wert);
        QFETCH(double, gelesen);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("t.sav"));
        // Only the last point key, [7][7], stands right before the schedule marker, so this
        // replaces just that value.
        const QByteArray bytes = QByteArray(kKleinesTurnierDatei)
                                     .replace("-1\r\n\"Spielplan\"", wert + "\r\n\"Spielplan\"");
        schreibeDatei(pfad, bytes);
        Turnier t;
        FakeDialoge dialoge;
        QVERIFY(DatenLaden(t, pfad, dialoge));
        QCOMPARE(t.einstellungen.punkteTabelle[7][7], gelesen);
        const QString wieder = dir.filePath(QStringLiteral("wieder.sav"));
        QVERIFY(DatenSpeichern(t, wieder, dialoge));
        // Whole numbers up to a million write back with no decimal part, so the bytes match
        // exactly.
        QCOMPARE(dateiInhalt(wieder), bytes);
        QVERIFY(dialoge.aufrufe.isEmpty());
    }

    // A wrong or missing marker, or a file over GROESSTE_TEXTDATEI, gives the format message; any
    // problem after the marker gives the read message.
    void fehlerhafteDatei_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("meldung");
        const QString format = QStringLiteral("Veraltes oder ungültiges Dateiformat");
        const QString lesen = QStringLiteral("Fehler beim Daten einlesen");
        const QByteArray gut = kKleinesTurnierDatei;
        auto ersetze = [&gut](const QByteArray& alt, const QByteArray& neu) {
            QByteArray b = gut;
            return b.replace(alt, neu);
        };
        QTest::newRow("empty file") << QByteArray() << format;
        QTest::newRow("other file") << QByteArray("\"Platzierungsfile V1\"\r\n0\r\n") << format;
        QTest::newRow("unquoted marker") << ersetze("\"Savefile\"", "Savefile") << format;
        QTest::newRow("good file grown past 10 MB")
            << gut + QByteArray(GROESSTE_TEXTDATEI + 1 - gut.size(), 'x') << format;
        QTest::newRow("no schedule marker") << ersetze("\"Spielplan\"", "\"Spielplan2\"") << lesen;
        QTest::newRow("no player marker") << ersetze("\"Spieler\"", "\"Players\"") << lesen;
        // Cut ten bytes before the schedule marker, inside the point keys; the next two rows cut
        // inside the seating and inside the last player.
        QTest::newRow("ends in the header") << gut.left(gut.indexOf("\"Spielplan\"") - 10) << lesen;
        QTest::newRow("ends in the seating") << gut.left(gut.indexOf("\"Spieler\"") - 5) << lesen;
        QTest::newRow("ends in the last player") << gut.left(gut.size() - 5) << lesen;
        QTest::newRow("letters for a number") << ersetze("0.5\r\n", "abc\r\n") << lesen;
        // Doubles take only a decimal point; a comma is a read error here.
        QTest::newRow("comma in a double") << ersetze("1.5\r\n", "1,5\r\n") << lesen;
        QTest::newRow("number for a flag") << ersetze("#FALSE#", "0") << lesen;
        // "0.5" then "2" are the quotient bonus and the round count; 16 rounds are refused, while
        // 15 save and count fine in zeilenzahl.
        QTest::newRow("too many rounds") << ersetze("0.5\r\n2\r\n", "0.5\r\n16\r\n") << lesen;
        // Values that would let the mode points overflow to "inf".
        const auto letzterSchluessel = [&ersetze](const QByteArray& wert) {
            return ersetze("-1\r\n\"Spielplan\"", wert + "\r\n\"Spielplan\"");
        };
        // Keys up to ±1000000 load, as punkteschluesselJenseitsDerEingabe shows; one past that, a
        // fraction beyond it, inf and nan are refused.
        QTest::newRow("point key 1000001") << letzterSchluessel("1000001") << lesen;
        QTest::newRow("point key -1000000.5") << letzterSchluessel("-1000000.5") << lesen;
        QTest::newRow("point key 1e308") << letzterSchluessel("1e308") << lesen;
        QTest::newRow("point key inf") << letzterSchluessel("inf") << lesen;
        QTest::newRow("point key nan") << letzterSchluessel("nan") << lesen;
        QTest::newRow("quotient bonus beyond a million")
            << ersetze("0.5\r\n2\r\n", "1000001\r\n2\r\n") << lesen;
        QTest::newRow("mode points beyond their largest total")
            << ersetze("0.25\r\n0.25\r\n", "100000000000000000000\r\n0.25\r\n") << lesen;
        QTest::newRow("too many tables")
            << ersetze("5\r\n2\r\n2\r\n3\r\n", "5\r\n500\r\n2\r\n3\r\n") << lesen;
        QTest::newRow("too many players")
            << ersetze("\"Spielplan\"\r\n1\r\n1\r\n2\r\n5", "\"Spielplan\"\r\n1\r\n1\r\n2\r\n151")
            << lesen;
    }
    void fehlerhafteDatei() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, meldung);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("t.sav"));
        schreibeDatei(pfad, bytes);
        // Loading over a filled record shows that a refused file leaves it reset, neither half
        // read nor unchanged.
        Turnier t = kleinesTurnier();
        FakeDialoge dialoge;
        QVERIFY(!DatenLaden(t, pfad, dialoge));
        // Each failure shows exactly one message, with Symbol::Keines.
        QCOMPARE(dialoge.meldungen(), QStringList{meldung});
        QCOMPARE(dialoge.aufrufe.first().symbol, Symbol::Keines);
        pruefeLeer(t);
    }

    void fehlendeDatei() {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("weg.sav"));
        Turnier t = kleinesTurnier();
        FakeDialoge dialoge;
        // A missing file gives its own message with the native path and also resets the record.
        QVERIFY(!DatenLaden(t, pfad, dialoge));
        QCOMPARE(dialoge.meldungen(),
                 QStringList{QStringLiteral("Die Datei konnte nicht geöffnet werden:\n") +
                             QDir::toNativeSeparators(pfad)});
        pruefeLeer(t);
    }

    // Run as root, permissions would not stop the write; a folder that is a regular file does.
    void nichtSchreibbar() {
        QTemporaryDir dir;
        const QString keinOrdner = dir.filePath(QStringLiteral("datei"));
        // A regular file stands where the folder should be, so creating anything under it fails
        // whatever the rights.
        schreibeDatei(keinOrdner, "alt");
        const QString pfad = keinOrdner + QStringLiteral("/t.sav");
        FakeDialoge dialoge;
        QVERIFY(!DatenSpeichern(kleinesTurnier(), pfad, dialoge));
        QCOMPARE(dialoge.meldungen(),
                 QStringList{QStringLiteral("Das Turnier konnte nicht gespeichert werden:\n") +
                             QDir::toNativeSeparators(pfad)});
        // The failed save leaves that file as it was.
        QCOMPARE(dateiInhalt(keinOrdner), QByteArray("alt"));
    }

    void autoSave() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Data")));
        // AutoSave writes into the Data folder below the folder given to Programmordner, here
        // named for round 1, with the same bytes DatenSpeichern gives.
        const Programmordner ordner(dir.path());
        Turnier t = kleinesTurnier();
        FakeDialoge dialoge;
        QVERIFY(AutoSave(t, ordner, dialoge));
        QCOMPARE(dateiInhalt(dir.filePath(QStringLiteral("Data/AutosaveRunde1.sav"))),
                 kKleinesTurnierDatei);

        // A later save of the same round replaces the file.
        t.spieler[1].spielpunkte[1] = 99;
        QVERIFY(AutoSave(t, ordner, dialoge));
        QVERIFY(dateiInhalt(dir.filePath(QStringLiteral("Data/AutosaveRunde1.sav")))
                    .contains("\r\n99\r\n"));
        QVERIFY(dialoge.aufrufe.isEmpty());
    }

    // The worker writes the tournament as it was when the save began, whatever happens to the
    // record meanwhile; a failure gives the same message as AutoSave, once the caller asks.
    void autoSaveImHintergrund() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Data")));
        Turnier t = kleinesTurnier();
        FakeDialoge dialoge;
        AutoSaveImHintergrund sicherung(t, Programmordner(dir.path()));
        // Changed after the worker was made, yet the file below still holds 120, so the save uses
        // the state at construction.
        t.spieler[1].spielpunkte[1] = 99;
        QVERIFY(sicherung.abschliessen(dialoge));
        QCOMPARE(dateiInhalt(dir.filePath(QStringLiteral("Data/AutosaveRunde1.sav"))),
                 kKleinesTurnierDatei);
        QVERIFY(dialoge.aufrufe.isEmpty());

        QTemporaryDir ohneData;
        AutoSaveImHintergrund fehlschlag(kleinesTurnier(), Programmordner(ohneData.path()));
        // A failure is not reported when it happens; no dialog appears until abschliessen, which
        // then returns false and shows one message.
        QVERIFY(dialoge.aufrufe.isEmpty());
        QVERIFY(!fehlschlag.abschliessen(dialoge));
        QCOMPARE(dialoge.meldungen(),
                 QStringList{QStringLiteral("Die automatische Sicherung konnte nicht geschrieben "
                                            "werden:\n") +
                             QDir::toNativeSeparators(
                                 ohneData.filePath(QStringLiteral("Data/AutosaveRunde1.sav")))});
    }

    void autoSaveOhneDataOrdner() {
        QTemporaryDir dir;
        // A regular file named Data stands where the folder must be, so the autosave fails with
        // the same message as for a folder that is missing.
        schreibeDatei(dir.filePath(QStringLiteral("Data")), "keine Ordner");
        FakeDialoge dialoge;
        QVERIFY(!AutoSave(kleinesTurnier(), Programmordner(dir.path()), dialoge));
        QCOMPARE(dialoge.meldungen(),
                 QStringList{QStringLiteral("Die automatische Sicherung konnte nicht geschrieben "
                                            "werden:\n") +
                             QDir::toNativeSeparators(
                                 dir.filePath(QStringLiteral("Data/AutosaveRunde1.sav")))});
    }
};

QTEST_GUILESS_MAIN(TestSpeicherdatei)
#include "tst_speicherdatei.moc"
