// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the player registry.

#include "core/spielerimport.h"
#include "core/spielername.h"
#include "core/spielerregister.h"
#include "results/rangliste.h"
#include "sitzung/turniersitzung.h"

#include <QElapsedTimer>

namespace {

// A long registration shows its progress once a frame has passed.
constexpr qint64 EIN_BILD_MS = 16;

}  // namespace

bool Turniersitzung::trageSpielerEin(const QString& name) {
    Schritt schritt(*this, QStringLiteral("Spieler eingetragen"));
    const int slot = addSpieler(turnier_, name);
    if (slot < 0) {
        schritt.ohneAenderung();
        emit hinweis(meldungMaximaleSpielerzahl());
        return false;
    }
    emit spielerEingetragen({slot});
    return true;
}

// The whole text is one step, so one undo takes back every name it added. The block closes the
// step before the message about refused names, so that dialog comes after schrittBeendet and
// geaendert() have been announced.
void Turniersitzung::trageNamenEin(const QString& text, EintragsFortschritt& fortschritt) {
    QStringList abgelehnt;  // the first GEZEIGTE_NAMEN refused names, with their reasons
    int abgelehntAnzahl = 0;
    {
        Schritt schritt(*this, QStringLiteral("Spieler eingetragen"));
        // The names are taken one at a time; the new rows and the rest of the text follow once
        // a frame has passed and at the end, so a long list visibly empties without a redraw
        // per name.
        QString rest = text;
        QList<int> neue;
        const auto zeigeStand = [&] {
            if (!neue.isEmpty()) emit spielerEingetragen(neue);
            neue.clear();
            fortschritt.zeigeRest(rest);
        };
        QElapsedTimer seitEreignissen;
        seitEreignissen.start();
        bool eingetragen = false;
        while (!rest.isEmpty()) {
            const QString name = naechsterName(rest);
            // Empty names are neither refused nor added; only a non-empty name with a reason from
            // namensFehler counts as refused.
            if (const QString grund = namensFehler(name); !name.isEmpty() && !grund.isEmpty()) {
                // Every refused name is counted, but only the first GEZEIGTE_NAMEN are kept. With
                // a limit of 10 and 13 refusals, the message lists ten names and then "und 3
                // weitere".
                if (abgelehntAnzahl++ < GEZEIGTE_NAMEN) abgelehnt << namensMeldung(name, grund);
            } else if (!name.isEmpty()) {
                const int slot = addSpieler(turnier_, name);
                if (slot < 0)
                    emit hinweis(meldungMaximaleSpielerzahl());
                else
                    neue << slot;
                // Remembers whether any name got a slot; without one, the step ends as a refusal.
                eingetragen = eingetragen || slot >= 0;
            }
            if (seitEreignissen.elapsed() >= EIN_BILD_MS) {
                zeigeStand();
                // The loop goes on with the names the window hands back, not with the old rest,
                // because the director may have edited them while events ran.
                rest = fortschritt.ereignisseAbarbeiten();
                seitEreignissen.start();
            }
        }
        // Shows the rows still pending and the now empty rest.
        zeigeStand();
        if (!eingetragen) schritt.ohneAenderung();
    }
    if (abgelehntAnzahl > GEZEIGTE_NAMEN)
        abgelehnt << QStringLiteral("und %1 weitere").arg(abgelehntAnzahl - GEZEIGTE_NAMEN);
    if (!abgelehnt.isEmpty())
        dialoge_.meldung(QStringLiteral("Nicht übernommen:\n") + abgelehnt.join(QLatin1Char('\n')),
                         Symbol::Warnung);
}

// The name is read before the deletion so the step can carry it. The fixed table is dropped only
// when the deletion succeeded.
bool Turniersitzung::loescheSpieler(int id) {
    return fuehreAus(QStringLiteral("Spieler %1 gelöscht").arg(getSpielername(turnier_, id)),
                     [this, id] {
                         if (!::loescheSpieler(turnier_, id)) return false;
                         festeTische_.remove(id);
                         emit spielerGeloescht(id);
                         return true;
                     });
}

// Asking and checking happen before any step begins, so a cancelled or refused name announces no
// step at all.
bool Turniersitzung::benenneSpielerUm(int id) {
    const QString alt = getSpielername(turnier_, id);
    const auto antwort = dialoge_.eingabe(umbenennenFrage(alt));
    if (!antwort) return false;
    if (const QString grund = namensFehler(*antwort); !grund.isEmpty()) {
        dialoge_.meldung(
            QStringLiteral("Der Name wurde nicht geändert: ") + namensMeldung(*antwort, grund),
            Symbol::Warnung);
        return false;
    }
    return fuehreAus(QStringLiteral("Spieler %1 umbenannt").arg(alt), [this, id, &antwort] {
        if (!::benenneSpielerUm(turnier_, id, *antwort)) return false;
        emit spielerGeaendert(id);
        return true;
    });
}

// A slot outside 1..MAX_SPIELER returns false without a step. Inside that range, the toggle always
// counts as a change.
bool Turniersitzung::schalteAktivUm(int slot) {
    if (slot < 1 || slot > MAX_SPIELER) return false;
    const SpielerDaten& spieler = turnier_.spieler[slot];
    Schritt schritt(*this, QStringLiteral("Aktiv-Status %1").arg(spieler.name));
    toggleAktiv(turnier_, slot);
    emit spielerGeaendert(spieler.id);
    return true;
}

// Always counts as a change, even when the order comes out the same.
void Turniersitzung::berechneTabelleNeu() {
    Schritt schritt(*this, QStringLiteral("Tabelle neu berechnet"));
    setSortValue(turnier_, SortArt::Tabelle);
    emit rangfolgeGeaendert();
}
