// SPDX-License-Identifier: GPL-3.0-or-later
// Names from a list file: the encodings, text lines and CSV columns, and the awkward names.

#include "files/spielerliste.h"
#include "files/textdatei.h"
#include "support/dateihilfen.h"

#include <QTemporaryDir>
#include <QtTest>

class TestSpielerliste : public QObject {
    Q_OBJECT

private slots:
    void dekodieren_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("J\xC3\xBCrgen") << QStringLiteral("Jürgen");
        QTest::newRow("UTF-8 mit BOM")
            << QByteArray("\xEF\xBB\xBFZo\xC3\xAB") << QStringLiteral("Zoë");
        QTest::newRow("Windows-1252") << QByteArray("J\xFCrgen \x80") << QStringLiteral("Jürgen €");
        QTest::newRow("UTF-16 mit BOM") << QByteArray(
                                               "\xFF\xFE"
                                               "A\0n\0",
                                               6)
                                        << QStringLiteral("An");
        QTest::newRow("ASCII") << QByteArray("Anna") << QStringLiteral("Anna");
    }
    void dekodieren() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(dekodiereListe(bytes), text);
    }

    void spielername_data() {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("name");
        QTest::newRow("Blank innen")
            << QStringLiteral("Anna Müller") << QStringLiteral("Anna_Müller");
        QTest::newRow("Blanks außen") << QStringLiteral("  Anna \t") << QStringLiteral("Anna");
        QTest::newRow("Lauf von Blanks und Tab")
            << QStringLiteral("Anna \t Maria") << QStringLiteral("Anna_Maria");
        QTest::newRow("geschütztes Leerzeichen")
            << QStringLiteral("Anna\u00A0Maria") << QStringLiteral("Anna_Maria");
        QTest::newRow("nur Blanks") << QStringLiteral("   ") << QString();
        QTest::newRow("Zeichen bleiben")
            << QStringLiteral("O'Neil;\"X\"") << QStringLiteral("O'Neil;\"X\"");
    }
    void spielername() {
        QFETCH(QString, eintrag);
        QFETCH(QString, name);
        QCOMPARE(alsSpielername(eintrag), name);
    }

    void liste_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("csv");
        QTest::addColumn<QStringList>("namen");
        const QString lang = QString(60, QLatin1Char('x'));
        QTest::newRow("Zeilen") << QStringLiteral("Anna\r\n\r\n  Bob Barker \nDieter;D.\r\n") + lang
                                << false << QStringList{"Anna", "Bob_Barker", "Dieter;D.", lang};
        QTest::newRow("Zeilen mit CR")
            << QStringLiteral("Anna\rBob\r") << false << QStringList{"Anna", "Bob"};
        QTest::newRow("CSV erste Spalte")
            << QStringLiteral("Anna;1\r\n\"Müller; Hans\";2\r\n;3\r\n\r\nEd \"\"E\"\";4\r\n")
            << true << QStringList{"Anna", "Müller;_Hans", "Ed_\"\"E\"\""};
        QTest::newRow("CSV mit Kopf Name")
            << QStringLiteral("Platz;Name;ID\r\n1;\"Ed \"\"E\"\"\";1\r\n2; Clara;2\r\n3\r\n")
            << true << QStringList{"Ed_\"E\"", "Clara"};
        QTest::newRow("CSV mit Kopf NAME")
            << QStringLiteral("Nr;NAME\r\n1;Anna\r\n") << true << QStringList{"Anna"};
        QTest::newRow("CSV mit Kopf name")
            << QStringLiteral("Nr,name\n1,Anna\n") << true << QStringList{"Anna"};
        QTest::newRow("CSV mit Komma")
            << QStringLiteral("Vorname,Ort\nAnna,Bonn\n") << true << QStringList{"Vorname", "Anna"};
    }
    void liste() {
        QFETCH(QString, text);
        QFETCH(bool, csv);
        QFETCH(QStringList, namen);
        QCOMPARE(namenAusListe(text, csv), namen);
    }

    // The file's name decides between text and CSV; a missing file is not read.
    void datei() {
        QTemporaryDir ordner;
        const QByteArray bytes = "Nr;Name\r\n1;J\xFCrgen Kr\xE4mer\r\n";
        const QString txt = ordner.filePath(QStringLiteral("liste.txt"));
        const QString csv = ordner.filePath(QStringLiteral("liste.CSV"));
        schreibeDatei(txt, bytes);
        schreibeDatei(csv, bytes);
        QCOMPARE(leseSpielerliste(txt), (QStringList{"Nr;Name", "1;Jürgen_Krämer"}));
        QCOMPARE(leseSpielerliste(csv), QStringList{"Jürgen_Krämer"});
        QVERIFY(!leseSpielerliste(ordner.filePath(QStringLiteral("fehlt.txt"))));
    }

    // A file picked by mistake (a film, a disk image) is refused unread; a list at the limit is
    // still read.
    void grosseDatei() {
        QTemporaryDir ordner;
        const QString liste = ordner.filePath(QStringLiteral("liste.txt"));
        QByteArray bytes = "Anna\r\n";
        bytes.append(GROESSTE_TEXTDATEI - bytes.size(), ' ');
        schreibeDatei(liste, bytes);
        QCOMPARE(leseSpielerliste(liste), QStringList{"Anna"});
        schreibeDatei(liste, bytes + ' ');
        QVERIFY(!leseSpielerliste(liste));
    }
};

QTEST_GUILESS_MAIN(TestSpielerliste)
#include "tst_spielerliste.moc"
