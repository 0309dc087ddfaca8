// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/modelle/spielertabellenmodell.h"

#include "core/spielerregister.h"
#include "core/zahlen.h"

#include <QBrush>
#include <QCollator>
#include <algorithm>
#include <numeric>
#include <optional>

namespace {

// Place, id and active text are centred, the name sits left, and every other column is
// right-aligned.
Qt::Alignment ausrichtung(int spalte) {
    switch (spalte) {
        case SpielerTabellenModell::Platz:
        case SpielerTabellenModell::Id:
        case SpielerTabellenModell::Aktiv:
            return Qt::AlignCenter;
        case SpielerTabellenModell::Name:
            return Qt::AlignLeft | Qt::AlignVCenter;
        default:
            return Qt::AlignRight | Qt::AlignVCenter;  // the points are numbers
    }
}

// A cell text as the generic comparison reads it: its number, if it reads as one.
struct Sortierschluessel {
    // leseZahl runs once per key, so sortiere reads each cell's number once rather than at every
    // comparison.
    explicit Sortierschluessel(const QString& t) : text(t), zahl(leseZahl(t)) {}
    QString text;
    std::optional<double> zahl;
};

// Numbers compare as numbers and come before texts; texts compare by the locale's collation.
class GenerischerVergleich {
public:
    // Numeric mode is off: texts that are not whole numbers compare by collation character by
    // character, so "Runde 10" sorts before "Runde 2".
    GenerischerVergleich() : sortierung_(QLocale()) { sortierung_.setNumericMode(false); }

    int operator()(const Sortierschluessel& a, const Sortierschluessel& b) const {
        // Both numbers compare by value, so "3" comes before "12" although as texts it would
        // follow it.
        if (a.zahl && b.zahl) return *a.zahl < *b.zahl ? -1 : (*a.zahl > *b.zahl ? 1 : 0);
        if (a.zahl) return -1;
        if (b.zahl) return 1;
        const int ergebnis = sortierung_.compare(a.text, b.text);
        // When the collation calls two different texts equal, the plain code-unit compare decides,
        // so only identical texts tie.
        return ergebnis != 0 ? ergebnis : a.text.compare(b.text);
    }

private:
    QCollator sortierung_;
};

// For r rounds this is the last mode-points column plus one: r = 3 gives 5 + 6 + 1 = 12 columns (4
// registry, 2 totals, 6 round columns); r = 0 gives 6.
int spaltenFuer(int runden) {
    return SpielerTabellenModell::spalteModuspunkte(runden) + 1;
}

}  // namespace

// turnier_ is a reference and must outlive the model; it is read only when rows are built or
// refreshed.
SpielerTabellenModell::SpielerTabellenModell(const Turnier& turnier, QObject* eltern)
    : QAbstractTableModel(eltern), turnier_(turnier) {}

int SpielerTabellenModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : int(zeilen_.size());
}

int SpielerTabellenModell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : spalten_;
}

QVariant SpielerTabellenModell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid()) return {};
    switch (rolle) {
        case Qt::DisplayRole:
            return text(index.row(), index.column());
        case Qt::TextAlignmentRole:
            return int(ausrichtung(index.column()));
        case Qt::BackgroundRole:
            // rundeDerSpalte gives 0 for the fixed columns, so only round columns turn grey: round
            // 1 is columns 6 and 7, round 3 is 10 and 11, and round 2 (8 and 9) stays white.
            if (rundeDerSpalte(index.column()) % 2 == 1) return QBrush(rundenGrau());
            return {};
        case ZEILENDATUM_ROLLE:
            // Every column of a row returns the same id, so a selection in any cell can find its
            // player.
            return spielerId(index.row());
        default:
            return {};
    }
}

