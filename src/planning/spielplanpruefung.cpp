// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/spielplanpruefung.h"

#include "core/zahlen.h"
#include "planning/spielplaneditor.h"

#include <algorithm>
#include <optional>

namespace {

// One chair of the round with the value of its cell when that is a whole 16-bit number.
struct Stuhl {
    int tisch = 0;
    int sitz = 0;
    std::optional<std::int16_t> wert;
};

// The round's chairs, table by table and chair by chair. Every cell is read once, so the scan
// over all players stays cheap at full size.
QList<Stuhl> stuehleDerRunde(const Turnier& t, const EditorZellen& zellen) {
    QList<Stuhl> stuehle;
    for (int tisch = 1; tisch <= editorTische(t); ++tisch) {
        for (int sitz = 1; sitz <= editorStuehle(t, tisch); ++sitz) {
            const QString text = zellen.value(tisch - 1).value(sitz - 1);
            Stuhl s{tisch, sitz, std::nullopt};
            if (istGanzzahl16(text, 0, 0)) s.wert = static_cast<std::int16_t>(*leseZahl(text));
            stuehle.append(s);
        }
    }
    return stuehle;
}

bool tischeHabenZweiStuehle(const Turnier& t, Dialoge& dialoge) {
    for (int tisch = 1; tisch <= editorTische(t); ++tisch) {
        if (editorStuehle(t, tisch) <= 1) {
            dialoge.meldung(
                QString::fromUtf8("Nicht alle Tische sind mit mindestens 2 Stühlen bestückt"));
            return false;
        }
    }
    return true;
}

const QString FREIER_STUHL =
    QString::fromUtf8("Freier Stuhl vorhanden bitte diesen beseitigen oder füllen");

class Pruefung {
public:
    Pruefung(const Turnier& t, const QList<Stuhl>& stuehle, Dialoge& dialoge)
        : t_(t), stuehle_(stuehle), dialoge_(dialoge) {}

    // An empty chair refuses the seating whatever the answer to the question about missing
    // players; the IDs are tested only when everything else has passed.
    bool lauf() {
        if (!sitzordnungDurchgehen()) return false;
        if (ersterFehlender_ > 0 && !fortfahren()) return false;
        if (freierStuhlGemeldet_) return false;
        return idsInBenutzung();
    }

private:
    // Every registered player against every chair. Stops at the first player seated twice.
    bool sitzordnungDurchgehen() {
        const int anzahl = std::clamp(int(t_.spielerAnzahl), 0, MAX_SPIELER);
        for (int slot = 1; slot <= anzahl; ++slot) {
            const SpielerDaten& sp = t_.spieler[slot];
            bool gefunden = false;
            for (const Stuhl& s : stuehle_) {
                if (s.wert && *s.wert == sp.id) {
                    if (gefunden) {
                        dialoge_.meldung(QStringLiteral("Spieler mit der ID ") +
                                         QString::number(sp.id) + QStringLiteral(" (") + sp.name +
                                         QStringLiteral(") ist doppelt platziert!"));
                        return false;
                    }
                    gefunden = true;
                } else if (!s.wert) {
                    meldeFreienStuhl();
                }
            }
            if (!gefunden && ersterFehlender_ == 0) ersterFehlender_ = slot;
        }
        // Without registered players no chair has been looked at; an empty one must still not
        // pass, since only whole numbers can be seated.
        if (anzahl == 0)
            for (const Stuhl& s : stuehle_)
                if (!s.wert) meldeFreienStuhl();
        return true;
    }

    void meldeFreienStuhl() {
        if (!freierStuhlGemeldet_) dialoge_.meldung(FREIER_STUHL);
        freierStuhlGemeldet_ = true;
    }

    bool fortfahren() {
        const int id = t_.spieler[ersterFehlender_].id;
        return dialoge_.frageOkAbbrechen(
            QStringLiteral("Nicht alle Spieler sind einem Platz zugewiesen. Z.B.: ") +
                getSpielername(t_, id) + QStringLiteral(" (") + QString::number(id) +
                QStringLiteral(").\r\nTrotzdem Fortfahren?"),
            Symbol::Keines, QStringLiteral("Fortfahren?"));
    }

    // Every ID from 1 to 150 must belong to a player record in use.
    bool idsInBenutzung() {
        for (const Stuhl& s : stuehle_) {
            if (!s.wert || *s.wert < 1 || *s.wert > MAX_SPIELER) continue;
            const int pos = getSpielerPos(t_, *s.wert);
            if (pos >= 0 && t_.spieler[pos].belegt) continue;
            dialoge_.meldung(QString::fromUtf8("Nicht alle angegeben ID\u00b4s (z.B. ") +
                             QString::number(*s.wert) +
                             QStringLiteral(") spiegeln einen aktiven Spieler dar"));
            return false;
        }
        return true;
    }

    const Turnier& t_;
    const QList<Stuhl>& stuehle_;
    Dialoge& dialoge_;
    bool freierStuhlGemeldet_ = false;
    int ersterFehlender_ = 0;  // slot of the first registered player without a chair
};

}  // namespace

bool CheckDaten(const Turnier& t, const EditorZellen& zellen, Dialoge& dialoge) {
    if (!bearbeitungsrunde(t) || !tischeHabenZweiStuehle(t, dialoge)) return false;
    const QList<Stuhl> stuehle = stuehleDerRunde(t, zellen);
    return Pruefung(t, stuehle, dialoge).lauf();
}

bool SpielplanÜbernehmen(Turnier& t, const EditorZellen& zellen, Dialoge& dialoge) {
    if (!CheckDaten(t, zellen, dialoge)) return false;
    const int runde = bearbeitungsrunde(t);
    // A passed check leaves only whole numbers in the chairs.
    for (const Stuhl& s : stuehleDerRunde(t, zellen))
        t.sitzplan[runde][s.tisch][s.sitz] = s.wert.value_or(0);
    return true;
}
