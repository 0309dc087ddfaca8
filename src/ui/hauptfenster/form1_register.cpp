// SPDX-License-Identifier: GPL-3.0-or-later
// The player registry of the main window: the clicks forwarded to the session's steps, the box
// that empties while a long list is registered, the pop-up menu and the status bar.

#include "core/spielerregister.h"
#include "ui/hauptfenster/form1.h"
#include "ui/hauptfenster/spielergrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

// Forwards the player registry's clicks to the session. The name field's text goes to
// trageNamenEin together with this window itself. ereignisseAbarbeiten runs pending events first
// and then returns the field's current text, so the caller sees whatever was typed meanwhile.
// Delete and rename act on the grid's current row and the player id stored in it, where row 0 is
// the header. The pop-up menu's entries carry the player's slot and id as action data for their
// later triggers. Status panels are numbered from 1.
void Form1::addSpielerAusFeld() {
    sitzung_->trageNamenEin(txtAddSpieler_->text(), *this);
}

void Form1::zeigeRest(const QString& rest) {
    txtAddSpieler_->setText(rest);
}

QString Form1::ereignisseAbarbeiten() {
    QCoreApplication::processEvents();
    return txtAddSpieler_->text();
}

bool Form1::addSpieler(const QString& name) {
    return sitzung_->trageSpielerEin(name);
}

void Form1::loescheMarkiertenSpieler() {
    // Deleting is refused once the register is closed; renaming below has no such check.
    if (!registerOffen(sitzung_->turnier())) return;
    const int zeile = gridSpieler_->aktuelleZeile();
    // Values below 1 (the header row 0, or no row) name no player.
    if (zeile <= 0) return;
    const int id = gridSpieler_->zeilenDatum(zeile);
    // zeilenDatum gives -1 for the header, so only a positive id reaches the session.
    if (id > 0) sitzung_->loescheSpieler(id);
}

void Form1::benenneMarkiertenSpielerUm() {
    const int zeile = gridSpieler_->aktuelleZeile();
    if (zeile <= 0) return;
    const int id = gridSpieler_->zeilenDatum(zeile);
    if (id > 0) sitzung_->benenneSpielerUm(id);
}

// Returns false for the header, empty space below the rows, or a player without a slot.
bool Form1::bereiteGridMenueVor(const QPoint& imViewport) {
    const int zeile = gridSpieler_->zeileBei(imViewport);
    if (zeile < 1) return false;
    const Turnier& t = sitzung_->turnier();
    const int slot = getSpielerPos(t, gridSpieler_->zeilenDatum(zeile));
    if (slot < 1) return false;
    mToggleAktiv_->setText(aktivMenueText(t, slot));
    // The toggle keeps the clicked row's slot, so it acts on that player even if the current row
    // changes before it is chosen.
    mToggleAktiv_->setData(slot);
    mFesterTisch_->setData(t.spieler[slot].id);
    return true;
}

void Form1::toggleAktivAusMenue() {
    sitzung_->schalteAktivUm(mToggleAktiv_->data().toInt());
}

void Form1::setStatusbarText(const QString& text, int panel, bool mitZeit) {
    // Panel 1 is statusPanels_[0]; an out-of-range number changes nothing.
    if (panel < 1 || panel > statusPanels_.size()) return;
    statusPanels_[panel - 1]->setText(statusbarText(text, mitZeit));
}

QString Form1::statusbarPanelText(int panel) const {
    if (panel < 1 || panel > statusPanels_.size()) return QString();
    return statusPanels_[panel - 1]->text();
}
