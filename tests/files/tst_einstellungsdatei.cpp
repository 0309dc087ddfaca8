// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/einstellungsdatei.h"
#include "files/inidatei.h"
#include "files/passwort.h"
#include "files/textdatei.h"
#include "support/deutsch.h"
#include "support/optionentexte.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "support/dateihilfen.h"

namespace {

// Every value of the records as one list of texts, so that whole records can be compared.
QStringList alsTexte(const Optionen& o) {
    // The order is what the index columns below count on. The tournament texts come first, then
    // the pages, then the phone entry's address, port and rule, which land at indexes 22, 23 and
    // 24 of the 25 texts.
    const HandyOptionen& h = o.handy;
    return turnierTexte(o.turnier) + seitenTexte(o) +
           QStringList{h.adresse, QString::number(h.port), QString::number(h.regel)};
}

// What ladeEinstellungen gives with no file, in alsTexte order: index 2 holds 4 players per table,
// index 4 holds 5 rounds, index 8 holds the designation T and index 23 holds the port.
const QStringList kStandard = {"1", "1", "4", "4",      "5",      "2;2;1",  "1", "1", "T",
                               "",  "",  "",  "F0E8FF", "CCEEFF", "CCEEFF", "0", "0", "",
                               "",  "",  "",  "",       "",       "8765",   "0"};

// The seating options beyond the rules: key, field of the settings record, field of the options.
struct Sitzoption {
    // Pointers to members let one table drive the three options: sitzoptionen sets a field of the
    // settings through einstellung and reads the loaded result through option.
    const char* schluessel;
    bool TurnierEinstellungen::*einstellung;
    bool TurnierOptionen::*option;
};
// The position in this array is the option index stored in the rows of sitzoptionen_data.
const Sitzoption SITZOPTIONEN[] = {
    {"StartplaetzeAusgleichen", &TurnierEinstellungen::startplaetzeAusgleichen,
     &TurnierOptionen::startplaetzeAusgleichen},
    {"VereineTrennen", &TurnierEinstellungen::vereineTrennen, &TurnierOptionen::vereineTrennen},
    {"KurzeTischeReihum", &TurnierEinstellungen::kurzeTischeReihum,
     &TurnierOptionen::kurzeTischeReihum},
};

}  // namespace

// Needed so that HandyOptionen can be a column type in handy_data and be fetched with QFETCH.
Q_DECLARE_METATYPE(HandyOptionen)

class TestEinstellungsdatei : public QObject {
    Q_OBJECT

    DeutschesGebietsschema deutsch;
    // One temporary folder serves every slot; init clears the file in it before each slot, so no
    // slot sees a file another one left behind.
    QTemporaryDir dir;
    QString pfad;

    // Values differ from kStandard, so a save that dropped a key would show. The bonus 1.5 is
    // written as 1,5 and, being no whole number, reads back as the default 1.
    TurnierEinstellungen einstellungen() const {
        TurnierEinstellungen e;
        e.spielplanArt = 2;
        e.modus = 4;
        e.spielerProTisch = 5;
        e.unpassendeSpielerzahl = 3;
        e.rundenzahl = 7;
        e.eliminationsrunden = QStringLiteral("3;1");
        e.quotientenBonus = 1.5;
        return e;
    }

    // The record a start writes: the tournament options as taken over, the pages as shown.
    static Optionen beimStart(const TurnierEinstellungen& e, Optionen o) {
        // Only the tournament part is replaced, by what uebernommeneOptionen derives from the
        // settings; the pages of o are kept as passed.
        o.turnier = uebernommeneOptionen(e);
        return o;
    }

    // A full set of page values: the password has blanks around it and the tournament name holds
    // an umlaut, so both the password rule and the file's code page are exercised.
    Optionen dialog() const {
        Optionen o;
        o.turnier.spielplanArt = 2;
        o.turnier.modus = 4;
        o.html = {"3",        "Tisch",      QStringLiteral("Kölner Runde"),
                  "http://x", "C:\\t.html", "AAAAAA",
                  "BBBBBB",   "CCCCCC"};
        o.ftp = {true, true, "ftp.x", "/www", "t.html", "anna", " geheim "};
        return o;
    }

