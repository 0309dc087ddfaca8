// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hauptfenster/fensterlage.h"

#include "files/inidatei.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

const QString Fensterlage::ABSCHNITT = QStringLiteral("Fenster");
const QString Fensterlage::SCHLUESSEL = QStringLiteral("Geometrie");

Fensterlage::Fensterlage(QWidget& fenster, QString iniPfad)
    : QObject(&fenster), fenster_(fenster), iniPfad_(std::move(iniPfad)) {
    // Parented to the window, so it is deleted with it.
    if (const auto ini = ladeIni(iniPfad_)) {
        const QString wert = ini->lesen(ABSCHNITT, SCHLUESSEL, QString());
        // The section counts as stored when the key exists, even with an empty value; an empty
        // value restores nothing.
        gespeichert_ = ini->enthaelt(ABSCHNITT, SCHLUESSEL);
        if (!wert.isEmpty()) fenster_.restoreGeometry(QByteArray::fromBase64(wert.toLatin1()));
    }
    fenster_.installEventFilter(this);
}

bool Fensterlage::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == &fenster_) {
        // Only the first showing sets the start; a later show after hiding keeps it.
        if (ereignis->type() == QEvent::Show && !gezeigt_) {
            gezeigt_ = true;
            merkeAnfang();
            // The window system places a new window and adds its frame shortly after it
            // appears; that is no move of the director's.
            QTimer::singleShot(PLATZIERUNG_MS, this, &Fensterlage::merkeAnfang);
        } else if (ereignis->type() == QEvent::Close && gezeigt_) {
            sichere();
        }
    }
    // Never uses an event up.
    return QObject::eventFilter(objekt, ereignis);
}

void Fensterlage::merkeAnfang() {
    anfang_ = fenster_.geometry();
    anfangsZustand_ = fenster_.windowState();
}

void Fensterlage::sichere() {
    const bool veraendert =
        fenster_.geometry() != anfang_ || fenster_.windowState() != anfangsZustand_;
    // Nothing is written when the file has no section and the window kept its start geometry and
    // state. Otherwise the file is read again, so other sections keep what they hold now, and only
    // this key is replaced; a file that fails to load is not written.
    if (!gespeichert_ && !veraendert) return;
    auto ini = ladeIni(iniPfad_);
    if (!ini) return;
    ini->schreiben(ABSCHNITT, SCHLUESSEL, QString::fromLatin1(fenster_.saveGeometry().toBase64()));
    gespeichert_ = speichereIni(iniPfad_, *ini);
}
