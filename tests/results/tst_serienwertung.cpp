// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/serienwertung.h"

#include <QTest>

// Lets SerienRegeln serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(SerienRegeln)

namespace {

// An event as "Name=place Name=place ..."; a place may carry mode points after ":"
// ("Anna=1:12.5").
EventErgebnis ergebnis(const QString& text) {
    EventErgebnis e;
    for (const QString& teil : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList nameRest = teil.split(QLatin1Char('='));
        // "Anna=1:12.5" gives the name Anna, place 1 and 12.5 mode points; without ":" the mode
        // points are 0.
        const QStringList platzPunkte = nameRest[1].split(QLatin1Char(':'));
        e.plaetze << EventPlatz{nameRest[0], platzPunkte[0].toInt(),
                                platzPunkte.size() > 1 ? platzPunkte[1].toDouble() : 0};
    }
    return e;
}

// "place name points: cell cell ..." per row, rows joined by "|"; a cell is the points, in
// brackets when not counted, "-" when not played; "-" as place when not ranked.
QString tabelle(const QList<SerienZeile>& zeilen) {
    QStringList aus;
    for (const SerienZeile& z : zeilen) {
        QStringList zellen;
        for (const SerienZelle& c : z.zellen) {
            // Points are printed with QString::number's default of six significant digits in the
            // shortest form. So 0.1 + 0.2 prints as 0.3, and 3e16 prints as 3e+16.
            const QString p = QString::number(c.punkte);
            zellen << (!c.gespielt  ? QStringLiteral("-")
                       : c.gewertet ? p
                                    : QLatin1Char('(') + p + QLatin1Char(')'));
        }
        // A row with place 0 prints "-", as an unranked player does. For example, "1 A 16: 6 10"
        // means place 1, player A, 16 points, made up of 6 and then 10.
        aus << (z.platz ? QString::number(z.platz) : QStringLiteral("-")) + QLatin1Char(' ') +
                   z.name + QLatin1Char(' ') + QString::number(z.punkte) + QStringLiteral(": ") +
                   zellen.join(QLatin1Char(' '));
    }
    return aus.join(QLatin1Char('|'));
}

SerienRegeln platztabelle(const QList<double>& punkte, int besteAus = 0, int mindestens = 1) {
    SerienRegeln r;
    // besteAus 0 lets every event count, and mindestens 1 ranks anyone who played at least once;
    // the rows below rely on both.
    r.punkte = SerienPunkte::Platztabelle;
    r.platzpunkte = punkte;
    r.besteAus = besteAus;
    r.mindestens = mindestens;
    return r;
}

}  // namespace

