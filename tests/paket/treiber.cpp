// SPDX-License-Identifier: GPL-3.0-or-later
// Test-only driver, preloaded (LD_PRELOAD) into the installed program by the package test. It
// plays as a director would, through the window's controls found by their object names:
// registers eight players, starts, enters the results of round 1 as result strings, confirms and
// draws round 2; then it reports what it saw on standard output and ends the program. Any
// message box on the way ends the program with code 3 and the box's text, so that nothing hangs.
// Built into the Windows screenshot program (KABRI_TREIBER_FENSTER_BLEIBT), it leaves the window
// open in round 2.

#include "support/deckendepunkte.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

void berichte(const char* schluessel, const QString& wert) {
    std::printf("treiber: %s=%s\n", schluessel, wert.toUtf8().constData());
    std::fflush(stdout);
}

[[noreturn]] void brichAb(const QString& grund) {
    berichte("abbruch", grund);
    std::_Exit(3);
}

template <typename T>
T* element(QWidget* fenster, const char* name) {
    T* w = fenster->findChild<T*>(QString::fromUtf8(name));
    if (!w) brichAb(QStringLiteral("kein Element ") + QString::fromUtf8(name));
    return w;
}

// One result string per table of the shown round: the seated names up to the "=" column, with
// falling game points.
QString ergebnisseDerRunde(const QTableWidget& grid) {
    QStringList zeilen;
    for (int zeile = 0; zeile < grid.rowCount(); ++zeile) {
        QStringList plaetze;
        for (int spalte = 0; spalte < grid.columnCount(); ++spalte) {
            const QTableWidgetItem* zelle = grid.item(zeile, spalte);
            const QString text = zelle ? zelle->text() : QString();
            if (text == QStringLiteral("=")) break;
            if (text.isEmpty()) continue;
            plaetze << QStringLiteral("%1.,%2,%3")
                           .arg(plaetze.size() + 1)
                           .arg(text)
                           .arg(50 - 10 * plaetze.size());
        }
        zeilen << QStringLiteral("Tisch %1]: ").arg(zeile + 1) + plaetze.join(QStringLiteral("; "));
    }
    return zeilen.join(QStringLiteral("\r\n"));
}

void spiele() {
    QWidget* fenster = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Form1") && w->isVisible()) fenster = w;
    if (!fenster) {  // not shown yet
        QTimer::singleShot(50, spiele);
        return;
    }
    berichte("status", element<QLabel>(fenster, "StatusBarPanel1")->text());
    berichte("symbolpunkte",
             QString::number(deckendePunkte(fenster->windowIcon().pixmap(32).toImage())));
    berichte("anwendung", QCoreApplication::organizationName() + QLatin1Char('/') +
                              QCoreApplication::applicationName());

    auto* neueSpieler = element<QLineEdit>(fenster, "txtAddSpieler");
    neueSpieler->setText(QStringLiteral("Anna Bernd Clara Dieter Emma Fritz Greta Hans"));
    QTest::keyClick(neueSpieler, Qt::Key_Return);
    berichte("spieler", element<QLineEdit>(fenster, "txtSpieleranzahl")->text());

    auto* start = element<QPushButton>(fenster, "cbnStart");
    start->click();
    auto* ergebnisse = element<QPlainTextEdit>(fenster, "txtResultString");
    ergebnisse->setPlainText(ergebnisseDerRunde(*element<QTableWidget>(fenster, "gridSpielplan")));
    ergebnisse->setFocus();
    QTest::keyClick(ergebnisse, Qt::Key_Return);
    if (!ergebnisse->toPlainText().trimmed().isEmpty())
        brichAb(QStringLiteral("Ergebnisse nicht übernommen: ") + ergebnisse->toPlainText());

    element<QCheckBox>(fenster, "chkRundeOk")->setChecked(true);
    start->click();
    berichte("runde", element<QLineEdit>(fenster, "txtRunde")->text());
#ifndef KABRI_TREIBER_FENSTER_BLEIBT
    QCoreApplication::exit(0);
#endif
}

void wacheUeberDialoge() {
    auto* wache = new QTimer(qApp);
    QObject::connect(wache, &QTimer::timeout, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            brichAb(QStringLiteral("Dialog: ") + (box ? box->text() : dialog->windowTitle()));
        }
    });
    wache->start(100);
}

void starte() {
    wacheUeberDialoge();
    QTimer::singleShot(0, spiele);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(starte)
