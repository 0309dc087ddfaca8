// SPDX-License-Identifier: GPL-3.0-or-later
// Times what the director waits for in the main window at full size: 150 players registered with
// one Enter, 4 per table, 15 Swiss rounds, every result typed as result strings, once in every
// scoring mode with the shipped point keys present, and once more with every seating option on,
// clubs in the names and three fixed tables (its draws timed apart). Prints the median and the
// slowest time of each action and exits with 1 when a median reaches one frame (16 ms). Also prints
// the save file, the autosave and the page beside writing the same bytes through QSaveFile, and
// what the recovery copy costs the window (bench_start compares the start-up). Run it with
// QT_QPA_PLATFORM=offscreen.

#include "bench/ergebniszeilen.h"
#include "bench/stilledialoge.h"
#include "core/zufall.h"
#include "files/speicherdatei.h"
#include "files/textdatei.h"
#include "files/wiederherstellungskopie.h"
#include "publication/htmlseite.h"
#include "ui/hauptfenster/form1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr qint64 kEinBild = 16'000;  // µs

QMap<QString, std::vector<qint64>> zeiten;  // action → every time in µs

qint64 dauer(const std::function<void()>& tu) {
    QElapsedTimer uhr;
    uhr.start();
    tu();
    QCoreApplication::processEvents();
    return uhr.nsecsElapsed() / 1000;
}

void miss(const QString& aktion, const std::function<void()>& tu) {
    zeiten[aktion].push_back(dauer(tu));
}

