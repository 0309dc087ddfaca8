// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ergebnisstring.h"

#include "core/spielername.h"
#include "core/zahlen.h"
#include "results/spielpunkte.h"

#include <QList>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

const QString KOPF = QStringLiteral("]: ");
constexpr int MAX_EINTRAEGE = MAX_SITZE;  // a group is one table

// One entry of the group being read.
struct Ergebniseintrag {
    std::int16_t id = 0;
    std::int16_t platz = 0;
    QString name;
    std::int32_t spielpunkte = 0;
    std::int16_t tischNr = 0;
};

enum class Lesart { Gueltig, Ungueltig, Unbehandelt };

// "<place><one character>,<name>,<points>", e.g. "1.,Anna,61".
Lesart leseEintrag(const QString& text, Ergebniseintrag& eintrag) {
    if (text.startsWith(QLatin1Char(','))) return Lesart::Unbehandelt;  // no place at all
    const int komma1 = text.indexOf(QLatin1Char(','));
    const int komma2 = komma1 < 0 ? -1 : text.indexOf(QLatin1Char(','), komma1 + 1);
    if (komma2 < 0 || komma2 + 1 >= text.size()) return Lesart::Ungueltig;

    const QString platz = text.left(komma1 - 1);  // the character before the comma is dropped
    const QString punkte = text.mid(komma2 + 1);
    if (!istGanzzahl16(platz, 0, 0) || !istZahl(punkte, 0, 0)) return Lesart::Ungueltig;

    // Halves go to the even neighbour (the default rounding mode).
    const double gerundet = std::nearbyint(*leseZahl(punkte));
    if (gerundet < -2147483648.0 || gerundet > 2147483647.0) return Lesart::Unbehandelt;

    eintrag.platz = static_cast<std::int16_t>(*leseZahl(platz));
    eintrag.name = text.mid(komma1 + 1, komma2 - komma1 - 1);
    eintrag.spielpunkte = static_cast<std::int32_t>(gerundet);
    return Lesart::Gueltig;
}

// The names of a refused group for the status bar: those of no registered player, and those of
// players who do not sit at the group's table in the round shown, which is the table most of the
// group's seated players sit at (of equal counts the one named first).
QString besetzungsHinweis(const Turnier& t, const QList<Ergebniseintrag>& gruppe) {
    constexpr int UNBEKANNT = 0;  // getTischNrBySpielerID gives -1 for a player not seated
    QList<int> tische;
    for (const Ergebniseintrag& e : gruppe) {
        const int id = getSpielerId(t, e.name).toInt();
        tische << (id == -1 ? UNBEKANNT : getTischNrBySpielerID(t, id, t.angezeigteRunde));
    }
    int tisch = -1;
    qsizetype meiste = 0;
    for (const int kandidat : tische)
        if (kandidat > 0 && tische.count(kandidat) > meiste) {
            meiste = tische.count(kandidat);
            tisch = kandidat;
        }
    QStringList unbekannt;
    QStringList nichtAmTisch;
    for (qsizetype i = 0; i < gruppe.size(); ++i) {
        if (tische[i] == UNBEKANNT)
            unbekannt << nameInMeldung(gruppe[i].name);
        else if (tische[i] < 0 || tische[i] != tisch)
            nichtAmTisch << nameInMeldung(gruppe[i].name);
    }
    QStringList teile;
    if (!nichtAmTisch.isEmpty())
        teile << QStringLiteral("Nicht am Tisch: ") + nichtAmTisch.join(QStringLiteral(", "));
    if (!unbekannt.isEmpty())
        teile << (teile.isEmpty() ? QStringLiteral("Unbekannt: ") : QStringLiteral("unbekannt: ")) +
                     unbekannt.join(QStringLiteral(", "));
    return teile.join(QStringLiteral("; "));
}

class Verarbeitung {
public:
    Verarbeitung(Turnier& t, Dialoge& dialoge, ErgebnisBeobachter& beobachter)
        : t_(t), dialoge_(dialoge), beobachter_(beobachter) {}

    // The rest is a view into the caller's text, moved on step by step, so a long pasted text
    // is never copied or shifted.
    EnterTaste lauf(QStringView rest) {
        bool suchen = true;
        while (!rest.isEmpty()) {
            beobachter_.ereignisseAbarbeiten();
            if (suchen) {
                suchen = !sucheKopf(rest);
            } else {
                const auto schritt = leseSchritt(rest);
                if (!schritt) return EnterTaste::Weitergeben;
                suchen = *schritt;
            }
            beobachter_.restTextGeaendert(rest);
        }
        return EnterTaste::Verschlucken;
    }

private:
    // Drops the text up to and including the next header; without one, the whole text.
    bool sucheKopf(QStringView& rest) {
        const auto kopf = rest.indexOf(KOPF);
        if (kopf < 0) {
            rest = {};
            return false;
        }
        rest = rest.mid(kopf + KOPF.size());
        gruppe_.clear();
        return true;
    }

