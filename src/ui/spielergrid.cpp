/*
 * Shows the tournament's players in a table widget: four register columns (place, name, ID,
 * active), then total game and mode points, then a pair of columns for each round. Each row is
 * found by the player ID kept in its place cell's user data. Row numbers from outside pass through
 * zuQtZeile and ausQtZeile, with row 0 standing for the header row. initGridSpieler and
 * initGridSpielerRunden lay out the columns, redrawGridSpieler rebuilds every row from the
 * tournament, and updateGridSpieler refreshes one player's points. A double click sorts the rows
 * by the clicked column; a right click only emits rechteMaustaste.
 */
#include "ui/spielergrid.h"

#include "core/spielerregister.h"
#include "core/zahlen.h"
#include "ui/masse.h"

#include <QCollator>
#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>
#include <vector>

namespace {

// Columns 0 to 3 come from initGridSpieler; 4 and 5 hold the totals and are added together with
// the rounds.
constexpr int SPALTE_PLATZ = 0;
constexpr int SPALTE_NAME = 1;
constexpr int SPALTE_ID = 2;
constexpr int SPALTE_AKTIV = 3;
constexpr int SPALTE_SPIELPUNKTE = 4;
constexpr int SPALTE_MODUSPUNKTE = 5;
// initGridSpieler leaves only these four columns; the points columns exist only after
// initGridSpielerRunden.
constexpr int REGISTERSPALTEN = 4;
// Row height in twips, converted for this widget. The constructor uses the font height plus two
// pixels instead when that is taller.
constexpr int ZEILENHOEHE_TWIPS = 240;

// Round r uses columns 2r+4 and 2r+5: round 1 gets 6 and 7, and round 3 gets 10 and 11. With 3
// rounds, setColumnCount(2*3+6) makes exactly 12 columns.
int spalteSpielpunkte(int runde) {
    return 2 * runde + 4;
}
int spalteModuspunkte(int runde) {
    return 2 * runde + 5;
}

}  // namespace

// Suspends the grid's drawing for a bulk refresh and restores the previous state at its end.
class SpielerGrid::Zeichenpause {
public:
    // Remembers whether drawing was on, counts the pause and turns drawing off. The destructor
    // restores the remembered state, so nested pauses keep drawing off until the outermost one
    // ends.
    explicit Zeichenpause(SpielerGrid& grid) : grid_(grid), vorher_(grid.updatesEnabled()) {
        ++grid_.zeichenpausen_;
        grid_.setUpdatesEnabled(false);
    }
    ~Zeichenpause() { grid_.setUpdatesEnabled(vorher_); }

private:
    SpielerGrid& grid_;
    bool vorher_;
};

SpielerGrid::SpielerGrid(Turnier& turnier, QWidget* eltern)
    : QTableWidget(eltern), turnier_(turnier) {
    setObjectName(QStringLiteral("gridSpieler"));
    verticalHeader()->hide();  // no fixed column
    verticalHeader()->setMinimumSectionSize(1);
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
        if (rowCount() > 0) setCurrentCell(std::max(currentRow(), 0), spalte);
        anzeigeSortieren();
    });
    initGridSpieler();
}

int SpielerGrid::zeilenDatum(int zeile) const {
    // Row 0 is the header row and has no ID; a row with no place item gives 0.
    if (zeile == 0) return -1;
    const QTableWidgetItem* z = item(zuQtZeile(zeile), SPALTE_PLATZ);
    return z ? z->data(Qt::UserRole).toInt() : 0;
}

QString SpielerGrid::zellText(int zeile, int spalte) const {
    // Row 0 reads the header text and other rows read their cell; a missing item gives an empty
    // string.
    const QTableWidgetItem* z =
        zeile == 0 ? horizontalHeaderItem(spalte) : item(zuQtZeile(zeile), spalte);
    return z ? z->text() : QString();
}

int SpielerGrid::aktuelleZeile() const {
    return ausQtZeile(currentRow());
}

int SpielerGrid::zeileBei(const QPoint& imViewport) const {
    // Points above the first row or below the last give -1; all others are turned into grid rows.
    if (imViewport.y() < 0) return -1;
    const int qtZeile = rowAt(imViewport.y());
    return qtZeile < 0 ? -1 : ausQtZeile(qtZeile);
}

