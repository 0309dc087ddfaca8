// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hauptfenster/spielergrid.h"

#include "core/turnierablauf.h"
#include "sitzung/turniersitzung.h"
#include "ui/gemeinsam/kopfschrift.h"
#include "ui/gemeinsam/masse.h"
#include "ui/gemeinsam/zeichenpause.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

namespace {

constexpr int ZEILENHOEHE_TWIPS = 240;

int breiteTwips(int spalte) {
    switch (spalte) {
        case SpielerTabellenModell::Platz:
        case SpielerTabellenModell::Aktiv:
            return 500;
        case SpielerTabellenModell::Name:
            return 1700;
        case SpielerTabellenModell::Id:
            return 400;
        case SpielerTabellenModell::Spielpunkte:
        case SpielerTabellenModell::Moduspunkte:
            return 700;
        default:
            return 800;  // the round columns
    }
}

}  // namespace

SpielerGrid::SpielerGrid(Turnier& turnier, QWidget* eltern)
    : QTableView(eltern), turnier_(turnier), modell_(new SpielerTabellenModell(turnier, this)) {
    setObjectName(QStringLiteral("gridSpieler"));
    setModel(modell_);
    verticalHeader()->hide();  // no fixed column
    verticalHeader()->setMinimumSectionSize(1);
    // Column widths come in twips; the style's least width (larger in Windows' own style) must
    // not widen a narrow column.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(
        std::max(twipsZuPixel(ZEILENHOEHE_TWIPS, this), fontMetrics().height() + 2));
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::PreventContextMenu);  // the right button opens M_GridMenü instead
    // A double click on the header row sorts by that column, as on a cell of it.
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int spalte) {
        if (spalte < 0) return;
        if (rowCount() > 0) setCurrentCell(std::max(currentIndex().row(), 0), spalte);
        anzeigeSortieren();
    });
    initGridSpieler();
}

SpielerGrid::SpielerGrid(Turniersitzung& sitzung, QWidget* eltern)
    : SpielerGrid(sitzung.turnier(), eltern) {
    using S = Turniersitzung;
    connect(&sitzung, &S::geleert, this, &SpielerGrid::initGridSpieler);
    connect(&sitzung, &S::spielerEingetragen, this, &SpielerGrid::neueSpielerZeilen);
    connect(&sitzung, &S::spielerGeloescht, this,
            [this](int id) { entferneZeile(getSpielerGridpos(id)); });
    connect(&sitzung, &S::spielerGeaendert, this, [this](int id) {
        setzeName(getSpielerGridpos(id), getSpielername(turnier_, id));
        zeigeAktiv(getSpielerPos(turnier_, id));
    });
    connect(&sitzung, &S::punkteGeaendert, this, &SpielerGrid::updateGridSpieler);
    connect(&sitzung, &S::gestartet, this, &SpielerGrid::initGridSpielerRunden);
    connect(&sitzung, &S::rangfolgeGeaendert, this, &SpielerGrid::redrawGridSpieler);
}

void SpielerGrid::setCurrentCell(int qtZeile, int spalte) {
    setCurrentIndex(modell_->index(qtZeile, spalte));
}

int SpielerGrid::zeilenDatum(int zeile) const {
    return zeile == 0 ? -1 : modell_->spielerId(zuQtZeile(zeile));
}

QString SpielerGrid::zellText(int zeile, int spalte) const {
    if (zeile != 0) return modell_->text(zuQtZeile(zeile), spalte);
    if (spalte < 0 || spalte >= columnCount()) return {};
    return modell_->headerData(spalte, Qt::Horizontal).toString();
}

int SpielerGrid::aktuelleZeile() const {
    return ausQtZeile(currentIndex().row());
}

int SpielerGrid::zeileBei(const QPoint& imViewport) const {
    if (imViewport.y() < 0) return -1;
    const int qtZeile = rowAt(imViewport.y());
    return qtZeile < 0 ? -1 : ausQtZeile(qtZeile);
}

int SpielerGrid::getSpielerGridpos(int id) const {
    const int qtZeile = modell_->zeileVon(id);
    return qtZeile < 0 ? -1 : ausQtZeile(qtZeile);
}

void SpielerGrid::setzeBreiten(int abSpalte) {
    for (int spalte = abSpalte; spalte < columnCount(); ++spalte)
        setColumnWidth(spalte, twipsZuPixel(breiteTwips(spalte), this));
    passeKopfschriftAn(*horizontalHeader());
}

void SpielerGrid::initGridSpieler() {
    Zeichenpause pause(*this);
    modell_->leeren();
    setzeBreiten(0);
}

void SpielerGrid::neuerSpielerZeile(int slot) {
    modell_->neueZeile(slot);
}

void SpielerGrid::neueSpielerZeilen(const QList<int>& plaetze) {
    modell_->neueZeilen(plaetze);
}

void SpielerGrid::entferneZeile(int zeile) {
    if (zeile < 1) return;  // the header row stays
    modell_->entferneZeile(zuQtZeile(zeile));
}

void SpielerGrid::setzeName(int zeile, const QString& name) {
    if (zeile < 1) return;
    modell_->setzeName(zuQtZeile(zeile), name);
}

void SpielerGrid::zeigeAktiv(int slot) {
    modell_->zeigeAktiv(slot);
}

void SpielerGrid::initGridSpielerRunden() {
    Zeichenpause pause(*this);
    modell_->setzeRunden(turnier_.einstellungen.rundenzahl);
    setzeBreiten(SpielerTabellenModell::REGISTERSPALTEN);
}

void SpielerGrid::markiereRundenspalten() {
    viewport()->update();
}

void SpielerGrid::updateGridSpieler(int id) {
    modell_->aktualisierePunkte(id);
}

void SpielerGrid::redrawGridSpieler() {
    Zeichenpause pause(*this);
    modell_->neuAufbauen();
    setzeBreiten(0);
}

void SpielerGrid::zeige(const SpielerTabellenModell::Ansicht& ansicht) {
    Zeichenpause pause(*this);
    modell_->zeige(ansicht);
    setzeBreiten(0);
}

void SpielerGrid::anzeigeSortieren() {
    const bool absteigend = wechsleSortRichtung(turnier_);
    modell_->sortiere(std::max(currentIndex().column(), 0), absteigend);
}

void SpielerGrid::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::RightButton) {
        // The current row stays as it is; the window opens the pop-up menu.
        ereignis->accept();
        emit rechteMaustaste(ereignis->position().toPoint(), ereignis->globalPosition().toPoint());
        return;
    }
    QTableView::mousePressEvent(ereignis);
}

void SpielerGrid::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) {
        QTableView::mouseDoubleClickEvent(ereignis);
        return;
    }
    // A double click on a cell makes it current first (its column decides the sort).
    const QModelIndex index = indexAt(ereignis->position().toPoint());
    if (index.isValid()) setCurrentIndex(index);
    ereignis->accept();
    anzeigeSortieren();
}

// A view that gets the focus without a current row makes its first row current. The grid has none
// after every rebuild (after "Neu", "Öffnen", a round), and closing the pop-up menu gives the focus
// back: the first player would be marked for "Spieler löschen" without the director's choice.
void SpielerGrid::focusInEvent(QFocusEvent* ereignis) {
    const bool ohneZeile = !currentIndex().isValid();
    QTableView::focusInEvent(ereignis);
    if (ohneZeile && currentIndex().isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}
