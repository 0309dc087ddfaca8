// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionen/form2.h"

#include "ui/gemeinsam/ftpimhintergrund.h"
#include "ui/optionen/ftpseite.h"
#include "ui/optionen/handyseite.h"
#include "ui/optionen/htmldateiseite.h"
#include "ui/optionen/turniermodusseite.h"

#include <QCloseEvent>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

// Qt::Window makes the options a top-level window of its own, although it has a parent.
Form2::Form2(Einstellungen& einstellungen, Dialoge& dialoge, QWidget* eltern)
    : QWidget(eltern, Qt::Window), einstellungen_(einstellungen), dialoge_(dialoge) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Optionen"));

    tabOptionen_ = new QTabWidget(this);
    tabOptionen_->setObjectName(QStringLiteral("tabOptionen"));
    // The pages are created without a parent; addTab reparents each page to the tab widget.
    turniermodus_ = new TurniermodusSeite(einstellungen_, dialoge_);
    tabOptionen_->addTab(turniermodus_, QStringLiteral("Turniermodus"));
    htmlDatei_ = new HtmlDateiSeite(einstellungen_, dialoge_);
    tabOptionen_->addTab(htmlDatei_, QStringLiteral("HTML Datei"));
    ftp_ = new FtpSeite(einstellungen_, dialoge_);
    tabOptionen_->addTab(ftp_, QStringLiteral("FTP"));
    tabOptionen_->addTab(new HandySeite(einstellungen_), QStringLiteral("Handy"));
    // The FTP page's test button only signals; the test itself runs here, where the window's
    // dialog seam and parent are at hand.
    connect(ftp_, &FtpSeite::verbindungPruefenGeklickt, this, &Form2::cbnFTPVerbindungPrüfenClick);
    // Every reading of the settings file brings the first tab to the front; with tabOptionen_ as
    // context, the connection ends when the tab widget is destroyed.
    connect(&einstellungen_, &Einstellungen::eingelesen, tabOptionen_,
            [this] { tabOptionen_->setCurrentIndex(0); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabOptionen_);
    // Esc closes the window as its close button does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

void Form2::cbnFTPVerbindungPrüfenClick() {
    // The notice is shown before the test starts.
    dialoge_.meldung(
        QStringLiteral("Verbindung wird nach Bestätigung geprüft, dies kann einige Zeit dauern!"));
    // The test gets the options window as parent while it is visible, otherwise the window's own
    // parent.
    ftpUploadImHintergrund(false, einstellungen_.optionen(), einstellungen_.programmordner(),
                           dialoge_, isVisible() ? this : parentWidget());
}

void Form2::closeEvent(QCloseEvent* ereignis) {
    // The close is refused and the window only hidden, so the window and its pages stay alive with
    // their state for the next opening.
    ereignis->ignore();
    hide();
}