int SpielerGrid::getSpielerGridpos(int id) const {
    // A linear search over rows 1 to zeilen()-1; it gives -1 when no row holds the ID.
    for (int zeile = 1; zeile < zeilen(); ++zeile)
        if (zeilenDatum(zeile) == id) return zeile;
    return -1;
}

Qt::Alignment SpielerGrid::ausrichtung(int spalte) const {
    switch (spalte) {
        case SPALTE_PLATZ:
        case SPALTE_ID:
        case SPALTE_AKTIV:
            return Qt::AlignCenter;
        case SPALTE_NAME:
            return Qt::AlignLeft | Qt::AlignVCenter;
        default:
            return Qt::AlignRight | Qt::AlignVCenter;  // the points are numbers
    }
}

int SpielerGrid::rundenzahl() const {
    // Kept between 0 and MAX_RUNDEN, so the column count and the loops over rounds stay bounded
    // whatever the tournament holds.
    return std::clamp(int(turnier_.einstellungen.rundenzahl), 0, MAX_RUNDEN);
}

// Items are created on first use with their column's alignment; an existing item keeps whatever
// alignment it has.
QTableWidgetItem* SpielerGrid::zelle(int qtZeile, int spalte) {
    QTableWidgetItem* z = item(qtZeile, spalte);
    if (!z) {
        z = new QTableWidgetItem;
        z->setTextAlignment(ausrichtung(spalte));
        setItem(qtZeile, spalte, z);
    }
    return z;
}

void SpielerGrid::setzeZelle(int qtZeile, int spalte, const QString& text) {
    // Writes to columns that do not exist yet are dropped, e.g. points written before
    // initGridSpielerRunden has added their columns.
    if (spalte >= columnCount()) return;
    zelle(qtZeile, spalte)->setText(text);
}

void SpielerGrid::setzeKopf(int spalte, const QString& text, int breiteTwips) {
    // Widths are given in twips and converted for this widget.
    setHorizontalHeaderItem(spalte, new QTableWidgetItem(text));
    setColumnWidth(spalte, twipsZuPixel(breiteTwips, this));
}

void SpielerGrid::initGridSpieler() {
    Zeichenpause pause(*this);
    setRowCount(0);
    setColumnCount(REGISTERSPALTEN);
    setzeKopf(SPALTE_PLATZ, QStringLiteral("Platz"), 500);
    setzeKopf(SPALTE_NAME, QStringLiteral("Name"), 1700);
    setzeKopf(SPALTE_ID, QStringLiteral("ID"), 400);
    setzeKopf(SPALTE_AKTIV, QStringLiteral("Aktiv"), 500);
}

// Appends a row for the player in the slot. The place is preset to 1, and the ID is stored in the
// place cell so getSpielerGridpos can find the row. Slots outside 1 to MAX_SPIELER are ignored.
void SpielerGrid::neuerSpielerZeile(int slot) {
    if (slot < 1 || slot > MAX_SPIELER) return;
    const SpielerDaten& sp = turnier_.spieler[slot];
    const int qtZeile = rowCount();
    insertRow(qtZeile);
    setzeZelle(qtZeile, SPALTE_PLATZ, QStringLiteral("1"));
    setzeZelle(qtZeile, SPALTE_NAME, sp.name);
    setzeZelle(qtZeile, SPALTE_ID, QString::number(sp.id));
    setzeZelle(qtZeile, SPALTE_AKTIV, getSpielerAktivText(turnier_, slot));
    zelle(qtZeile, SPALTE_PLATZ)->setData(Qt::UserRole, int(sp.id));
}

void SpielerGrid::entferneZeile(int zeile) {
    // Only rows 1 to zeilen()-1 are players; any other row number is ignored.
    if (zeile < 1 || zeile >= zeilen()) return;
    removeRow(zuQtZeile(zeile));
}

void SpielerGrid::setzeName(int zeile, const QString& name) {
    if (zeile < 1 || zeile >= zeilen()) return;
    setzeZelle(zuQtZeile(zeile), SPALTE_NAME, name);
}