qint64 median(std::vector<qint64> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

QString ms(qint64 mikro) {
    return QString::number(mikro / 1000.0, 'f', 1);
}

// A program folder with the shipped point keys, as an installed program has them.
std::unique_ptr<QTemporaryDir> programmordner() {
    auto ordner = std::make_unique<QTemporaryDir>();
    const QDir daten(QStringLiteral(KABRI_DATEN));
    for (const QString& name : daten.entryList({QStringLiteral("*.pks")}, QDir::Files))
        QFile::copy(daten.filePath(name), ordner->filePath(name));
    return ordner;
}

// Writing a file of the program beside writing its bytes through QSaveFile.
void missDatei(const QString& was, const QString& pfad, const std::function<void()>& schreibe) {
    std::vector<qint64> programm, roh;
    for (int i = 0; i < 9; ++i) {
        programm.push_back(dauer(schreibe));
        QFile datei(pfad);
        datei.open(QIODevice::ReadOnly);
        const QByteArray bytes = datei.readAll();
        roh.push_back(dauer([&] {
            QSaveFile kopie(pfad + QStringLiteral(".roh"));
            kopie.open(QIODevice::WriteOnly);
            kopie.write(bytes);
            kopie.commit();
        }));
    }
    QTextStream(stdout) << QStringLiteral("%1: %2 ms, QSaveFile %3 ms, %4x\n")
                               .arg(was, -20)
                               .arg(ms(median(programm)), ms(median(roh)))
                               .arg(double(median(programm)) / median(roh), 0, 'f', 1);
}

void spieleTurnier(Spielmodus modus, bool sitzplaetze = false) {
    zufallSaeen(7);
    const auto ordner = programmordner();
    StilleDialoge dialoge;
    dialoge.datei = ordner->filePath(QStringLiteral("turnier.sav"));
    const Programmordner programm(ordner->path());
    Form1 fenster(programm, QStringLiteral("kabri"), &dialoge);
    fenster.show();
    QCoreApplication::processEvents();

    Optionen werte = fenster.sitzung().einstellungen().optionen();
    werte.turnier.rundenzahl = QStringLiteral("15");
    werte.turnier.modus = kennzahl(modus);
    if (sitzplaetze) {
        werte.turnier.begegnungenVermeiden = werte.turnier.startplaetzeAusgleichen = true;
        werte.turnier.vereineTrennen = werte.turnier.kurzeTischeReihum = true;
    }
    fenster.sitzung().einstellungen().setzeOptionen(werte);
    const QString zusatz = sitzplaetze ? QStringLiteral(" (Sitzplätze)") : QString();
    QStringList namen;
    for (int i = 1; i <= MAX_SPIELER; ++i)
        namen << QStringLiteral("Spieler%1").arg(i) +
                     (sitzplaetze ? QStringLiteral("_(Verein%1)").arg(i % 15) : QString());
    auto* neueSpieler = fenster.findChild<QLineEdit*>(QStringLiteral("txtAddSpieler"));
    neueSpieler->setText(namen.join(QLatin1Char(' ')));
    miss(QStringLiteral("150 Namen + Enter"),
         [&] { QTest::keyClick(neueSpieler, Qt::Key_Return); });

    auto* start = fenster.findChild<QPushButton*>(QStringLiteral("cbnStart"));
    auto* rundeOk = fenster.findChild<QCheckBox*>(QStringLiteral("chkRundeOk"));
    auto* ergebnisse = fenster.findChild<QPlainTextEdit*>(QStringLiteral("txtResultString"));
    if (sitzplaetze)
        for (const auto& [id, tisch] : {std::pair{1, 5}, {2, 10}, {3, 37}})
            fenster.sitzung().setzeFestenTisch(id, tisch);
    miss(QStringLiteral("Start") + zusatz, [&] { start->click(); });
    for (int runde = 1; runde <= MAX_RUNDEN; ++runde) {
        const QStringList zeilen = ergebnisZeilen(fenster.turnier());
        if (runde % 2) {
            ergebnisse->setPlainText(zeilen.join(QLatin1Char('\n')));
            miss(QStringLiteral("ganze Runde eingefügt + Enter"),
                 [&] { QTest::keyClick(ergebnisse, Qt::Key_Return); });
        } else {
            for (const QString& zeile : zeilen) {
                ergebnisse->setPlainText(zeile);
                miss(QStringLiteral("Ergebniszeile eines Tisches + Enter"),
                     [&] { QTest::keyClick(ergebnisse, Qt::Key_Return); });
            }
        }
        rundeOk->setChecked(true);
        miss((runde < MAX_RUNDEN ? QStringLiteral("Nächste Runde") : QStringLiteral("Endstand")) +
                 zusatz,
             [&] { start->click(); });
    }
    miss(QStringLiteral("Endstand erneut"), [&] { start->click(); });
    auto menue = [&](const char* name) {
        return
            [&fenster, name] { fenster.findChild<QAction*>(QString::fromUtf8(name))->trigger(); };
    };
    miss(QStringLiteral("Tabelle neu berechnen"), menue("M_TabelleNeuBerechnen"));
    miss(QStringLiteral("HTML neu erstellen"), menue("M_HTMLNeuErstellen"));
    miss(QStringLiteral("Speichern"), menue("M_Speichern"));
    miss(QStringLiteral("Öffnen"), menue("M_Öffnen"));
    miss(QStringLiteral("Letzten Stand wiederherstellen"), menue("M_LetztenStandWiederherstellen"));
    auto* zurueck = fenster.findChild<QPushButton*>(QStringLiteral("cbnRundeZurück"));
    miss(QStringLiteral("Runde zurück"), [&] { zurueck->click(); });

    if (modus != Spielmodus::PunktePlatzBonus || sitzplaetze) return;
    const Turnier& t = fenster.turnier();
    missDatei(QStringLiteral("Speicherdatei"), dialoge.datei,
              [&] { DatenSpeichern(t, dialoge.datei, dialoge); });
    missDatei(QStringLiteral("Autosave"), autoSavePfad(t, programm),
              [&] { AutoSave(t, programm, dialoge); });
    // The recovery copy: what the window spends on it (copying the record for the worker), and
    // the whole copy until the worker has written it.
    std::vector<qint64> imFenster, ganz;
    for (int i = 0; i < 9; ++i) {
        Kopienschreiber schreiber;
        const QString pfad = wiederherstellungsPfad(programm);
        imFenster.push_back(dauer([&] { schreiber.schreibe(t, pfad); }));
        schreiber.warte();
        ganz.push_back(dauer([&] {
            schreiber.schreibe(t, pfad);
            schreiber.warte();
        }));
    }
    QTextStream(stdout) << QStringLiteral(
                               "Wiederherstellungskopie: im Fenster %1 ms, geschrieben "
                               "%2 ms\n")
                               .arg(ms(median(imFenster)), ms(median(ganz)));
    const HtmlOptionen html = fenster.sitzung().einstellungen().optionen().html;
    missDatei(QStringLiteral("Ergebnisseite"), waehleHtmlDatei(html, programm).pfad,
              [&] { generiereHTML(t, html, programm, dialoge); });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Spielmodus modus :
         {Spielmodus::PunktePlatzBonus, Spielmodus::NurPunkte, Spielmodus::ErstPlatzDannPunkte,
          Spielmodus::PlatzQuotientenBonus})
        spieleTurnier(modus);
    spieleTurnier(Spielmodus::PunktePlatzBonus, true);

    QTextStream aus(stdout);
    bool zuLangsam = false;
    aus << QStringLiteral("%1  Median  Langsamste (ms)\n").arg(QString(), -40);
    for (auto it = zeiten.cbegin(); it != zeiten.cend(); ++it) {
        aus << QStringLiteral("%1: %2  %3\n")
                   .arg(it.key(), -40)
                   .arg(ms(median(it.value())), 6)
                   .arg(ms(*std::max_element(it.value().begin(), it.value().end())), 6);
        zuLangsam = zuLangsam || median(it.value()) >= kEinBild;
    }
    return zuLangsam ? 1 : 0;
}
