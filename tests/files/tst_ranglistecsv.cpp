// SPDX-License-Identifier: GPL-3.0-or-later
// The standings file in a real spreadsheet program: LibreOffice Calc reads it headless with
// formulas evaluated, as a director's spreadsheet may, and writes the sheet as a flat
// OpenDocument file whose cells are then checked. Names that look like formulas must arrive as
// text, the points as numbers.

#include "files/ranglistecsv.h"
#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "support/turnierbau.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Zelle {
    QString typ;   // office:value-type: "string", "float", … (empty for an empty cell)
    QString wert;  // office:value of a number
    QString text;  // what the cell shows
    bool formel = false;
    bool link = false;
};
using Tabelle = QList<QList<Zelle>>;

// The cells of the first sheet of a flat OpenDocument spreadsheet. A tab in a cell reads as "\t",
// a line break and a second paragraph as "\n".
Tabelle leseTabelle(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&datei);
    Tabelle tabelle;
    Zelle* zelle = nullptr;
    int absaetze = 0;
    bool imAbsatz = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isEndElement() && name == u"table") break;  // the first sheet only
        if (xml.isEndElement() && name == u"table-cell") zelle = nullptr;
        if (xml.isEndElement() && name == u"p") imAbsatz = false;
        if (xml.isCharacters() && zelle && imAbsatz) zelle->text += xml.text();
        if (!xml.isStartElement()) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (name == u"table-row") {
            tabelle.append(QList<Zelle>());
        } else if (name == u"table-cell" && !tabelle.isEmpty()) {
            const int wiederholt =
                qBound(1, a.value(QStringLiteral("table:number-columns-repeated")).toInt(), 64);
            Zelle neu;
            neu.typ = a.value(QStringLiteral("office:value-type")).toString();
            neu.wert = a.value(QStringLiteral("office:value")).toString();
            neu.formel = a.hasAttribute(QStringLiteral("table:formula"));
            for (int i = 0; i < wiederholt; ++i) tabelle.last().append(neu);
            zelle = &tabelle.last().last();
            absaetze = 0;
        } else if (zelle && name == u"p") {
            if (absaetze++ > 0) zelle->text += QLatin1Char('\n');
            imAbsatz = true;
        } else if (zelle && name == u"tab") {
            zelle->text += QLatin1Char('\t');
        } else if (zelle && name == u"line-break") {
            zelle->text += QLatin1Char('\n');
        } else if (zelle && name == u"a") {
            zelle->link = true;
        }
    }
    return tabelle;
}

// Opens every CSV file with LibreOffice as a German user would (";", UTF-8, formulas evaluated)
// and writes it beside as .fods. False when LibreOffice failed.
bool oeffneInLibreOffice(const QString& soffice, const QString& ordner, const QStringList& csv) {
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::ForwardedChannels);
    // Separator 59 (";"), text quote 34, character set 76 (UTF-8), from line 1, standard
    // columns, German, quoted fields not forced to text, special numbers detected, cells not
    // written as shown, formulas not exported, blanks kept, every sheet, formulas evaluated.
    const QString filter =
        QStringLiteral("CSV:59,34,76,1,,1031,false,true,false,false,false,-1,true");
    prozess.start(
        soffice, QStringList{QStringLiteral("-env:UserInstallation=") +
                                 QUrl::fromLocalFile(ordner + QStringLiteral("/profil")).toString(),
                             QStringLiteral("--headless"), QStringLiteral("--norestore"),
                             QStringLiteral("--infilter=") + filter, QStringLiteral("--convert-to"),
                             QStringLiteral("fods"), QStringLiteral("--outdir"), ordner} +
                     csv);
    return prozess.waitForFinished(180000) && prozess.exitStatus() == QProcess::NormalExit &&
           prozess.exitCode() == 0;
}

QString anzeige(const Zelle& z) {
    return QStringLiteral("%1 '%2' %3%4")
        .arg(z.typ, z.text, z.formel ? QStringLiteral("Formel ") : QString(),
             z.link ? QStringLiteral("Link") : QString());
}

}  // namespace

class TestRanglisteCsv : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch_;

private slots:
    void formelnBleibenTextInLibreOffice() {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP(
                "LibreOffice (soffice) ist nicht installiert: "
                "scripts/install-deps --test installiert libreoffice-calc-nogui");

        const QStringList namen{
            QStringLiteral("=HYPERLINK(\"http://x.example/\",\"klick\")"),
            QStringLiteral("=cmd|' /C calc'!A0"),
            QStringLiteral("+49 170 1234567"),
            QStringLiteral("-Anna-"),
            QStringLiteral("-2+3"),
            QStringLiteral("@SUMME(A1:A2)"),
            QStringLiteral("\t=1+2"),
            QStringLiteral("\r=1+2"),
            QStringLiteral("Clara"),
        };
        Turnier t;
        meldeSpieler(t, namen);
        setzeRunde(t, 1, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
        for (int s = 1; s <= namen.size(); ++s) {
            t.spieler[s].platz = static_cast<std::int16_t>(s);
            t.spieler[s].moduspunkte = {-1.25 * s, -1.25 * s};
            t.spieler[s].spielpunkte = {-s, -s};
        }

        QTemporaryDir ordner;
        FakeDialoge dialoge;
        const QString rangliste = ordner.filePath(QStringLiteral("rangliste.csv"));
        QVERIFY(RanglisteCsvExportieren(t, rangliste, dialoge));
        // The check itself: the same spreadsheet runs formulas written plainly.
        const QString probe = ordner.filePath(QStringLiteral("probe.csv"));
        schreibeDatei(probe, "=1+2;=HYPERLINK(\"http://x.example/\")\r\n");
        QVERIFY(oeffneInLibreOffice(soffice, ordner.path(), {rangliste, probe}));

        const Tabelle probeTabelle = leseTabelle(ordner.filePath(QStringLiteral("probe.fods")));
        QVERIFY(!probeTabelle.isEmpty() && probeTabelle[0].size() >= 2);
        QVERIFY2(probeTabelle[0][0].formel && probeTabelle[0][1].formel,
                 "LibreOffice rechnet keine Formeln aus, die Prüfung wäre wertlos");

        const Tabelle tabelle = leseTabelle(ordner.filePath(QStringLiteral("rangliste.fods")));
        QVERIFY(tabelle.size() > namen.size());
        for (int s = 1; s <= namen.size(); ++s) {
            const QList<Zelle>& zeile = tabelle[s];
            QVERIFY(zeile.size() >= 8);
            for (const Zelle& z : zeile) QVERIFY2(!z.formel && !z.link, qPrintable(anzeige(z)));
            const Zelle& name = zeile[1];
            QVERIFY2(name.typ == u"string", qPrintable(anzeige(name)));
            const QString erwartet =
                namen[s - 1] == u"Clara" ? namen[s - 1] : QLatin1Char('\'') + namen[s - 1];
            QCOMPARE(name.text, QString(erwartet).replace(QLatin1Char('\r'), QLatin1Char('\n')));
            // Platz, ID, Moduspunkte, Spielpunkte and the round's two columns stay numbers.
            const QList<QPair<int, double>> zahlen{{0, s},  {2, s},  {4, -1.25 * s},
                                                   {5, -s}, {6, -s}, {7, -1.25 * s}};
            for (const auto& [spalte, wert] : zahlen) {
                QVERIFY2(zeile[spalte].typ == u"float", qPrintable(anzeige(zeile[spalte])));
                QCOMPARE(zeile[spalte].wert.toDouble(), wert);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestRanglisteCsv)
#include "tst_ranglistecsv.moc"
