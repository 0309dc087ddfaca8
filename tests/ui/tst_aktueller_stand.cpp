// SPDX-License-Identifier: GPL-3.0-or-later
// The standings handed out mid-round, on paper ("Drucken" → "Rangliste…") and as CSV ("Export" →
// "Rangliste als CSV…"), are ranked as "Tabelle neu berechnen" would rank them at that moment,
// while the player grid keeps its order until the director asks for it.

#include "results/rangliste.h"
#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "ui/form1testfenster.h"
#include "ui/pdftext.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// "Platz Name" of the registered players in table order.
QStringList tabelle(const Turnier& t) {
    QStringList zeilen;
    for (int s = 1; s <= t.spielerAnzahl; ++s)
        zeilen << QString::number(t.spieler[s].platz) + QLatin1Char(' ') + t.spieler[s].name;
    return zeilen;
}

// "Platz Name" of the CSV file's records.
QStringList csvTabelle(const QString& pfad) {
    QStringList zeilen;
    const QStringList saetze = QString::fromUtf8(dateiInhalt(pfad)).split(QStringLiteral("\r\n"));
    for (const QString& satz : saetze.mid(1)) {
        const QStringList felder = satz.split(QLatin1Char(';'));
        if (felder.size() > 2) zeilen << felder[0] + QLatin1Char(' ') + felder[1];
    }
    return zeilen;
}

// "Platz Name" of the printed list: every line that starts with a place and a player's name.
QStringList druckTabelle(const QStringList& seiten) {
    QStringList zeilen;
    const QRegularExpression zeile(QStringLiteral("^\\s*(\\d+)\\s+(Spieler\\d+)\\s"),
                                   QRegularExpression::MultilineOption);
    for (const QString& seite : seiten)
        for (auto it = zeile.globalMatch(seite); it.hasNext();) {
            const auto treffer = it.next();
            zeilen << treffer.captured(1) + QLatin1Char(' ') + treffer.captured(2);
        }
    return zeilen;
}

}  // namespace

class TestAktuellerStand : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;

    // Prints and exports the standings, checks both against the order of "Tabelle neu
    // berechnen" and that the grid kept its own.
    static void pruefeStand(Form1Testfenster& w, const QString& csvName) {
        const QStringList vorher = tabelle(w.turnier());
        w.menue("M_DruckRangliste");
        const QString csv = w.datei(csvName);
        w.dialoge.dateien.enqueue(csv);
        w.menue("M_ExportRanglisteCsv");
        QCOMPARE(tabelle(w.turnier()), vorher);

        w.menue("M_TabelleNeuBerechnen");
        const QStringList neu = tabelle(w.turnier());
        QVERIFY(neu != vorher);  // the grid was out of date
        QCOMPARE(csvTabelle(csv), neu);
        QCOMPARE(druckTabelle(pdfSeiten(w.dialoge.druckauftraege.last(), w.ordner.path())), neu);
    }

private slots:
    // After the first results and again in the second round.
    void druckUndCsvInDerRunde() {
        Form1Testfenster w;
        w.melde(12);
        w.start()->click();
        w.trageErgebnisseEin();
        pruefeStand(w, QStringLiteral("runde1.csv"));
        w.bestaetige();
        QCOMPARE(w.turnier().angezeigteRunde, 2);
        w.trageErgebnisseEin();
        pruefeStand(w, QStringLiteral("runde2.csv"));
    }

    // The ranked copy leaves the tournament and the random source alone; players with equal
    // points share a place and keep their order.
    void kopieOhneZufall() {
        Form1Testfenster w;
        w.melde(6);
        w.start()->click();
        Turnier& t = w.turnier();
        const QStringList vorher = tabelle(t);
        const std::int32_t punkte[] = {0, 5, 9, 5, 1, 9, 5};
        for (int s = 1; s <= 6; ++s) t.spieler[s].moduspunkte[0] = punkte[s];
        zufallSaeen(7);
        const Turnier stand = aktuellerStand(t);
        const double naechsteZahl = zufall();
        zufallSaeen(7);
        QCOMPARE(zufall(), naechsteZahl);
        QCOMPARE(tabelle(t), vorher);
        auto zeile = [&t](int platz, int slot) {
            return QString::number(platz) + QLatin1Char(' ') + t.spieler[slot].name;
        };
        QCOMPARE(tabelle(stand), (QStringList{zeile(1, 2), zeile(1, 5), zeile(3, 1), zeile(3, 3),
                                              zeile(3, 6), zeile(6, 4)}));
    }
};

QTEST_MAIN(TestAktuellerStand)
#include "tst_aktueller_stand.moc"