void SpielerGrid::zeigeAktiv(int slot) {
    if (slot < 1 || slot > MAX_SPIELER) return;
    // The row is looked up by ID, not by slot, because sorting moves rows.
    const int zeile = getSpielerGridpos(turnier_.spieler[slot].id);
    if (zeile < 1) return;
    setzeZelle(zuQtZeile(zeile), SPALTE_AKTIV, getSpielerAktivText(turnier_, slot));
}

void SpielerGrid::initGridSpielerRunden() {
    {
        // This pause ends with the block, before markiereRundenspalten opens its own.
        Zeichenpause pause(*this);
        const int runden = rundenzahl();
        // Two columns per round plus the six fixed ones.
        setColumnCount(2 * runden + 6);
        setzeKopf(SPALTE_SPIELPUNKTE, QStringLiteral("Spielpkt."), 700);
        setzeKopf(SPALTE_MODUSPUNKTE, QStringLiteral("Moduspkt."), 700);
        for (int r = 1; r <= runden; ++r) {
            setzeKopf(spalteSpielpunkte(r), QStringLiteral("Runde ") + QString::number(r), 800);
            setzeKopf(spalteModuspunkte(r), QStringLiteral("Modus ") + QString::number(r), 800);
        }
    }
    markiereRundenspalten();
}

void SpielerGrid::markiereRundenspalten() {
    Zeichenpause pause(*this);
    const QBrush grau(rundenGrau());
    // Rounds 1, 3, 5 and so on get both of their columns greyed in every row, banding the rounds.
    // Columns missing from the grid are skipped.
    for (int r = 1; r <= rundenzahl(); r += 2) {
        for (const int spalte : {spalteSpielpunkte(r), spalteModuspunkte(r)}) {
            if (spalte >= columnCount()) continue;
            for (int qtZeile = 0; qtZeile < rowCount(); ++qtZeile)
                zelle(qtZeile, spalte)->setBackground(grau);
        }
    }
}

// Both the grid row and the tournament slot are needed; if either is missing, the row stays as it
// is. Index 0 of the points arrays fills the totals, and indexes 1 to the played rounds fill their
// own columns.
void SpielerGrid::updateGridSpieler(int id) {
    const int zeile = getSpielerGridpos(id);
    const int slot = getSpielerPos(turnier_, id);
    if (zeile < 1 || slot < 1) return;
    const SpielerDaten& sp = turnier_.spieler[slot];
    const int qtZeile = zuQtZeile(zeile);
    setzeZelle(qtZeile, SPALTE_SPIELPUNKTE, QString::number(sp.spielpunkte[0]));
    setzeZelle(qtZeile, SPALTE_MODUSPUNKTE, formatModuspunkte(sp.moduspunkte[0]));
    const int gespielt = std::clamp(int(turnier_.gespielteRunden), 0, MAX_RUNDEN);
    for (int r = 1; r <= gespielt; ++r) {
        setzeZelle(qtZeile, spalteSpielpunkte(r), QString::number(sp.spielpunkte[r]));
        setzeZelle(qtZeile, spalteModuspunkte(r), formatModuspunkte(sp.moduspunkte[r]));
    }
}

// Rebuilds from scratch: the column reset also drops every row, and then one row per player is
// appended in slot order.
void SpielerGrid::redrawGridSpieler() {
    initGridSpieler();
    initGridSpielerRunden();
    Zeichenpause pause(*this);
    const int anzahl = std::clamp(int(turnier_.spielerAnzahl), 0, MAX_SPIELER);
    for (int s = 1; s <= anzahl; ++s) {
        const SpielerDaten& sp = turnier_.spieler[s];
        const int qtZeile = rowCount();
        insertRow(qtZeile);
        // Every cell is created first, so each one gets its alignment and the place item exists to
        // hold the ID.
        for (int spalte = 0; spalte < columnCount(); ++spalte) zelle(qtZeile, spalte);
        // The ID must be stored before updateGridSpieler runs, since it finds the row by that ID.
        item(qtZeile, SPALTE_PLATZ)->setData(Qt::UserRole, int(sp.id));
        setzeZelle(qtZeile, SPALTE_NAME, sp.name);
        setzeZelle(qtZeile, SPALTE_ID, QString::number(sp.id));
        setzeZelle(qtZeile, SPALTE_PLATZ, QString::number(sp.platz));
        setzeZelle(qtZeile, SPALTE_AKTIV, getSpielerAktivText(turnier_, s));
        updateGridSpieler(sp.id);
    }
    // The round columns are greyed again here, because the pass inside initGridSpielerRunden ran
    // while the grid had no rows.
    markiereRundenspalten();
}