    // Shared body of the tables that read one value from a small file.
    void liesEinenWert() {
        // Writes the row's bytes plus CR LF as the whole file and compares one entry of alsTexte;
        // grenzen and einzelneWerte share this body because their tables have the same columns.
        QFETCH(QByteArray, datei);
        QFETCH(int, feld);
        QFETCH(QString, erwartet);
        schreibeDatei(pfad, datei + "\r\n");
        QCOMPARE(alsTexte(ladeEinstellungen(pfad)).at(feld), erwartet);
    }

private slots:
    // Removing the file before each slot makes every slot start from the no-file case unless it
    // writes one itself.
    void init() {
        pfad = dir.filePath(QStringLiteral("Kabri.ini"));
        QFile::remove(pfad);
    }

    // No file at all must give exactly the defaults.
    void ohneDateiGeltenDieVorgaben() { QCOMPARE(alsTexte(ladeEinstellungen(pfad)), kStandard); }

    // Everything up to the password key is compared byte for byte: the order Optionen, HTML, FTP,
    // the decimal comma in 1,5, and the name in the file's single-byte code page. 25 CR LF means 8
    // lines under Optionen, 9 under HTML and 8 under FTP including Passwort, with no Handy section
    // and no keys left at their defaults.
    void neueDateiHatJedenSchluesselInReihenfolge() {
        QVERIFY(saveEinstellungen(pfad, beimStart(einstellungen(), dialog())));
        const QByteArray bytes = dateiInhalt(pfad);
        const int passwort = bytes.indexOf("Passwort=");
        QCOMPARE(
            bytes.left(passwort),
            QByteArray("[Optionen]\r\nSpielplan=2\r\nModus=4\r\nSpielerzahl=5\r\n"
                       "Unpassende_Spielerzahl=3\r\nRunden=7\r\nEliminationsrunden=3;1\r\n"
                       "Quotientenbonus=1,5\r\n"
                       "[HTML]\r\nTischnr=3\r\nTischbezeichnung=Tisch\r\n"
                       "Turniername=K\xF6lner Runde\r\nHomepagelink=http://x\r\n"
                       "Dateiname=C:\\t.html\r\nFarbDefHTML=AAAAAA\r\nFarbDefSpielplan=BBBBBB\r\n"
                       "FarbDefTabelle=CCCCCC\r\n"
                       "[FTP]\r\nFTPVerwenden=1\r\nPasswortSpeichern=1\r\nServer=ftp.x\r\n"
                       "Verzeichnis=/www\r\nDateiname=t.html\r\nUser=anna\r\n"));
        // The stored password must not contain the plain text; its stored form is not pinned down
        // here.
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(!bytes.contains("geheim"));
        QCOMPARE(bytes.count("\r\n"), 25);
    }

    void ladenNachSpeichern() {
        QVERIFY(saveEinstellungen(pfad, beimStart(einstellungen(), dialog())));
        // The tournament values einstellungen sets apart from dialog are swapped in at indexes 2
        // to 6; indexes 0 and 1 already agree.
        QStringList erwartet = alsTexte(dialog());
        erwartet[2] = "5";
        erwartet[3] = "3";
        erwartet[4] = "7";
        erwartet[5] = "3;1";
        erwartet[6] = "1";  // 1,5 is no whole number and falls back to the default
        QCOMPARE(alsTexte(ladeEinstellungen(pfad)), erwartet);
    }

