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
// Typing takes only values from 0 up to this; a file may hold values beyond either end (within
// +-PUNKTE_SCHLUESSEL_MAX), which a typed key then cannot change until Backspace has set 0.
constexpr double GROESSTER_GETIPPTER_WERT = 1000;
const QColor GRAU(210, 210, 210);

// The grid column of a table size; the row of a place is its number.
int spalteVon(int groesse) {
    return groesse - 1;
}
}  // namespace

PunkteSchluesselGrid::PunkteSchluesselGrid(PunkteTabelle& tabelle, QWidget* eltern)
    : NummeriertesGrid(Zeilenbeschriftung::Mit, eltern), tabelle_(tabelle) {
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
    setzeGroesse(ZEILEN + 1, SPALTEN + 1);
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
        setzeZelle(0, spalteVon(groesse), kopf);
        setzeSpaltenbreite(spalteVon(groesse), breite);
    }
    for (QHeaderView* kopf : {horizontalHeader(), verticalHeader()}) passeKopfschriftAn(*kopf);
    for (int platz = 1; platz <= ZEILEN; ++platz) {
        auto* kopf = new QTableWidgetItem(QStringLiteral("%1. Platz").arg(platz));
        kopf->setData(DATENROLLE, platz);
        setzeZelle(platz, 0, kopf);
    }
    for (int groesse = MIN_TISCHGROESSE_SCHLUESSEL; groesse <= MAX_TISCHGROESSE_SCHLUESSEL;
         ++groesse) {
        for (int platz = 1; platz <= ZEILEN; ++platz) {
            auto* zelle = new QTableWidgetItem;
            zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (platz > groesse) zelle->setBackground(GRAU);
            setzeZelle(platz, spalteVon(groesse), zelle);
        }
    }
    setzeAktuelleZelle(1, 1);
}

void PunkteSchluesselGrid::zeigeTabelle() {
    Zeichenpause pause(*this);
    for (int groesse = MIN_TISCHGROESSE_SCHLUESSEL; groesse <= MAX_TISCHGROESSE_SCHLUESSEL;
         ++groesse)
        for (int platz = 1; platz <= groesse; ++platz)
            zelle(groesse, platz)->setText(punkteWertText(tabelle_[groesse][platz]));
}

QTableWidgetItem* PunkteSchluesselGrid::zelle(int groesse, int platz) const {
    return NummeriertesGrid::zelle(platz, spalteVon(groesse));
}

bool PunkteSchluesselGrid::istGesperrt(const QTableWidgetItem* zelle) {
    return zelle->background().color() == GRAU;
}

void PunkteSchluesselGrid::setPunkteSchlüsselWert(const QString& text) {
    QTableWidgetItem* aktuell = currentItem();
    if (!aktuell) return;
    aktuell->setText(text);
    const int groesse = NummeriertesGrid::zelle(0, aktuelleSpalte())->data(DATENROLLE).toInt();
    const int platz = NummeriertesGrid::zelle(aktuelleZeile(), 0)->data(DATENROLLE).toInt();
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
    if (!istZahl(kandidat, 0, GROESSTER_GETIPPTER_WERT)) return;
    setPunkteSchlüsselWert(ziffer && aktuell->text() == QLatin1String("0") ? zeichen : kandidat);
}
