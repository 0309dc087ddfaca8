// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The series table for the window's view: one row per player, the columns of `serienKopf`;
// each text is made when the view asks for it, so a new table is one model reset.

#include "results/serienwertung.h"

#include <QAbstractTableModel>
#include <QStringList>

class SerienTabellenModell : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTabelle(const QStringList& kopf, const QList<SerienZeile>& tabelle);

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung,
                        int rolle = Qt::DisplayRole) const override;

private:
    QStringList kopf_;
    QList<SerienZeile> tabelle_;
};