    // A hand-written file with a comment line, the keys in another order, a blank line and an
    // unknown section. The save keeps all of it in place and adds missing keys after a section's
    // existing ones, so Spielplan follows Quotientenbonus. Eliminationsrunden and Quotientenbonus
    // keep 1;1 and 7, although einstellungen holds 3;1 and 1.5.
    void nichtGeschriebeneSchluesselBleiben() {
        schreibeDatei(pfad,
                      "; von Hand\r\n[Optionen]\r\nEliminationsrunden=1;1\r\nQuotientenbonus=7\r\n"
                      "\r\n[Eigenes]\r\nx=y\r\n");
        Optionen o = beimStart(einstellungen(), dialog());
        o.turnier.spielplanArt = 1;
        o.turnier.modus = 1;
        // With storing turned off, the password key is still written but empty, and it loads as an
        // empty password.
        o.ftp.passwortSpeichern = false;
        QVERIFY(saveEinstellungen(pfad, o));
        const QByteArray bytes = dateiInhalt(pfad);
        QVERIFY(
            bytes.startsWith("; von "
                             "Hand\r\n[Optionen]\r\nEliminationsrunden=1;1\r\nQuotientenbonus="
                             "7\r\nSpielplan=1\r\n"));
        QVERIFY(bytes.contains("\r\n\r\n[Eigenes]\r\nx=y\r\n[HTML]\r\n"));
        // HTML and FTP did not exist, so they follow the unknown section, and the file still ends
        // with the empty password line.
        QVERIFY(bytes.endsWith("\r\nPasswort=\r\n"));
        const Optionen gelesen = ladeEinstellungen(pfad);
        QCOMPARE(gelesen.turnier.eliminationsrunden, QStringLiteral("1;1"));
        QCOMPARE(gelesen.turnier.quotientBonus, QStringLiteral("7"));
        QCOMPARE(gelesen.ftp.passwort, QString());
        QVERIFY(!gelesen.ftp.passwortSpeichern);
    }

