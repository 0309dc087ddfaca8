// SPDX-License-Identifier: GPL-3.0-or-later
// The reports file: a full state comes back whole; junk, a cut file and a newer version are
// refused with a German reason.

#include "handy/meldedatei.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Each call builds a fresh state with one table of each kind, so tests compare against a new copy
// rather than something a read could have changed.
Meldestand beispiel() {
    Meldestand s;
    s.runde = 4;
    // The names hold a quote, a tab and a backslash followed by n, which the file must escape and
    // read back unchanged; the code has ten characters, while "Code zu kurz" below shows three are
    // refused.
    Tischstand t1{
        1, QStringLiteral("T1"), {"Anna", "Jörg \"Joe\"\tMüller", "Zoë\\n"}, "ABCDEFGHIJ", {}};
    t1.meldungen.problem = true;
    t1.meldungen.gespeichert = Punkteliste{61, -5, 0};
    t1.meldungen.amLaptop = true;
    Meldung m;
    m.nummer = 2;
    // The 250 ms part and the UTC zone must both survive the round trip, which is checked exactly
    // at the read-back time comparison.
    m.zeit = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1, 250), Qt::UTC);
    m.punkte = {61, -5, 0};
    m.geraet = QStringLiteral("0123456789abcdef0123");
    m.absender = QStringLiteral("192.168.1.20");
    m.art = Meldungsart::Uebernommen;
    t1.meldungen.meldungen << m;
    m.nummer = 5;
    // These are the int extremes; the minimum is written as -2147483647 - 1 because 2147483648
    // does not fit in an int literal.
    m.punkte = {2147483647, -2147483647 - 1, 3};
    m.art = Meldungsart::Abgelehnt;
    t1.meldungen.meldungen << m;
    // The saved {10, 20} and the waiting report {20, 10} differ, and the round trip expects this
    // table to read back as Widerspruch.
    Tischstand t2{7, QStringLiteral("T7"), {"Eva", "Finn"}, "Z9Y8X7W6V5", {}};
    t2.meldungen.gespeichert = Punkteliste{10, 20};
    m.nummer = 1;
    m.punkte = {20, 10};
    m.art = Meldungsart::Wartend;
    t2.meldungen.meldungen << m;
    // T8 has no names and no reports, so an empty table is written and read too.
    s.tische << t1 << t2 << Tischstand{8, QStringLiteral("T8"), {}, "QQQQQQQQQQ", {}};
    s.abgelaufen << "OLDCODE001"
                 << "OLDCODE002";
    return s;
}

// Compares through the written lines, so every field that meldedateiZeilen writes takes part in
// the comparison.
bool gleich(const Meldestand& a, const Meldestand& b) {
    return meldedateiZeilen(a) == meldedateiZeilen(b);
}

}  // namespace

