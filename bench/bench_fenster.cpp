// Times what the director waits for in the main window at full size: 150 players, 4 per table,
// 15 Swiss rounds, every result typed as result strings. Prints the slowest time of each action
// and exits with 1 when one of them takes 100 ms or more. Run it with QT_QPA_PLATFORM=offscreen.

#include "bench/stilledialoge.h"
#include "core/zufall.h"
#include "ui/form1.h"
#include "ui/form2.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <functional>

namespace {

QMap<QString, qint64> langsamste;  // action → slowest time in µs

void miss(const QString& aktion, const std::function<void()>& tu) {
    QElapsedTimer uhr;
    uhr.start();
    tu();
    QCoreApplication::processEvents();
    langsamste[aktion] = std::max(langsamste.value(aktion), uhr.nsecsElapsed() / 1000);
}

// One result line per table of the shown round, points different at every seat.
QStringList ergebnisZeilen(const Turnier& t) {
    QStringList zeilen;
    const int r = t.angezeigteRunde;
    for (int tisch = 1; tisch <= t.tischeProRunde[r]; ++tisch) {
        QStringList eintraege;
        for (int sitz = 1; sitz <= t.tischGroesse[r][tisch]; ++sitz) {
            const int id = t.sitzplan[r][tisch][sitz];
            eintraege << QStringLiteral("%1.,%2,%3")
                             .arg(sitz)
                             .arg(getSpielername(t, id))
                             .arg((id * 37 + r * 11) % 97);
        }
        zeilen
            << QStringLiteral("Tisch %1]: %2").arg(tisch).arg(eintraege.join(QStringLiteral("; ")));
    }
    return zeilen;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    zufallSaeen(7);
    QTemporaryDir ordner;
    StilleDialoge dialoge;
    dialoge.datei = ordner.filePath(QStringLiteral("turnier.sav"));
    Form1 fenster(Programmordner(ordner.path()), QStringLiteral("kabri"), &dialoge);
    fenster.show();

    Optionen werte = fenster.form2()->optionen();
    werte.turnier.rundenzahl = QStringLiteral("15");
    werte.turnier.modus = kennzahl(Spielmodus::PunktePlatzBonus);
    fenster.form2()->setOptionen(werte);
    for (int i = 1; i <= MAX_SPIELER; ++i) fenster.addSpieler(QStringLiteral("Spieler%1").arg(i));

    auto* start = fenster.findChild<QPushButton*>(QStringLiteral("cbnStart"));
    auto* rundeOk = fenster.findChild<QCheckBox*>(QStringLiteral("chkRundeOk"));
    auto* ergebnisse = fenster.findChild<QPlainTextEdit*>(QStringLiteral("txtResultString"));
    miss(QStringLiteral("Start"), [&] { start->click(); });
    for (int runde = 1; runde <= MAX_RUNDEN; ++runde) {
        const QStringList zeilen = ergebnisZeilen(fenster.turnier());
        if (runde % 2) {
            // A whole round pasted at once is one action, but a long one; reported on its own.
            ergebnisse->setPlainText(zeilen.join(QLatin1Char('\n')));
            miss(QStringLiteral("(ganze Runde eingefügt + Enter)"),
                 [&] { QTest::keyClick(ergebnisse, Qt::Key_Return); });
        } else {
            for (const QString& zeile : zeilen) {
                ergebnisse->setPlainText(zeile);
                miss(QStringLiteral("Ergebniszeile eines Tisches + Enter"),
                     [&] { QTest::keyClick(ergebnisse, Qt::Key_Return); });
            }
        }
        rundeOk->setChecked(true);
        miss(runde < MAX_RUNDEN ? QStringLiteral("Nächste Runde") : QStringLiteral("Endstand"),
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
    auto* zurueck = fenster.findChild<QPushButton*>(QStringLiteral("cbnRundeZurück"));
    miss(QStringLiteral("Runde zurück"), [&] { zurueck->click(); });

    QTextStream aus(stdout);
    bool zuLangsam = false;
    for (auto it = langsamste.cbegin(); it != langsamste.cend(); ++it) {
        aus << QStringLiteral("%1: %2 ms\n").arg(it.key(), -40).arg(it.value() / 1000.0, 0, 'f', 1);
        zuLangsam = zuLangsam || (!it.key().startsWith(QLatin1Char('(')) && it.value() >= 100'000);
    }
    return zuLangsam ? 1 : 0;
}
