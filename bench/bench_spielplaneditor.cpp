// SPDX-License-Identifier: GPL-3.0-or-later
// Times the schedule editor at its largest: 150 players at tables of 2, so 75 tables and 150
// chairs. Prints the slowest and the fastest time of each action (on a busy machine the fastest
// is the one to read); exits with 1 when one of them takes 100 ms or more, or with 2 when an apply
// is refused. Run it with QT_QPA_PLATFORM=offscreen.

#include "bench/stilledialoge.h"
#include "core/zufall.h"
#include "ui/hauptfenster/form1.h"
#include "ui/spielplaneditor/editorgrid.h"
#include "ui/spielplaneditor/form3.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <functional>

namespace {

QMap<QString, qint64> langsamste;  // action → slowest time in µs
QMap<QString, qint64> schnellste;  // action → fastest time in µs

void miss(const QString& aktion, const std::function<void()>& tu) {
    QElapsedTimer uhr;
    uhr.start();
    tu();
    QCoreApplication::processEvents();
    const qint64 dauer = uhr.nsecsElapsed() / 1000;
    langsamste[aktion] = std::max(langsamste.value(aktion), dauer);
    schnellste[aktion] = std::min(schnellste.value(aktion, dauer), dauer);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    zufallSaeen(7);
    QTemporaryDir ordner;
    StilleDialoge dialoge;
    Form1 fenster(Programmordner(ordner.path()), QStringLiteral("kabri"), &dialoge);
    fenster.show();

    Optionen werte = fenster.sitzung().einstellungen().optionen();
    werte.turnier.rundenzahl = QStringLiteral("15");
    werte.turnier.spielerProTisch = 2;
    fenster.sitzung().einstellungen().setzeOptionen(werte);
    for (int i = 1; i <= MAX_SPIELER; ++i) fenster.addSpieler(QStringLiteral("Spieler%1").arg(i));
    fenster.findChild<QPushButton*>(QStringLiteral("cbnStart"))->click();

    Form3& editor = *fenster.form3();
    EditorGrid& ids = *editor.gridID();
    auto aktion = [&](const char* name) {
        return editor.findChild<QAction*>(QString::fromUtf8(name));
    };
    auto knopf = [&](const char* name) {
        return editor.findChild<QPushButton*>(QString::fromUtf8(name));
    };
    for (int durchgang = 0; durchgang < 10; ++durchgang) {
        miss(QStringLiteral("Menü Spielplaneditor"),
             [&] { fenster.findChild<QAction*>(QStringLiteral("M_Spielplaneditor"))->trigger(); });
        miss(QStringLiteral("Neu Einlesen"), [&] { knopf("cbnSpielplanNeuEinlesen")->click(); });
        const QRect zelle = ids.visualRect(ids.model()->index(0, 0));
        miss(QStringLiteral("Rechtsklick"),
             [&] { QTest::mousePress(ids.viewport(), Qt::RightButton, {}, zelle.center()); });
        editor.menueGrid()->hide();
        miss(QStringLiteral("Stuhl anhängen"), [&] { aktion("M_AddChair")->trigger(); });
        miss(QStringLiteral("Letzter Stuhl entfernen"), [&] { aktion("M_DelChair")->trigger(); });
        // Two players change chairs by typing.
        ids.setzeAktuelleZelle(1, 1);
        const QString erster = ids.text(1, 1);
        const QString zweiter = ids.text(2, 1);
        miss(QStringLiteral("Taste im ID-Grid"), [&] { QTest::keyClick(&ids, Qt::Key_Backspace); });
        for (QChar c : zweiter) QTest::keyClick(&ids, Qt::Key(Qt::Key_0 + c.digitValue()));
        ids.setzeAktuelleZelle(2, 1);
        QTest::keyClick(&ids, Qt::Key_Backspace);
        for (QChar c : erster) QTest::keyClick(&ids, Qt::Key(Qt::Key_0 + c.digitValue()));
        miss(QStringLiteral("Übernehmen"), [&] { knopf("cbnSpielplanÜbernehmen")->click(); });
        if (editor.isVisible()) return 2;  // the seating was refused
    }
    // The table commands last, as they take two players out of the round.
    fenster.findChild<QAction*>(QStringLiteral("M_Spielplaneditor"))->trigger();
    miss(QStringLiteral("Letzer Tisch entfernen"), [&] { aktion("M_DelTable")->trigger(); });
    miss(QStringLiteral("Neuer Tisch hinzufügen"), [&] { aktion("M_addTable")->trigger(); });

    QTextStream aus(stdout);
    bool zuLangsam = false;
    for (auto it = langsamste.cbegin(); it != langsamste.cend(); ++it) {
        aus << QStringLiteral("%1: %2 ms (fastest %3 ms)\n")
                   .arg(it.key(), -40)
                   .arg(it.value() / 1000.0, 0, 'f', 1)
                   .arg(schnellste.value(it.key()) / 1000.0, 0, 'f', 1);
        zuLangsam = zuLangsam || it.value() >= 100'000;
    }
    return zuLangsam ? 1 : 0;
}
