// SPDX-License-Identifier: GPL-3.0-or-later
// The states of one table's reports under each acceptance rule, step by step, without a network.

#include "handy/tischmeldungen.h"

#include <QtTest>

// Registering both enums as metatypes is what lets QTest::addColumn and QFETCH carry them as
// column data in the table-driven test below.
Q_DECLARE_METATYPE(Annahmeregel)
Q_DECLARE_METATYPE(Meldezustand)

namespace {

// Splits on commas and drops empty parts, so "" gives an empty list and "61,40" gives {61, 40}; a
// part that is not a number becomes 0 through toInt.
Punkteliste punkteAus(const QString& text) {
    Punkteliste punkte;
    for (const QString& p : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) punkte << p.toInt();
    return punkte;
}

// The inverse of punkteAus, so the data rows can state expected numbers as plain text: {61, 40}
// gives "61,40" and an empty list gives "".
QString text(const Punkteliste& punkte) {
    QStringList teile;
    for (const int p : punkte) teile << QString::number(p);
    return teile.join(QLatin1Char(','));
}

// Runs the steps, separated by blanks: "A1:61,40" a report of device A from address 1,
// "+2" the director takes report 2, "-2" turns it down, "L:50,50" a result typed at the laptop,
// "L:-" the tournament's result gone again.
// Returns every set of numbers handed over for storing, joined by " | ".
QString fuehreAus(TischMeldungen& t, Annahmeregel regel, const QString& schritte) {
    QStringList uebergeben;
    for (const QString& s : schritte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Only "+" steps and device reports can hand over numbers; "-" and "L:" steps leave this
        // empty and add nothing to the result.
        std::optional<Punkteliste> genommen;
        if (s.startsWith(QLatin1Char('+'))) {
            // "+2" names report 2; the rows show reports numbered from 1 in the order they
            // arrived, since "+2" after A1 and B2 hands over B's 40,61.
            genommen = uebernimm(t, s.mid(1).toInt());
        } else if (s.startsWith(QLatin1Char('-'))) {
            lehneAb(t, s.mid(1).toInt());
        } else if (s == QLatin1String("L:-")) {
            vergissErgebnis(t);
        } else if (s.startsWith(QLatin1String("L:"))) {
            speichereErgebnis(t, punkteAus(s.mid(2)));
        } else {
            Meldung m;
            m.geraet = s.left(1);
            m.absender = QStringLiteral("192.168.1.") + s.mid(1, 1);
            m.punkte = punkteAus(s.mid(3));
            genommen = melde(t, m, regel).uebernehmen;
        }
        // Handovers are collected in step order, so "61,40 | 40,61" means the first report was
        // handed over before the second.
        if (genommen) uebergeben << text(*genommen);
    }
    return uebergeben.join(QStringLiteral(" | "));
}

}  // namespace

