// SPDX-License-Identifier: GPL-3.0-or-later
// How the windows handle beyond their controls: the main window's geometry kept between runs in
// its own section of "Kabri.ini", grid headers that show their whole text in the fixed column
// widths, Esc on the options dialog, and the hint of a start button pressed without "Runde Ok?".

#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "ui/form1testfenster.h"
#include "ui/gemeinsam/masse.h"
#include "ui/hauptfenster/fensterlage.h"
#include "ui/modelle/spielertabellenmodell.h"
#include "ui/optionen/punkteschluesselgrid.h"

#include <QHeaderView>
#include <QStatusBar>
#include <QStyle>
#include <QtTest>

namespace {

// The header sections whose text is wider than the section less the style's margins.
QStringList abgeschnitteneKoepfe(const QHeaderView& kopf) {
    const int rand = 2 * kopf.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &kopf);
    QStringList zuBreit;
    for (int i = 0; i < kopf.count(); ++i) {
        const QString text = kopf.model()->headerData(i, kopf.orientation()).toString();
        const int platz = kopf.orientation() == Qt::Horizontal ? kopf.sectionSize(i) : kopf.width();
        if (kopf.fontMetrics().horizontalAdvance(text) + rand > platz) zuBreit << text;
    }
    return zuBreit;
}

QStringList fensterZeilen(const QStringList& zeilen) {
    QStringList rest;
    bool imFenster = false;
    for (const QString& zeile : zeilen) {
        if (zeile.startsWith(QLatin1Char('['))) imFenster = zeile == QStringLiteral("[Fenster]");
        if (imFenster) rest << zeile;
    }
    return rest;
}

}  // namespace

class TestFensterbedienung : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;

