// SPDX-License-Identifier: GPL-3.0-or-later
// The settings without a window: every kind of settings file read as at start-up, the choice of a
// scoring mode with its point keys, the lock, and what each of them announces.

#include "sitzung/einstellungen.h"
#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "support/signalmitschrift.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString KEIN_SCHLUESSEL = QStringLiteral("Keinen gültigen Punkteschlüssel gefunden");
const QString UNGUELTIG = QStringLiteral("Ungültiger oder veralteter Punkteschlüssel");

// The shipped keys for four players, place 1: bonus 10, place 3, quotient 6.
constexpr double BONUS = 10;
constexpr double PLATZ = 3;
constexpr double QUOTIENT = 6;

// A program folder, with or without the shipped default keys beside it.
struct Ordner {
    explicit Ordner(bool mitVorgaben)
        : programm(verzeichnis.path(),
                   mitVorgaben ? QStringLiteral(KABRI_DATA) : verzeichnis.path()) {}
    QString datei(const QString& name) const { return verzeichnis.filePath(name); }
    // An own key file of a mode: a copy of another mode's shipped file, or text that is none.
    void eigeneDatei(const QString& name, const QString& kopieVon) const {
        if (kopieVon.isEmpty())
            schreibeDatei(datei(name), "keine Punkte\r\n");
        else
            QFile::copy(QDir(QStringLiteral(KABRI_DATA)).filePath(kopieVon), datei(name));
    }

    QTemporaryDir verzeichnis;
    Programmordner programm;
};

}  // namespace

class TestEinstellungen : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;

