// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player grid `gridSpieler` shows, as a Qt table model: the header texts, one row per
// shown player in display order, the cell texts, their alignment and the grey of the odd rounds.
//
// A row keeps what the grid last wrote into it, not the live record: the place changes only with
// a rebuild, the name and the active text only when written, the points only with a refresh of
// that player. So the grid shows new totals next to the old places until the next rebuild, as
// the windows expect. Texts are formatted when the view asks for them; a rebuild copies the
// player records and sends one reset, a refresh or a display sort one dataChanged.
//
// Rows here are Qt's (0-based); the grid widget translates to the row numbers of the rules.

#include "core/turnier.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <array>
#include <cstdint>
#include <vector>

class SpielerTabellenModell : public QAbstractTableModel {
    Q_OBJECT
    struct Zeile;

public:
    // The fixed columns; every round r adds two: its game points and its mode points.
    enum Spalte { Platz, Name, Id, Aktiv, Spielpunkte, Moduspunkte };
    static constexpr int REGISTERSPALTEN = Aktiv + 1;
    static constexpr int PUNKTESPALTEN = Moduspunkte + 1;
    static int spalteSpielpunkte(int runde) { return Spielpunkte + 2 * runde; }
    static int spalteModuspunkte(int runde) { return Moduspunkte + 2 * runde; }
    // The round of a column, 0 for the fixed columns.
    static int rundeDerSpalte(int spalte) {
        return spalte < PUNKTESPALTEN ? 0 : (spalte - Spielpunkte) / 2;
    }
    // Grey of the two columns of every odd round.
    static QColor rundenGrau() { return QColor(210, 210, 210); }
    // Every cell of a row gives the row datum, its player's id, under this role.
    static constexpr int ZEILENDATUM_ROLLE = Qt::UserRole;

    explicit SpielerTabellenModell(const Turnier& turnier, QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int spalte, Qt::Orientation richtung,
                        int rolle = Qt::DisplayRole) const override;

    // The text of a cell; empty outside the table.
    QString text(int zeile, int spalte) const;
    // The player id of a row; 0 for a row that does not exist.
    int spielerId(int zeile) const;
    // The first row showing the player; -1 if none.
    int zeileVon(int id) const;

    // No rows, the four registry columns.
    void leeren();
    // Keeps the rows and sets the columns for the given number of rounds.
    void setzeRunden(int runden);
    // Appends the row of a newly added player: place 1, name, id, active text; no points yet.
    void neueZeile(int slot);
    // The rows of several new players at once, in this order; slots outside the table are skipped.
    void neueZeilen(const QList<int>& plaetze);
    void entferneZeile(int zeile);
    void setzeName(int zeile, const QString& name);
    // Writes the slot's active text into its player's row.
    void zeigeAktiv(int slot);
    // Writes the totals and the points of every drawn round into the player's row, as far as
    // the columns reach; the other cells stay.
    void aktualisierePunkte(int id);
    // Rebuilds everything from the player table: the columns of the settings' rounds and one row
    // per registered player in table order, with place, name, id, active text and points.
    void neuAufbauen();
    // What the grid shows now, to be shown again as it was (the undo history): the columns and
    // every row as last written. zeige() puts it back with one reset.
    struct Ansicht {
        int spalten = REGISTERSPALTEN;
        std::vector<Zeile> zeilen;
    };
    Ansicht ansicht() const;
    void zeige(const Ansicht& ansicht);
    // Orders the rows by the texts of one column with the grid's generic comparison; rows of
    // equal texts keep their order. Every row keeps its position's meaning for the view: only
    // the contents move, so the current cell stays where it is.
    void sortiere(int spalte, bool absteigend);

    // Two texts that both read as numbers compare as numbers, otherwise as texts (locale
    // collation); a number comes before a text. <0, 0, >0.
    static int vergleicheGenerisch(const QString& a, const QString& b);

private:
    struct Zeile {
        int id = 0;
        int platz = 1;
        QString name;
        QString aktiv;
        bool mitSummen = false;  // the totals have been written
        int runden = 0;          // the columns of rounds 1..runden have been written
        std::array<std::int32_t, MAX_RUNDEN + 1> spielpunkte{};
        std::array<double, MAX_RUNDEN + 1> moduspunkte{};
    };

    int runden() const;
    int rundenzahlDerEinstellungen() const;
    void schreibePunkte(Zeile& zeile, const SpielerDaten& sp) const;
    void meldeZeileGeaendert(int zeile, int vonSpalte, int bisSpalte);

    const Turnier& turnier_;
    int spalten_ = REGISTERSPALTEN;
    std::vector<Zeile> zeilen_;
};