QVariant SpielerTabellenModell::headerData(int spalte, Qt::Orientation richtung, int rolle) const {
    // Vertical headers, other roles and columns outside 0..spalten_-1 go to the base class.
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole || spalte < 0 || spalte >= spalten_)
        return QAbstractTableModel::headerData(spalte, richtung, rolle);
    switch (spalte) {
        case Platz:
            return QStringLiteral("Platz");
        case Name:
            return QStringLiteral("Name");
        case Id:
            return QStringLiteral("ID");
        case Aktiv:
            return QStringLiteral("Aktiv");
        case Spielpunkte:
            return QStringLiteral("Spielpkt.");
        case Moduspunkte:
            return QStringLiteral("Moduspkt.");
        default:
            // The game-points column of a round is the even one: column 8 gives round 2 and "Runde
            // 2", column 9 gives "Modus 2".
            const int runde = rundeDerSpalte(spalte);
            return (spalte == spalteSpielpunkte(runde) ? QStringLiteral("Runde ")
                                                       : QStringLiteral("Modus ")) +
                   QString::number(runde);
    }
}

QString SpielerTabellenModell::text(int zeile, int spalte) const {
    // Out-of-range cells give an empty text, which data() and sortiere both rely on.
    if (zeile < 0 || zeile >= rowCount() || spalte < 0 || spalte >= spalten_) return {};
    const Zeile& z = zeilen_[zeile];
    switch (spalte) {
        case Platz:
            return QString::number(z.platz);
        case Name:
            return z.name;
        case Id:
            return QString::number(z.id);
        case Aktiv:
            return z.aktiv;
        case Spielpunkte:
            // Totals show only after schreibePunkte set mitSummen, so a row added by neueZeilen
            // shows empty totals rather than zeros.
            return z.mitSummen ? QString::number(z.spielpunkte[0]) : QString();
        case Moduspunkte:
            return z.mitSummen ? formatModuspunkte(z.moduspunkte[0]) : QString();
        default:
            const int runde = rundeDerSpalte(spalte);
            // Rounds never written into this row stay empty: with z.runden = 2 the round 3 columns
            // show nothing, though the arrays hold 0 there.
            if (runde > z.runden) return {};
            return spalte == spalteSpielpunkte(runde) ? QString::number(z.spielpunkte[runde])
                                                      : formatModuspunkte(z.moduspunkte[runde]);
    }
}

int SpielerTabellenModell::spielerId(int zeile) const {
    // Rows outside the table give id 0.
    return zeile >= 0 && zeile < rowCount() ? zeilen_[zeile].id : 0;
}

int SpielerTabellenModell::zeileVon(int id) const {
    const auto z = std::find_if(zeilen_.cbegin(), zeilen_.cend(),
                                [id](const Zeile& zeile) { return zeile.id == id; });
    // Linear search; if two rows share an id, the first one is returned.
    return z == zeilen_.cend() ? -1 : int(z - zeilen_.cbegin());
}

int SpielerTabellenModell::runden() const {
    // The last column's round is the highest round the columns reach: 12 columns give round 3; the
    // six fixed columns give 0.
    return std::max(0, rundeDerSpalte(spalten_ - 1));
}

int SpielerTabellenModell::rundenzahlDerEinstellungen() const {
    // Clamped to 0..MAX_RUNDEN, so the column count never exceeds what the arrays of MAX_RUNDEN +
    // 1 entries can back.
    return std::clamp(int(turnier_.einstellungen.rundenzahl), 0, MAX_RUNDEN);
}

void SpielerTabellenModell::leeren() {
    beginResetModel();
    zeilen_.clear();
    // Only the registry columns remain, so schreibePunkte writes nothing until setzeRunden or
    // neuAufbauen adds points columns.
    spalten_ = REGISTERSPALTEN;
    endResetModel();
}

