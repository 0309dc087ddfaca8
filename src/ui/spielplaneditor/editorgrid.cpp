// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spielplaneditor/editorgrid.h"

#include "core/zahlen.h"
#include "planning/spielplaneditor.h"
#include "planning/tischnummer.h"
#include "ui/gemeinsam/masse.h"
#include "ui/gemeinsam/zeichenpause.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace {

const QColor GRAU(220, 220, 220);
const QColor SCHWARZ(0, 0, 0);
constexpr int BREITE_BESCHRIFTUNG = 600;  // twips
constexpr int BREITE_STUHL = 1400;

QTableWidgetItem* neueZelle() {
    auto* z = new QTableWidgetItem;
    z->setTextAlignment(Qt::AlignCenter);
    return z;
}

}  // namespace

QString editorTischLabel(int tisch, const QString& tischnummerOffsetText) {
    return tischLabel(tisch, ersteTischnummer(tischnummerOffsetText));
}

EditorGrid::EditorGrid(const QString& name, QWidget* eltern)
    : NummeriertesGrid(Zeilenbeschriftung::Mit, eltern) {
    setObjectName(name);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setFixedWidth(twipsZuPixel(BREITE_BESCHRIFTUNG, this));
    verticalHeader()->viewport()->installEventFilter(this);
}

QTableWidgetItem* EditorGrid::stuhlZelle(int tisch, int stuhl) const {
    return tisch >= 1 && stuhl >= 1 ? zelle(tisch, stuhl) : nullptr;
}

QString EditorGrid::text(int tisch, int stuhl) const {
    const QTableWidgetItem* z = stuhlZelle(tisch, stuhl);
    return z ? z->text() : QString();
}

void EditorGrid::setzeText(int tisch, int stuhl, const QString& text) {
    if (QTableWidgetItem* z = stuhlZelle(tisch, stuhl)) z->setText(text);
}

void EditorGrid::initEditorGrid(const Turnier& t, const QString& tischnummerOffsetText) {
    clear();
    setzeGroesse(1, 1);
    menueZeile_ = 0;
    const int runde = bearbeitungsrunde(t);
    if (runde) {
        ergaenzeSpalten(groessterTisch(t, runde));
        setzeZeilenzahl(tischanzahl(t, runde), tischnummerOffsetText);
    }
    colorEditorGrid(t);
}

void EditorGrid::passeAnTischplanAn(const Turnier& t, const QString& tischnummerOffsetText) {
    const int runde = bearbeitungsrunde(t);
    if (!runde) return;
    setzeZeilenzahl(tischanzahl(t, runde), tischnummerOffsetText);
    ergaenzeSpalten(breitesterTisch(t, runde));
    colorEditorGrid(t);
}

void EditorGrid::setzeZeilenzahl(int zeilenzahl, const QString& tischnummerOffsetText) {
    const int neuerTisch = zeilen();
    setzeGroesse(zeilenzahl + 1, spalten());
    for (int tisch = neuerTisch; tisch <= zeilenzahl; ++tisch) {
        setzeZelle(tisch, 0, new QTableWidgetItem(editorTischLabel(tisch, tischnummerOffsetText)));
        for (int stuhl = 1; stuhl < spalten(); ++stuhl) setzeZelle(tisch, stuhl, neueZelle());
    }
}

void EditorGrid::ergaenzeSpalten(int spaltenzahl) {
    const int neuerStuhl = spalten();
    if (spaltenzahl < neuerStuhl) return;
    setzeGroesse(zeilen(), spaltenzahl + 1);
    for (int stuhl = neuerStuhl; stuhl <= spaltenzahl; ++stuhl) {
        setzeZelle(0, stuhl,
                   new QTableWidgetItem(QStringLiteral("Spieler ") + QString::number(stuhl)));
        setzeSpaltenbreite(stuhl, twipsZuPixel(BREITE_STUHL, this));
        for (int tisch = 1; tisch < zeilen(); ++tisch) setzeZelle(tisch, stuhl, neueZelle());
    }
}

void EditorGrid::colorEditorGrid(const Turnier& t) {
    const int runde = bearbeitungsrunde(t);
    Zeichenpause pause(*this);
    for (int tisch = 1; tisch < zeilen(); ++tisch) {
        const int stuehle = runde ? int(t.tischGroesse[runde][tisch]) : 0;
        for (int stuhl = 1; stuhl < spalten(); ++stuhl)
            stuhlZelle(tisch, stuhl)->setBackground(stuhl <= stuehle ? GRAU : SCHWARZ);
    }
}

// A right click where no cell is leaves no current cell, so the chair commands have no table.
void EditorGrid::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::RightButton) {
        QTableWidget::mousePressEvent(ereignis);
        return;
    }
    ereignis->accept();
    rechtsklick(ereignis->position().toPoint(), ereignis->globalPosition().toPoint());
}

void EditorGrid::rechtsklick(const QPoint& imViewport, const QPoint& global) {
    const QModelIndex index = indexAt(imViewport);
    setCurrentIndex(index);
    fordereMenueAn(aktuelleZeile(), global);
}

// A right click on a row label: the row's first cell becomes current, when the row has cells.
bool EditorGrid::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt != verticalHeader()->viewport() || ereignis->type() != QEvent::MouseButtonPress)
        return QTableWidget::eventFilter(objekt, ereignis);
    const auto* maus = static_cast<QMouseEvent*>(ereignis);
    if (maus->button() != Qt::RightButton) return QTableWidget::eventFilter(objekt, ereignis);
    // Qt counts the labels from 0 (-1 where there is none), the grid its tables from 1.
    const int tisch = verticalHeader()->logicalIndexAt(maus->position().toPoint()) + 1;
    setzeAktuelleZelle(tisch, tisch >= 1 && spalten() > 1 ? 1 : 0);
    fordereMenueAn(tisch, maus->globalPosition().toPoint());
    return true;
}

void EditorGrid::contextMenuEvent(QContextMenuEvent* ereignis) {
    ereignis->accept();
    // The button press has usually opened the menu already; the window does not open it twice.
    if (ereignis->reason() == QContextMenuEvent::Mouse)
        rechtsklick(ereignis->pos(), ereignis->globalPos());
    else
        fordereMenueAnAktuellerZelle();
}

void EditorGrid::keyPressEvent(QKeyEvent* ereignis) {
    const bool menueTaste =
        ereignis->key() == Qt::Key_Menu ||
        (ereignis->key() == Qt::Key_F10 && ereignis->modifiers() == Qt::ShiftModifier);
    if (!menueTaste) {
        QTableWidget::keyPressEvent(ereignis);
        return;
    }
    ereignis->accept();
    fordereMenueAnAktuellerZelle();
}

void EditorGrid::fordereMenueAnAktuellerZelle() {
    const QTableWidgetItem* aktuell = currentItem();
    const QPoint ort = aktuell ? visualItemRect(aktuell).center() : QPoint(0, 0);
    fordereMenueAn(aktuelleZeile(), viewport()->mapToGlobal(ort));
}

void EditorGrid::fordereMenueAn(int zeile, const QPoint& global) {
    menueZeile_ = zeile;
    emit menueGewuenscht(global);
}
