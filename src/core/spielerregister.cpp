// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spielerregister.h"

#include "core/uhr.h"

#include <QLocale>

QString meldungMaximaleSpielerzahl() {
    return QStringLiteral("Maximale Spielerzahl erreicht");
}

int addSpieler(Turnier& t, const QString& name) {
    // Slots are searched from 1 upward, so a slot freed by loescheSpieler is filled again before
    // any higher free slot. Its id is not touched here, so the new player takes over that slot's
    // id.
    for (int s = 1; s <= MAX_SPIELER; ++s) {
        SpielerDaten& sp = t.spieler[s];
        if (sp.belegt) continue;
        sp.belegt = true;
        sp.aktiv = true;
        sp.name = name;
        ++t.spielerAnzahl;
        return s;
    }
    return -1;
}

QString naechsterName(QString& rest) {
    // Each call removes the first word and the blank after it. For "Anna  Bob", the blank at 4
    // gives "Anna" and leaves " Bob". The leading blank then gives "" and leaves "Bob". With no
    // blank left, "Bob" is returned and rest is cleared.
    const int blank = rest.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        const QString name = rest;
        rest.clear();
        return name;
    }
    const QString name = rest.left(blank);
    rest = rest.mid(blank + 1);
    return name;
}

QStringList teileNamen(const QString& text) {
    QStringList namen;
    QString rest = text;
    // The loop ends because each call either shortens rest by at least the blank or clears it.
    while (!rest.isEmpty()) {
        const QString name = naechsterName(rest);
        if (!name.isEmpty()) namen << name;
    }
    return namen;
}

bool registerOffen(const Turnier& t) {
    return t.angezeigteRunde == 0;
}

bool loescheSpieler(Turnier& t, int id) {
    // The id is mapped to a slot through getSpielerPos, because the caller passes a player id, not
    // a slot index.
    if (!registerOffen(t) || id <= 0) return false;
    const int slot = getSpielerPos(t, id);
    // The belegt test stops a second delete of the same player from lowering spielerAnzahl again.
    if (slot < 0 || !t.spieler[slot].belegt) return false;
    t.spieler[slot].belegt = false;
    --t.spielerAnzahl;
    return true;
}

QString umbenennenFrage(const QString& name) {
    return QStringLiteral("Neuer Name von ") + name + QLatin1Char('?');
}

bool benenneSpielerUm(Turnier& t, int id, const QString& neuerName) {
    if (neuerName.isEmpty()) return false;
    const int slot = getSpielerPos(t, id);
    // Only the id lookup is checked here, not belegt.
    if (slot < 0) return false;
    t.spieler[slot].name = neuerName;
    return true;
}

namespace {
// Index 0 of spieler is unused, so slot 0 is rejected along with anything above MAX_SPIELER.
bool gueltigerSlot(int slot) {
    return slot >= 1 && slot <= MAX_SPIELER;
}
}  // namespace

QString getSpielerAktivText(const Turnier& t, int slot) {
    // Both a slot outside 1..MAX_SPIELER and a valid slot with aktiv false fall to "Nein".
    return gueltigerSlot(slot) && t.spieler[slot].aktiv ? QStringLiteral("Ja")
                                                        : QStringLiteral("Nein");
}

QString aktivMenueText(const Turnier& t, int slot) {
    // An empty text lets the caller tell an invalid slot from a real caption.
    if (!gueltigerSlot(slot)) return QString();
    const SpielerDaten& sp = t.spieler[slot];
    return sp.name + (sp.aktiv ? QStringLiteral(" in den deaktiven Status setzen")
                               : QStringLiteral(" in den aktiven Status setzen"));
}

bool toggleAktiv(Turnier& t, int slot) {
    if (!gueltigerSlot(slot)) return false;
    t.spieler[slot].aktiv = !t.spieler[slot].aktiv;
    return true;
}

QString uhrzeitText(const QTime& zeit) {
    // The long format is the one with seconds; its time-zone part ("t") is dropped.
    const QString format = QLocale().timeFormat(QLocale::LongFormat);
    // The loop drops every unquoted 't'. A quote toggles the literal state, so a 't' inside quoted
    // text stays, and a doubled quote toggles twice and changes nothing. Example: "HH:mm:ss t"
    // becomes "HH:mm:ss ", and simplified() removes the blank left behind.
    QString ohneZone;
    bool inAnfuehrung = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) inAnfuehrung = !inAnfuehrung;
        if (!inAnfuehrung && c == QLatin1Char('t')) continue;
        ohneZone += c;
    }
    return QLocale().toString(zeit, ohneZone.simplified());
}

QString statusbarText(const QString& text, bool mitZeit) {
    if (!mitZeit) return text;
    // jetzt() is used instead of the system clock, so a clock fixed by uhrFestlegen gives a
    // repeatable text.
    return text + QStringLiteral(" (") + uhrzeitText(jetzt().time()) + QLatin1Char(')');
}
