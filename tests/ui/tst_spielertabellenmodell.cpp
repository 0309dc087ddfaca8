// SPDX-License-Identifier: GPL-3.0-or-later
// The player grid's model without a window: what a rebuild, a refresh, a display sort and a
// change of the round columns tell the views, and the generic comparison of the display sort.

#include "core/spielerregister.h"
#include "support/deutsch.h"
#include "ui/modelle/spielertabellenmodell.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Modell = SpielerTabellenModell;
using Pruefer = QAbstractItemModelTester;  // checks every signal against the model's state

// Three players of a tournament of five rounds after round 2; Bob is inactive.
void turnierNachRunde2(Turnier& t) {
    // Player s gets a total of 10s game points, with round values 4s and 6s: Anna 10/4/6, Bob
    // 20/8/12, Carl 30/12/18. Place 4-s puts Carl first.
    for (const char* name : {"Anna", "Bob", "Carl"}) addSpieler(t, name);
    t.einstellungen.rundenzahl = 5;
    t.gespielteRunden = t.angezeigteRunde = 2;
    t.spieler[2].aktiv = false;
    for (int s = 1; s <= 3; ++s) {
        SpielerDaten& sp = t.spieler[s];
        sp.spielpunkte = {10 * s, 4 * s, 6 * s};
        // Mode point totals are 2.5s: Anna 2.5, Bob 5, Carl 7.5.
        sp.moduspunkte = {2.5 * s, 1.0 * s, 1.5 * s};
        sp.platz = static_cast<std::int16_t>(4 - s);
    }
}

QStringList spalte(const Modell& m, int spalte) {
    QStringList texte;
    // Model rows start at 0; unlike the grid, the model has no header row.
    for (int z = 0; z < m.rowCount(); ++z) texte << m.index(z, spalte).data().toString();
    return texte;
}

// Every signal a view reacts to, counted.
struct Signale {
    // Each spy attaches when it is constructed and counts only the signals emitted after that, so
    // Signale is created just before the call under test.
    explicit Signale(Modell& m)
        : zurueckgesetzt(&m, &Modell::modelReset),
          geaendert(&m, &Modell::dataChanged),
          umgeordnet(&m, &Modell::layoutChanged),
          zeilenNeu(&m, &Modell::rowsInserted),
          zeilenWeg(&m, &Modell::rowsRemoved),
          spaltenNeu(&m, &Modell::columnsInserted),
          spaltenWeg(&m, &Modell::columnsRemoved) {}
    // The sum over all seven spies: 1 means the call emitted exactly one of these signals.
    int anzahl() const {
        return zurueckgesetzt.count() + geaendert.count() + umgeordnet.count() + zeilenNeu.count() +
               zeilenWeg.count() + spaltenNeu.count() + spaltenWeg.count();
    }
    QSignalSpy zurueckgesetzt, geaendert, umgeordnet, zeilenNeu, zeilenWeg, spaltenNeu, spaltenWeg;
};

}  // namespace

class TestSpielerTabellenModell : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch_;

