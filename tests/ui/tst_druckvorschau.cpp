// SPDX-License-Identifier: GPL-3.0-or-later
// The print preview: A4 in the job's orientation, the job's pages, and its button that saves
// the document as a PDF file (the file chooser answered by the recording fake).

#include "support/fakedialoge.h"
#include "support/linuxprogramm.h"
#include "support/turnierbau.h"
#include "ui/druck/druckdokumente.h"
#include "ui/gemeinsam/druckvorschau.h"
#include "ui/pdftext.h"

#include <QAction>
#include <QApplication>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Three pages, each with its number.
Druckauftrag dreiSeiten() {
    // Calls newPage before every page except the first, so the job has exactly three pages;
    // zeigtDieSeitenAufA4 expects this job in landscape.
    return {QStringLiteral("Probe"), true, [](QPagedPaintDevice& geraet) {
                QPainter maler(&geraet);
                for (int seite = 1; seite <= 3; ++seite) {
                    if (seite > 1) geraet.newPage();
                    maler.drawText(100, 100, QStringLiteral("Probeseite %1").arg(seite));
                }
            }};
}

}  // namespace

class TestDruckvorschau : public QObject {
    Q_OBJECT

private:
    // Shows the preview of the job and runs `pruefe` on it once it is open, then closes it.
    void mitVorschau(const Druckauftrag& auftrag, Dialoge& dialoge,
                     const std::function<void(QPrintPreviewDialog&)>& pruefe) {
        // A zero timer fires only once an event loop runs, so the check runs while
        // zeigeDruckvorschau shows the dialog. It looks only at visible previews, and geprueft
        // stays false if none is found.
        bool geprueft = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* fenster : QApplication::topLevelWidgets()) {
                auto* vorschau = qobject_cast<QPrintPreviewDialog*>(fenster);
                if (!vorschau || !vorschau->isVisible()) continue;
                pruefe(*vorschau);
                geprueft = true;
                // Closing the preview ends its showing, so the test continues after the check.
                vorschau->reject();
            }
        });
        zeigeDruckvorschau(auftrag, dialoge, nullptr);
        // A failing QVERIFY here returns only from mitVorschau; the test still counts as failed.
        QVERIFY(geprueft);
    }

private slots:
    void zeigtDieSeitenAufA4() {
        FakeDialoge dialoge;
        mitVorschau(dreiSeiten(), dialoge, [](QPrintPreviewDialog& vorschau) {
            QCOMPARE(vorschau.windowTitle(), QStringLiteral("Probe"));
            // The preview's printer carries the job: A4 size, the job's orientation, and the title
            // as document name.
            QPrinter* drucker = vorschau.printer();
            QCOMPARE(drucker->pageLayout().pageSize().id(), QPageSize::A4);
            QCOMPARE(drucker->pageLayout().orientation(), QPageLayout::Landscape);
            QCOMPARE(drucker->docName(), QStringLiteral("Probe"));
            auto* seiten = vorschau.findChild<QPrintPreviewWidget*>();
            QVERIFY(seiten);
            QCOMPARE(seiten->pageCount(), 3);
        });
    }

    // The printer of the preview lays out the pages as the PDF writer does: 38 tables on five
    // pages, the full 150 players (37 tables of four, one of two).
    void tischlisteAufDemDrucker() {
        Turnier t;
        QStringList namen;
        QList<QList<int>> tische;
        for (int tisch = 0; tisch < 38; ++tisch) {
            QList<int> sitze;
            // Seats stop at MAX_SPIELER, so the last table gets fewer: by the comment above, 37 ×
            // 4 + 2 = 150 players at 38 tables.
            for (int sitz = 1; sitz <= 4 && tisch * 4 + sitz <= MAX_SPIELER; ++sitz) {
                sitze << tisch * 4 + sitz;
                namen << QStringLiteral("S%1").arg(tisch * 4 + sitz);
            }
            tische << sitze;
        }
        meldeSpieler(t, namen);
        setzeRunde(t, 1, tische);
        FakeDialoge dialoge;
        // Round 1 of this tournament, printed through the preview's printer, must come to five
        // pages.
        mitVorschau(tischlisteAuftrag(t, 1, {QStringLiteral("Turnier"), 1, QDateTime()}), dialoge,
                    [](QPrintPreviewDialog& vorschau) {
                        QCOMPARE(vorschau.findChild<QPrintPreviewWidget*>()->pageCount(), 5);
                    });
    }

    void speichertPdf() {
        QTemporaryDir ordner;
        FakeDialoge dialoge;
        // The fake file chooser returns this path, and the file is then read back as probe.pdf.
        dialoge.dateien.enqueue(ordner.filePath(QStringLiteral("probe")));  // ".pdf" is added
        mitVorschau(dreiSeiten(), dialoge, [](QPrintPreviewDialog& vorschau) {
            auto* pdf = vorschau.findChild<QAction*>(QStringLiteral("M_VorschauAlsPdf"));
            QVERIFY(pdf);
            QCOMPARE(pdf->text(), QStringLiteral("Als PDF speichern…"));
            pdf->trigger();
        });
        // The test expects exactly one file dialog, its filter a description and a pattern joined
        // by '|'.
        QCOMPARE(dialoge.aufrufe.size(), 1);
        QCOMPARE(dialoge.aufrufe[0].text, QStringLiteral("PDF-Datei (*.pdf)|*.pdf"));
        // With '-', pdftotext writes to standard output within 30 s; each page ends with a form
        // feed, so three form feeds mean three pages.
        const LinuxLauf pdftotext = fuehreLinuxAus(
            QStringLiteral("pdftotext"),
            {ordner.filePath(QStringLiteral("probe.pdf")), QStringLiteral("-")}, 30000);
        QVERIFY(pdftotext.beendet);
        const QString text = QString::fromUtf8(pdftotext.ausgabe);
        QCOMPARE(text.count(QLatin1Char('\f')), 3);
        QVERIFY(text.contains(QStringLiteral("Probeseite 3")));
    }

    void pdfNichtSchreibbar() {
        QTemporaryDir ordner;
        FakeDialoge dialoge;
        // A path inside a folder that does not exist cannot be written; the expected outcome is a
        // single message that names it with native separators.
        const QString pfad = ordner.filePath(QStringLiteral("fehlt/probe.pdf"));
        dialoge.dateien.enqueue(pfad);
        mitVorschau(dreiSeiten(), dialoge, [](QPrintPreviewDialog& vorschau) {
            vorschau.findChild<QAction*>(QStringLiteral("M_VorschauAlsPdf"))->trigger();
        });
        QCOMPARE(dialoge.meldungen(),
                 QStringList{QStringLiteral("Die PDF-Datei konnte nicht geschrieben werden:\n") +
                             QDir::toNativeSeparators(pfad)});
    }
};

QTEST_MAIN(TestDruckvorschau)
#include "tst_druckvorschau.moc"
