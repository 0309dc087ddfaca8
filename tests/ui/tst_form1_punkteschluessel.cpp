// SPDX-License-Identifier: GPL-3.0-or-later
// Point keys from a director's own file, beyond what typing takes (-2 for a last place, 1500 for
// a win, up to a million): chosen through the options dialog, used for a whole tournament, and
// carried through the results page, the CSV, the save file and the file opened again. Values the
// mode points cannot hold refuse the file and leave the table as it was.

#include "core/uhr.h"
#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "ui/form1testfenster.h"
#include "ui/optionen/punkteschluesselgrid.h"

#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr int SPIELER = 8;
constexpr int RUNDEN = 2;
constexpr int TISCHGROESSE = 4;

// Every cell a place key of its size, (s - p) * 2 and 0 beyond the size, but the last place at a
// table of four, which holds the row's value as the file gives it.
QByteArray eigeneDatei(const QByteArray& letzterPlatzBeiVier) {
    QByteArray bytes = "Punkteschl\xFCsseldatei\r\n";
    for (int s = MIN_TISCHGROESSE_SCHLUESSEL; s <= MAX_TISCHGROESSE_SCHLUESSEL; ++s)
        for (int p = 1; p <= MAX_SITZE; ++p)
            bytes += (s == TISCHGROESSE && p == TISCHGROESSE
                          ? letzterPlatzBeiVier
                          : QByteArray::number(std::max(s - p, 0) * 2)) +
                     "\r\n";
    return bytes;
}

// Different at every table, in every round and in every total.
std::int32_t spielpunkte(int id, int runde) {
    return 10 * id + 3 * runde;
}
std::int32_t spielpunkteGesamt(int id) {
    return spielpunkte(id, 1) + spielpunkte(id, 2);
}

// The mode points the rules give each player id in each round ([0] the total), from the seating
// the tournament drew: places at a table by game points, then the key of that place.
std::map<int, std::array<double, RUNDEN + 1>> erwarteteModuspunkte(
    const Turnier& t, int modus, const PunkteTabelle& schluessel) {
    std::map<int, std::array<double, RUNDEN + 1>> erwartet;
    for (int r = 1; r <= RUNDEN; ++r)
        for (int tisch = 1; tisch <= t.tischeProRunde[r]; ++tisch) {
            const int n = t.tischGroesse[r][tisch];
            std::vector<int> ids(t.sitzplan[r][tisch].begin() + 1,
                                 t.sitzplan[r][tisch].begin() + 1 + n);
            std::sort(ids.begin(), ids.end(),
                      [r](int a, int b) { return spielpunkte(a, r) > spielpunkte(b, r); });
            for (int platz = 1; platz <= n; ++platz) {
                const int id = ids[platz - 1];
                const double schluesselwert = schluessel[n][platz];
                erwartet[id][r] = modus == kennzahl(Spielmodus::PunktePlatzBonus)
                                      ? spielpunkte(id, r) + schluesselwert
                                      : schluesselwert;
                erwartet[id][0] += erwartet[id][r];
            }
        }
    return erwartet;
}

