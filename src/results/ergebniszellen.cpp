// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ergebniszellen.h"

#include "core/zahlen.h"
#include "results/spielpunkte.h"

#include <Qt>

namespace {

// Prefix that vorzeichen toggles: a text starting with it is negative, and removing it makes the
// value positive.
const QString MINUS = QStringLiteral("-");

bool istRunde(int runde) {
    return runde >= 1 && runde <= MAX_RUNDEN;
}

// Stores the value for the player in the round shown through updateSpielpunkte and returns the
// cell's new text with the player rows that call reports as changed.
GridTastenFolge speichere(Turnier& t, int spielerId, const QString& text, std::int32_t wert) {
    GridTastenFolge folge;
    folge.neuerText = text;
    folge.geaenderteSpieler = updateSpielpunkte(t, spielerId, wert);
    return folge;
}

// Appends the digit; a candidate that istGanzzahl32 rejects leaves the cell and the stored value
// untouched.
GridTastenFolge ziffer(Turnier& t, int spielerId, const QString& zellText, QChar ziffer) {
    const QString kandidat = zellText + ziffer;
    if (!istGanzzahl32(kandidat, 0, 0)) return {};
    // A seat without a player gets an empty cell and nothing is stored.
    if (spielerId < 1) return {QString(), std::nullopt, {}};  // a seat the table does not have
    // A lone "0" is replaced rather than extended, so typing 5 into "0" gives "5", not "05".
    const QString text = zellText == QLatin1String("0") ? QString(ziffer) : kandidat;
    return speichere(t, spielerId, text, static_cast<std::int32_t>(*leseZahl(text)));
}

GridTastenFolge vorzeichen(Turnier& t, int spielerId, const QString& zellText) {
    if (spielerId < 1) return {};
    // Flips the sign: "12" becomes "-12", "-12" becomes "12", an empty cell becomes "-".
    const QString text = zellText.startsWith(MINUS) ? zellText.mid(1) : MINUS + zellText;
    if (istGanzzahl32(text, 0, 0))
        return speichere(t, spielerId, text, static_cast<std::int32_t>(*leseZahl(text)));
    // A lone "-" waits for its digits; a sign change past the 32-bit range is ignored.
    if (leseZahl(text)) return {};
    // Only the text is shown; no value is stored until a digit makes it a whole number.
    return {text, std::nullopt, {}};
}

// Moves right through the result columns, then to the first result column of the next table. With
// m = 4 the columns are 6..9: from column 9 of table 2 it goes to table 3, column 6; on the last
// table it stays put.
GridTastenFolge weiter(const Turnier& t, GridZelle zelle) {
    const int runde = t.angezeigteRunde;
    const int m = t.maxTischGroesse[runde];
    const int letzteSpalte = 2 * m + 1;
    if (zelle.spalte < letzteSpalte)
        return {std::nullopt, GridZelle{zelle.zeile, zelle.spalte + 1}, {}};
    if (zelle.zeile >= t.tischeProRunde[runde]) return {};
    return {std::nullopt, GridZelle{zelle.zeile + 1, m + 2}, {}};
}

}  // namespace

// With m = 4, seat 1 stands in column 6 and seat 4 in column 9.
int ergebnisSpalte(const Turnier& t, int runde, int sitz) {
    return t.maxTischGroesse[runde] + 1 + sitz;
}

QList<GridZellText> tischErgebnisZellen(const Turnier& t, int tisch, int runde) {
    QList<GridZellText> zellen;
    if (!istRunde(runde) || tisch < 1 || tisch > MAX_TISCHE) return zellen;
    // The stored size is clamped to 0..MAX_SITZE so the loop never reads past the seating rows.
    const int sitze = qBound(0, int(t.tischGroesse[runde][tisch]), MAX_SITZE);
    for (int sitz = 1; sitz <= sitze; ++sitz) {
        const int id = t.sitzplan[runde][tisch][sitz];
        const int pos = getSpielerPos(t, id);
        const QString text =
            id < 1 || pos < 0 ? QString() : QString::number(t.spieler[pos].spielpunkte[runde]);
        zellen.append({GridZelle{tisch, ergebnisSpalte(t, runde, sitz)}, text});
    }
    return zellen;
}

GridTastenFolge tasteImSpielplan(Turnier& t, GridZelle zelle, const QString& zellText, int taste) {
    const int runde = t.angezeigteRunde;
    if (!istRunde(runde)) return {};
    const int m = t.maxTischGroesse[runde];
    // Inverts ergebnisSpalte; any column outside m + 2 .. 2m + 1 gives a seat outside 1..m and the
    // key is ignored.
    const int sitz = zelle.spalte - m - 1;
    if (sitz < 1 || sitz > m || zelle.zeile < 1 || zelle.zeile > t.tischeProRunde[runde]) return {};
    const int spielerId = t.sitzplan[runde][zelle.zeile][sitz];

    if (taste >= Qt::Key_0 && taste <= Qt::Key_9)
        return ziffer(t, spielerId, zellText, QChar('0' + (taste - Qt::Key_0)));
    switch (taste) {
        case Qt::Key_Minus:
            return vorzeichen(t, spielerId, zellText);
        case Qt::Key_Backspace:
            if (spielerId < 1) return {QString(), std::nullopt, {}};
            // Backspace empties the cell and stores 0 for the player.
            return speichere(t, spielerId, QString(), 0);
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            return weiter(t, zelle);
    }
    return {};
}
