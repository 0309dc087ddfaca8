// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Series standings: a season of tournaments (events) in one table. Each event gives every
// player points (the event's mode points or points by place), the best k events of a player
// count, and the players are ranked by their counted points.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// What an event gives a player.
enum class SerienPunkte {
    Moduspunkte,           // the mode points of the event's standings
    Platztabelle,          // the director's table: place 1, 2, ...; places beyond it get 0
    SpielerzahlMinusPlatz  // players of the event - place + 1
};

// The largest number of points a place may give (either sign): far beyond any real table, and
// small enough that a player's sum over the largest series stays exact to a millionth.
constexpr double SERIEN_PLATZPUNKTE_MAX = 1e6;
// True for a value of the place table within that bound.
bool istSerienPlatzpunkteWert(double wert);

// More spellings than this make no series of people: a file holding more is refused.
constexpr int SERIEN_ALIASE_MAX = 10000;

struct SerienRegeln {
    SerienPunkte punkte = SerienPunkte::Moduspunkte;
    QList<double> platzpunkte;  // for SerienPunkte::Platztabelle
    int besteAus = 0;           // a player's best k events count; 0 = all
    int mindestens = 1;         // events a player needs to be ranked
};

// One tournament of the series as the series file keeps it.
struct SerienEvent {
    QString datei;  // relative to the series file's folder, or absolute
    QDate datum;
    QString titel;
    // The file as it was when the series last read it; a difference is reported as a change.
    qint64 groesse = -1;
    QDateTime geaendert;
};

// A spelling of a name and the name it counts as.
using SerienAlias = std::pair<QString, QString>;

// The name every spelling counts as, followed through chains (a -> b, b -> c: a counts as c); the
// first alias of a spelling holds. A ring of aliases (a -> b, b -> a), and every chain that leads
// into one, counts as the first name of the ring in alphabetical order. Worked out once for all
// aliases, in time linear in their number.
class SerienNamen {
public:
    explicit SerienNamen(const QList<SerienAlias>& aliase);
    QString operator()(const QString& name) const { return name_.value(name, name); }

private:
    QHash<QString, QString> name_;  // every spelling that is an alias, with its name
};

struct Serie {
    QString titel;
    SerienRegeln regeln;
    QList<SerienEvent> events;
    QList<SerienAlias> aliase;
};

// One player's result in an event's standings.
struct EventPlatz {
    QString name;
    int platz = 0;
    double moduspunkte = 0;
};

// The standings of one event, best first; every registered player is in it.
struct EventErgebnis {
    QList<EventPlatz> plaetze;
};

// A player's cell in an event's column.
struct SerienZelle {
    bool gespielt = false;
    bool gewertet = false;  // among the best k
    int platz = 0;
    double punkte = 0;
};

struct SerienZeile {
    int platz = 0;  // 0: not ranked, fewer events than the rules ask
    QString name;
    int events = 0;
    double punkte = 0;          // the counted events' points
    int siege = 0;              // events with place 1 (a shared first place counts)
    double besteWertung = 0;    // the most points of one event
    QList<SerienZelle> zellen;  // one per event of the series
};

// The points an event gives for a place among `teilnehmer` players. Players who share a place
// get the points of that place each, as they share the place itself (1, 2, 2, 4).
double eventPunkte(const SerienRegeln& regeln, const EventPlatz& platz, int teilnehmer);

// The series table. A name counts as the name SerienNamen gives it. Ranked players first, by
// counted points, then more events won, then the better best event, then more events played;
// players equal in all four share a place and stand in name order. Unranked players (too few
// events) follow in the same order. `events` has one entry per event of the series; an event that
// could not be read is nullopt and its column stays empty.
QList<SerienZeile> serienwertung(const SerienRegeln& regeln,
                                 const QList<std::optional<EventErgebnis>>& events,
                                 const QList<SerienAlias>& aliase);

// Names that played only one event and look like another name of the table: the same letters
// apart from case, blanks and "_", or one letter typed wrong, left out or added. Pairs
// (name of one event, the other name); nothing is merged.
QList<std::pair<QString, QString>> aehnlicheNamen(const QList<SerienZeile>& tabelle);

// The column heads of the series table: "Platz", "Name", "Turniere", "Punkte", then one per
// event: its title, else its date, else "Turnier n".
QStringList serienKopf(const Serie& serie);
// A row's texts under those heads: the place ("" when not ranked), the name, the events played,
// the counted points, then per event its points, in brackets when not counted, "" when not
// played. Points in the mode-point format.
QStringList serienZeilenTexte(const SerienZeile& zeile);
// The text of one event's cell in that form.
QString serienZellenText(const SerienZelle& zelle);
// The rules in a sentence or two, for the page and the printed list.
QString serienRegelText(const SerienRegeln& regeln);
