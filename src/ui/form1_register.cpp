// The player registry of the main window.

#include "core/spielerregister.h"
#include "ui/form1.h"
#include "ui/spielergrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>

void Form1::addSpielerAusFeld() {
    // One name at a time, so the box visibly empties on a long list; pending events run between
    // names once a frame has passed, so a list that is quick to take costs one redraw.
    constexpr qint64 kEinBildMs = 16;
    QElapsedTimer seitEreignissen;
    seitEreignissen.start();
    while (!txtAddSpieler_->text().isEmpty()) {
        // naechsterName takes the first name out of rest; the shortened rest goes back into the
        // box. The loop ends only once the box is empty, and an empty name is skipped.
        QString rest = txtAddSpieler_->text();
        const QString name = naechsterName(rest);
        if (!name.isEmpty()) addSpieler(name);
        txtAddSpieler_->setText(rest);
        if (seitEreignissen.elapsed() >= kEinBildMs) {
            QCoreApplication::processEvents();
            // Restarting the timer waits one more frame before pending events run again.
            seitEreignissen.start();
        }
    }
}

bool Form1::addSpieler(const QString& name) {
    // A negative slot means the player limit is reached; the message then goes to status panel 1
    // with the time.
    const int slot = ::addSpieler(turnier_, name);
    if (slot < 0) {
        setStatusbarText(meldungMaximaleSpielerzahl(), 1, true);
        return false;
    }
    gridSpieler_->neuerSpielerZeile(slot);
    zeigeSpielerAnzahl();
    return true;
}

void Form1::loescheMarkiertenSpieler() {
    // Deleting works only while the register is open. A row or id below 1 has no player and is
    // skipped.
    if (!registerOffen(turnier_)) return;
    const int zeile = gridSpieler_->aktuelleZeile();
    if (zeile <= 0) return;
    const int id = gridSpieler_->zeilenDatum(zeile);
    if (id <= 0) return;
    if (!loescheSpieler(turnier_, id)) return;
    gridSpieler_->entferneZeile(zeile);
    zeigeSpielerAnzahl();
}

// Renaming has no registerOffen check, unlike deleting.
void Form1::benenneMarkiertenSpielerUm() {
    const int zeile = gridSpieler_->aktuelleZeile();
    if (zeile <= 0) return;
    const int id = gridSpieler_->zeilenDatum(zeile);
    if (id <= 0) return;
    const auto antwort = dialoge_->eingabe(umbenennenFrage(getSpielername(turnier_, id)));
    // A cancelled dialog or a refused name leaves the grid row unchanged.
    if (!antwort || !benenneSpielerUm(turnier_, id, *antwort)) return;
    gridSpieler_->setzeName(zeile, *antwort);
}

// Returns false over rows without a player, so the caller can skip the menu. The slot is stored in
// the action's data for toggleAktivAusMenue.
bool Form1::bereiteGridMenueVor(const QPoint& imViewport) {
    const int zeile = gridSpieler_->zeileBei(imViewport);
    if (zeile < 1) return false;
    const int slot = getSpielerPos(turnier_, gridSpieler_->zeilenDatum(zeile));
    if (slot < 1) return false;
    mToggleAktiv_->setText(aktivMenueText(turnier_, slot));
    mToggleAktiv_->setData(slot);
    return true;
}

void Form1::toggleAktivAusMenue() {
    const int slot = mToggleAktiv_->data().toInt();
    if (!toggleAktiv(turnier_, slot)) return;
    gridSpieler_->zeigeAktiv(slot);
}

void Form1::setStatusbarText(const QString& text, int panel, bool mitZeit) {
    // Panels are counted from 1; a panel number out of range changes nothing.
    if (panel < 1 || panel > statusPanels_.size()) return;
    statusPanels_[panel - 1]->setText(statusbarText(text, mitZeit));
}

QString Form1::statusbarPanelText(int panel) const {
    if (panel < 1 || panel > statusPanels_.size()) return QString();
    return statusPanels_[panel - 1]->text();
}

void Form1::zeigeSpielerAnzahl() {
    txtSpieleranzahl_->setText(QString::number(turnier_.spielerAnzahl));
}
