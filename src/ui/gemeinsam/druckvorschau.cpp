// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/druckvorschau.h"

#include "ui/gemeinsam/dateiwahl.h"
#include "ui/gemeinsam/druckflaeche.h"

#include <QAction>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>

namespace {

// The same filter is passed to the save dialog and to mitFilterEndung.
const QString kPdfFilter = QStringLiteral("PDF-Datei (*.pdf)|*.pdf");

void speichereAlsPdf(const Druckauftrag& auftrag, Dialoge& dialoge) {
    const QString pfad =
        mitFilterEndung(dialoge.dateiSpeichern(kPdfFilter, QStringLiteral("Als PDF speichern"),
                                               auftrag.titel + QStringLiteral(".pdf")),
                        kPdfFilter);
    // An empty path ends the action quietly; a failed write names the path in the platform's
    // separators.
    if (pfad.isEmpty()) return;
    if (!schreibePdf(auftrag, pfad))
        dialoge.meldung(QStringLiteral("Die PDF-Datei konnte nicht geschrieben werden:\n") +
                        QDir::toNativeSeparators(pfad));
}

}  // namespace

void zeigeDruckvorschau(const Druckauftrag& auftrag, Dialoge& dialoge, QWidget* eltern) {
    // The page layout is set before the preview is built, so the preview pages already have the
    // job's size and orientation.
    QPrinter drucker(QPrinter::HighResolution);
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (!standard.isNull()) drucker.setPrinterName(standard.printerName());
    drucker.setPageLayout(druckSeitenlayout(auftrag));
    drucker.setDocName(auftrag.titel);

    QPrintPreviewDialog vorschau(&drucker, eltern);
    vorschau.setWindowTitle(auftrag.titel);
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested,
                     [&auftrag](QPrinter* p) { auftrag.zeichne(*p); });
    // Without a toolbar, the preview still works but has no PDF button.
    if (QToolBar* leiste = vorschau.findChild<QToolBar*>()) {
        leiste->addSeparator();
        QAction* pdf = leiste->addAction(QStringLiteral("Als PDF speichern…"));
        pdf->setObjectName(QStringLiteral("M_VorschauAlsPdf"));
        QObject::connect(pdf, &QAction::triggered,
                         [&auftrag, &dialoge] { speichereAlsPdf(auftrag, dialoge); });
    }
    vorschau.resize(900, 1000);
    vorschau.exec();
}