void SpielerTabellenModell::setzeRunden(int runden) {
    // Even 0 rounds gives 6 columns, so a table emptied by leeren also gains the two totals
    // columns here.
    const int neu = spaltenFuer(std::clamp(runden, 0, MAX_RUNDEN));
    if (neu > spalten_) {
        // New columns are appended at the end; existing rows have no rounds written there, so they
        // show empty.
        beginInsertColumns({}, spalten_, neu - 1);
        spalten_ = neu;
        endInsertColumns();
    } else if (neu < spalten_) {
        beginRemoveColumns({}, neu, spalten_ - 1);
        spalten_ = neu;
        // Inside the removal, each row's written round count is cut to the new column count so
        // text() never reads a round without a column; this-> selects the member runden() over the
        // parameter of the same name.
        for (Zeile& z : zeilen_) z.runden = std::min(z.runden, this->runden());
        endRemoveColumns();
    }
}

void SpielerTabellenModell::neueZeile(int slot) {
    neueZeilen({slot});
}

void SpielerTabellenModell::neueZeilen(const QList<int>& plaetze) {
    QList<int> gueltige;
    for (const int slot : plaetze)
        if (slot >= 1 && slot <= MAX_SPIELER) gueltige << slot;
    if (gueltige.isEmpty()) return;
    // All valid rows are announced in one insert at the end: three rows added to a table of 5
    // become rows 5 to 7.
    beginInsertRows({}, rowCount(), rowCount() + int(gueltige.size()) - 1);
    for (const int slot : gueltige) {
        const SpielerDaten& sp = turnier_.spieler[slot];
        // Place 1 and empty points: mitSummen stays false and runden 0 until a refresh of that
        // player.
        zeilen_.push_back({sp.id, 1, sp.name, getSpielerAktivText(turnier_, slot)});
    }
    endInsertRows();
}

void SpielerTabellenModell::entferneZeile(int zeile) {
    if (zeile < 0 || zeile >= rowCount()) return;
    beginRemoveRows({}, zeile, zeile);
    // Later rows move up one position; the other methods find rows by id through zeileVon, not by
    // a stored position.
    zeilen_.erase(zeilen_.begin() + zeile);
    endRemoveRows();
}

void SpielerTabellenModell::meldeZeileGeaendert(int zeile, int vonSpalte, int bisSpalte) {
    // Only the display role is reported, since only texts change in a row.
    emit dataChanged(index(zeile, vonSpalte), index(zeile, bisSpalte), {Qt::DisplayRole});
}

void SpielerTabellenModell::setzeName(int zeile, const QString& name) {
    if (zeile < 0 || zeile >= rowCount()) return;
    zeilen_[zeile].name = name;
    meldeZeileGeaendert(zeile, Name, Name);
}

void SpielerTabellenModell::zeigeAktiv(int slot) {
    if (slot < 1 || slot > MAX_SPIELER) return;
    // The row is found by the id of the player now in that slot; a player without a row is
    // skipped.
    const int zeile = zeileVon(turnier_.spieler[slot].id);
    if (zeile < 0) return;
    zeilen_[zeile].aktiv = getSpielerAktivText(turnier_, slot);
    meldeZeileGeaendert(zeile, Aktiv, Aktiv);
}

void SpielerTabellenModell::schreibePunkte(Zeile& zeile, const SpielerDaten& sp) const {
    // With only the registry columns there is nowhere to show points, so the row is left as it was
    // and mitSummen stays false.
    if (spalten_ <= Spielpunkte) return;  // no points columns yet
    zeile.mitSummen = true;
    zeile.spielpunkte[0] = sp.spielpunkte[0];
    zeile.moduspunkte[0] = sp.moduspunkte[0];
    // Rounds copied are the played rounds, clamped, but no more than the columns reach: 5 played
    // with columns for 3 rounds copies rounds 1 to 3.
    const int gespielt =
        std::min(std::clamp(int(turnier_.gespielteRunden), 0, MAX_RUNDEN), runden());
    for (int r = 1; r <= gespielt; ++r) {
        zeile.spielpunkte[r] = sp.spielpunkte[r];
        zeile.moduspunkte[r] = sp.moduspunkte[r];
    }
    // A refresh never lowers the row's round count, so rounds written earlier stay shown when
    // fewer are copied now.
    zeile.runden = std::max(zeile.runden, gespielt);
}

