// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionen/punkteschluesselgrid.h"

#include "core/zahlen.h"
#include "files/punkteschluessel.h"
#include "ui/gemeinsam/kopfschrift.h"
#include "ui/gemeinsam/masse.h"
#include "ui/gemeinsam/zeichenpause.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {
constexpr int SPALTEN = MAX_TISCHGROESSE_SCHLUESSEL - MIN_TISCHGROESSE_SCHLUESSEL + 1;  // 2..7
constexpr int ZEILEN = MAX_SITZE;  // places 1..7
constexpr int DATENROLLE = Qt::UserRole;
const QColor GRAU(210, 210, 210);

// Grid column and row of a table size and place.
int spalteVon(int groesse) {
    return groesse - MIN_TISCHGROESSE_SCHLUESSEL;
}
int zeileVon(int platz) {
    return platz - 1;
}
}  // namespace

PunkteSchluesselGrid::PunkteSchluesselGrid(PunkteTabelle& tabelle, QWidget* eltern)
    : QTableWidget(eltern), tabelle_(tabelle) {
    setObjectName(QStringLiteral("gridPunkteschlüssel"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    // Seven columns of 750 twips hold their headers only in a small font.
    QFont klein = font();
    klein.setPointSize(8);
    setFont(klein);
    for (QHeaderView* kopf : {horizontalHeader(), verticalHeader()}) {
        kopf->setSectionResizeMode(QHeaderView::Fixed);
        kopf->setHighlightSections(false);
    }
}

void PunkteSchluesselGrid::initGridPunkteschlüssel() {
    Zeichenpause pause(*this);
    clear();
    setColumnCount(SPALTEN);
    setRowCount(ZEILEN);
    const int breite = twipsZuPixel(750, this);
    verticalHeader()->setFixedWidth(breite);
    // The header row and the seven places share the grid's height.
    const int hoehe = (height() - 2 * frameWidth()) / (ZEILEN + 1);
    verticalHeader()->setMinimumSectionSize(hoehe);
    verticalHeader()->setDefaultSectionSize(hoehe);
    horizontalHeader()->setFixedHeight(hoehe);
    for (int groesse = MIN_TISCHGROESSE_SCHLUESSEL; groesse <= MAX_TISCHGROESSE_SCHLUESSEL;
         ++groesse) {
        auto* kopf = new QTableWidgetItem(QStringLiteral("%1 Spieler").arg(groesse));
        kopf->setData(DATENROLLE, groesse);
        setHorizontalHeaderItem(spalteVon(groesse), kopf);
        setColumnWidth(spalteVon(groesse), breite);
    }
    for (QHeaderView* kopf : {horizontalHeader(), verticalHeader()}) passeKopfschriftAn(*kopf);
    for (int platz = 1; platz <= ZEILEN; ++platz) {
        auto* kopf = new QTableWidgetItem(QStringLiteral("%1. Platz").arg(platz));
        kopf->setData(DATENROLLE, platz);
        setVerticalHeaderItem(zeileVon(platz), kopf);
    }
    for (int groesse = MIN_TISCHGROESSE_SCHLUESSEL; groesse <= MAX_TISCHGROESSE_SCHLUESSEL;
         ++groesse) {
        for (int platz = 1; platz <= ZEILEN; ++platz) {
            auto* zelle = new QTableWidgetItem;
            zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (platz > groesse) zelle->setBackground(GRAU);
            setItem(zeileVon(platz), spalteVon(groesse), zelle);
        }
    }
    setCurrentCell(0, 0);
}

void PunkteSchluesselGrid::zeigeTabelle() {
    Zeichenpause pause(*this);
    for (int groesse = MIN_TISCHGROESSE_SCHLUESSEL; groesse <= MAX_TISCHGROESSE_SCHLUESSEL;
         ++groesse)
        for (int platz = 1; platz <= groesse; ++platz)
            zelle(groesse, platz)->setText(punkteWertText(tabelle_[groesse][platz]));
}

QTableWidgetItem* PunkteSchluesselGrid::zelle(int groesse, int platz) const {
    return item(zeileVon(platz), spalteVon(groesse));
}

bool PunkteSchluesselGrid::istGesperrt(const QTableWidgetItem* zelle) {
    return zelle->background().color() == GRAU;
}

void PunkteSchluesselGrid::setPunkteSchlüsselWert(const QString& text) {
    QTableWidgetItem* aktuell = currentItem();
    if (!aktuell) return;
    aktuell->setText(text);
    const int groesse = horizontalHeaderItem(column(aktuell))->data(DATENROLLE).toInt();
    const int platz = verticalHeaderItem(row(aktuell))->data(DATENROLLE).toInt();
    tabelle_[groesse][platz] = leseZahl(text).value_or(0);
}

void PunkteSchluesselGrid::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Backspace) {
        tippe(QString());
        return;
    }
    const QString text = ereignis->text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        QTableWidget::keyPressEvent(ereignis);  // arrows, Tab, paging: moving between cells
        return;
    }
    tippe(text);  // also swallows every other printable key, which would jump to a matching cell
}

// An empty text stands for Backspace, which puts the whole cell back to 0.
void PunkteSchluesselGrid::tippe(const QString& zeichen) {
    const QTableWidgetItem* aktuell = currentItem();
    if (!aktuell || istGesperrt(aktuell)) return;
    if (zeichen.isEmpty()) {
        setPunkteSchlüsselWert(QStringLiteral("0"));
        return;
    }
    const bool ziffer =
        zeichen.size() == 1 && zeichen[0] >= QLatin1Char('0') && zeichen[0] <= QLatin1Char('9');
    const bool komma = zeichen == QLatin1String(",");
    if (!ziffer && !komma) return;
    const QString kandidat = aktuell->text() + zeichen;
    if (!istZahl(kandidat, 0, PUNKTE_SCHLUESSEL_MAX)) return;
    setPunkteSchlüsselWert(ziffer && aktuell->text() == QLatin1String("0") ? zeichen : kandidat);
}