    // Reads one entry. Returns whether the group has ended, or nothing when the run must stop.
    std::optional<bool> leseSchritt(QStringView& rest) {
        const auto blank = rest.indexOf(QLatin1Char(' '));
        if (blank == 0) return true;  // an entry cannot begin with a blank: the group is dropped

        // Entries are separated by "; ". Any other blank, the line end and the text end close
        // the group; the entry then reaches up to the blank or the line end.
        const bool trennzeichen = blank > 0 && rest.at(blank - 1) == QLatin1Char(';');
        qsizetype eintragLaenge = blank < 0 ? rest.size() : (trennzeichen ? blank - 1 : blank);
        qsizetype verbraucht = blank < 0 ? rest.size() : blank + 1;
        if (!trennzeichen) {
            const auto zeilenumbruch = rest.left(verbraucht).indexOf(QLatin1Char('\n'));
            if (zeilenumbruch >= 0) {
                const bool crlf =
                    zeilenumbruch > 0 && rest.at(zeilenumbruch - 1) == QLatin1Char('\r');
                eintragLaenge = crlf ? zeilenumbruch - 1 : zeilenumbruch;
                verbraucht = zeilenumbruch + 1;
            }
        }

        Ergebniseintrag eintrag;
        switch (leseEintrag(rest.left(eintragLaenge).toString(), eintrag)) {
            case Lesart::Unbehandelt:
                beobachter_.meldungFolgt();
                dialoge_.meldung(QStringLiteral("Unbehandelter Fehler beim Resultstring"));
                return std::nullopt;
            case Lesart::Ungueltig:
                beobachter_.meldungFolgt();
                dialoge_.meldung(
                    QStringLiteral("Nicht alle Daten konnten erfolgreich verarbeitet werden"));
                break;
            case Lesart::Gueltig:
                gruppe_.append(eintrag);
                break;
        }
        rest = rest.mid(verbraucht);

        // The text may end right after a "; ": the group ends there too.
        const bool ende = !trennzeichen || gruppe_.size() == MAX_EINTRAEGE || rest.isEmpty();
        if (ende && !gruppe_.isEmpty()) wendeGruppeAn();
        return ende;
    }

    // All players of a group must be registered and seated at one table of the round shown.
    bool besetzungStimmt() {
        const int runde = t_.angezeigteRunde;
        for (Ergebniseintrag& e : gruppe_) {
            e.id = static_cast<std::int16_t>(getSpielerId(t_, e.name).toInt());
            if (e.id == -1) return false;
            e.tischNr = static_cast<std::int16_t>(getTischNrBySpielerID(t_, e.id, runde));
            if (e.tischNr == -1 || e.tischNr != gruppe_.first().tischNr) return false;
        }
        return true;
    }

    void wendeGruppeAn() {
        if (!besetzungStimmt()) {
            beobachter_.meldungFolgt();
            beobachter_.besetzungAbgelehnt(besetzungsHinweis(t_, gruppe_));
            dialoge_.meldung(QStringLiteral(
                "Ergebnis wird ignoriert, da falsche Spielerbesetzung festgestellt wurde"));
            return;
        }
        QList<SpielerPunkte> punkte;
        for (const Ergebniseintrag& e : gruppe_) punkte.append({e.id, e.spielpunkte});
        beobachter_.speichereTisch(t_, gruppe_.first().tischNr, punkte);
    }

    Turnier& t_;
    Dialoge& dialoge_;
    ErgebnisBeobachter& beobachter_;
    QList<Ergebniseintrag> gruppe_;
};

}  // namespace

void ErgebnisBeobachter::speichereTisch(Turnier& t, int tisch, const QList<SpielerPunkte>& punkte) {
    const int runde = t.angezeigteRunde;
    for (int id : speichereSpielpunkte(t, runde, punkte)) spielerZeileGeaendert(id);
    tischErgebnisseGeaendert(tisch, runde);
}

EnterTaste verarbeiteErgebnisString(Turnier& t, const QString& text, Dialoge& dialoge,
                                    ErgebnisBeobachter& beobachter) {
    if (t.angezeigteRunde < 1) return EnterTaste::Verschlucken;
    return Verarbeitung(t, dialoge, beobachter).lauf(text);
}