private slots:
    void neuaufbauIstEinReset() {
        Turnier t;
        turnierNachRunde2(t);
        std::swap(t.spieler[1], t.spieler[3]);  // table order Carl, Bob, Anna
        Modell m(t);
        // Attached before any change and reporting through QtTest, so any signal that does not
        // match the model's state fails the test.
        Pruefer pruefer(&m, Pruefer::FailureReportingMode::QtTest);
        // This row is dropped by the rebuild, which takes its rows from the table.
        m.neueZeile(2);
        Signale signale(m);
        m.neuAufbauen();
        QCOMPARE(signale.zurueckgesetzt.count(), 1);
        // The rebuild emits only a reset, with no row or column signals, even though 3 rows and 16
        // columns appear.
        QCOMPARE(signale.anzahl(), 1);

        QCOMPARE(m.rowCount(), 3);
        QCOMPARE(m.columnCount(), 16);
        QCOMPARE(m.headerData(Modell::spalteModuspunkte(5), Qt::Horizontal).toString(),
                 QStringLiteral("Modus 5"));
        QCOMPARE(spalte(m, Modell::Name), QStringList({"Carl", "Bob", "Anna"}));
        QCOMPARE(spalte(m, Modell::Platz), QStringList({"1", "2", "3"}));
        QCOMPARE(spalte(m, Modell::Aktiv), QStringList({"Ja", "Nein", "Ja"}));
        // Totals: Carl 7.5 as 7,50, Bob 5 as 5, Anna 2.5 as 2,50.
        QCOMPARE(spalte(m, Modell::Moduspunkte), QStringList({"7,50", "5", "2,50"}));
        // Round 2 is list index 2, 6s: 18, 12, 6. Round 3 is not played yet, so its cells are
        // empty.
        QCOMPARE(spalte(m, Modell::spalteSpielpunkte(2)), QStringList({"18", "12", "6"}));
        QCOMPARE(spalte(m, Modell::spalteSpielpunkte(3)), QStringList({"", "", ""}));
        QCOMPARE(m.spielerId(0), 3);
        // ZEILENDATUM_ROLLE carries the same player ID as spielerId.
        QCOMPARE(m.index(0, Modell::Name).data(Modell::ZEILENDATUM_ROLLE).toInt(), 3);
        // Anna (ID 1) is in model row 2; an unknown ID gives -1.
        QCOMPARE(m.zeileVon(1), 2);
        QCOMPARE(m.zeileVon(9), -1);
        // The two columns of every odd round are grey, all others have no background.
        for (int s = 0; s < m.columnCount(); ++s) {
            const QVariant farbe = m.index(1, s).data(Qt::BackgroundRole);
            const int runde = Modell::rundeDerSpalte(s);
            // Only odd rounds are grey. A column that belongs to no round must not yield an odd
            // round, since such columns have no background.
            if (runde % 2 == 1)
                QCOMPARE(farbe.value<QBrush>().color(), Modell::rundenGrau());
            else
                QVERIFY2(!farbe.isValid(), qPrintable(QString::number(s)));
        }
    }

    void auffrischenIstEinDataChangedDerPunkte() {
        Turnier t;
        turnierNachRunde2(t);
        Modell m(t);
        Pruefer pruefer(&m, Pruefer::FailureReportingMode::QtTest);
        m.neuAufbauen();
        t.spieler[2].spielpunkte[0] = 99;
        t.spieler[2].name = QStringLiteral("Umbenannt");
        Signale signale(m);
        // Only Bob's row, model row 1, is reported as changed, from Spielpunkte to the last
        // column, 15. The renaming in the table is not picked up.
        m.aktualisierePunkte(2);
        QCOMPARE(signale.anzahl(), 1);
        QCOMPARE(signale.geaendert.count(), 1);
        QCOMPARE(signale.geaendert.at(0).at(0).toModelIndex(), m.index(1, Modell::Spielpunkte));
        QCOMPARE(signale.geaendert.at(0).at(1).toModelIndex(), m.index(1, 15));
        QCOMPARE(m.text(1, Modell::Spielpunkte), QStringLiteral("99"));
        QCOMPARE(m.text(1, Modell::Name), QStringLiteral("Bob"));
        m.aktualisierePunkte(77);  // no row: nothing to tell
        QCOMPARE(signale.anzahl(), 1);
    }

    void sortierenIstEinDataChanged() {
        Turnier t;
        turnierNachRunde2(t);
        Modell m(t);
        Pruefer pruefer(&m, Pruefer::FailureReportingMode::QtTest);
        m.neuAufbauen();
        Signale signale(m);
        // A display sort rewrites the cells in place: one dataChanged over the whole 3×16 range,
        // and no layoutChanged.
        m.sortiere(Modell::Name, true);
        QCOMPARE(signale.anzahl(), 1);
        QCOMPARE(signale.geaendert.count(), 1);
        QCOMPARE(signale.geaendert.at(0).at(0).toModelIndex(), m.index(0, 0));
        QCOMPARE(signale.geaendert.at(0).at(1).toModelIndex(), m.index(2, 15));
        QCOMPARE(spalte(m, Modell::Name), QStringList({"Carl", "Bob", "Anna"}));
        // Everything of a row moves with it.
        QCOMPARE(spalte(m, Modell::Id), QStringList({"3", "2", "1"}));
        QCOMPARE(spalte(m, Modell::Platz), QStringList({"1", "2", "3"}));
        QCOMPARE(m.spielerId(2), 1);
        QCOMPARE(m.zeileVon(1), 2);
        // false sorts ascending; round 1 mode points are 1, 2, 3 for Anna, Bob and Carl.
        m.sortiere(Modell::spalteModuspunkte(1), false);
        QCOMPARE(spalte(m, Modell::Name), QStringList({"Anna", "Bob", "Carl"}));
    }

    void rundenspaltenKommenUndGehen() {
        Turnier t;
        turnierNachRunde2(t);
        // Only 3 rounds this time. Rows are added one by one, so at first there are no point
        // columns.
        t.einstellungen.rundenzahl = 3;
        Modell m(t);
        Pruefer pruefer(&m, Pruefer::FailureReportingMode::QtTest);
        for (int s = 1; s <= 3; ++s) m.neueZeile(s);
        QCOMPARE(m.columnCount(), Modell::REGISTERSPALTEN);
        m.aktualisierePunkte(1);  // no points columns yet: nothing is written
        Signale signale(m);
        // setzeRunden(3) inserts 8 columns (2 totals plus 2 per round) in one columnsInserted
        // signal, giving 12. The new cells start empty, and the register texts stay.
        m.setzeRunden(3);
        QCOMPARE(signale.spaltenNeu.count(), 1);
        QCOMPARE(signale.anzahl(), 1);
        QCOMPARE(m.columnCount(), 12);
        QCOMPARE(m.rowCount(), 3);
        QCOMPARE(m.text(0, Modell::Spielpunkte), QString());
        QCOMPARE(m.text(0, Modell::Platz), QStringLiteral("1"));

        m.aktualisierePunkte(1);
        // Anna's round 2 value is 6.
        QCOMPARE(m.text(0, Modell::spalteSpielpunkte(2)), QStringLiteral("6"));
        // Columns that go take their texts with them; they come back empty.
        m.setzeRunden(1);
        QCOMPARE(signale.spaltenWeg.count(), 1);
        // One round leaves 4 + 2 + 2 = 8 columns.
        QCOMPARE(m.columnCount(), 8);
        m.setzeRunden(3);
        // The round 1 column survived and keeps 4; round 2 came back empty.
        QCOMPARE(m.text(0, Modell::spalteSpielpunkte(1)), QStringLiteral("4"));
        QCOMPARE(m.text(0, Modell::spalteSpielpunkte(2)), QString());
    }

    void generischerVergleich_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // The expected sign of vergleicheGenerisch(a, b).
        QTest::addColumn<int>("vorzeichen");
        // Numbers compare by value, decimal comma included, so 9 comes before 10, and 7 equals
        // 7,00.
        QTest::newRow("numbers as numbers") << "9"
                                            << "10" << -1;
        QTest::newRow("decimal comma") << "12,50"
                                       << "12" << 1;
        QTest::newRow("negative") << "-3"
                                  << "2" << -1;
        QTest::newRow("equal numbers") << "7"
                                       << "7,00" << 0;
        QTest::newRow("texts") << "Anna"
                               << "Bob" << -1;
        // Texts compare without regard to case: anna comes before Bob.
        QTest::newRow("text case") << "anna"
                                   << "Bob" << -1;
        // A number and an empty text both come before any text.
        QTest::newRow("number before text") << "5"
                                            << "Anna" << -1;
        QTest::newRow("empty before text") << ""
                                           << "Anna" << -1;
        QTest::newRow("equal texts") << "Ja"
                                     << "Ja" << 0;
    }
    void generischerVergleich() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, vorzeichen);
        const int v = Modell::vergleicheGenerisch(a, b);
        // Only the sign is compared. The reversed call must give the opposite sign, so the order
        // is antisymmetric.
        QCOMPARE(v < 0 ? -1 : (v > 0 ? 1 : 0), vorzeichen);
        const int w = Modell::vergleicheGenerisch(b, a);
        QCOMPARE(w < 0 ? -1 : (w > 0 ? 1 : 0), -vorzeichen);
    }
};

// The model needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSpielerTabellenModell)
#include "tst_spielertabellenmodell.moc"