private slots:
    // Read once at start-up: every option chosen as a click chooses it, so the mode's keys load.
    void einstellungsdateiLesen_data() {
        QTest::addColumn<QByteArray>("ini");  // empty: no settings file
        QTest::addColumn<bool>("mitVorgaben");
        QTest::addColumn<QString>("eigeneBonusDatei");  // copied from, "-": none, "": no key file
        QTest::addColumn<int>("modus");
        QTest::addColumn<double>("wert");  // the table for four players, place 1
        QTest::addColumn<QStringList>("meldungen");

        QTest::newRow("keine Datei") << QByteArray() << true << "-" << 1 << 0.0 << QStringList();
        QTest::newRow("Bonus mit den Vorgaben") << QByteArray("[Optionen]\r\nModus=2\r\n") << true
                                                << "-" << 2 << BONUS << QStringList();
        QTest::newRow("Bonus mit eigener Datei")
            << QByteArray("[Optionen]\r\nModus=2\r\n") << true << "platz_default.pks" << 2 << PLATZ
            << QStringList();
        QTest::newRow("eigene Datei ungültig, Vorgabe gültig")
            << QByteArray("[Optionen]\r\nModus=2\r\n") << true << "" << 2 << 0.0
            << QStringList{UNGUELTIG};
        QTest::newRow("Quotienten ohne jede Datei")
            << QByteArray("[optionen]\r\n modus = 4\r\n") << false << "-" << 4 << 0.0
            << QStringList{KEIN_SCHLUESSEL};
        QTest::newRow("Modus außerhalb gibt die Vorgabe")
            << QByteArray("[Optionen]\r\nModus=5\r\n") << true << "-" << 1 << 0.0 << QStringList();
        QTest::newRow("lange handgemachte Datei wird gelesen")
            << QByteArray("[Optionen]\r\nModus=3\r\n") + QByteArray(70 * 1024, ';') << true << "-"
            << 3 << PLATZ << QStringList();
    }
    void einstellungsdateiLesen() {
        QFETCH(QByteArray, ini);
        QFETCH(bool, mitVorgaben);
        QFETCH(QString, eigeneBonusDatei);
        QFETCH(int, modus);
        Ordner ordner(mitVorgaben);
        if (!ini.isEmpty()) schreibeDatei(ordner.datei(QStringLiteral("Kabri.ini")), ini);
        if (eigeneBonusDatei != QLatin1String("-"))
            ordner.eigeneDatei(QStringLiteral("bonus.pks"), eigeneBonusDatei);
        PunkteTabelle tabelle{};
        FakeDialoge dialoge;
        Einstellungen einstellungen(tabelle, ordner.programm, dialoge);
        QCOMPARE(einstellungen.optionen().turnier.modus, 0);  // nothing chosen before reading
        QVERIFY(!einstellungen.punkteSchlüsselModus());
        SignalMitschrift mitschrift(&einstellungen);

        einstellungen.loadEinstellungen();

        QCOMPARE(einstellungen.optionen().turnier.modus, modus);
        QCOMPARE(einstellungen.punkteSchlüsselModus(), std::optional(Spielmodus(modus)));
        QTEST(tabelle[4][1], "wert");
        QTEST(dialoge.meldungen(), "meldungen");
        QStringList signale{"geaendert()", "eingelesen()"};
        if (tabelle[4][1] != 0) signale.prepend(QStringLiteral("punkteSchluesselGeladen()"));
        QCOMPARE(mitschrift.abholen(), signale);
    }

    // A mode chosen after the start-up: its keys replace the whole table, "Nur Punkte" loads
    // none, and a mode without a file leaves the table as it was, with a message.
    void modusWaehlen_data() {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("nachher");
        QTest::addColumn<bool>("quotientenDatei");
        QTest::addColumn<double>("wert");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QStringList>("signale");

        const QStringList geladen = {"geaendert()", "punkteSchluesselGeladen()"};
        QTest::newRow("Nur Punkte, dann Bonus")
            << 1 << 2 << true << BONUS << QStringList() << geladen;
        QTest::newRow("Bonus, dann Nur Punkte")
            << 2 << 1 << true << BONUS << QStringList() << QStringList{"geaendert()"};
        QTest::newRow("Bonus, dann Platz") << 2 << 3 << true << PLATZ << QStringList() << geladen;
        QTest::newRow("Platz, dann Quotienten")
            << 3 << 4 << true << QUOTIENT << QStringList() << geladen;
        QTest::newRow("Platz, dann Platz lädt neu")
            << 3 << 3 << true << PLATZ << QStringList() << QStringList{"punkteSchluesselGeladen()"};
        QTest::newRow("Bonus, dann Quotienten ohne Datei")
            << 2 << 4 << false << BONUS << QStringList{KEIN_SCHLUESSEL}
            << QStringList{"geaendert()"};
        QTest::newRow("kein Modus 5") << 2 << 5 << true << BONUS << QStringList() << QStringList();
    }
    void modusWaehlen() {
        QFETCH(int, vorher);
        QFETCH(int, nachher);
        QFETCH(bool, quotientenDatei);
        QFETCH(QStringList, signale);
        Ordner ordner(false);
        ordner.eigeneDatei(QStringLiteral("bonus.pks"), QStringLiteral("bonus_default.pks"));
        ordner.eigeneDatei(QStringLiteral("platz.pks"), QStringLiteral("platz_default.pks"));
        if (quotientenDatei)
            ordner.eigeneDatei(QStringLiteral("quotienten.pks"),
                               QStringLiteral("quotienten_default.pks"));
        PunkteTabelle tabelle{};
        FakeDialoge dialoge;
        Einstellungen einstellungen(tabelle, ordner.programm, dialoge);
        einstellungen.loadEinstellungen();
        einstellungen.waehleModus(vorher);
        SignalMitschrift mitschrift(&einstellungen);
        tabelle[5][5] = 42;  // a typed value, which only a load replaces

        einstellungen.waehleModus(nachher);

        QTEST(tabelle[4][1], "wert");
        QCOMPARE(tabelle[5][5] == 42,
                 !signale.contains(QStringLiteral("punkteSchluesselGeladen()")));
        QTEST(dialoge.meldungen(), "meldungen");
        QCOMPARE(mitschrift.abholen(), signale);
    }

    // Locked by a start, unlocked by a new tournament, which clears the record and keeps the
    // values; each change of the lock is announced once.
    void sperre() {
        Ordner ordner(true);
        PunkteTabelle tabelle{};
        FakeDialoge dialoge;
        Einstellungen einstellungen(tabelle, ordner.programm, dialoge);
        einstellungen.loadEinstellungen();
        TurnierEinstellungen e;
        einstellungen.OptionenÜbernehmen(e);
        QCOMPARE(e.rundenzahl, 5);
        SignalMitschrift mitschrift(&einstellungen);

        einstellungen.sperreEinstellungen(false);
        einstellungen.sperreEinstellungen(false);
        QVERIFY(einstellungen.gesperrt());
        QCOMPARE(mitschrift.abholen(), QStringList{"gesperrtGeaendert(true)"});

        einstellungen.initOptionen(e);
        QVERIFY(!einstellungen.gesperrt());
        QCOMPARE(mitschrift.abholen(), QStringList{"gesperrtGeaendert(false)"});
        QCOMPARE(e.rundenzahl, 0);
        QCOMPARE(einstellungen.optionen().turnier.rundenzahl, QStringLiteral("5"));
    }

    // Only a change is announced, so a page that shows a value does not hear it back.
    void nurAenderungenWerdenGemeldet() {
        Ordner ordner(true);
        PunkteTabelle tabelle{};
        FakeDialoge dialoge;
        Einstellungen einstellungen(tabelle, ordner.programm, dialoge);
        einstellungen.loadEinstellungen();
        SignalMitschrift mitschrift(&einstellungen);

        einstellungen.setzeRundenzahl(QStringLiteral("5"));
        einstellungen.waehleSpielplanArt(1);
        einstellungen.setzeHtml(einstellungen.optionen().html);
        einstellungen.leereHtmlDateiname();
        QCOMPARE(mitschrift.abholen(), QStringList());

        einstellungen.setzeRundenzahl(QStringLiteral("7"));
        einstellungen.waehleSpielplanArt(2);
        HtmlOptionen html = einstellungen.optionen().html;
        html.dateiname = QStringLiteral("seite.html");
        einstellungen.setzeHtml(html);
        einstellungen.leereHtmlDateiname();
        QCOMPARE(mitschrift.abholen(), QStringList(4, QStringLiteral("geaendert()")));
        QCOMPARE(einstellungen.optionen().html.dateiname, QString());
    }
};

QTEST_GUILESS_MAIN(TestEinstellungen)
#include "tst_einstellungen.moc"
