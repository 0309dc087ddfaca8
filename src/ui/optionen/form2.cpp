// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionen/form2.h"

#include "core/optionenpruefung.h"
#include "files/einstellungsdatei.h"
#include "ui/optionen/ftpseite.h"
#include "ui/optionen/htmldateiseite.h"
#include "ui/optionen/turniermodusseite.h"

#include <QCloseEvent>
#include <QDir>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString EINSTELLUNGSDATEI = QStringLiteral("Kabri.ini");

}  // namespace

Form2::Form2(Turnier& turnier, Programmordner ordner, Dialoge& dialoge, QWidget* eltern)
    : QWidget(eltern, Qt::Window),
      turnier_(turnier),
      ordner_(std::move(ordner)),
      dialoge_(dialoge) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Optionen"));

    tabOptionen_ = new QTabWidget(this);
    tabOptionen_->setObjectName(QStringLiteral("tabOptionen"));
    turniermodus_ = new TurniermodusSeite(turnier_.einstellungen.punkteTabelle, ordner_, dialoge_);
    tabOptionen_->addTab(turniermodus_, QStringLiteral("Turniermodus"));
    htmlDatei_ = new HtmlDateiSeite(dialoge_);
    tabOptionen_->addTab(htmlDatei_, QStringLiteral("HTML Datei"));
    ftp_ = new FtpSeite;
    tabOptionen_->addTab(ftp_, QStringLiteral("FTP"));
    connect(ftp_, &FtpSeite::verbindungPruefenGeklickt, this, &Form2::cbnFTPVerbindungPrüfenClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabOptionen_);
    // Esc closes the window as its close button does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    setOptionen(ladeEinstellungen(ordner_.datei(EINSTELLUNGSDATEI)));
}

bool Form2::prüfeEinstellungen() const {
    return ::prüfeEinstellungen(turniermodus_->werte(), htmlDatei_->werte().tischnummeroffset);
}

void Form2::OptionenÜbernehmen() {
    ::OptionenÜbernehmen(turnier_.einstellungen, turniermodus_->werte());
}

void Form2::sperreEinstellungen(bool freigeben) {
    turniermodus_->sperreEinstellungen(freigeben);
}

void Form2::initOptionen() {
    sperreEinstellungen(true);
    ::initOptionen(turnier_.einstellungen);
}

void Form2::loadPunkteSchlüssel(bool useDefault) {
    turniermodus_->loadPunkteSchlüssel(useDefault);
}

bool Form2::saveEinstellungen() {
    const QString pfad = ordner_.datei(EINSTELLUNGSDATEI);
    if (::saveEinstellungen(pfad, turnier_.einstellungen, optionen())) return true;
    dialoge_.meldung(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden, "
                                    "die Datei \"%1\" lässt sich nicht schreiben.")
                         .arg(QDir::toNativeSeparators(pfad)));
    return false;
}

Optionen Form2::optionen() const {
    return {turniermodus_->werte(), htmlDatei_->werte(), ftp_->werte()};
}

void Form2::setOptionen(const Optionen& werte) {
    turniermodus_->setWerte(werte.turnier);
    htmlDatei_->setWerte(werte.html);
    ftp_->setWerte(werte.ftp);
    tabOptionen_->setCurrentIndex(0);
}

void Form2::leereHtmlDateiname() {
    htmlDatei_->leereDateiname();
}

void Form2::closeEvent(QCloseEvent* ereignis) {
    ereignis->ignore();
    hide();
}
