// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preisgeld/preisgeldgrid.h"

#include "ui/gemeinsam/masse.h"
#include "ui/gemeinsam/zeichenpause.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

constexpr int SPALTEN = 4;
const char* const KOPF[SPALTEN] = {"Platz", "%", "Taler", "Name"};
const QString INSGESAMT = QStringLiteral("Insgesamt");
// Widths in twips; the name column takes the rest of the grid.
constexpr int BREITE_PLATZ = 700;
constexpr int BREITE_PROZENT = 600;
constexpr int BREITE_TALER = 1000;

// The item is created without ItemIsEditable, so text changes come only through tippe.
QTableWidgetItem* zentriert(const QString& text = QString()) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

PreisgeldGrid::PreisgeldGrid(QWidget* eltern) : QTableWidget(eltern) {
    setObjectName(QStringLiteral("gridPreisgeld"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    verticalHeader()->hide();  // no fixed column: the place column is typed into
    // The row height is the font's line height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
}

QTableWidgetItem* PreisgeldGrid::zelle(int zeile, int spalte) const {
    // zeilen() counts the header too. With rowCount() 4, the valid rows are 0 to 4.
    if (zeile < 0 || spalte < 0 || zeile >= zeilen() || spalte >= columnCount()) return nullptr;
    // Row 0 is the header item; any other row r reads Qt's row r - 1.
    return zeile == 0 ? horizontalHeaderItem(spalte) : item(zeile - 1, spalte);
}

void PreisgeldGrid::fuelleZeile(int qtZeile) {
    for (int spalte = 0; spalte < SPALTEN; ++spalte) setItem(qtZeile, spalte, zentriert());
}

void PreisgeldGrid::baueZeilen(int n) {
    Zeichenpause pause(*this);
    // clear() also removes the header items, so they are created again below.
    clear();
    setColumnCount(SPALTEN);
    // n winners plus the total row. For n = 3 these are Qt rows 0 to 3, grid rows 1 to 4, with the
    // total at 4.
    setRowCount(n + 1);
    for (int spalte = 0; spalte < SPALTEN; ++spalte)
        setHorizontalHeaderItem(spalte, zentriert(QString::fromUtf8(KOPF[spalte])));
    setColumnWidth(Platz, twipsZuPixel(BREITE_PLATZ, this));
    setColumnWidth(Prozent, twipsZuPixel(BREITE_PROZENT, this));
    setColumnWidth(Taler, twipsZuPixel(BREITE_TALER, this));
    for (int qtZeile = 0; qtZeile <= n; ++qtZeile) fuelleZeile(qtZeile);
    // Grid row n + 1 is the last Qt row, n, which holds the total.
    zelle(n + 1, Platz)->setText(INSGESAMT);
}

void PreisgeldGrid::initGridPreisgeld() {
    baueZeilen(0);
}

void PreisgeldGrid::zeigeProfil(const QList<PreisgeldEintrag>& eintraege) {
    baueZeilen(int(eintraege.size()));
    for (int i = 0; i < eintraege.size(); ++i) {
        zelle(i + 1, Platz)->setText(eintraege[i].platz);
        zelle(i + 1, Prozent)->setText(eintraege[i].prozent);
    }
}

QList<PreisgeldZeile> PreisgeldGrid::gewinner() const {
    QList<PreisgeldZeile> liste;
    // Stops before the total row, because gewinnerZeilen() is rowCount() - 1.
    for (int zeile = 1; zeile <= gewinnerZeilen(); ++zeile)
        liste.append({zelle(zeile, Platz)->text(), zelle(zeile, Prozent)->text(),
                      zelle(zeile, Taler)->text(), zelle(zeile, Name)->text()});
    return liste;
}

void PreisgeldGrid::zeigeBerechnung(const QList<PreisgeldZeile>& zeilen,
                                    const PreisgeldSummen& summen) {
    // Bounded by both counts, so a list longer or shorter than the grid writes only the rows both
    // have.
    for (int i = 0; i < zeilen.size() && i < gewinnerZeilen(); ++i) {
        zelle(i + 1, Taler)->setText(zeilen[i].taler);
        zelle(i + 1, Name)->setText(zeilen[i].name);
    }
    const int summenZeile = gewinnerZeilen() + 1;
    zelle(summenZeile, Prozent)->setText(summen.prozent);
    zelle(summenZeile, Taler)->setText(summen.taler);
}

void PreisgeldGrid::fuegeZeileEin() {
    // The new row is inserted just above the total row. With rowCount() 4 it lands at Qt row 3,
    // and the total moves to 4.
    const int qtZeile = rowCount() - 1;
    insertRow(qtZeile);
    fuelleZeile(qtZeile);
}

void PreisgeldGrid::loescheAktuelleZeile() {
    // The total row and "no current row" (0) both fail the check, so neither can be removed.
    if (istGewinnerZeile(aktuelleZeile())) removeRow(currentRow());
}

void PreisgeldGrid::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Backspace) {
        // Backspace is handed to tippePreisgeld as '\b', like any other typed character.
        tippe(QLatin1Char('\b'));
        return;
    }
    const QString text = ereignis->text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        QTableWidget::keyPressEvent(ereignis);  // arrows, paging: moving between cells
        return;
    }
    tippe(text.at(0));  // also swallows every other printable key, which would jump to a cell
}

void PreisgeldGrid::tippe(QChar zeichen) {
    if (!istGewinnerZeile(aktuelleZeile())) return;
    QTableWidgetItem* aktuell = currentItem();
    if (!aktuell) return;
    // An empty result from tippePreisgeld rejects the key for this column, and the text stays as
    // it was.
    if (const auto neu = tippePreisgeld(column(aktuell), aktuell->text(), zeichen))
        aktuell->setText(*neu);
}
