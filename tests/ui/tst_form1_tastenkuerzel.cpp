// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop keys of the menu entries "Neu", "Öffnen", "Speichern" and "Tabelle neu berechnen":
// pressed in the shown window they do exactly what the entry does, questions and guards included.

#include "support/deutsch.h"
#include "ui/form1testfenster.h"

#include <QtTest>

namespace {

struct Ergebnis {
    QStringList dialoge;  // kind and text of every dialog, in order
    QStringList zustand;  // counters and the player order
};

QStringList zustandVon(Form1Testfenster& w) {
    const Turnier& t = w.turnier();
    QStringList zustand{QString::number(t.angezeigteRunde), QString::number(t.gespielteRunden),
                        QString::number(t.spielerAnzahl), w.start()->text()};
    for (int slot = 1; slot <= t.spielerAnzahl; ++slot) zustand << t.spieler[slot].name;
    return zustand;
}

}  // namespace

class TestForm1Tastenkuerzel : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;

    // A shown, active window with eight players, after round 1 with results when `laufend`;
    // then either the menu entry or the key.
    static Ergebnis bediene(bool laufend, bool perTaste, QStringList* vorher = nullptr) {
        Form1Testfenster w;
        if (!w.zeige()) return {};
        w.fenster->activateWindow();
        if (!QTest::qWaitForWindowActive(w.fenster.get())) return {};
        w.melde(8);
        if (laufend) {
            w.start()->click();
            w.trageErgebnisseEin();
        }
        if (vorher) *vorher = zustandVon(w);

        QFETCH_GLOBAL(QString, eintrag);
        QFETCH_GLOBAL(QKeySequence, taste);
        if (perTaste)
            QTest::keySequence(w.fenster.get(), taste);
        else
            w.menue(eintrag.toUtf8().constData());

        Ergebnis ergebnis{{}, zustandVon(w)};
        for (const DialogAufruf& aufruf : w.dialoge.aufrufe)
            ergebnis.dialoge << QString::number(aufruf.art) + QLatin1Char(' ') + aufruf.text;
        return ergebnis;
    }

private slots:
    void initTestCase_data() {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QKeySequence>("taste");
        // Whether the entry acts while no round exists ("Speichern" waits for one).
        QTest::addColumn<bool>("wirktOhneTurnier");
        QTest::newRow("Strg+N Neu")
            << QStringLiteral("M_Neu") << QKeySequence(Qt::CTRL | Qt::Key_N) << true;
        QTest::newRow("Strg+O Öffnen")
            << QStringLiteral("M_Öffnen") << QKeySequence(Qt::CTRL | Qt::Key_O) << true;
        QTest::newRow("Strg+S Speichern")
            << QStringLiteral("M_Speichern") << QKeySequence(Qt::CTRL | Qt::Key_S) << false;
        QTest::newRow("F5 Tabelle neu berechnen")
            << QStringLiteral("M_TabelleNeuBerechnen") << QKeySequence(Qt::Key_F5) << true;
    }

    void tasteWieMenueeintrag_data() {
        QTest::addColumn<bool>("laufend");
        QTest::newRow("ohne Turnier") << false;
        QTest::newRow("nach Runde 1") << true;
    }
    void tasteWieMenueeintrag() {
        QFETCH(bool, laufend);
        QStringList vorher;
        const Ergebnis perMenue = bediene(laufend, false, &vorher);
        const Ergebnis perTaste = bediene(laufend, true);
        QVERIFY(!perMenue.zustand.isEmpty());
        QCOMPARE(perTaste.dialoge, perMenue.dialoge);
        QCOMPARE(perTaste.zustand, perMenue.zustand);

        // Each entry shows its effect in one of the two states, so the comparison above has
        // something to compare: a question, a file dialog or a changed player table.
        QFETCH_GLOBAL(bool, wirktOhneTurnier);
        const bool wirkt = !perMenue.dialoge.isEmpty() || perMenue.zustand != vorher;
        QCOMPARE(wirkt, laufend || wirktOhneTurnier);
    }
};

QTEST_MAIN(TestForm1Tastenkuerzel)
#include "tst_form1_tastenkuerzel.moc"
