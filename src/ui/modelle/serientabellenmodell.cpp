// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/modelle/serientabellenmodell.h"

#include "core/zahlen.h"

namespace {

// The column numbers data() reads: rank, name, event count and points, then one column per event,
// so column 4 is event 0 and column 6 is event 2.
enum Spalte { SpaltePlatz, SpalteName, SpalteEvents, SpaltePunkte, ErsteEventSpalte };

}  // namespace

// Both lists change inside one reset, so a table with a different number of events needs no column
// inserts or removals; the view asks again for every count, header and cell.
void SerienTabellenModell::setTabelle(const QStringList& kopf, const QList<SerienZeile>& tabelle) {
    beginResetModel();
    kopf_ = kopf;
    tabelle_ = tabelle;
    endResetModel();
}

int SerienTabellenModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : tabelle_.size();
}

int SerienTabellenModell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : kopf_.size();
}

QVariant SerienTabellenModell::data(const QModelIndex& index, int rolle) const {
    // Rows past the table and invalid indexes give an empty value.
    if (!index.isValid() || index.row() >= tabelle_.size()) return QVariant();
    if (rolle == Qt::TextAlignmentRole)
        return index.column() == SpalteName ? QVariant()
                                            : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (rolle != Qt::DisplayRole) return QVariant();
    const SerienZeile& z = tabelle_[index.row()];
    switch (index.column()) {
        case SpaltePlatz:
            // A place of 0 shows as an empty cell, not as "0".
            return z.platz ? QString::number(z.platz) : QString();
        case SpalteName:
            return z.name;
        case SpalteEvents:
            return QString::number(z.events);
        case SpaltePunkte:
            return formatModuspunkte(z.punkte);
        default: {
            const int event = index.column() - ErsteEventSpalte;
            // An event column the row has no cell for shows empty: with kopf_ naming 7 columns and
            // a row of 2 cells, column 6 (event 2) is blank.
            return event < z.zellen.size() ? serienZellenText(z.zellen[event]) : QString();
        }
    }
}

QVariant SerienTabellenModell::headerData(int abschnitt, Qt::Orientation richtung,
                                          int rolle) const {
    // Vertical headers, other roles and sections past kopf_ take the base class's default.
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole && abschnitt < kopf_.size())
        return kopf_[abschnitt];
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}
