// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Played tournaments written as save files for the series tests, and a season of twelve of them
// whose standings are computed by hand below.

#include "core/turnier.h"
#include "files/speicherdatei.h"
#include "results/serienwertung.h"
#include "support/fakedialoge.h"
#include "support/turnierbau.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QTest>

struct EventSpieler {
    QString name;
    double moduspunkte = 0;
    int spielpunkte = 0;
};

// One round played at tables of four, the players in this order of slots.
inline Turnier eventTurnier(const QList<EventSpieler>& spieler) {
    Turnier t;
    TurnierEinstellungen& e = t.einstellungen;
    e.rundenzahl = 1;
    e.spielerProTisch = 4;
    e.modus = kennzahl(Spielmodus::NurPunkte);
    e.spielplanArt = kennzahl(SpielplanArt::Schweizer);
    e.unpassendeSpielerzahl = kennzahl(UnpassendeSpielerzahl::WenigerSpieler);
    QStringList namen;
    QList<QList<int>> tische;
    for (int i = 0; i < spieler.size(); ++i) {
        namen << spieler[i].name;
        if (i % 4 == 0) tische << QList<int>();
        tische.last() << i + 1;
    }
    meldeSpieler(t, namen);
    for (int i = 0; i < spieler.size(); ++i) {
        SpielerDaten& sp = t.spieler[i + 1];
        sp.id = static_cast<std::int16_t>(i + 1);
        sp.moduspunkte[0] = sp.moduspunkte[1] = spieler[i].moduspunkte;
        sp.spielpunkte[0] = sp.spielpunkte[1] = spieler[i].spielpunkte;
    }
    setzeRunde(t, 1, tische);
    return t;
}

// Writes the tournament through the program's save-file writer.
inline void schreibeEventDatei(const QString& pfad, const QList<EventSpieler>& spieler) {
    FakeDialoge dialoge;
    QVERIFY(DatenSpeichern(eventTurnier(spieler), pfad, dialoge));
}

// An event given as its order of finish: 10, 7, 4, 1, 0, ... mode points down the list (game
// points ten times as many); a name followed by "=" ties with the name before it.
inline QList<EventSpieler> zieleinlauf(const QStringList& reihenfolge) {
    const QList<double> punkte{10, 7, 4, 1};
    QList<EventSpieler> spieler;
    for (QString name : reihenfolge) {
        const bool gleich = name.endsWith(QLatin1Char('='));
        if (gleich) name.chop(1);
        const int i = spieler.size();
        const double mp = gleich ? spieler.last().moduspunkte : i < punkte.size() ? punkte[i] : 0;
        spieler << EventSpieler{name, mp, int(mp * 10)};
    }
    return spieler;
}

// The season: twelve evenings, points 10, 6, 3, 1 by place, the best 8 count, 4 evenings to be
// ranked; "Müller_H" is an alias of "Hans_Müller". By hand:
//   Anna   12 evenings: 1 2 1 2 3 1 3 1 3 2 2 1 -> five 10s and the first three 6s = 68
//   Bernd  11: 2 1 3 - 1 3 2 2 1= 1 3 3 -> 10 10 10 10 6 6 6 3 = 61 (the 1st on evening 9 shared)
//   Clara  11: 3 4 2 1 2 4 4 3 1 3 - 2 -> 10 10 6 6 6 3 3 3 = 47
//   Eva     5: 3 on 2, 4 on 4, 2 on 6, 4 on 8, 1 on 11 -> 3 1 6 1 10 = 21
//   Dieter  5: 4 on 1, 3 on 4, 1 on 7, 4 on 9, 4 on 11 -> 1 3 10 1 1 = 16
//   Hans_Müller 3 evenings (3, 5 as Müller_H, 10), 1 each -> not ranked
inline QList<QStringList> saisonAbende() {
    auto s = [](const char* text) { return QString::fromUtf8(text).split(QLatin1Char(' ')); };
    return {s("Anna Bernd Clara Dieter"),      s("Bernd Anna Eva Clara"),
            s("Anna Clara Bernd Hans_Müller"), s("Clara Anna Dieter Eva"),
            s("Bernd Clara Anna Müller_H"),    s("Anna Eva Bernd Clara"),
            s("Dieter Bernd Anna Clara"),      s("Anna Bernd Clara Eva"),
            s("Clara Bernd= Anna Dieter"),     s("Bernd Anna Clara Hans_Müller"),
            s("Eva Anna Bernd Dieter"),        s("Anna Clara Bernd")};
}

// Writes the twelve save files into the folder and returns the series of them.
inline Serie schreibeSaison(const QString& ordner) {
    Serie serie;
    serie.titel = QStringLiteral("Frühjahrsliga");
    serie.regeln.punkte = SerienPunkte::Platztabelle;
    serie.regeln.platzpunkte = {10, 6, 3, 1};
    serie.regeln.besteAus = 8;
    serie.regeln.mindestens = 4;
    serie.aliase << SerienAlias(QStringLiteral("Müller_H"), QStringLiteral("Hans_Müller"));
    const QList<QStringList> abende = saisonAbende();
    for (int i = 0; i < abende.size(); ++i) {
        SerienEvent e;
        e.datei = QDir(ordner).filePath(QStringLiteral("abend%1.sav").arg(i + 1));
        e.datum = QDate(2027, 1, 7).addDays(7 * i);
        e.titel = QStringLiteral("Abend %1").arg(i + 1);
        schreibeEventDatei(e.datei, zieleinlauf(abende[i]));
        serie.events << e;
    }
    return serie;
}

// The standings of the season as "place name points" lines ("-" for not ranked).
inline QStringList saisonErwartet() {
    return {QStringLiteral("1 Anna 68"),   QStringLiteral("2 Bernd 61"),
            QStringLiteral("3 Clara 47"),  QStringLiteral("4 Eva 21"),
            QStringLiteral("5 Dieter 16"), QString::fromUtf8("- Hans_Müller 3")};
}
