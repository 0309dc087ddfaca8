// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history over a session without a window: every kind of step taken back and done
// again down to the byte of the save file, the steps that go when a new one follows, typed keys
// as one step, a new history after "Neu" and "Öffnen", the limit of 100 steps through a whole
// tournament, and what a view hears when a state is put back.

#include "files/speicherdatei.h"
#include "sitzung/verlauf.h"
#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "support/signalmitschrift.h"
#include "support/sitzungsbau.h"

#include <QtTest>
#include <functional>

namespace {

using Schritt = std::function<void(Sitz&)>;
using Tasten = QList<QPair<int, int>>;

// A session with its history, made before the first step.
struct SitzMitVerlauf : Sitz {
    Verlauf verlauf{sitzung};
};

// The save file of the tournament in memory.
QByteArray speicherdatei(Sitz& s) {
    const QString pfad = s.ordner.filePath(QStringLiteral("stand.sav"));
    if (!DatenSpeichern(s.sitzung.turnier(), pfad, s.dialoge)) return {};
    return dateiInhalt(pfad);
}

// Everything a step may change: the save file, then what the file does not hold (the fixed
// tables, and which rounds' draws the round report knows).
QByteArray stand(Sitz& s) {
    QString tische, auslosungen;
    const QMap<int, int>& fest = s.sitzung.festeTische();
    for (auto it = fest.begin(); it != fest.end(); ++it)
        tische += QStringLiteral(" %1:%2").arg(it.key()).arg(it.value());
    for (int runde = 1; runde <= MAX_RUNDEN; ++runde)
        if (const auto a = s.sitzung.auslosung(runde))
            auslosungen += QStringLiteral(" %1:%2").arg(runde).arg(a->verschiebung.groesste);
    return speicherdatei(s) +
           QStringLiteral("Phase %1, Runde Ok %2, gesperrt %3, feste Tische%4, Auslosungen%5")
               .arg(int(s.sitzung.turnier().phase))
               .arg(s.sitzung.rundeOk())
               .arg(s.sitzung.einstellungen().gesperrt())
               .arg(tische, auslosungen)
               .toUtf8();
}

// Round 1 seated by hand, its results entered and confirmed: the next draw ranks by them.
void runde1Gespielt(Sitz& s) {
    gesetzt(s);
    s.sitzung.speichereTischergebnis(1, 1, {{1, 30}, {2, 20}, {3, 10}, {4, 5}});
    s.sitzung.speichereTischergebnis(1, 2, {{5, 9}, {6, 8}, {7, 7}, {8, 6}});
    s.sitzung.setzeRundeOk(true);
}

void ergebnisZeile(Sitz& s, const QString& text) {
    OhneFensterErgebnis beobachter;
    s.sitzung.trageErgebnisseEin(text, beobachter);
}

}  // namespace

Q_DECLARE_METATYPE(Schritt)

class TestVerlauf : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;

