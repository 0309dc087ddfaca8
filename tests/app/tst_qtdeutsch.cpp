// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in German once the program is set up: the save dialog and the print preview as
// the program opens them show no text that Qt shows in English without the set-up, and key names
// read "Strg+N".

#include "app/anwendung.h"
#include "support/deutsch.h"
#include "ui/gemeinsam/qtdialoge.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Every text a user reads in the window: its title, buttons, labels, actions with their tips,
// list headers and choices, less folder names. Mnemonic marks are dropped.
QSet<QString> texte(QWidget* fenster) {
    QSet<QString> alle{fenster->windowTitle()};
    for (auto* knopf : fenster->findChildren<QAbstractButton*>())
        alle << knopf->text() << knopf->toolTip();
    for (auto* label : fenster->findChildren<QLabel*>()) alle << label->text();
    for (auto* aktion : fenster->findChildren<QAction*>())
        alle << aktion->text() << aktion->toolTip();
    for (auto* kopf : fenster->findChildren<QHeaderView*>())
        if (kopf->model())
            for (int i = 0; i < kopf->count(); ++i)
                alle << kopf->model()->headerData(i, kopf->orientation()).toString();
    for (auto* liste : fenster->findChildren<QComboBox*>())
        for (int i = 0; i < liste->count(); ++i) alle << liste->itemText(i);
    QSet<QString> ergebnis;
    for (QString text : alle) {
        text.remove(QLatin1Char('&'));
        if (QDir::isAbsolutePath(text)) continue;  // the folders of the file system
        if (text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")))) ergebnis << text;
    }
    return ergebnis;
}

// Opens a modal dialog through `oeffne` and returns the texts it shows; the dialog is closed
// unanswered.
QSet<QString> texteDesDialogs(const std::function<void()>& oeffne) {
    QSet<QString> gefunden;
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        warten.stop();
        gefunden = texte(dialog);
        dialog->close();
    });
    warten.start(20);
    oeffne();
    return gefunden;
}

QSet<QString> speicherdialog() {
    QtDialoge dialoge(nullptr);
    return texteDesDialogs([&dialoge] {
        dialoge.dateiSpeichern(QStringLiteral("Kabri Speicherdatei (*.sav)|*.sav"), QString(),
                               QString());
    });
}

QSet<QString> druckvorschau() {
    QtDialoge dialoge(nullptr);
    const Druckauftrag auftrag{QStringLiteral("Rangliste"), false, [](QPagedPaintDevice& geraet) {
                                   QPainter maler(&geraet);
                                   maler.drawText(100, 100, QStringLiteral("Probe"));
                               }};
    return texteDesDialogs([&] { dialoge.druckvorschau(auftrag); });
}

}  // namespace

class TestQtDeutsch : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;

private slots:
    void dialogeUndTasten() {
        const QSet<QString> englischSpeichern = speicherdialog();
        const QSet<QString> englischVorschau = druckvorschau();
        QVERIFY(englischSpeichern.contains(QStringLiteral("Cancel")));
        QVERIFY(englischVorschau.contains(QStringLiteral("Zoom out")));
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText),
                 QStringLiteral("Ctrl+N"));

        richteAnwendungEin();

        // Words German shares with English, and the program's own texts.
        const QSet<QString> gleich{
            QStringLiteral("Name"), QStringLiteral("OK"), QStringLiteral("Rangliste"),
            QStringLiteral("Als PDF speichern…"), QStringLiteral("Kabri Speicherdatei (*.sav)")};
        const QSet<QString> speichern = speicherdialog();
        QVERIFY(speichern.contains(QStringLiteral("Abbrechen")));
        QVERIFY(speichern.contains(QStringLiteral("Speichern unter")));
        QCOMPARE((speichern & englischSpeichern) - gleich, QSet<QString>());
        const QSet<QString> vorschau = druckvorschau();
        QVERIFY(vorschau.contains(QStringLiteral("Als PDF speichern…")));
        QCOMPARE((vorschau & englischVorschau) - gleich, QSet<QString>());
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText),
                 QStringLiteral("Strg+N"));
    }
};

QTEST_MAIN(TestQtDeutsch)
#include "tst_qtdeutsch.moc"
