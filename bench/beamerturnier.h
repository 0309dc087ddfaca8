// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window at full size for the projector view: 150 players registered with one Enter,
// 4 per table, the given number of Swiss rounds drawn, each with its results pasted, in a
// temporary program folder with the shipped point keys; then the projector view opened.

#include "bench/ergebniszeilen.h"
#include "bench/stilledialoge.h"
#include "core/zufall.h"
#include "ui/beamer/beameransicht.h"
#include "ui/hauptfenster/form1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Members are built in declaration order and torn down in reverse, so the folder and the silent
// dialogs exist before the window that uses them and outlive it.
struct BeamerTurnier {
    explicit BeamerTurnier(int runden) {
        // A fixed seed, so each run draws the same seatings.
        zufallSaeen(7);
        const QDir daten(QStringLiteral(KABRI_DATEN));
        // The shipped point keys are copied in before the window is made, so the window finds them
        // at start-up.
        for (const QString& name : daten.entryList({QStringLiteral("*.pks")}, QDir::Files))
            QFile::copy(daten.filePath(name), ordner.filePath(name));
        fenster = std::make_unique<Form1>(Programmordner(ordner.path()), QStringLiteral("kabri"),
                                          &dialoge);
        fenster->show();
        Optionen werte = fenster->sitzung().einstellungen().optionen();
        // The round limit is set to the maximum, so any `runden` up to MAX_RUNDEN can be drawn.
        werte.turnier.rundenzahl = QString::number(MAX_RUNDEN);
        werte.html.turniername = QStringLiteral("Vereinsmeisterschaft 2027");
        fenster->sitzung().einstellungen().setzeOptionen(werte);
        QStringList namen;
        // All names go into the field as one space-separated line, so a single Return registers
        // every player.
        for (int i = 1; i <= MAX_SPIELER; ++i) namen << QStringLiteral("Spieler%1").arg(i);
        auto* neueSpieler = element<QLineEdit>("txtAddSpieler");
        neueSpieler->setText(namen.join(QLatin1Char(' ')));
        QTest::keyClick(neueSpieler, Qt::Key_Return);
        element<QPushButton>("cbnStart")->click();
        // With runden = 3: Start draws round 1, its results go in, the round is confirmed and
        // Start draws round 2, and the same again; round 3 gets its results and the loop stops,
        // leaving it unconfirmed.
        for (int runde = 1; runde <= runden; ++runde) {
            trageEin(ergebnisZeilen(fenster->turnier()).join(QLatin1Char('\n')));
            if (runde == runden) break;
            element<QCheckBox>("chkRundeOk")->setChecked(true);
            element<QPushButton>("cbnStart")->click();
        }
        menue("M_BeamerAnsicht");
        // The projector view is found among the top-level windows rather than through the main
        // window's children; if none is named frmBeamer, `ansicht` stays null.
        for (QWidget* fenster : QApplication::topLevelWidgets())  // a window of its own
            if (fenster->objectName() == QLatin1String("frmBeamer"))
                ansicht = qobject_cast<BeamerAnsicht*>(fenster);
        QCoreApplication::processEvents();
    }

    template <typename T>
    T* element(const char* name) const {
        // Returns null when no child has that name; `menue` and `trageEin` use the result without
        // checking.
        return fenster->findChild<T*>(QString::fromUtf8(name));
    }
    void menue(const char* name) const { element<QAction>(name)->trigger(); }
    void trageEin(const QString& text) const {
        auto* box = element<QPlainTextEdit>("txtResultString");
        box->setPlainText(text);
        // Return in the results box submits the whole pasted text, one line per table.
        QTest::keyClick(box, Qt::Key_Return);
    }

    QTemporaryDir ordner;
    StilleDialoge dialoge;
    std::unique_ptr<Form1> fenster;
    BeamerAnsicht* ansicht = nullptr;
};