private slots:
    // Shown and closed as it came up: no file. Moved and resized: the section, after the
    // sections of the options, which keep their bytes; the next run comes up there, and a
    // maximised window comes up maximised.
    void geometrieZwischenLaeufen() {
        QTemporaryDir ordner;
        FakeDialoge dialoge;
        for (const char* name :
             {"bonus_default.pks", "platz_default.pks", "quotienten_default.pks"})
            QFile::copy(QDir(QStringLiteral(KABRI_DATA)).filePath(QString::fromLatin1(name)),
                        ordner.filePath(QString::fromLatin1(name)));
        const QString ini = ordner.filePath(QStringLiteral("Kabri.ini"));
        auto lauf = [&] {
            return std::make_unique<Form1>(Programmordner(ordner.path()), QStringLiteral("kabri"),
                                           &dialoge);
        };
        {
            auto f = lauf();
            const QSize vorgabe = f->size();
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.get()));
            QTest::qWait(Fensterlage::PLATZIERUNG_MS + 100);  // placed and framed
            QVERIFY(f->close());
            QVERIFY(!QFile::exists(ini));
            QCOMPARE(lauf()->size(), vorgabe);
        }
        const QByteArray optionen = "[Optionen]\r\nSpielplan=2\r\n[HTML]\r\nTischnr=5\r\n";
        schreibeDatei(ini, optionen);
        const QRect lage(40, 30, 900, 700);
        {
            auto f = lauf();
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.get()));
            QTest::qWait(Fensterlage::PLATZIERUNG_MS + 100);
            f->setGeometry(lage);
            QVERIFY(f->close());
        }
        const QByteArray inhalt = dateiInhalt(ini);
        QVERIFY(inhalt.startsWith(optionen + "[Fenster]\r\nGeometrie="));
        QCOMPARE(inhalt.count("\r\n"), 6);
        {
            auto f = lauf();
            QCOMPARE(f->geometry(), lage);
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.get()));
            QCOMPARE(f->geometry(), lage);
            f->showMaximized();
            QTRY_VERIFY(f->isMaximized());
            QVERIFY(f->close());
        }
        auto f = lauf();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QVERIFY(f->isMaximized());
        f->showNormal();
        QTRY_COMPARE(f->geometry(), lage);
        QVERIFY(dateiInhalt(ini).startsWith(optionen + "[Fenster]\r\nGeometrie="));
        // A start writes the options and keeps the window's section.
        auto zeilen = [&ini] {
            return QString::fromLatin1(dateiInhalt(ini))
                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        };
        const QStringList fenster = fensterZeilen(zeilen());
        QCOMPARE(fenster.size(), 2);
        for (int i = 1; i <= 8; ++i) f->addSpieler(QStringLiteral("Spieler%1").arg(i));
        f->findChild<QPushButton*>(QStringLiteral("cbnStart"))->click();
        QVERIFY(zeilen().contains(QStringLiteral("Modus=1")));  // written by the start
        QCOMPARE(fensterZeilen(zeilen()), fenster);
        QVERIFY(dialoge.aufrufe.isEmpty());
        QDir::setCurrent(QDir::tempPath());  // the windows made the folder current
    }

    // The player grid in round 2 and the point-key grid show every header whole; the widths stay.
    void koepfeGanz() {
        Form1Testfenster w;
        w.melde(8);
        w.start()->click();
        w.bestaetige();
        QCOMPARE(w.turnier().angezeigteRunde, 2);
        QTableView* spieler = w.element<QTableView>("gridSpieler");
        QCOMPARE(spieler->columnWidth(SpielerTabellenModell::Spielpunkte),
                 twipsZuPixel(700, spieler));
        QCOMPARE(abgeschnitteneKoepfe(*spieler->horizontalHeader()), QStringList());

        w.stelleEin([](Optionen& o) { o.turnier.modus = kennzahl(Spielmodus::PunktePlatzBonus); });
        auto* punkte = w.optionen().findChild<PunkteSchluesselGrid*>();
        QVERIFY(punkte);
        QCOMPARE(punkte->columnWidth(0), twipsZuPixel(750, punkte));
        QCOMPARE(abgeschnitteneKoepfe(*punkte->horizontalHeader()), QStringList());
        QCOMPARE(abgeschnitteneKoepfe(*punkte->verticalHeader()), QStringList());
        QCOMPARE(punkte->font().pointSize(), 8);  // the cells keep their type
    }

    // Esc hides the options dialog as its close button does, also from a text field.
    void escSchliesstOptionen() {
        Form1Testfenster w;
        QVERIFY(w.zeige());
        w.klicke("cbnShowOptions");
        Form2& optionen = w.optionen();
        optionen.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &optionen);
        auto* feld = optionen.findChild<QLineEdit*>(QStringLiteral("txtRundenzahl"));
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_Escape);
        QVERIFY(!optionen.isVisible());
        QVERIFY(w.fenster->isVisible());
        w.klicke("cbnShowOptions");
        QVERIFY(optionen.isVisible());  // hidden, not destroyed
    }

    // Without "Runde Ok?" the start button says why it does nothing, in the status bar's own
    // message; the numbered panel keeps its text.
    void hinweisOhneRundeOk() {
        Form1Testfenster w;
        w.melde(8);
        w.start()->click();
        QStatusBar* leiste = w.fenster->statusBar();
        QCOMPARE(leiste->currentMessage(), QString());
        const QString panel = w.fenster->statusbarPanelText(1);
        w.start()->click();
        QCOMPARE(w.turnier().angezeigteRunde, 1);
        QCOMPARE(leiste->currentMessage(),
                 QStringLiteral("Erst „Runde Ok?“ ankreuzen, dann „Nächste Runde“ klicken."));
        QCOMPARE(w.fenster->statusbarPanelText(1), panel);
        leiste->clearMessage();
        w.bestaetige();
        QCOMPARE(w.turnier().angezeigteRunde, 2);
        QCOMPARE(leiste->currentMessage(), QString());
    }
};

QTEST_MAIN(TestFensterbedienung)
#include "tst_fensterbedienung.moc"
