// SPDX-License-Identifier: GPL-3.0-or-later
// The player registry of the main window.

#include "core/spielerimport.h"
#include "core/spielername.h"
#include "core/spielerregister.h"
#include "ui/hauptfenster/form1.h"
#include "ui/hauptfenster/spielergrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>

void Form1::addSpielerAusFeld() {
    // The names are taken one at a time from a copy of the box. The box, the new grid rows and
    // the count follow once a frame has passed (then pending events run) and at the end, so a
    // long list visibly empties without a redraw per name.
    constexpr qint64 kEinBildMs = 16;
    QString rest = txtAddSpieler_->text();
    QList<int> neueSlots;
    QStringList abgelehnt;  // the first GEZEIGTE_NAMEN refused names, with their reasons
    int abgelehntAnzahl = 0;
    const auto zeigeStand = [&] {
        gridSpieler_->neueSpielerZeilen(neueSlots);
        neueSlots.clear();
        zeigeSpielerAnzahl();
        txtAddSpieler_->setText(rest);
    };
    QElapsedTimer seitEreignissen;
    seitEreignissen.start();
    while (!rest.isEmpty()) {
        const QString name = naechsterName(rest);
        if (const QString grund = namensFehler(name); !name.isEmpty() && !grund.isEmpty()) {
            if (abgelehntAnzahl++ < GEZEIGTE_NAMEN) abgelehnt << namensMeldung(name, grund);
        } else if (!name.isEmpty()) {
            const int slot = ::addSpieler(turnier_, name);
            if (slot < 0)
                setStatusbarText(meldungMaximaleSpielerzahl(), 1, true);
            else
                neueSlots << slot;
        }
        if (seitEreignissen.elapsed() >= kEinBildMs) {
            zeigeStand();
            QCoreApplication::processEvents();
            rest = txtAddSpieler_->text();  // as the director may have changed it meanwhile
            seitEreignissen.start();
        }
    }
    zeigeStand();
    turnierGeaendert();
    if (abgelehntAnzahl > GEZEIGTE_NAMEN)
        abgelehnt << QStringLiteral("und %1 weitere").arg(abgelehntAnzahl - GEZEIGTE_NAMEN);
    if (!abgelehnt.isEmpty())
        dialoge_->meldung(QStringLiteral("Nicht übernommen:\n") + abgelehnt.join(QLatin1Char('\n')),
                          Symbol::Warnung);
}

bool Form1::addSpieler(const QString& name) {
    const int slot = ::addSpieler(turnier_, name);
    if (slot < 0) {
        setStatusbarText(meldungMaximaleSpielerzahl(), 1, true);
        return false;
    }
    gridSpieler_->neuerSpielerZeile(slot);
    zeigeSpielerAnzahl();
    turnierGeaendert();
    return true;
}

void Form1::loescheMarkiertenSpieler() {
    if (!registerOffen(turnier_)) return;
    const int zeile = gridSpieler_->aktuelleZeile();
    if (zeile <= 0) return;
    const int id = gridSpieler_->zeilenDatum(zeile);
    if (id <= 0) return;
    if (!loescheSpieler(turnier_, id)) return;
    gridSpieler_->entferneZeile(zeile);
    zeigeSpielerAnzahl();
    turnierGeaendert();
}

void Form1::benenneMarkiertenSpielerUm() {
    const int zeile = gridSpieler_->aktuelleZeile();
    if (zeile <= 0) return;
    const int id = gridSpieler_->zeilenDatum(zeile);
    if (id <= 0) return;
    const auto antwort = dialoge_->eingabe(umbenennenFrage(getSpielername(turnier_, id)));
    if (!antwort) return;
    if (const QString grund = namensFehler(*antwort); !grund.isEmpty()) {
        dialoge_->meldung(
            QStringLiteral("Der Name wurde nicht geändert: ") + namensMeldung(*antwort, grund),
            Symbol::Warnung);
        return;
    }
    if (!benenneSpielerUm(turnier_, id, *antwort)) return;
    gridSpieler_->setzeName(zeile, *antwort);
    turnierGeaendert();
}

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
    turnierGeaendert();
}

void Form1::setStatusbarText(const QString& text, int panel, bool mitZeit) {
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