void SpielerTabellenModell::aktualisierePunkte(int id) {
    const int zeile = zeileVon(id);
    // A result of getSpielerPos below 1 is treated as no slot, and the row is left unchanged.
    const int slot = getSpielerPos(turnier_, id);
    if (zeile < 0 || slot < 1 || spalten_ <= Spielpunkte) return;
    schreibePunkte(zeilen_[zeile], turnier_.spieler[slot]);
    // The change is reported from the game-points total to the last column, covering totals and
    // all rounds.
    meldeZeileGeaendert(zeile, Spielpunkte, spalten_ - 1);
}

void SpielerTabellenModell::neuAufbauen() {
    beginResetModel();
    // The columns follow the settings, and the rows the tournament's slots 1..spielerAnzahl
    // (clamped) in slot order.
    spalten_ = spaltenFuer(rundenzahlDerEinstellungen());
    zeilen_.clear();
    const int anzahl = std::clamp(int(turnier_.spielerAnzahl), 0, MAX_SPIELER);
    zeilen_.reserve(anzahl);
    for (int s = 1; s <= anzahl; ++s) {
        const SpielerDaten& sp = turnier_.spieler[s];
        // Here the place comes from the record, unlike the place 1 of neueZeilen.
        zeilen_.push_back({sp.id, sp.platz, sp.name, getSpielerAktivText(turnier_, s)});
        schreibePunkte(zeilen_.back(), sp);
    }
    endResetModel();
}

SpielerTabellenModell::Ansicht SpielerTabellenModell::ansicht() const {
    // A copy of the column count and of every row as last written.
    return {spalten_, zeilen_};
}

// Columns and rows are replaced together inside one reset, so the view never sees the rows of one
// snapshot with the columns of another.
void SpielerTabellenModell::zeige(const Ansicht& ansicht) {
    beginResetModel();
    spalten_ = ansicht.spalten;
    zeilen_ = ansicht.zeilen;
    endResetModel();
}

int SpielerTabellenModell::vergleicheGenerisch(const QString& a, const QString& b) {
    // Each call builds a fresh comparator, and with it a collator for the current default locale.
    return GenerischerVergleich()(Sortierschluessel(a), Sortierschluessel(b));
}

void SpielerTabellenModell::sortiere(int spalte, bool absteigend) {
    // An empty table or an invalid column changes nothing and sends no signal.
    if (zeilen_.empty() || spalte < 0 || spalte >= spalten_) return;
    std::vector<Sortierschluessel> schluessel;
    schluessel.reserve(zeilen_.size());
    // The keys come from the shown texts, so a round column sorts by what its cells display.
    for (int z = 0; z < rowCount(); ++z) schluessel.emplace_back(text(z, spalte));
    std::vector<int> folge(zeilen_.size());
    // Row positions are sorted rather than the rows, so schluessel[i] stays aligned with the
    // original row i.
    std::iota(folge.begin(), folge.end(), 0);
    const GenerischerVergleich vergleich;
    // Descending flips the comparison instead of reversing the result, so equal rows keep their
    // order in both directions.
    std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) {
        const int v = vergleich(schluessel[a], schluessel[b]);
        return absteigend ? v > 0 : v < 0;
    });
    std::vector<Zeile> sortiert;
    sortiert.reserve(zeilen_.size());
    // The rows move into the new order; the moved-from rows are discarded on the next line.
    for (const int z : folge) sortiert.push_back(std::move(zeilen_[z]));
    zeilen_ = std::move(sortiert);
    // A dataChanged over the whole table instead of a layout change keeps the view's indexes, so
    // the current cell and selection stay at their positions while the contents beneath them
    // change.
    emit dataChanged(index(0, 0), index(rowCount() - 1, spalten_ - 1), {Qt::DisplayRole});
}