class TestSerienwertung : public QObject {
    Q_OBJECT

private slots:
    void punkteJeEvent_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<QList<double>>("tabelle");
        QTest::addColumn<int>("platz");
        QTest::addColumn<double>("moduspunkte");
        QTest::addColumn<int>("teilnehmer");
        QTest::addColumn<double>("erwartet");
        // The scoring kind travels as an int column and is cast back to the enum in punkteJeEvent.
        const int modus = int(SerienPunkte::Moduspunkte);
        const int tab = int(SerienPunkte::Platztabelle);
        const int minus = int(SerienPunkte::SpielerzahlMinusPlatz);
        const QList<double> t{25, 20, 16.5};
        // Mode points pass straight through, even negative ones. The table gives place p its entry
        // p - 1 and ignores the 99 mode points; past its end, or when empty, it gives 0. The third
        // kind gives players minus place plus one: 8 for the winner of 8 players and 1 for the
        // last.
        QTest::newRow("Moduspunkte des Events") << modus << t << 3 << 12.5 << 8 << 12.5;
        QTest::newRow("negative Moduspunkte") << modus << t << 8 << -3.0 << 8 << -3.0;
        QTest::newRow("Tabelle, erster Platz") << tab << t << 1 << 99.0 << 8 << 25.0;
        QTest::newRow("Tabelle, Bruchteil") << tab << t << 3 << 0.0 << 8 << 16.5;
        QTest::newRow("Tabelle, Platz danach") << tab << t << 4 << 0.0 << 8 << 0.0;
        QTest::newRow("leere Tabelle") << tab << QList<double>() << 1 << 5.0 << 8 << 0.0;
        QTest::newRow("n - p + 1, Sieger") << minus << t << 1 << 0.0 << 8 << 8.0;
        QTest::newRow("n - p + 1, Letzter") << minus << t << 8 << 0.0 << 8 << 1.0;
    }
    void punkteJeEvent() {
        QFETCH(int, art);
        QFETCH(QList<double>, tabelle);
        QFETCH(int, platz);
        QFETCH(double, moduspunkte);
        QFETCH(int, teilnehmer);
        QFETCH(double, erwartet);
        SerienRegeln r;
        r.punkte = static_cast<SerienPunkte>(art);
        r.platzpunkte = tabelle;
        QCOMPARE(eventPunkte(r, EventPlatz{QStringLiteral("A"), platz, moduspunkte}, teilnehmer),
                 erwartet);
    }

    void wertung_data() {
        QTest::addColumn<SerienRegeln>("regeln");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QList<SerienAlias>>("aliase");
        QTest::addColumn<QString>("erwartet");
        // All rows use this table: place 1 gets 10, place 2 gets 6, place 3 gets 3, place 4 gets
        // 1, and later places get 0.
        const QList<double> t{10, 6, 3, 1};
        const QList<SerienAlias> keine;

        // A (6 + 10) and B (10 + 6) match in points, wins, best result and events, so they share
        // place 1 and are listed by name. C, with 6, takes place 3, not 2.
        QTest::newRow("alle zählen, gleich auf allem: geteilter Platz, nach Namen")
            << platztabelle(t) << QStringList{"B=1 A=2 C=3", "A=1 B=2 C=3"} << keine
            << "1 A 16: 6 10|1 B 16: 10 6|3 C 6: 3 3";
        // B and C share place 2 in the event, and each gets the table's second entry, 6.
        QTest::newRow("geteilter Platz im Event gibt beiden dessen Punkte")
            << platztabelle(t) << QStringList{"A=1 B=2 C=2 D=4"} << keine
            << "1 A 10: 10|2 B 6: 6|2 C 6: 6|4 D 1: 1";
        // Only two of the four results count: both 10s make 20, and the two 6s stay in brackets.
        QTest::newRow("beste 2 aus 4, Rest in Klammern, bei Gleichstand das frühere")
            << platztabelle(t, 2) << QStringList{"A=1", "A=2", "A=1", "A=2"} << keine
            << "1 A 20: 10 (6) 10 (6)";
        QTest::newRow("beste 3 aus 2 zählt beide")
            << platztabelle(t, 3) << QStringList{"A=2", "A=3"} << keine << "1 A 9: 6 3";
        // With at least two events required, C's single win (10) is not ranked. C follows A (26)
        // and B (15) with "-" as its place, and the events C missed also show "-".
        QTest::newRow("Mindestanzahl: ungewertet hinter allen Gewerteten")
            << platztabelle(t, 0, 2) << QStringList{"C=1 A=2 B=3", "A=1 B=2", "A=1 B=2"} << keine
            << "1 A 26: 6 10 10|2 B 15: 3 6 6|- C 10: 10 - -";
        // Both have 11 points, but A has a win and B has none, so A leads.
        QTest::newRow("Stichentscheid: mehr Siege")
            << platztabelle({10, 6, 5, 1}) << QStringList{"A=1 B=2", "B=3 A=4"} << keine
            << "1 A 11: 10 1|2 B 11: 6 5";
        // A (2 + 8) and B (5 + 5) tie on 10 with no wins. A's best single result, 8, beats B's 5.
        QTest::newRow("Stichentscheid: besseres bestes Ergebnis")
            << platztabelle({10, 8, 5, 3, 2}) << QStringList{"X=1 B=3 A=5", "X=1 A=2 B=3"} << keine
            << "1 X 20: 10 10|2 A 10: 2 8|3 B 10: 5 5";
        // A and B tie on 10 points, one win and a best result of 10. B was placed in two events
        // and leads. Its place 6 lies past the table, so it scores 0, shown as "0" rather than
        // "-".
        QTest::newRow("Stichentscheid: mehr Events")
            << platztabelle({10, 8, 5, 3, 2}) << QStringList{"A=1 B=6", "B=1"} << keine
            << "1 B 10: 0 10|2 A 10: 10 -";
        // With one result counted, A and B tie in points, wins, best result and events, so both
        // take place 1.
        QTest::newRow("gleiche gezählte Punkte, alles gleich: geteilter Platz")
            << platztabelle(t, 1) << QStringList{"A=1 B=2", "B=1 A=4"} << keine
            << "1 A 10: 10 (1)|1 B 10: (6) 10";
        // The default rules score the events' own mode points: A gets 12.5 - 1.25 = 11.25, and B
        // gets 0.1 + 0.2 = 0.3.
        SerienRegeln modus;
        QTest::newRow("Moduspunkte, Summe aus Bruchteilen")
            << modus << QStringList{"A=1:12.5 B=2:0.1", "B=1:0.2 A=2:-1.25"} << keine
            << "1 A 11.25: 12.5 -1.25|2 B 0.3: 0.1 0.2";
        // Müller_H's win and Hans_Müller's second place fall into one row under Hans_Müller, 10 +
        // 6 = 16, which ties with B.
        QTest::newRow("Alias verbindet Schreibweisen")
            << platztabelle(t) << QStringList{"Müller_H=1 B=2", "B=1 Hans_Müller=2"}
            << QList<SerienAlias>{{"Müller_H", "Hans_Müller"}}
            << "1 B 16: 6 10|1 Hans_Müller 16: 10 6";
        // a, b and c form a ring that resolves to a, the first name in the alphabet. The three
        // results therefore sum to 10 + 6 + 3 = 19.
        QTest::newRow("Alias-Kette und Ring")
            << platztabelle(t) << QStringList{"a=1", "b=2", "c=3"}
            << QList<SerienAlias>{{"a", "b"}, {"b", "c"}, {"c", "a"}} << "1 a 19: 10 6 3";
        // HM and Hans are one player, placed 2 and 3 in the same event; only the better result, 6,
        // counts.
        QTest::newRow("zwei Schreibweisen im selben Event: das bessere zählt einmal")
            << platztabelle(t) << QStringList{"X=1 HM=2 Hans=3"}
            << QList<SerienAlias>{{"HM", "Hans"}} << "1 X 10: 10|2 Hans 6: 6";
    }
    void wertung() {
        QFETCH(SerienRegeln, regeln);
        QFETCH(QStringList, events);
        QFETCH(QList<SerienAlias>, aliase);
        QFETCH(QString, erwartet);
        QList<std::optional<EventErgebnis>> ergebnisse;
        // Every event here took place, so each one is wrapped as a present optional.
        for (const QString& e : events) ergebnisse << ergebnis(e);
        QCOMPARE(tabelle(serienwertung(regeln, ergebnisse, aliase)), erwartet);
    }

    // Points far beyond any real table, from a save file's mode points or rules made without
    // the window, still rank by their size: no place is decided by an overflow.
    void riesigePunkte_data() {
        QTest::addColumn<SerienRegeln>("regeln");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("erwartet");
        // A's second place with 3e16 ranks above B's win with 1e16, because the order follows the
        // points, not the places within the event.
        QTest::newRow("Moduspunkte nahe der Grenze der Speicherdatei")
            << SerienRegeln() << "B=1:1e16 A=2:3e16 C=3:0"
            << "1 A 3e+16: 3e+16|2 B 1e+16: 1e+16|3 C 0: 0";
        // The table gives place 2 more points (2e13) than place 1 (1e13), so A, second in the
        // event, leads the series.
        QTest::newRow("Platztabelle ohne Grenze") << platztabelle({1e13, 2e13}) << "B=1 A=2 C=3"
                                                  << "1 A 2e+13: 2e+13|2 B 1e+13: 1e+13|3 C 0: 0";
    }
    void riesigePunkte() {
        QFETCH(SerienRegeln, regeln);
        QFETCH(QString, event);
        QFETCH(QString, erwartet);
        QCOMPARE(tabelle(serienwertung(regeln, {ergebnis(event)}, {})), erwartet);
    }

    // Aliases as "von>nach ..." and the names asked for as "name=erwartet ...".
    void namen_data() {
        QTest::addColumn<QString>("aliase");
        QTest::addColumn<QString>("fragen");
        // In a ring, the resolved name is the first in the alphabet. A chain that runs into a ring
        // ends at the ring's name (w and x resolve to y). Only the first alias given for a
        // spelling counts, an alias to itself leaves the name unchanged, and an unknown name such
        // as x comes back as it is.
        QTest::newRow("Kette") << "a>b b>c"
                               << "a=c b=c c=c x=x";
        QTest::newRow("Ring: der erste Name im Alphabet") << "c>b b>d d>c"
                                                          << "b=b c=b d=b";
        QTest::newRow("Kette in einen Ring") << "x>y y>z z>y w>x"
                                             << "w=y x=y y=y z=y";
        QTest::newRow("die erste Angabe einer Schreibweise gilt") << "a>b a>c"
                                                                  << "a=b";
        QTest::newRow("auf sich selbst") << "a>a b>a"
                                         << "a=a b=a";
        QTest::newRow("zwei Ketten in denselben Namen") << "a>m b>m m>z"
                                                        << "a=z b=z m=z";
    }
    void namen() {
        QFETCH(QString, aliase);
        QFETCH(QString, fragen);
        QList<SerienAlias> liste;
        for (const QString& a : aliase.split(QLatin1Char(' ')))
            liste << SerienAlias(a.section(QLatin1Char('>'), 0, 0), a.section(QLatin1Char('>'), 1));
        const SerienNamen namen(liste);
        for (const QString& f : fragen.split(QLatin1Char(' ')))
            QCOMPARE(namen(f.section(QLatin1Char('='), 0, 0)), f.section(QLatin1Char('='), 1));
    }

    // A chain of 100,000 aliases and a ring as long are worked out once, not step by step for
    // every name of every ranking.
    void langeKettenUndRinge() {
        constexpr int n = 100000;
        QList<SerienAlias> aliase;
        for (int i = 0; i < n; ++i) {
            // k0 to k100000 form one chain ending at k100000. r0 to r99999 form a ring that closes
            // back to r0 through (i + 1) % n.
            aliase << SerienAlias(QStringLiteral("k%1").arg(i), QStringLiteral("k%1").arg(i + 1));
            aliase << SerienAlias(QStringLiteral("r%1").arg(i),
                                  QStringLiteral("r%1").arg((i + 1) % n));
        }
        const auto zeilen = serienwertung(
            platztabelle({10, 6, 3}),
            {ergebnis("k0=1 r500=2"), ergebnis("k99999=1 r99999=2 k100000=3")}, aliase);
        QCOMPARE(tabelle(zeilen), QStringLiteral("1 k100000 20: 10 10|2 r0 12: 6 6"));
    }

    void fehlendesEventBleibtLeer() {
        // The missing second event shows "-" for everyone but still takes a column.
        const QList<std::optional<EventErgebnis>> ergebnisse{ergebnis("A=1 B=2"), std::nullopt,
                                                             ergebnis("B=1")};
        QCOMPARE(tabelle(serienwertung(platztabelle({10, 6}), ergebnisse, {})),
                 QStringLiteral("1 B 16: 6 - 10|2 A 10: 10 - -"));
    }

    void siegeUndBestesErgebnis() {
        const auto zeilen = serienwertung(
            platztabelle({10, 6}, 1), {ergebnis("A=1 B=1"), ergebnis("A=2"), ergebnis("B=1")}, {});
        QCOMPARE(zeilen.size(), 2);
        QCOMPARE(zeilen[0].name, QStringLiteral("B"));  // two wins
        QCOMPARE(zeilen[0].siege, 2);
        QCOMPARE(zeilen[1].siege, 1);
        QCOMPARE(zeilen[1].events, 2);
        QCOMPARE(zeilen[1].besteWertung, 10.0);
    }

    void aehnlicheNamen_data() {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("erwartet");
        // Each pair names a spelling found in only one event, followed by the similar name it may
        // stand for; case and underscores are ignored.
        QTest::newRow("Groß und klein, Unterstrich")
            << QStringList{"Hans_Müller=1 Eva=2", "Hans_Müller=1 Eva=2", "hansmüller=1"}
            << "hansmüller ~ Hans_Müller";
        // Each pair is one edit apart: Berndt adds a letter, Ana drops one, and Klara changes one.
        QTest::newRow("ein Tippfehler: vertauscht, fehlt, zu viel")
            << QStringList{"Bernd=1 Clara=2 Anna=3", "Bernd=1 Clara=2 Anna=3",
                           "Berndt=1 Klara=2 Ana=3"}
            << "Berndt ~ Bernd|Ana ~ Anna|Klara ~ Clara";
        // Both names occur in one event each, and the pair is reported once, not in both
        // directions.
        QTest::newRow("zwei Einmalige werden einmal genannt")
            << QStringList{"Jan=1", "Jon=1"} << "Jan ~ Jon";
        // A name seen in more than one event is not reported, even when it is close to another
        // name.
        QTest::newRow("mehrfach gespielt ist kein Hinweis")
            << QStringList{"Jan=1 Jon=2", "Jan=1 Jon=2"} << "";
        // Bernd and Brand differ in two letters, which is too far apart to be reported.
        QTest::newRow("zwei Fehler sind zu weit")
            << QStringList{"Bernd=1", "Bernd=1", "Brand=1"} << "";
    }
    void aehnlicheNamen() {
        QFETCH(QStringList, events);
        QFETCH(QString, erwartet);
        QList<std::optional<EventErgebnis>> ergebnisse;
        for (const QString& e : events) ergebnisse << ergebnis(e);
        QStringList paare;
        // The global function is named with :: because this slot has the same name.
        for (const auto& [einmal, anderer] :
             ::aehnlicheNamen(serienwertung(platztabelle({1}), ergebnisse, {})))
            paare << einmal + QStringLiteral(" ~ ") + anderer;
        QCOMPARE(paare.join(QLatin1Char('|')), erwartet);
    }
};

QTEST_APPLESS_MAIN(TestSerienwertung)
#include "tst_serienwertung.moc"