class TestTischmeldungen : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the rule, the steps, the state expected afterwards, every handover joined by
    // " | ", and the stored numbers, or "" when nothing is stored.
    void zustaende_data() {
        QTest::addColumn<Annahmeregel>("regel");
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<Meldezustand>("erwartet");
        QTest::addColumn<QString>("uebergeben");
        QTest::addColumn<QString>("gespeichert");

        const auto a = Annahmeregel::TurnierleiterBestaetigt;
        const auto b = Annahmeregel::ZweiGeraete;
        const auto c = Annahmeregel::ErsteMeldung;
        using Z = Meldezustand;
        QTest::newRow("nichts gemeldet") << a << "" << Z::Offen << ""
                                         << "";
        QTest::newRow("erste Meldung, a") << a << "A1:61,40" << Z::Gemeldet << ""
                                          << "";
        QTest::newRow("erste Meldung, b") << b << "A1:61,40" << Z::Gemeldet << ""
                                          << "";
        QTest::newRow("erste Meldung, c") << c << "A1:61,40" << Z::Uebernommen << "61,40"
                                          << "61,40";
        // Under rule a, two matching devices only reach Bestaetigt; nothing is handed over until
        // the director takes a report.
        QTest::newRow("zwei Geräte gleich, a") << a << "A1:61,40 B2:61,40" << Z::Bestaetigt << ""
                                               << "";
        QTest::newRow("zwei Geräte gleich, b")
            << b << "A1:61,40 B2:61,40" << Z::Uebernommen << "61,40"
            << "61,40";
        // This row and the next two stay Gemeldet under rule b: a confirmation needs a different
        // device and a different address, and one of the two alone is not enough.
        QTest::newRow("ein Gerät zweimal, b") << b << "A1:61,40 A1:61,40" << Z::Gemeldet << ""
                                              << "";
        QTest::newRow("neues Cookie, gleiche Adresse, b")
            << b << "A1:61,40 B1:61,40" << Z::Gemeldet << ""
            << "";
        QTest::newRow("gleiches Cookie, andere Adresse, b")
            << b << "A1:61,40 A2:61,40" << Z::Gemeldet << ""
            << "";
        QTest::newRow("andere Zahlen, b") << b << "A1:61,40 B2:40,61" << Z::Widerspruch << ""
                                          << "";
        QTest::newRow("Widerspruch bleibt trotz Bestätigung, b")
            << b << "A1:61,40 B2:40,61 C3:61,40" << Z::Widerspruch << ""
            << "";
        // The single entry in the handover column shows the numbers were handed over once; the
        // third matching report does not hand them over again.
        QTest::newRow("dritte Bestätigung übernimmt nicht erneut, b")
            << b << "A1:61,40 B2:61,40 C3:61,40" << Z::Uebernommen << "61,40"
            << "61,40";
        // Under rule c the first report is handed over at once; a later report with other numbers
        // changes the state but not the stored numbers.
        QTest::newRow("spätere andere Zahlen ändern nichts, c")
            << c << "A1:61,40 B2:40,61" << Z::Widerspruch << "61,40"
            << "61,40";
        QTest::newRow("spätere gleiche Zahlen, c")
            << c << "A1:61,40 B2:61,40" << Z::Uebernommen << "61,40"
            << "61,40";
        QTest::newRow("Leiter übernimmt im Widerspruch")
            << a << "A1:61,40 B2:40,61 +2" << Z::Uebernommen << "40,61"
            << "40,61";
        QTest::newRow("Leiter übernimmt nur einmal")
            << a << "A1:61,40 +1 +1" << Z::Uebernommen << "61,40"
            << "61,40";
        // The director can replace numbers already taken: both handovers are listed, and the
        // stored result becomes the later 40,61.
        QTest::newRow("Leiter übernimmt die Gegenmeldung, c")
            << c << "A1:61,40 B2:40,61 +2" << Z::Uebernommen << "61,40 | 40,61"
            << "40,61";
        QTest::newRow("Leiter lehnt die Gegenmeldung ab, c")
            << c << "A1:61,40 B2:40,61 -2" << Z::Uebernommen << "61,40"
            << "61,40";
        QTest::newRow("Leiter lehnt ab") << a << "A1:61,40 -1" << Z::Abgelehnt << ""
                                         << "";
        QTest::newRow("nach Ablehnung neu gemeldet")
            << a << "A1:61,40 -1 A1:61,40" << Z::Gemeldet << ""
            << "";
        QTest::newRow("Abgelehntes wird nicht übernommen")
            << a << "A1:61,40 -1 +1" << Z::Abgelehnt << ""
            << "";
        // The laptop result is stored without a handover, which is why the handover column stays
        // empty while the state is Uebernommen.
        QTest::newRow("Laptop gewinnt gegen wartende Meldung")
            << a << "A1:61,40 L:50,50" << Z::Uebernommen << ""
            << "50,50";
        QTest::newRow("nach dem Laptop keine Meldung mehr, c")
            << c << "L:50,50 A1:61,40" << Z::Uebernommen << ""
            << "50,50";
        QTest::newRow("Laptop gewinnt gegen Übernommenes, c")
            << c << "A1:61,40 L:50,50 B2:61,40" << Z::Uebernommen << "61,40"
            << "50,50";
        // Even when the laptop stores the same numbers, the state still follows the phone reports,
        // so B's differing report gives Widerspruch.
        QTest::newRow("gespeicherte Übernahme bleibt eine Handy-Meldung, c")
            << c << "A1:61,40 L:61,40 B2:40,61" << Z::Widerspruch << "61,40"
            << "61,40";
        // Losing the stored result sends the table back to Bestaetigt with nothing stored, while
        // the earlier handover stays in the list.
        QTest::newRow("verlorene Übernahme wartet wieder")
            << a << "A1:61,40 B2:61,40 +2 L:-" << Z::Bestaetigt << "61,40"
            << "";
        QTest::newRow("verlorene Übernahme erneut übernommen")
            << a << "A1:61,40 +1 L:- +1" << Z::Uebernommen << "61,40 | 61,40"
            << "61,40";
        QTest::newRow("verlorenes Laptop-Ergebnis: wieder offen für Meldungen, c")
            << c << "L:50,50 L:- A1:61,40" << Z::Uebernommen << "61,40"
            << "61,40";
        // A's report was turned down when the laptop result arrived, and it stays turned down
        // after that result is gone.
        QTest::newRow("Abgelehntes bleibt abgelehnt")
            << a << "A1:61,40 L:50,50 L:-" << Z::Abgelehnt << ""
            << "";
    }

    void zustaende() {
        QFETCH(Annahmeregel, regel);
        QFETCH(QString, schritte);
        QFETCH(Meldezustand, erwartet);
        QFETCH(QString, uebergeben);
        QFETCH(QString, gespeichert);
        // A fresh table for each row, so no row's steps can leak into the next.
        TischMeldungen t;
        QCOMPARE(fuehreAus(t, regel, schritte), uebergeben);
        QCOMPARE(zustand(t), erwartet);
        // No stored result and a stored empty list would both read "" here.
        QCOMPARE(t.gespeichert ? text(*t.gespeichert) : QString(), gespeichert);
    }

    // The flag sits beside any state; a full table refuses further reports.
    void problemUndGrenze() {
        TischMeldungen t;
        fuehreAus(t, Annahmeregel::TurnierleiterBestaetigt, QStringLiteral("A1:1,2"));
        // The flag is set by hand, and the state is still taken from the reports alone.
        t.problem = true;
        QCOMPARE(zustand(t), Meldezustand::Gemeldet);
        // Fills up from the current count, which is 1, to the limit. Each filler has its own
        // device name and distinct numbers {i, 0}, so every one must count as Neu.
        for (int i = t.meldungen.size(); i < MAX_MELDUNGEN_PRO_TISCH; ++i) {
            Meldung m;
            m.geraet = QString::number(i);
            m.punkte = {i, 0};
            QCOMPARE(melde(t, m, Annahmeregel::TurnierleiterBestaetigt).ergebnis,
                     Meldeergebnis::Neu);
        }
        Meldung zuviel;
        zuviel.punkte = {7, 7};
        // Past the limit the report is refused even under the ErsteMeldung rule. The count stays
        // at the limit, and the last number equal to the limit shows reports are numbered 1 to
        // MAX_MELDUNGEN_PRO_TISCH.
        QCOMPARE(melde(t, zuviel, Annahmeregel::ErsteMeldung).ergebnis,
                 Meldeergebnis::ZuVieleMeldungen);
        QCOMPARE(t.meldungen.size(), MAX_MELDUNGEN_PRO_TISCH);
        QCOMPARE(t.meldungen.last().nummer, MAX_MELDUNGEN_PRO_TISCH);
    }
};

QTEST_GUILESS_MAIN(TestTischmeldungen)
#include "tst_tischmeldungen.moc"