// Numbers sort before text. Two numbers compare by value, and two texts by the locale's collation,
// with an exact comparison to break ties so distinct strings never count as equal. Example: when
// both are read as numbers, 9 sorts before 10, although as text 10 would come first.
int SpielerGrid::vergleicheGenerisch(const QString& a, const QString& b) {
    const auto zahlA = leseZahl(a);
    const auto zahlB = leseZahl(b);
    if (zahlA && zahlB) return *zahlA < *zahlB ? -1 : (*zahlA > *zahlB ? 1 : 0);
    if (zahlA) return -1;
    if (zahlB) return 1;
    QCollator sortierung{QLocale()};
    sortierung.setNumericMode(false);
    const int ergebnis = sortierung.compare(a, b);
    return ergebnis != 0 ? ergebnis : a.compare(b);
}

void SpielerGrid::anzeigeSortieren() {
    // Each call flips the stored direction first, so repeated double clicks alternate between
    // ascending and descending.
    turnier_.sortRichtung = static_cast<std::int16_t>((turnier_.sortRichtung + 1) % 2);
    const bool absteigend = turnier_.sortRichtung == 1;
    const int spalte = std::max(currentColumn(), 0);
    if (rowCount() == 0 || spalte >= columnCount()) return;

    // The items are taken out of every row, the rows are sorted by the key column's text, and the
    // items are set back. The stable sort keeps rows with equal keys in their previous order. Only
    // the display is reordered.
    Zeichenpause pause(*this);
    struct Zeile {
        QString schluessel;
        std::vector<QTableWidgetItem*> zellen;
    };
    std::vector<Zeile> zeilenListe;
    for (int qtZeile = 0; qtZeile < rowCount(); ++qtZeile) {
        Zeile z;
        const QTableWidgetItem* schluessel = item(qtZeile, spalte);
        z.schluessel = schluessel ? schluessel->text() : QString();
        for (int s = 0; s < columnCount(); ++s) z.zellen.push_back(takeItem(qtZeile, s));
        zeilenListe.push_back(std::move(z));
    }
    std::stable_sort(zeilenListe.begin(), zeilenListe.end(),
                     [absteigend](const Zeile& a, const Zeile& b) {
                         const int v = vergleicheGenerisch(a.schluessel, b.schluessel);
                         return absteigend ? v > 0 : v < 0;
                     });
    for (int qtZeile = 0; qtZeile < int(zeilenListe.size()); ++qtZeile)
        for (int s = 0; s < columnCount(); ++s) setItem(qtZeile, s, zeilenListe[qtZeile].zellen[s]);
}

void SpielerGrid::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::RightButton) {
        // The current row stays as it is; the window opens the pop-up menu.
        ereignis->accept();
        // The position is passed both in viewport coordinates and in screen coordinates.
        emit rechteMaustaste(ereignis->position().toPoint(), ereignis->globalPosition().toPoint());
        return;
    }
    QTableWidget::mousePressEvent(ereignis);
}

void SpielerGrid::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    // Double clicks with any other button get the table's default handling.
    if (ereignis->button() != Qt::LeftButton) {
        QTableWidget::mouseDoubleClickEvent(ereignis);
        return;
    }
    // A double click on a cell makes it current first (its column decides the sort).
    const QModelIndex index = indexAt(ereignis->position().toPoint());
    if (index.isValid()) setCurrentCell(index.row(), index.column());
    ereignis->accept();
    // A left double click skips the default handling and only sorts.
    anzeigeSortieren();
}