    // Values out of range fall back to the default rather than being clamped: 1 or 7 players per
    // table give 4, 0 rounds give 5, and a table number of 10001 gives 1.
    void einzelneWerte_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("feld");  // index in alsTexte
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("2 players per table")
            << QByteArray("[Optionen]\r\nSpielerzahl=2") << 2 << "2";
        QTest::newRow("1 player per table")
            << QByteArray("[Optionen]\r\nSpielerzahl=1") << 2 << "4";
        QTest::newRow("7 players per table")
            << QByteArray("[Optionen]\r\nSpielerzahl=7") << 2 << "4";
        QTest::newRow("0 rounds") << QByteArray("[Optionen]\r\nRunden=0") << 4 << "5";
        QTest::newRow("15 rounds") << QByteArray("[Optionen]\r\nRunden=15") << 4 << "15";
        QTest::newRow("mode 5") << QByteArray("[Optionen]\r\nModus=5") << 1 << "1";
        QTest::newRow("quotient bonus 1,5")
            << QByteArray("[Optionen]\r\nQuotientenbonus=1,5") << 6 << "1";
        QTest::newRow("quotient bonus 3")
            << QByteArray("[Optionen]\r\nQuotientenbonus=3") << 6 << "3";
        QTest::newRow("quotient bonus 1001")
            << QByteArray("[Optionen]\r\nQuotientenbonus=1001") << 6 << "1";
        QTest::newRow("table number 10001") << QByteArray("[HTML]\r\nTischnr=10001") << 7 << "1";
        // An empty text is kept as empty; it is not replaced by the default T.
        QTest::newRow("empty designation") << QByteArray("[HTML]\r\nTischbezeichnung=") << 8 << "";
        QTest::newRow("empty elimination list")
            << QByteArray("[Optionen]\r\nEliminationsrunden=") << 5 << "";
        QTest::newRow("FTP flag 2") << QByteArray("[FTP]\r\nFTPVerwenden=2") << 15 << "0";
        // Section and key names match regardless of case.
        QTest::newRow("keys without regard to case")
            << QByteArray("[ftp]\r\nftpverwenden=1") << 15 << "1";
    }

    // Every key read as a whole number, at each end of its range and one past it.
    void grenzen_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("feld");  // index in alsTexte
        QTest::addColumn<QString>("erwartet");
        struct Grenze {
            const char* abschnitt;
            const char* schluessel;
            int feld;
            int min;
            int max;
        };
        // Each entry holds the section, the key, the index in alsTexte, and the lowest and highest
        // accepted values.
        const Grenze grenzen[] = {
            {"Optionen", "Spielplan", 0, 1, 3},     {"Optionen", "Modus", 1, 1, 4},
            {"Optionen", "Spielerzahl", 2, 2, 6},   {"Optionen", "Unpassende_Spielerzahl", 3, 1, 4},
            {"Optionen", "Runden", 4, 1, 15},       {"Optionen", "Quotientenbonus", 6, 0, 1000},
            {"HTML", "Tischnr", 7, 1, 10000},       {"FTP", "FTPVerwenden", 15, 0, 1},
            {"FTP", "PasswortSpeichern", 16, 0, 1}, {"Handy", "Port", 23, 1, 65535},
            {"Handy", "Regel", 24, 0, 2},
        };
        // Four rows per key: min-1 and max+1 must give kStandard's value, while min and max come
        // back as written. For Runden that gives 0 to 5, 1 to 1, 15 to 15 and 16 to 5.
        for (const Grenze& g : grenzen) {
            const QString vorgabe = kStandard.at(g.feld);
            const std::pair<int, QString> faelle[] = {{g.min - 1, vorgabe},
                                                      {g.min, QString::number(g.min)},
                                                      {g.max, QString::number(g.max)},
                                                      {g.max + 1, vorgabe}};
            for (const auto& [wert, erwartet] : faelle) {
                const QByteArray datei = QByteArray("[") + g.abschnitt + "]\r\n" + g.schluessel +
                                         "=" + QByteArray::number(wert);
                // Row names such as Runden=16 keep the generated rows apart in the test output.
                QTest::addRow("%s=%d", g.schluessel, wert) << datei << g.feld << erwartet;
            }
        }
    }

    void grenzen() { liesEinenWert(); }

    void einzelneWerte() { liesEinenWert(); }

    // The key exists only in the files of directors who ticked the box once.
    void begegnungenVermeiden_data() {
        // A key that was never ticked is never written; once it is ticked, it follows
        // Quotientenbonus; a file holding 1 gets 0 written, and the key is not removed.
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<bool>("vermeiden");
        QTest::addColumn<QByteArray>("zeileDanach");  // empty: no such line
        QTest::newRow("nie angekreuzt") << QByteArray() << false << QByteArray();
        QTest::newRow("angekreuzt")
            << QByteArray() << true
            << QByteArray("Quotientenbonus=1,5\r\nBegegnungenVermeiden=1\r\n");
        QTest::newRow("wieder abgewählt")
            << QByteArray("[Optionen]\r\nBegegnungenVermeiden=1\r\n") << false
            << QByteArray("[Optionen]\r\nBegegnungenVermeiden=0\r\n");
    }
    void begegnungenVermeiden() {
        QFETCH(QByteArray, vorher);
        QFETCH(bool, vermeiden);
        QFETCH(QByteArray, zeileDanach);
        if (!vorher.isEmpty()) schreibeDatei(pfad, vorher);
        TurnierEinstellungen e = einstellungen();
        e.begegnungenVermeiden = vermeiden;
        QVERIFY(saveEinstellungen(pfad, beimStart(e, dialog())));
        const QByteArray bytes = dateiInhalt(pfad);
        // Without an expected line the key must be absent; with one, the whole line and its
        // neighbour must appear, and the message shows the file on failure.
        if (zeileDanach.isEmpty())
            QVERIFY(!bytes.contains("BegegnungenVermeiden"));
        else
            QVERIFY2(bytes.contains(zeileDanach), bytes.constData());
        QCOMPARE(ladeEinstellungen(pfad).turnier.begegnungenVermeiden, vermeiden);
    }

    // The seating options too: each key only once its box was ticked, and only its own.
    void sitzoptionen_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<bool>("an");
        QTest::addColumn<QByteArray>("zeileDanach");  // empty: no such line
        for (int i = 0; i < 3; ++i) {
            const QByteArray name(SITZOPTIONEN[i].schluessel);
            QTest::addRow("%s nie angekreuzt", name.constData())
                << i << QByteArray() << false << QByteArray();
            QTest::addRow("%s angekreuzt", name.constData())
                << i << QByteArray() << true << "Quotientenbonus=1,5\r\n" + name + "=1\r\n";
            QTest::addRow("%s wieder abgewählt", name.constData())
                << i << "[Optionen]\r\n" + name + "=1\r\n"
                << false << "[Optionen]\r\n" + name + "=0\r\n";
        }
    }
    void sitzoptionen() {
        QFETCH(int, option);
        QFETCH(QByteArray, vorher);
        QFETCH(bool, an);
        QFETCH(QByteArray, zeileDanach);
        if (!vorher.isEmpty()) schreibeDatei(pfad, vorher);
        TurnierEinstellungen e = einstellungen();
        // Assigning through the pointer-to-member changes only the option of this row and leaves
        // the other two false.
        e.*SITZOPTIONEN[option].einstellung = an;
        QVERIFY(saveEinstellungen(pfad, beimStart(e, dialog())));
        const QByteArray bytes = dateiInhalt(pfad);
        // Each of the three keys may appear only for the row's own option and only when a line is
        // expected, so ticking one option writes no key for the others.
        for (int i = 0; i < 3; ++i) {
            const bool geschrieben = bytes.contains(SITZOPTIONEN[i].schluessel);
            QCOMPARE(geschrieben, i == option && !zeileDanach.isEmpty());
        }
        if (!zeileDanach.isEmpty()) QVERIFY2(bytes.contains(zeileDanach), bytes.constData());
        const TurnierOptionen gelesen = ladeEinstellungen(pfad).turnier;
        // After loading, only the row's option may be true, and only when it was ticked.
        for (int i = 0; i < 3; ++i) QCOMPARE(gelesen.*SITZOPTIONEN[i].option, i == option && an);
    }

    void begegnungenVermeidenLesen_data() {
        // Only 1 reads as true. 0, the out-of-range 2 and an empty value give false, and the key
        // also matches in lower case.
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<bool>("erwartet");
        QTest::newRow("1") << QByteArray("BegegnungenVermeiden=1") << true;
        QTest::newRow("0") << QByteArray("BegegnungenVermeiden=0") << false;
        QTest::newRow("2 gibt die Vorgabe") << QByteArray("BegegnungenVermeiden=2") << false;
        QTest::newRow("leer") << QByteArray("BegegnungenVermeiden=") << false;
        QTest::newRow("klein geschrieben") << QByteArray("begegnungenvermeiden=1") << true;
    }
    void begegnungenVermeidenLesen() {
        QFETCH(QByteArray, zeile);
        QFETCH(bool, erwartet);
        schreibeDatei(pfad, "[Optionen]\r\n" + zeile + "\r\n");
        QCOMPARE(ladeEinstellungen(pfad).turnier.begegnungenVermeiden, erwartet);
    }

    // The results page's address: only in the files of directors who once filled it in.
    void ergebnisAdresse_data() {
        // Once filled in, the address is added at the end of HTML, between FarbDefTabelle and
        // [FTP], with the ü as one byte. Once cleared, the key stays, written empty at its old
        // place and ahead of the keys the save adds.
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QByteArray>("zeilenDanach");  // empty: no such key in the file
        QTest::newRow("nie gefüllt") << QByteArray() << QString() << QByteArray();
        QTest::newRow("gefüllt") << QByteArray()
                                 << QStringLiteral("https://www.verein.de/turnier.html?r=1&s=ü")
                                 << QByteArray(
                                        "FarbDefTabelle=CCCCCC\r\nErgebnisadresse="
                                        "https://www.verein.de/turnier.html?r=1&s=\xFC\r\n"
                                        "[FTP]\r\n");
        QTest::newRow("geleert") << QByteArray("[HTML]\r\nErgebnisadresse=https://alt.de/\r\n")
                                 << QString()
                                 << QByteArray("[HTML]\r\nErgebnisadresse=\r\nTischnr=3\r\n");
    }
    void ergebnisAdresse() {
        QFETCH(QByteArray, vorher);
        QFETCH(QString, adresse);
        QFETCH(QByteArray, zeilenDanach);
        if (!vorher.isEmpty()) schreibeDatei(pfad, vorher);
        Optionen o = beimStart(einstellungen(), dialog());
        o.html.ergebnisAdresse = adresse;
        QVERIFY(saveEinstellungen(pfad, o));
        const QByteArray bytes = dateiInhalt(pfad);
        // The check is done in lower case, so the key counts however it is spelled.
        if (zeilenDanach.isEmpty())
            QVERIFY(!bytes.toLower().contains("ergebnisadresse"));
        else
            QVERIFY2(bytes.contains(zeilenDanach), bytes.constData());
        QCOMPARE(ladeEinstellungen(pfad).html.ergebnisAdresse, adresse);
    }

    // The phone entry's section: only in the files of directors who changed one of its values,
    // and then with all three keys that differ or were there.
    void handy_data() {
        // No change writes no section; a full change writes all three keys; a change to the rule
        // alone writes only Regel. A file that held Port and Regel gets them set back to 8765 and
        // 0, but gains no Adresse it never had.
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<HandyOptionen>("werte");
        QTest::addColumn<QByteArray>("abschnitt");  // empty: no section "Handy" in the file
        QTest::newRow("nie geändert") << QByteArray() << HandyOptionen{} << QByteArray();
        QTest::newRow("geändert")
            << QByteArray() << HandyOptionen{QStringLiteral("192.168.1.20"), 9000, 1}
            << QByteArray("[Handy]\r\nAdresse=192.168.1.20\r\nPort=9000\r\nRegel=1\r\n");
        QTest::newRow("nur die Regel") << QByteArray() << HandyOptionen{QString(), 8765, 2}
                                       << QByteArray("[Handy]\r\nRegel=2\r\n");
        QTest::newRow("zurück auf die Vorgaben")
            << QByteArray("[Handy]\r\nPort=9000\r\nRegel=2\r\n") << HandyOptionen{}
            << QByteArray("[Handy]\r\nPort=8765\r\nRegel=0\r\n");
    }
    void handy() {
        QFETCH(QByteArray, vorher);
        QFETCH(HandyOptionen, werte);
        QFETCH(QByteArray, abschnitt);
        if (!vorher.isEmpty()) schreibeDatei(pfad, vorher);
        Optionen o = beimStart(einstellungen(), dialog());
        o.handy = werte;
        QVERIFY(saveEinstellungen(pfad, o));
        const QByteArray bytes = dateiInhalt(pfad);
        // Without an expected section, the word Handy must not appear anywhere. Otherwise the
        // section sits whole at the start when the file held only it, or at the end when it is
        // new.
        if (abschnitt.isEmpty())
            QVERIFY(!bytes.contains("Handy"));
        else
            QVERIFY2(bytes.startsWith(abschnitt) || bytes.endsWith(abschnitt), bytes.constData());
        QVERIFY(ladeEinstellungen(pfad).handy == werte);
    }

    // What the file cannot give back as it was written, in the name rule's words.
    void wertFehler_data() {
        // An empty reason means the value can be stored. One character beyond INI_WERT_MAX_LAENGE
        // is refused, and a character outside the file's code page, or a control character, is
        // named with its code point.
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("grund");
        const QString kannNicht =
            QStringLiteral(", das „Kabri.ini“ (Windows-1252) nicht speichern kann");
        QTest::newRow("Umlaute, Euro") << "Kölner Runde €"
                                       << "";
        // Exactly the limit is still allowed; the next row is one character over it.
        QTest::newRow("254 Zeichen") << QString(INI_WERT_MAX_LAENGE, 'x') << "";
        QTest::newRow("255 Zeichen")
            << QString(INI_WERT_MAX_LAENGE + 1, 'x')
            << "ist länger als die 254 Zeichen, die „Kabri.ini“ für einen Wert speichern kann";
        QTest::newRow("polnisch") << "Łódź"
                                  << "enthält das Zeichen „Ł“ (U+0141)" + kannNicht;
        QTest::newRow("Spielkarte") << "Pokal ♣"
                                    << "enthält das Zeichen „♣“ (U+2663)" + kannNicht;
        QTest::newRow("Tab") << "a\tb"
                             << "enthält ein Steuerzeichen (U+0009)";
    }
    void wertFehler() {
        QFETCH(QString, wert);
        QFETCH(QString, grund);
        QCOMPARE(einstellungswertFehler(wert), grund);
    }

    // The password counts only when it is to be stored; its stored form takes up to three
    // characters for one.
    void passwortFehler_data() {
        QTest::addColumn<QString>("passwort");
        QTest::addColumn<bool>("speichern");
        QTest::addColumn<QString>("grund");
        // With 84 such characters, the stored form takes 252 characters and fits the 254 limit; 85
        // would need 255.
        const QString dreifach = passwortSchluessel().repeated(9);  // each stored as "%00"
        QTest::newRow("nicht gespeichert") << "Zażółć_gęślą" << false << "";
        QTest::newRow("gespeichert")
            << "Zażółć_gęślą" << true
            << "enthält das Zeichen „ż“ (U+017C), das „Kabri.ini“ (Windows-1252) nicht "
               "speichern kann";
        // Both rows turn on the length of the stored form, not on the count of characters typed.
        QTest::newRow("84 dreifache") << dreifach.left(84) << true << "";
        QTest::newRow("85 dreifache")
            << dreifach.left(85) << true
            << "ist zu lang, um gespeichert zu werden (höchstens 84 Zeichen)";
    }
    void passwortFehler() {
        QFETCH(QString, passwort);
        QFETCH(bool, speichern);
        QFETCH(QString, grund);
        FtpOptionen ftp;
        ftp.passwortSpeichern = speichern;
        ftp.passwort = passwort;
        QCOMPARE(::passwortFehler(ftp), grund);
    }

    // A value the file cannot give back is not written: its key keeps what the file held, so the
    // next start brings back the value before, never a cut or garbled one.
    void unspeicherbareWerteBleibenWieVorher() {
        // The first save puts dialog's values in the file; the second one, with values it cannot
        // store, must not replace them.
        QVERIFY(saveEinstellungen(pfad, beimStart(einstellungen(), dialog())));
        Optionen o = beimStart(einstellungen(), dialog());
        o.html.turniername = QStringLiteral("Łódź Cup");
        o.html.tischbez = QStringLiteral("♣");
        o.html.ergebnisAdresse = QStringLiteral("https://x.de/") + QString(250, 'a');
        o.ftp.user = QStringLiteral("Ğ");
        o.ftp.passwort = QStringLiteral("Zażółć");
        o.ftp.server = QStringLiteral("ftp.neu");

        // The save still succeeds even though some values are held back.
        QVERIFY(saveEinstellungen(pfad, o));

        // Each value that cannot be stored leaves its key as the first save wrote it, while the
        // storable server change goes through. The address had no key before, so it reads back
        // empty.
        const Optionen gelesen = ladeEinstellungen(pfad);
        QCOMPARE(gelesen.html.turniername, dialog().html.turniername);
        QCOMPARE(gelesen.html.tischbez, dialog().html.tischbez);
        QCOMPARE(gelesen.html.ergebnisAdresse, QString());
        QCOMPARE(gelesen.ftp.user, dialog().ftp.user);
        QCOMPARE(gelesen.ftp.passwort, dialog().ftp.passwort);
        QCOMPARE(gelesen.ftp.server, QStringLiteral("ftp.neu"));
    }

    // Far larger than any settings file: read as the defaults, and never overwritten.
    void riesigeDateiGiltAlsUnlesbar() {
        const QByteArray kopf = "[Optionen]\r\nRunden=9\r\n";
        // The file is one byte over GROESSTE_TEXTDATEI, padded after a valid header, so Runden=9
        // would show through if the size were not checked.
        schreibeDatei(pfad, kopf + QByteArray(GROESSTE_TEXTDATEI + 1 - kopf.size(), ';'));
        QCOMPARE(alsTexte(ladeEinstellungen(pfad)), kStandard);
        // Saving must fail as well, and the header must still be at the start of the file
        // afterwards.
        QVERIFY(!saveEinstellungen(pfad, beimStart(einstellungen(), dialog())));
        QVERIFY(dateiInhalt(pfad).startsWith(kopf));
    }

    // A path in a missing folder, and a folder at the file's path, must both make the save return
    // false.
    void nichtSchreibbar() {
        QVERIFY(!saveEinstellungen(dir.filePath("fehlt/Kabri.ini"),
                                   beimStart(einstellungen(), dialog())));
        QVERIFY(QDir(dir.path()).mkdir("ordner.ini"));
        QVERIFY(
            !saveEinstellungen(dir.filePath("ordner.ini"), beimStart(einstellungen(), dialog())));
    }
};

// Runs the slots without a GUI application and pulls in the meta-object code for the class
// declared in this file.
QTEST_GUILESS_MAIN(TestEinstellungsdatei)
#include "tst_einstellungsdatei.moc"
