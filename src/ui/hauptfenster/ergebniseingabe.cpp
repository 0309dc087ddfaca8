// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hauptfenster/ergebniseingabe.h"

#include "results/ergebniszellen.h"
#include "ui/gemeinsam/tasten.h"
#include "ui/hauptfenster/spielplangrid.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {

// The keys that the result cells know; every other key is left to the grid.
bool istErgebnisTaste(int taste) {
    // Digits, minus, backspace, tab and either Enter key.
    return (taste >= Qt::Key_0 && taste <= Qt::Key_9) || taste == Qt::Key_Minus ||
           taste == Qt::Key_Backspace || taste == Qt::Key_Tab || istEnter(taste);
}

}  // namespace

ErgebnisEingabe::ErgebnisEingabe(Turniersitzung& sitzung, QPlainTextEdit* txtResultString,
                                 SpielplanGrid* gridSpielplan, QObject* eltern)
    : QObject(eltern),
      sitzung_(sitzung),
      txtResultString_(txtResultString),
      gridSpielplan_(gridSpielplan) {
    // One filter for both widgets; eventFilter tells them apart by `objekt`.
    txtResultString_->installEventFilter(this);
    gridSpielplan_->installEventFilter(this);
}

bool ErgebnisEingabe::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) return QObject::eventFilter(objekt, ereignis);
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (objekt == txtResultString_ && istEnter(taste->key())) return enterImErgebnisfeld();
    if (objekt == gridSpielplan_) return tasteImGrid(*taste);
    return QObject::eventFilter(objekt, ereignis);
}

bool ErgebnisEingabe::enterImErgebnisfeld() {
    // With no round shown (angezeigteRunde below 1), or during a run, the Enter is used up and
    // nothing happens.
    if (laeuft_ || sitzung_.turnier().angezeigteRunde < 1) return true;
    laeuft_ = true;
    const QString text = txtResultString_->toPlainText();
    // rest_ is a view into `text`, which lives until the end of this method; it is reset before
    // returning so no view outlives it. The box shows the whole text, hence restGezeigt_ starts
    // true.
    rest_ = text;
    restGezeigt_ = true;
    seitEreignissen_.start();
    // During this call the session calls back restTextGeaendert, ereignisseAbarbeiten and
    // meldungFolgt on this object.
    const EnterTaste folge = sitzung_.trageErgebnisseEin(text, *this);
    zeigeRest();
    rest_ = {};
    laeuft_ = false;
    return folge == EnterTaste::Verschlucken;
}

bool ErgebnisEingabe::tasteImGrid(const QKeyEvent& taste) {
    // Result keys are always used up below; other keys are used up only when they type a printable
    // character, so arrows and the like still move in the grid.
    if (!istErgebnisTaste(taste.key())) {
        // Other printable keys would make the grid jump to a matching cell text.
        return !taste.text().isEmpty() && taste.text().at(0).isPrint();
    }
    const GridZelle zelle{gridSpielplan_->aktuelleZeile(), gridSpielplan_->aktuelleSpalte()};
    QTableWidgetItem* item = gridSpielplan_->zelle(zelle.zeile, zelle.spalte);
    const GridTastenFolge folge =
        sitzung_.tippeErgebnis(zelle, item ? item->text() : QString(), taste.key());
    // Without an item at the cell no text is set, but a move to a new cell still happens.
    if (folge.neuerText && item) item->setText(*folge.neuerText);
    if (folge.neueZelle)
        gridSpielplan_->setzeAktuelleZelle(folge.neueZelle->zeile, folge.neueZelle->spalte);
    return true;
}

void ErgebnisEingabe::restTextGeaendert(QStringView rest) {
    // Any change in the rest's length marks the box as out of date until zeigeRest writes it.
    restGezeigt_ = restGezeigt_ && rest.size() == rest_.size();
    rest_ = rest;
}

void ErgebnisEingabe::zeigeRest() {
    if (restGezeigt_) return;
    txtResultString_->setPlainText(rest_.toString());
    restGezeigt_ = true;
}

void ErgebnisEingabe::meldungFolgt() {
    // Before the session shows a message the box gets the current rest, so the director sees where
    // the run stopped.
    zeigeRest();
}

void ErgebnisEingabe::ereignisseAbarbeiten() {
    // Within a frame nobody waits for the window; a longer run shows its progress and stays open
    // to the director's input.
    constexpr qint64 kEinBildMs = 16;
    // Lets events through at most once every 16 ms.
    if (seitEreignissen_.elapsed() < kEinBildMs) return;
    zeigeRest();
    QCoreApplication::processEvents();
    seitEreignissen_.start();
}
