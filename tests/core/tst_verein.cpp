// SPDX-License-Identifier: GPL-3.0-or-later
// The club written at the end of a player's name, and when two names share one.

#include "core/verein.h"

#include <QtTest>

// Tests reading the club from the end of a name and the key that compares two clubs.
class TestVerein : public QObject {
    Q_OBJECT

private slots:
    // The rows show these rules. The club is the content of the last parentheses, and only when
    // they close at the very end and balance. Blank runs are simplified, inner parentheses are
    // kept, and empty parentheses or a name made only of the parentheses give no club.
    void verein_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("verein");
        QTest::newRow("Verein am Ende")
            << QStringLiteral("Anna Muster (SV Nord)") << QStringLiteral("SV Nord");
        QTest::newRow("ohne Leerzeichen davor")
            << QStringLiteral("Anna(SV Nord)") << QStringLiteral("SV Nord");
        QTest::newRow("Blanks vereinfacht")
            << QStringLiteral("  Anna ( SV   Nord )  ") << QStringLiteral("SV Nord");
        QTest::newRow("Klammern im Verein")
            << QStringLiteral("Anna (SV (Nord))") << QStringLiteral("SV (Nord)");
        QTest::newRow("zwei Klammern: die letzte")
            << QStringLiteral("Anna (Ann) (TSV Süd)") << QStringLiteral("TSV Süd");
        QTest::newRow("Klammer im Namen") << QStringLiteral("Anna (Ann) Muster") << QString();
        QTest::newRow("keine Klammer") << QStringLiteral("Anna Muster") << QString();
        QTest::newRow("leere Klammer") << QStringLiteral("Anna Muster ( )") << QString();
        QTest::newRow("nur eine Klammer") << QStringLiteral("(SV Nord)") << QString();
        QTest::newRow("schließende ohne öffnende") << QStringLiteral("Anna SV Nord)") << QString();
        QTest::newRow("eine schließende zu viel") << QStringLiteral("Anna (SV Nord))") << QString();
        QTest::newRow("leerer Name") << QString() << QString();
    }
    void verein() {
        QFETCH(QString, name);
        QFETCH(QString, verein);
        // The scope operator is needed because the test slot verein hides the free function of the
        // same name.
        QCOMPARE(::verein(name), verein);
    }

    // The key ignores case and collapses runs of blanks. An underscore counts as a blank, as
    // "Bob_(SV__Nord_)" shows, and a name without a club gives an empty key.
    void grossUndKleinschreibungZaehltNicht() {
        QCOMPARE(vereinsSchluessel(QStringLiteral("Anna (SV Nord)")),
                 vereinsSchluessel(QStringLiteral("Bob (sv  NORD)")));
        QCOMPARE(vereinsSchluessel(QStringLiteral("Anna (SV Nord)")),
                 vereinsSchluessel(QStringLiteral("Bob_(SV__Nord_)")));
        QVERIFY(vereinsSchluessel(QStringLiteral("Anna (SV Nord)")) !=
                vereinsSchluessel(QStringLiteral("Carl (SV Süd)")));
        QCOMPARE(vereinsSchluessel(QStringLiteral("Dora")), QString());
    }
};

QTEST_GUILESS_MAIN(TestVerein)
#include "tst_verein.moc"
