// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/begegnungen.h"

#include <QStringList>
#include <algorithm>

namespace {

// One more than the highest ID, so an ID indexes the matrix directly; row and column 0 stay
// unused.
constexpr int IDS = MAX_SPIELER + 1;

bool gueltigeId(int id) {
    return id >= 1 && id <= MAX_SPIELER;
}

}  // namespace

Begegnungen::Begegnungen(const Turnier& t, int bisRunde) : runden_(IDS * IDS, 0) {
    // Clamped to the rounds played and to MAX_RUNDEN; a negative or zero bound gives an empty
    // history.
    const int letzte = std::clamp(bisRunde, 0, std::min(int(t.gespielteRunden), MAX_RUNDEN));
    for (int runde = 1; runde <= letzte; ++runde) {
        // Round r sets bit r; bit 0 is never set.
        const auto bit = static_cast<std::uint16_t>(1u << runde);
        for (const QList<int>& tisch : tischeDerRunde(t, runde))
            for (int a = 0; a < tisch.size(); ++a)
                for (int b = a + 1; b < tisch.size(); ++b) {
                    // Empty seats (0) and IDs out of range are skipped, so they meet nobody.
                    if (!gueltigeId(tisch[a]) || !gueltigeId(tisch[b])) continue;
                    // Both orders are set, so a lookup needs no ordering of the two IDs.
                    runden_[tisch[a] * IDS + tisch[b]] |= bit;
                    runden_[tisch[b] * IDS + tisch[a]] |= bit;
                }
    }
}

std::uint16_t Begegnungen::maske(int idA, int idB) const {
    if (!gueltigeId(idA) || !gueltigeId(idB)) return 0;
    return runden_[idA * IDS + idB];
}

QList<int> Begegnungen::runden(int idA, int idB) const {
    QList<int> liste;
    const std::uint16_t m = maske(idA, idB);
    // Bits are read from round 1 upward, which gives the ascending list.
    for (int runde = 1; runde <= MAX_RUNDEN; ++runde)
        if (m & (1u << runde)) liste << runde;
    return liste;
}

QList<QList<int>> tischeDerRunde(const Turnier& t, int runde) {
    QList<QList<int>> tische;
    if (runde < 1 || runde > MAX_RUNDEN) return tische;
    const int anzahl = tischanzahl(t, runde);
    // Counts the occupied seats still to find; the walk stops once spielerAnzahl players are
    // found, and a negative count gives no tables.
    int uebrig = std::max(0, int(t.spielerAnzahl));
    for (int tisch = 1; tisch <= anzahl && uebrig > 0; ++tisch) {
        const int groesse = tischgroesse(t, runde, tisch);
        QList<int> ids;
        for (int sitz = 1; sitz <= groesse && uebrig > 0; ++sitz) {
            const int id = t.sitzplan[runde][tisch][sitz];
            ids << id;
            if (id != 0) --uebrig;  // an empty chair counts toward no player, as in the round grid
        }
        tische << ids;
    }
    return tische;
}

int wiederholteBegegnungen(const Turnier& t, int runde) {
    // The history ends before the round, so its own seating never counts as earlier; for round 1
    // it is empty.
    const Begegnungen vorher(t, runde - 1);
    int anzahl = 0;
    // Each pair is counted once (b > a). At a table {3, 5, 7} where 3–5 and 5–7 met before, the
    // result is 2; empty seats never count as met.
    for (const QList<int>& tisch : tischeDerRunde(t, runde))
        for (int a = 0; a < tisch.size(); ++a)
            for (int b = a + 1; b < tisch.size(); ++b)
                if (vorher.getroffen(tisch[a], tisch[b])) ++anzahl;
    return anzahl;
}

QList<FruehereBegegnung> fruehereBegegnungen(const Begegnungen& vorher, const QList<int>& tisch,
                                             int id) {
    QList<FruehereBegegnung> liste;
    for (int anderer : tisch) {
        // Empty seats add nothing, since runden returns an empty list for ID 0.
        if (anderer == id) continue;
        const QList<int> runden = vorher.runden(id, anderer);
        if (!runden.isEmpty()) liste.append({anderer, runden});
    }
    return liste;
}

QString begegnungsText(const Turnier& t, const QList<FruehereBegegnung>& begegnungen) {
    if (begegnungen.isEmpty()) return QString();
    QStringList teile;
    for (const FruehereBegegnung& b : begegnungen) {
        QStringList runden;
        // The rounds of one opponent are joined inside one pair of parentheses, e.g. "Carl (Runde
        // 2, 4)".
        for (int r : b.runden) runden << QString::number(r);
        teile << QStringLiteral("%1 (Runde %2)")
                     .arg(getSpielername(t, b.id), runden.join(QStringLiteral(", ")));
    }
    return QStringLiteral("Schon getroffen: ") + teile.join(QStringLiteral(", "));
}

QString wiederholungsStatus(int runde, int anzahl) {
    if (runde < 1) return QString();
    return QStringLiteral("Wiederholte Begegnungen in Runde %1: %2").arg(runde).arg(anzahl);
}