private slots:
    // Every kind of step: undo gives the save file before it byte for byte, with the phase,
    // "Runde Ok?" and the options' lock; redo the same after it. The menu names the step.
    void schrittZurueckUndWieder_data() {
        QTest::addColumn<Schritt>("vorher");
        QTest::addColumn<Schritt>("aktion");
        QTest::addColumn<QString>("name");
        const QString eingetragen = QStringLiteral("Spieler eingetragen");
        QTest::newRow("ein Spieler") << Schritt(angemeldet) << Schritt([](Sitz& s) {
            s.sitzung.trageSpielerEin(QStringLiteral("Zora"));
        }) << eingetragen;
        QTest::newRow("Namen aus dem Feld") << Schritt(leer) << Schritt([](Sitz& s) {
            s.sitzung.trageNamenEin(QStringLiteral("Anna Bob Carl"), s.fortschritt);
        }) << eingetragen;
        QTest::newRow("gelöscht") << Schritt(angemeldet)
                                  << Schritt([](Sitz& s) { s.sitzung.loescheSpieler(2); })
                                  << QStringLiteral("Spieler Bob gelöscht");
        QTest::newRow("umbenannt") << Schritt(runde1) << Schritt([](Sitz& s) {
            s.dialoge.eingaben.enqueue(QStringLiteral("Zora"));
            s.sitzung.benenneSpielerUm(2);
        }) << QStringLiteral("Spieler Bob umbenannt");
        QTest::newRow("Aktiv-Status") << Schritt(runde1) << Schritt([](Sitz& s) {
            s.sitzung.schalteAktivUm(getSpielerPos(s.sitzung.turnier(), 3));
        }) << QStringLiteral("Aktiv-Status Carl");
        QTest::newRow("Tabelle neu berechnet")
            << Schritt(runde1Gespielt) << Schritt([](Sitz& s) { s.sitzung.berechneTabelleNeu(); })
            << QStringLiteral("Tabelle neu berechnet");
        QTest::newRow("Start") << Schritt(angemeldet)
                               << Schritt([](Sitz& s) { s.sitzung.drueckeStart(); })
                               << QStringLiteral("Runde 1 ausgelost");
        QTest::newRow("Nächste Runde")
            << Schritt(runde1Gespielt) << Schritt([](Sitz& s) { s.sitzung.drueckeStart(); })
            << QStringLiteral("Runde 2 ausgelost");
        QTest::newRow("Endstand") << Schritt(letzteRundeBestaetigt)
                                  << Schritt([](Sitz& s) { s.sitzung.drueckeStart(); })
                                  << QStringLiteral("Endstand");
        // A random schedule, so that the redraw seats anew.
        QTest::newRow("neu ausgelost") << Schritt([](Sitz& s) {
            s.sitzung.einstellungen().waehleSpielplanArt(kennzahl(SpielplanArt::Zufall));
            runde2(s);
        }) << Schritt([](Sitz& s) { s.sitzung.loseLetzteRundeNeuAus(); })
                                       << QStringLiteral("Runde 2 neu ausgelost");
        QTest::newRow("Runde zurück")
            << Schritt(runde2) << Schritt([](Sitz& s) { s.sitzung.zeigeVorherigeRunde(); })
            << QStringLiteral("Runde 1 angezeigt");
        QTest::newRow("Ergebniszeile") << Schritt(gesetzt) << Schritt([](Sitz& s) {
            ergebnisZeile(s, QStringLiteral("T1]: 1.,Anna,30; 2.,Bob,20; 3.,Carl,10; 4.,Dora,5"));
        }) << QStringLiteral("Ergebnis T1");
        QTest::newRow("Ergebniszelle") << Schritt(gesetzt) << Schritt([](Sitz& s) {
            s.sitzung.tippeErgebnis({2, 6}, QString(), Qt::Key_7);
        }) << QStringLiteral("Ergebnis T2");
        QTest::newRow("Meldung mit eigenem Namen") << Schritt(gesetzt) << Schritt([](Sitz& s) {
            s.sitzung.speichereTischergebnis(1, 2, {{5, 9}, {6, 8}, {7, 7}, {8, 6}},
                                             QStringLiteral("Handy-Meldung T2 übernommen"));
        }) << QStringLiteral("Handy-Meldung T2 übernommen");
        QTest::newRow("Sitzplan übernommen") << Schritt(gesetzt) << Schritt([](Sitz& s) {
            s.sitzung.uebernimmSitzplan({{"5", "2", "3", "4"}, {"1", "6", "7", "8"}});
        }) << QStringLiteral("Sitzplan übernommen");
        QTest::newRow("Stuhl angehängt")
            << Schritt(gesetzt) << Schritt([](Sitz& s) { s.sitzung.haengeStuhlAn(1); })
            << QStringLiteral("Stuhl an T1 angehängt");
        QTest::newRow("fester Tisch")
            << Schritt(angemeldet) << Schritt([](Sitz& s) { s.sitzung.setzeFestenTisch(1, 2); })
            << QStringLiteral("Fester Tisch Anna: 2");
        QTest::newRow("Tisch entfernt")
            << Schritt(gesetzt) << Schritt([](Sitz& s) { s.sitzung.entferneLetztenTisch(); })
            << QStringLiteral("Tisch entfernt");
    }
    void schrittZurueckUndWieder() {
        QFETCH(Schritt, vorher);
        QFETCH(Schritt, aktion);
        QFETCH(QString, name);
        SitzMitVerlauf s;
        vorher(s);
        const QByteArray davor = stand(s);
        const int schritte = s.verlauf.rueckgaengigAnzahl();

        aktion(s);
        const QByteArray danach = stand(s);
        QVERIFY(danach != davor);
        QCOMPARE(s.verlauf.rueckgaengigAnzahl(), schritte + 1);
        QCOMPARE(s.verlauf.rueckgaengigName(), name);
        QCOMPARE(s.verlauf.wiederholenName(), QString());

        QVERIFY(s.verlauf.rueckgaengig());
        QCOMPARE(stand(s), davor);
        QCOMPARE(s.verlauf.wiederholenName(), name);
        QVERIFY(s.verlauf.wiederholen());
        QCOMPARE(stand(s), danach);
        QCOMPARE(s.verlauf.rueckgaengigName(), name);
        QVERIFY(!s.verlauf.wiederholen());
        QVERIFY(s.dialoge.meldungen().isEmpty());
    }

    // A step after some undos drops what could be done again; undo then goes back over it to
    // the steps before.
    void neuerSchrittVerwirftWiederholbare() {
        SitzMitVerlauf s;
        angemeldet(s);
        s.sitzung.schalteAktivUm(1);
        const QByteArray nurAnna = stand(s);
        s.sitzung.schalteAktivUm(2);
        QVERIFY(s.verlauf.rueckgaengig());
        QCOMPARE(s.verlauf.wiederholenName(), QStringLiteral("Aktiv-Status Bob"));

        s.sitzung.schalteAktivUm(3);
        QCOMPARE(s.verlauf.wiederholenAnzahl(), 0);
        QCOMPARE(s.verlauf.wiederholenName(), QString());
        QVERIFY(!s.verlauf.wiederholen());
        QCOMPARE(s.verlauf.rueckgaengigName(), QStringLiteral("Aktiv-Status Carl"));
        QVERIFY(s.verlauf.rueckgaengig());
        QCOMPARE(stand(s), nurAnna);
        QCOMPARE(s.verlauf.rueckgaengigName(), QStringLiteral("Aktiv-Status Anna"));
    }

    // Keys typed one after another into the same result cell are one step; another cell, another
    // step in between or an undo begins a new one. Undoing every step gives the round as drawn.
    void getippteTastenEinerZelle_data() {
        // Each key as (column, key) in row 1 of round 1 (tables of four: seat 1's result in
        // column 6); column 0 stands for an undo, column -1 for a result line of table 2.
        QTest::addColumn<Tasten>("tasten");
        QTest::addColumn<int>("schritte");
        QTest::addColumn<QString>("zelle");  // the text of column 6 at the end
        QTest::newRow("drei Ziffern")
            << Tasten{{6, Qt::Key_1}, {6, Qt::Key_2}, {6, Qt::Key_5}} << 1 << QStringLiteral("125");
        QTest::newRow("Ziffer, Vorzeichen, Löschen")
            << Tasten{{6, Qt::Key_4}, {6, Qt::Key_Minus}, {6, Qt::Key_Backspace}} << 1 << QString();
        QTest::newRow("zwei Zellen")
            << Tasten{{6, Qt::Key_1}, {7, Qt::Key_2}, {7, Qt::Key_3}} << 2 << QStringLiteral("1");
        QTest::newRow("zurück in die erste Zelle")
            << Tasten{{6, Qt::Key_1}, {7, Qt::Key_2}, {6, Qt::Key_3}} << 3 << QStringLiteral("13");
        QTest::newRow("Enter in der Zelle")
            << Tasten{{6, Qt::Key_1}, {6, Qt::Key_Return}, {6, Qt::Key_2}} << 1
            << QStringLiteral("12");
        QTest::newRow("eine Ergebniszeile dazwischen")
            << Tasten{{6, Qt::Key_1}, {-1, 0}, {6, Qt::Key_2}} << 3 << QStringLiteral("12");
        QTest::newRow("nach einem Rückgängig")
            << Tasten{{6, Qt::Key_1}, {0, 0}, {6, Qt::Key_2}} << 1 << QStringLiteral("2");
    }
    void getippteTastenEinerZelle() {
        QFETCH(Tasten, tasten);
        QFETCH(int, schritte);
        QFETCH(QString, zelle);
        SitzMitVerlauf s;
        gesetzt(s);
        const QByteArray gezogen = stand(s);
        const int vorher = s.verlauf.rueckgaengigAnzahl();
        QMap<int, QString> texte;  // what the grid's cells show

        for (const auto& [spalte, taste] : tasten) {
            if (spalte == 0) {
                QVERIFY(s.verlauf.rueckgaengig());
                texte.clear();
            } else if (spalte < 0) {
                ergebnisZeile(s, QStringLiteral("T2]: 1.,Emil,9; 2.,Fritz,8; 3.,Greta,7; "
                                                "4.,Hugo,6"));
            } else {
                const GridTastenFolge folge =
                    s.sitzung.tippeErgebnis({1, spalte}, texte.value(spalte), taste);
                if (folge.neuerText) texte[spalte] = *folge.neuerText;
            }
        }

        QCOMPARE(texte.value(6), zelle);
        QCOMPARE(s.verlauf.rueckgaengigAnzahl() - vorher, schritte);
        for (int i = 0; i < schritte; ++i) QVERIFY(s.verlauf.rueckgaengig());
        QCOMPARE(stand(s), gezogen);
    }

    // "Neu", "Öffnen" (also of a file that cannot be read) and the program's start begin a new
    // history: nothing to take back, nothing to do again.
    void neuerVerlauf_data() {
        QTest::addColumn<Schritt>("aktion");
        QTest::newRow("Neu") << Schritt([](Sitz& s) {
            s.dialoge.antworten.enqueue(true);
            QVERIFY(s.sitzung.neu());
        });
        QTest::newRow("Öffnen") << Schritt([](Sitz& s) {
            const QString pfad = s.ordner.filePath(QStringLiteral("t.sav"));
            QVERIFY(DatenSpeichern(s.sitzung.turnier(), pfad, s.dialoge));
            QVERIFY(s.sitzung.oeffne(pfad));
        });
        QTest::newRow("Öffnen einer ungültigen Datei") << Schritt([](Sitz& s) {
            const QString pfad = s.ordner.filePath(QStringLiteral("falsch.sav"));
            schreibeDatei(pfad, "keine Speicherdatei\r\n");
            QVERIFY(!s.sitzung.oeffne(pfad));
        });
        QTest::newRow("Programmstart") << Schritt([](Sitz& s) { s.sitzung.starteProgramm(); });
    }
    void neuerVerlauf() {
        QFETCH(Schritt, aktion);
        SitzMitVerlauf s;
        runde2(s);
        QVERIFY(s.verlauf.rueckgaengig());
        QSignalSpy meldung(&s.verlauf, &Verlauf::geaendert);

        aktion(s);

        QCOMPARE(meldung.count(), 1);
        QCOMPARE(s.verlauf.rueckgaengigAnzahl(), 0);
        QCOMPARE(s.verlauf.wiederholenAnzahl(), 0);
        QCOMPARE(s.verlauf.rueckgaengigName(), QString());
        const QByteArray geoeffnet = stand(s);
        QVERIFY(!s.verlauf.rueckgaengig());
        QVERIFY(!s.verlauf.wiederholen());
        QCOMPARE(stand(s), geoeffnet);
    }

    // A whole tournament of 40 players in more than 100 steps: the last 100 are taken back one
    // by one, each to the state before it, the 101st is not there; doing all of them again ends
    // where the tournament ended.
    void hundertSchritteDurchEinTurnier() {
        SitzMitVerlauf s;
        QList<QByteArray> staende{stand(s)};
        const auto schritt = [&](const std::function<void()>& tu) {
            tu();
            staende << stand(s);
        };
        s.sitzung.einstellungen().setzeRundenzahl(QStringLiteral("5"));
        for (int i = 1; i <= 40; ++i)
            schritt([&] { s.sitzung.trageSpielerEin(QStringLiteral("Spieler%1").arg(i)); });
        schritt([&] { s.sitzung.schalteAktivUm(7); });
        schritt([&] { s.sitzung.drueckeStart(); });
        const Turnier& t = s.sitzung.turnier();
        for (int runde = 1; runde <= 5; ++runde) {
            for (int tisch = 1; tisch <= t.tischeProRunde[runde]; ++tisch) {
                QList<SpielerPunkte> punkte;
                for (int sitz = 1; sitz <= t.tischGroesse[runde][tisch]; ++sitz) {
                    const int id = t.sitzplan[runde][tisch][sitz];
                    punkte.append({id, (id * 37 + runde * 11) % 97});
                }
                schritt([&] { s.sitzung.speichereTischergebnis(runde, tisch, punkte); });
            }
            if (runde > 1) {
                schritt([&] { s.sitzung.zeigeVorherigeRunde(); });
                schritt([&] { s.sitzung.zeigeNaechsteRunde(); });
            }
            // Ticked outside the steps, so the state before the next one holds it.
            s.sitzung.setzeRundeOk(true);
            staende.last() = stand(s);
            schritt([&] { s.sitzung.drueckeStart(); });  // the next round, at last the standings
        }
        QCOMPARE(t.phase, Turnierphase::Endstand);
        QVERIFY(staende.size() > Verlauf::MAX_SCHRITTE + 1);
        QCOMPARE(s.verlauf.rueckgaengigAnzahl(), Verlauf::MAX_SCHRITTE);

        const int ende = int(staende.size()) - 1;
        for (int i = 1; i <= Verlauf::MAX_SCHRITTE; ++i) {
            QVERIFY(s.verlauf.rueckgaengig());
            QVERIFY2(stand(s) == staende[ende - i], qPrintable(QString::number(i)));
        }
        QVERIFY(!s.verlauf.rueckgaengig());
        for (int i = Verlauf::MAX_SCHRITTE - 1; i >= 0; --i) {
            QVERIFY(s.verlauf.wiederholen());
            QVERIFY2(stand(s) == staende[ende - i], qPrintable(QString::number(i)));
        }
        QVERIFY(!s.verlauf.wiederholen());
        QVERIFY(s.dialoge.meldungen().isEmpty());
    }

    // What the views hear when a state is put back: they empty themselves and draw it anew as
    // after "Öffnen" (before the start as registered players), "Runde Ok?" follows, and the
    // recovery copy follows. While a round is shown the page and the autosave are written, the
    // page as "HTML neu erstellen" writes it but not announced for an upload. No step is
    // announced.
    void herstellenWieLaden_data() {
        QTest::addColumn<Schritt>("vorher");
        QTest::addColumn<Schritt>("aktion");
        QTest::addColumn<QStringList>("signale");
        QTest::newRow("vor dem Start")
            << Schritt(angemeldet)
            << Schritt([](Sitz& s) { s.sitzung.trageSpielerEin(QStringLiteral("Zora")); })
            << QStringList{"geleert()", "phaseGeaendert(0)",
                           "spielerEingetragen([1,2,3,4,5,6,7,8])", "geladen()", "geaendert()"};
        QTest::newRow("Start") << Schritt(angemeldet)
                               << Schritt([](Sitz& s) { s.sitzung.drueckeStart(); })
                               << QStringList{"geleert()", "phaseGeaendert(0)",
                                              "spielerEingetragen([1,2,3,4,5,6,7,8])", "geladen()",
                                              "geaendert()"};
        QTest::newRow("nächste Runde")
            << Schritt(runde1Gespielt) << Schritt([](Sitz& s) { s.sitzung.drueckeStart(); })
            << QStringList{
                   "geleert()", "phaseGeaendert(1)",      "rundeGezeigt(1)", "rangfolgeGeaendert()",
                   "geladen()", "rundeOkGeaendert(true)", "geaendert()"};
    }
    void herstellenWieLaden() {
        QFETCH(Schritt, vorher);
        QFETCH(Schritt, aktion);
        SitzMitVerlauf s;
        vorher(s);
        aktion(s);
        SignalMitschrift mitschrift(&s.sitzung);

        QVERIFY(s.verlauf.rueckgaengig());

        QTEST(mitschrift.abholen(), "signale");
        const Turnier& t = s.sitzung.turnier();
        if (t.gespielteRunden == 0) return;
        QCOMPARE(dateiInhalt(autoSavePfad(t, s.sitzung.programmordner())), speicherdatei(s));
        const QString seite = s.ordner.filePath(QStringLiteral("Turnier.html"));
        const QByteArray geschrieben = dateiInhalt(seite);
        QVERIFY(!geschrieben.isEmpty());
        QVERIFY(QFile::remove(seite));
        QVERIFY(s.sitzung.erstelleSeiteNeu());
        QCOMPARE(geschrieben, dateiInhalt(seite));
    }

    // The point keys belong to the options while they can be changed: an undo leaves the
    // director's edit of them as it is.
    void punkteSchluesselBleiben() {
        SitzMitVerlauf s;
        angemeldet(s);
        s.sitzung.trageSpielerEin(QStringLiteral("Zora"));
        s.sitzung.einstellungen().punkteTabelle()[4][1] = 99;
        QVERIFY(s.verlauf.rueckgaengig());
        QCOMPARE(s.sitzung.turnier().einstellungen.punkteTabelle[4][1], 99.0);
        QCOMPARE(int(s.sitzung.turnier().spielerAnzahl), 8);
    }
};

QTEST_GUILESS_MAIN(TestVerlauf)
#include "tst_verlauf.moc"