// The mode-point format of the page: whole numbers of 16 bits plain, all others with two decimals.
QString seitenText(double wert) {
    if (wert == std::trunc(wert) && std::abs(wert) <= 32767) return QString::number(wert, 'f', 0);
    return QString::number(wert, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The lines that follow the first line equal to `anker`.
QStringList nach(const QStringList& zeilen, const QString& anker, int anzahl) {
    const int i = zeilen.indexOf(anker);
    return i < 0 ? QStringList() : zeilen.mid(i + 1, anzahl);
}

QString td(const QString& text) {
    return QStringLiteral("<td align=\"center\">") + text + QStringLiteral("</td>");
}

QStringList gridTexte(PunkteSchluesselGrid& grid) {
    QStringList texte;
    for (int s = MIN_TISCHGROESSE_SCHLUESSEL; s <= MAX_TISCHGROESSE_SCHLUESSEL; ++s)
        for (int p = 1; p <= s; ++p) texte << grid.zelle(s, p)->text();
    return texte;
}

}  // namespace

class TestForm1Punkteschluessel : public QObject {
    Q_OBJECT

    DeutschesGebietsschema deutsch_;

    static void waehle(Form1Testfenster& w, const QString& option) {
        auto* knopf = w.optionen().findChild<QRadioButton*>(option);
        QVERIFY(knopf);
        knopf->click();
    }

private slots:
    void init() { uhrFestlegen(QDateTime(QDate(2024, 6, 11), QTime(20, 15))); }
    void cleanup() { uhrFestlegen(QDateTime()); }

    void schluesselAusDerDatei_data() {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QByteArray>("wert");  // as the file holds it
        QTest::addColumn<bool>("angenommen");
        const std::pair<const char*, bool> werte[] = {
            {"-2", true},       {"0", true},      {"1500", true}, {"1000000", true},
            {"1000001", false}, {"1e308", false}, {"inf", false}, {"nan", false}};
        for (const int modus :
             {kennzahl(Spielmodus::PunktePlatzBonus), kennzahl(Spielmodus::ErstPlatzDannPunkte)})
            for (const auto& [wert, angenommen] : werte)
                QTest::addRow("mode %d, %s", modus, wert)
                    << modus << QByteArray(wert) << angenommen;
    }

    void schluesselAusDerDatei() {
        QFETCH(int, modus);
        QFETCH(QByteArray, wert);
        QFETCH(bool, angenommen);
        Form1Testfenster w;
        const bool bonus = modus == kennzahl(Spielmodus::PunktePlatzBonus);
        schreibeDatei(w.datei(bonus ? QStringLiteral("bonus.pks") : QStringLiteral("platz.pks")),
                      eigeneDatei(wert));
        auto& grid =
            *w.optionen().findChild<PunkteSchluesselGrid*>(QStringLiteral("gridPunkteschlüssel"));

        // The other mode first, from its shipped default file; then the mode with the own file.
        waehle(w, QStringLiteral("optModus(%1)").arg(bonus ? 3 : 2));
        QCOMPARE(w.dialoge.meldungen(), QStringList());
        const PunkteTabelle vorher = w.turnier().einstellungen.punkteTabelle;
        const QStringList gridVorher = gridTexte(grid);
        waehle(w, QStringLiteral("optModus(%1)").arg(modus));

        if (!angenommen) {
            QCOMPARE(w.dialoge.meldungen(),
                     QStringList{QStringLiteral("Ungültiger oder veralteter Punkteschlüssel")});
            QCOMPARE(w.dialoge.aufrufe.first().symbol, Symbol::Keines);
            QVERIFY(w.turnier().einstellungen.punkteTabelle == vorher);
            QCOMPARE(gridTexte(grid), gridVorher);
            return;
        }
        QCOMPARE(w.dialoge.meldungen(), QStringList());
        const PunkteTabelle schluessel = w.turnier().einstellungen.punkteTabelle;
        QCOMPARE(schluessel[TISCHGROESSE][TISCHGROESSE], wert.toDouble());
        QCOMPARE(schluessel[TISCHGROESSE][1], 6.0);
        QCOMPARE(grid.zelle(TISCHGROESSE, TISCHGROESSE)->text(), QString::fromLatin1(wert));

        // A whole tournament: two Swiss rounds at two tables of four, to the final standings.
        waehle(w, QStringLiteral("optSpielerzahl(%1)").arg(TISCHGROESSE));
        w.stelleEin([](Optionen& o) { o.turnier.rundenzahl = QString::number(RUNDEN); });
        w.melde(SPIELER);
        w.start()->click();
        while (w.turnier().phase != Turnierphase::Endstand) {
            Turnier& t = w.turnier();
            const int r = t.angezeigteRunde;
            for (int id = 1; id <= SPIELER; ++id) updateSpielpunkte(t, id, spielpunkte(id, r));
            w.bestaetige();
        }
        QCOMPARE(w.dialoge.meldungen(), QStringList());
        const Turnier& t = w.turnier();
        QCOMPARE(int(t.gespielteRunden), RUNDEN);
        QVERIFY(t.einstellungen.punkteTabelle == schluessel);

        // Mode points round by round, and the standings by mode points, then game points.
        const auto erwartet = erwarteteModuspunkte(t, modus, schluessel);
        std::vector<int> rangfolge;
        for (int id = 1; id <= SPIELER; ++id) rangfolge.push_back(id);
        std::sort(rangfolge.begin(), rangfolge.end(), [&erwartet](int a, int b) {
            const double ma = erwartet.at(a)[0], mb = erwartet.at(b)[0];
            return ma != mb ? ma > mb : spielpunkteGesamt(a) > spielpunkteGesamt(b);
        });
        for (int slot = 1; slot <= SPIELER; ++slot) {
            const SpielerDaten& sp = t.spieler[slot];
            QCOMPARE(int(sp.id), rangfolge[slot - 1]);
            QCOMPARE(int(sp.platz), slot);
            for (int r = 0; r <= RUNDEN; ++r) QCOMPARE(sp.moduspunkte[r], erwartet.at(sp.id)[r]);
        }

        // The page: the key as read in the mode table, each total in the standings.
        const QStringList seite = w.zeilen(w.seite());
        QCOMPARE(nach(seite, QStringLiteral("<td align=\"center\"><b>4. Platz</b></td>"), 3),
                 QStringList({td(QStringLiteral("0")), td(QString::fromLatin1(wert)),
                              td(QStringLiteral("2"))}));
        QStringList tabelle;
        for (int slot = 1; slot <= SPIELER; ++slot)
            tabelle << QStringLiteral("<tr>") << td(QStringLiteral("%1.").arg(slot))
                    << td(t.spieler[slot].name) << td(seitenText(t.spieler[slot].moduspunkte[0]))
                    << td(QString::number(t.spieler[slot].spielpunkte[0]))
                    << QStringLiteral("</tr>");
        QCOMPARE(nach(seite, QStringLiteral("<th align=\"center\">Spielpunkte</th></tr>"),
                      tabelle.size()),
                 tabelle);

        // The CSV: every mode point as a whole number without separators.
        w.dialoge.dateien.enqueue(w.datei(QStringLiteral("rangliste.csv")));
        w.menue("M_ExportRanglisteCsv");
        const QByteArray csv = dateiInhalt(w.datei(QStringLiteral("rangliste.csv")));
        const QList<QByteArray> saetze = csv.split('\n');
        for (int slot = 1; slot <= SPIELER; ++slot) {
            const QList<QByteArray> felder = saetze.at(slot).trimmed().split(';');
            const auto& m = erwartet.at(t.spieler[slot].id);
            QCOMPARE(felder.at(0), QByteArray::number(slot));
            QCOMPARE(felder.at(4), QByteArray::number(qint64(m[0])));
            QCOMPARE(felder.at(7), QByteArray::number(qint64(m[1])));
            QCOMPARE(felder.at(9), QByteArray::number(qint64(m[2])));
        }

        // The save file holds the key as read, and the tournament opened again in a program
        // started anew is the same, down to the page, the CSV and the file saved once more.
        const QString sav = w.datei(QStringLiteral("turnier.sav"));
        w.dialoge.dateien.enqueue(sav);
        w.menue("M_Speichern");
        const QStringList gespeichert = w.zeilen(sav);
        QCOMPARE(gespeichert.at(8 + 7 * (TISCHGROESSE - 2) + TISCHGROESSE - 1),
                 QString::fromLatin1(wert));

        Form1Testfenster neu;
        neu.dialoge.dateien.enqueue(sav);
        neu.menue("M_Öffnen");
        QVERIFY(neu.turnier().einstellungen.punkteTabelle == schluessel);
        for (int slot = 1; slot <= SPIELER; ++slot) {
            QCOMPARE(neu.turnier().spieler[slot].id, t.spieler[slot].id);
            QCOMPARE(neu.turnier().spieler[slot].platz, t.spieler[slot].platz);
            QVERIFY(neu.turnier().spieler[slot].moduspunkte == t.spieler[slot].moduspunkte);
        }
        neu.menue("M_HTMLNeuErstellen");
        QCOMPARE(neu.zeilen(neu.seite()), seite);
        neu.dialoge.dateien.enqueue(neu.datei(QStringLiteral("rangliste.csv")));
        neu.menue("M_ExportRanglisteCsv");
        QCOMPARE(dateiInhalt(neu.datei(QStringLiteral("rangliste.csv"))), csv);
        neu.dialoge.dateien.enqueue(neu.datei(QStringLiteral("wieder.sav")));
        neu.menue("M_Speichern");
        QCOMPARE(dateiInhalt(neu.datei(QStringLiteral("wieder.sav"))), dateiInhalt(sav));
        QCOMPARE(neu.dialoge.meldungen(), QStringList());
    }
};

QTEST_MAIN(TestForm1Punkteschluessel)
#include "tst_form1_punkteschluessel.moc"