class TestMeldedatei : public QObject {
    Q_OBJECT

private slots:
    // Beyond comparing the whole state, a few fields are checked directly: the escaped name, the
    // time with milliseconds, the int extremes and the derived state of table 2.
    void rundreise() {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("meldungen.txt"));
        QVERIFY(schreibeMeldedatei(pfad, beispiel()));
        QString fehler;
        const auto gelesen = leseMeldedatei(pfad, fehler);
        QVERIFY2(gelesen, qPrintable(fehler));
        QVERIFY(gleich(*gelesen, beispiel()));
        const Tischstand& t = gelesen->tische.first();
        QCOMPARE(t.namen[1], QStringLiteral("Jörg \"Joe\"\tMüller"));
        QCOMPARE(t.meldungen.meldungen[0].zeit, beispiel().tische[0].meldungen.meldungen[0].zeit);
        QCOMPARE(t.meldungen.meldungen[1].punkte, Punkteliste({2147483647, -2147483647 - 1, 3}));
        QCOMPARE(zustand(gelesen->tische[1].meldungen), Meldezustand::Widerspruch);
        QCOMPARE(gelesen->abgelaufen, beispiel().abgelaufen);
    }

    // Every line cut off at any point leaves a file that is refused, never a shorter state.
    void abgeschnitten() {
        const QStringList zeilen = meldedateiZeilen(beispiel());
        const QString ganz = zeilen.join(QLatin1Char('\n'));
        // Tries every prefix, from the empty text up to all but the last two characters, split
        // back into lines; for example, length 0 gives one empty line, which must be refused.
        for (int laenge = 0; laenge < ganz.size() - 1; ++laenge) {
            QString fehler;
            QStringList teil = ganz.left(laenge).split(QLatin1Char('\n'));
            if (!leseMeldezeilen(teil, fehler)) continue;
            QFAIL(qPrintable(QStringLiteral("%1 Zeichen gelesen").arg(laenge)));
        }
        // Dropping only the final line must give the specific reason that the file is incomplete,
        // not a generic bad-line reason.
        QString fehler;
        QVERIFY(!leseMeldezeilen(zeilen.mid(0, zeilen.size() - 1), fehler));
        QCOMPARE(fehler, QStringLiteral("Die Handy-Meldungen sind unvollständig."));
    }

    void ungueltig_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fehler");
        const QString kopf = QStringLiteral("Kabri-Handymeldungen\t1\nRunde\t2\n");
        const QString tisch = QStringLiteral("Tisch\t1\tT1\tABCDEFGHIJ\tAnna\tBob\n");
        const QString zeile2 = QStringLiteral("Zeile %1 der Handy-Meldungen ist ungültig.");
        QTest::newRow("leer") << ""
                              << "Die Datei enthält keine Handy-Meldungen von Kabri.";
        QTest::newRow("andere Datei") << "[Optionen]\nModus=2\n"
                                      << "Die Datei enthält keine Handy-Meldungen von Kabri.";
        QTest::newRow("neuere Version")
            << "Kabri-Handymeldungen\t2\nZukunft\t1\nEnde\n"
            << "Die Handy-Meldungen stammen von einer neueren Version von Kabri und können "
               "nicht gelesen werden.";
        QTest::newRow("Version kein Wert") << "Kabri-Handymeldungen\tx\nEnde\n"
                                           << "Die Handy-Meldungen haben eine ungültige Version.";
        QTest::newRow("unbekannte Zeile") << kopf + "Wetter\tsonnig\nEnde\n" << zeile2.arg(3);
        QTest::newRow("Zeile nach dem Ende") << kopf + "Ende\nRunde\t3\n" << zeile2.arg(4);
        QTest::newRow("ohne Runde") << "Kabri-Handymeldungen\t1\nEnde\n" << zeile2.arg(2);
        QTest::newRow("Runde doppelt") << kopf + "Runde\t2\nEnde\n" << zeile2.arg(3);
        QTest::newRow("Code zu kurz") << kopf + "Tisch\t1\tT1\tABC\tAnna\nEnde\n" << zeile2.arg(3);
        QTest::newRow("Tisch doppelt") << kopf + tisch + tisch + "Ende\n" << zeile2.arg(4);
        QTest::newRow("Punkte zu wenige") << kopf + tisch + "Ergebnis\t1\tLaptop\t5\nEnde\n"
                                          << zeile2.arg(4);
        QTest::newRow("Punkte kein Wert") << kopf + tisch + "Ergebnis\t1\tLaptop\t5\tfünf\nEnde\n"
                                          << zeile2.arg(4);
        QTest::newRow("Herkunft unbekannt") << kopf + tisch + "Ergebnis\t1\tFax\t5\t6\nEnde\n"
                                            << zeile2.arg(4);
        QTest::newRow("Meldung ohne ihren Tisch")
            << kopf + tisch +
                   "Meldung\t2\t1\t2026-03-07T09:05:00.000Z\tg\t1.2.3.4\tWartend\t1\t2\nEnde\n"
            << zeile2.arg(4);
        QTest::newRow("Meldungen rückwärts")
            << kopf + tisch +
                   "Meldung\t1\t2\t2026-03-07T09:05:00.000Z\tg\ta\tWartend\t1\t2\n"
                   "Meldung\t1\t2\t2026-03-07T09:06:00.000Z\tg\ta\tWartend\t1\t2\nEnde\n"
            << zeile2.arg(5);
        QTest::newRow("Zeit kaputt")
            << kopf + tisch + "Meldung\t1\t1\tgestern\tg\ta\tWartend\t1\t2\nEnde\n"
            << zeile2.arg(4);
        QTest::newRow("Art unbekannt")
            << kopf + tisch +
                   "Meldung\t1\t1\t2026-03-07T09:05:00.000Z\tg\ta\tVergessen\t1\t2\nEnde\n"
            << zeile2.arg(4);
        // A backslash followed by x in the label is not accepted as an escape.
        QTest::newRow("kaputtes Escape") << kopf + "Tisch\t1\tT\\x\tABCDEFGHIJ\nEnde\n"
                                         << zeile2.arg(3);
    }

    // Writes the text as UTF-8 to a real file, so reading goes through leseMeldedatei, and the
    // German reason must match word for word.
    void ungueltig() {
        QFETCH(QString, text);
        QFETCH(QString, fehler);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("meldungen.txt"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        f.close();
        QString grund;
        QVERIFY(!leseMeldedatei(pfad, grund));
        QCOMPARE(grund, fehler);
    }
};

// Runs without a GUI, since only file reading and writing are tested.
QTEST_GUILESS_MAIN(TestMeldedatei)
#include "tst_meldedatei.moc"
