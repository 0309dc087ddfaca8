// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/serienwertung.h"

#include "core/zahlen.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Points are sums of doubles (a quotient bonus has many digits); compared to a millionth, so
// the order of the additions never decides a place. Rounded as a double: an event's mode points
// may reach 3.4e16, whose millionths no 64-bit whole number holds.
double vergleichswert(double punkte) {
    // Rounding after scaling makes sums that differ only in their last bits compare equal: 0.1 +
    // 0.2 gives 0.30000000000000004, whose millionths 300000.00000000006 round to 300000, the same
    // value 0.3 gives.
    return std::round(punkte * 1e6);
}

// The tuple compares member by member, smallest first. Ranked rows (place 1 as marked before
// sorting) get 0 and come before unranked ones. The other values are negated, so more points, more
// wins, a better best event and more events sort earlier.
auto rangSchluessel(const SerienZeile& z) {
    return std::make_tuple(z.platz != 0 ? 0 : 1, -vergleichswert(z.punkte), -z.siege,
                           -vergleichswert(z.besteWertung), -z.events);
}

// Marks the best k of the played events as counted (the earlier event first among equal
// points) and sums them.
void werteBesteAus(SerienZeile& z, int besteAus) {
    QList<int> gespielt;
    for (int e = 0; e < z.zellen.size(); ++e)
        if (z.zellen[e].gespielt) gespielt << e;
    // The indices enter in event order and stable_sort keeps that order among equal points, which
    // is what puts the earlier event first.
    std::stable_sort(gespielt.begin(), gespielt.end(), [&z](int a, int b) {
        return vergleichswert(z.zellen[a].punkte) > vergleichswert(z.zellen[b].punkte);
    });
    // A besteAus of 0 or below counts every played event, and a k above the events played counts
    // those played. With besteAus 3: five played events count 3; two played events count 2.
    const int zaehlen = besteAus > 0 ? std::min(besteAus, int(gespielt.size())) : gespielt.size();
    // The events figure is every played event, counted or not, so the minimum-events rule and the
    // "Turniere" column see all of them.
    z.events = gespielt.size();
    z.punkte = 0;
    for (int i = 0; i < zaehlen; ++i) {
        z.zellen[gespielt[i]].gewertet = true;
        z.punkte += z.zellen[gespielt[i]].punkte;
    }
}

// "Anna_B" and "anna b" both become "annab": the case is folded, and underscores and blanks are
// dropped.
QString ohneSchreibweise(const QString& name) {
    QString s = name.toCaseFolded();
    s.remove(QLatin1Char('_'));
    s.remove(QLatin1Char(' '));
    return s;
}

// One letter replaced, left out or added.
bool einTippfehler(const QString& a, const QString& b) {
    // i is the length of the common prefix; versatz skips the differing letter in the shorter name
    // only when both have the same length. "Meier"/"Maier": i = 1, both tails from 2 are "ier", so
    // true. "Mayr"/"Mayer": i = 3, versatz 0, and "r" matches "r", so true.
    const QString& kurz = a.size() <= b.size() ? a : b;
    const QString& lang = a.size() <= b.size() ? b : a;
    if (lang.size() - kurz.size() > 1 || a == b) return false;
    int i = 0;
    while (i < kurz.size() && kurz[i] == lang[i]) ++i;
    const int versatz = lang.size() == kurz.size() ? 1 : 0;
    return QStringView(kurz).mid(i + versatz) == QStringView(lang).mid(i + 1);
}

}  // namespace

// A NaN fails the comparison, so it is refused as well as any value beyond the bound.
bool istSerienPlatzpunkteWert(double wert) {
    return std::abs(wert) <= SERIEN_PLATZPUNKTE_MAX;
}

SerienNamen::SerienNamen(const QList<SerienAlias>& aliase) {
    QHash<QString, QString> ziel;
    ziel.reserve(aliase.size());
    for (const SerienAlias& a : aliase)
        if (!ziel.contains(a.first)) ziel.insert(a.first, a.second);
    name_.reserve(ziel.size());
    // Each spelling is walked once: a walk stops at a name already worked out, at the end of its
    // chain or where it meets itself, and gives every spelling on it the name found.
    QStringList weg;
    QHash<QString, int> stelleImWeg;
    for (auto start = ziel.cbegin(); start != ziel.cend(); ++start) {
        // A spelling met earlier as part of another walk already has its name.
        if (name_.contains(start.key())) continue;
        weg.clear();
        stelleImWeg.clear();
        QString aktuell = start.key();
        QString name;
        for (;;) {
            // Joins a path already resolved, so chains that share a tail are walked only once.
            if (const auto fertig = name_.constFind(aktuell); fertig != name_.cend()) {
                name = *fertig;
                break;
            }
            // The ring is the part of the walk from aktuell's first visit on. With a -> b, b -> a
            // and c -> a, the walk from c is [c, a, b] and the ring starts at 1. Its smallest
            // element a is the name; c, outside the ring, still gets a.
            if (const auto ring = stelleImWeg.constFind(aktuell); ring != stelleImWeg.cend()) {
                name = *std::min_element(weg.cbegin() + *ring, weg.cend());
                break;
            }
            const auto weiter = ziel.constFind(aktuell);
            // A spelling with no alias of its own ends the chain and is the name itself. It gets
            // no entry, since operator() returns an unknown name unchanged.
            if (weiter == ziel.cend()) {
                name = aktuell;
                break;
            }
            stelleImWeg.insert(aktuell, int(weg.size()));
            weg << aktuell;
            aktuell = *weiter;
        }
        for (const QString& schreibweise : weg) name_.insert(schreibweise, name);
    }
}

double eventPunkte(const SerienRegeln& regeln, const EventPlatz& platz, int teilnehmer) {
    switch (regeln.punkte) {
        case SerienPunkte::Moduspunkte:
            return platz.moduspunkte;
        case SerienPunkte::Platztabelle:
            // Place 0, or a place past the table's end, gives 0 points.
            return platz.platz >= 1 && platz.platz <= regeln.platzpunkte.size()
                       ? regeln.platzpunkte[platz.platz - 1]
                       : 0;
        case SerienPunkte::SpielerzahlMinusPlatz:
            // With 8 players, place 3 gives 8 - 3 + 1 = 6 and place 1 gives 8.
            return teilnehmer - platz.platz + 1;
    }
    // Reached only by a value outside the three enumerators.
    return 0;
}

QList<SerienZeile> serienwertung(const SerienRegeln& regeln,
                                 const QList<std::optional<EventErgebnis>>& events,
                                 const QList<SerienAlias>& aliase) {
    QList<SerienZeile> zeilen;
    // Maps a resolved name to its row index; the rows stand in the order their names first appear.
    QHash<QString, int> zeileVon;
    const SerienNamen namen(aliase);
    for (int e = 0; e < events.size(); ++e) {
        // An unread event adds nothing, so its cells keep gespielt false and show empty.
        if (!events[e]) continue;
        const QList<EventPlatz>& plaetze = events[e]->plaetze;
        for (const EventPlatz& p : plaetze) {
            const QString name = namen(p.name);
            auto it = zeileVon.find(name);
            if (it == zeileVon.end()) {
                // The index is taken before the append, so it is the new row's position.
                it = zeileVon.insert(name, zeilen.size());
                SerienZeile neu;
                neu.name = name;
                neu.zellen.resize(events.size());
                zeilen << neu;
            }
            SerienZeile& z = zeilen[*it];
            SerienZelle& zelle = z.zellen[e];
            // The size of the standings is the player count, since every registered player is in
            // them.
            const double punkte = eventPunkte(regeln, p, plaetze.size());
            // Two spellings of one player in the same event: the better result stands.
            if (zelle.gespielt && vergleichswert(zelle.punkte) >= vergleichswert(punkte)) continue;
            // A cell is never counted yet here; werteBesteAus marks the best k once all events are
            // in.
            zelle = SerienZelle{true, false, p.platz, punkte};
        }
    }
    for (SerienZeile& z : zeilen) {
        werteBesteAus(z, regeln.besteAus);
        // Wins and the best event look at every played event, not only the counted ones.
        z.siege = 0;
        z.besteWertung = 0;
        bool erste = true;
        for (const SerienZelle& zelle : z.zellen) {
            if (!zelle.gespielt) continue;
            if (zelle.platz == 1) ++z.siege;
            // The first flag lets the best value be negative when every event gave negative
            // points.
            if (erste || zelle.punkte > z.besteWertung) z.besteWertung = zelle.punkte;
            erste = false;
        }
        // Marks the ranked players until the places are given.
        z.platz = z.events >= std::max(1, regeln.mindestens) ? 1 : 0;
    }
    std::sort(zeilen.begin(), zeilen.end(), [](const SerienZeile& a, const SerienZeile& b) {
        const auto ka = rangSchluessel(a), kb = rangSchluessel(b);
        if (ka != kb) return ka < kb;
        // The name decides only among equal keys, so the order never depends on the sort's own
        // ordering.
        return a.name < b.name;
    });
    for (int i = 0; i < zeilen.size(); ++i) {
        SerienZeile& z = zeilen[i];
        if (z.platz == 0) continue;
        // Places are given as in sport: with equal keys at positions 1 and 2 (0-based), the places
        // run 1, 2, 2, 4. Unranked rows come after all ranked ones, so a ranked row never shares
        // with an unranked one.
        const bool geteilt = i > 0 && rangSchluessel(zeilen[i - 1]) == rangSchluessel(z);
        z.platz = geteilt ? zeilen[i - 1].platz : i + 1;
    }
    return zeilen;
}

QList<std::pair<QString, QString>> aehnlicheNamen(const QList<SerienZeile>& tabelle) {
    QList<std::pair<QString, QString>> paare;
    QList<QString> schreibweisen;
    schreibweisen.reserve(tabelle.size());
    for (const SerienZeile& z : tabelle) schreibweisen << ohneSchreibweise(z.name);
    for (int i = 0; i < tabelle.size(); ++i) {
        // Only a name with exactly one event is offered as a possible misspelling.
        if (tabelle[i].events != 1) continue;
        for (int j = 0; j < tabelle.size(); ++j) {
            if (j == i || (tabelle[j].events == 1 && j < i)) continue;  // a pair of two once
            // The folded forms catch case, blank and underscore differences; the typo test works
            // on the names as written.
            if (schreibweisen[i] == schreibweisen[j] ||
                einTippfehler(tabelle[i].name, tabelle[j].name))
                paare << std::make_pair(tabelle[i].name, tabelle[j].name);
        }
    }
    return paare;
}

QStringList serienKopf(const Serie& serie) {
    QStringList kopf{QStringLiteral("Platz"), QStringLiteral("Name"), QStringLiteral("Turniere"),
                     QStringLiteral("Punkte")};
    for (int e = 0; e < serie.events.size(); ++e) {
        const SerienEvent& event = serie.events[e];
        if (!event.titel.isEmpty())
            kopf << event.titel;
        else if (event.datum.isValid())
            kopf << event.datum.toString(QStringLiteral("dd.MM.yyyy"));
        else
            kopf << QStringLiteral("Turnier ") + QString::number(e + 1);
    }
    return kopf;
}

QStringList serienZeilenTexte(const SerienZeile& zeile) {
    // An unranked row (place 0) shows an empty place.
    QStringList texte{zeile.platz ? QString::number(zeile.platz) : QString(), zeile.name,
                      QString::number(zeile.events), formatModuspunkte(zeile.punkte)};
    for (const SerienZelle& z : zeile.zellen) texte << serienZellenText(z);
    return texte;
}

QString serienZellenText(const SerienZelle& zelle) {
    if (!zelle.gespielt) return QString();
    const QString punkte = formatModuspunkte(zelle.punkte);
    // A played event that is not counted stands in brackets around its points.
    return zelle.gewertet ? punkte : QLatin1Char('(') + punkte + QLatin1Char(')');
}

QString serienRegelText(const SerienRegeln& regeln) {
    QString text = QStringLiteral("Punkte je Turnier: ");
    switch (regeln.punkte) {
        case SerienPunkte::Moduspunkte:
            text += QStringLiteral("die Moduspunkte des Turniers.");
            break;
        case SerienPunkte::Platztabelle: {
            QStringList punkte;
            for (int i = 0; i < regeln.platzpunkte.size(); ++i)
                punkte << QStringLiteral("%1. Platz %2")
                              .arg(i + 1)
                              .arg(formatModuspunkte(regeln.platzpunkte[i]));
            // One entry per table row, in place order, then the note that the places past the
            // table give 0.
            text += punkte.join(QStringLiteral(", ")) + QStringLiteral(", jeder weitere Platz 0.");
            break;
        }
        case SerienPunkte::SpielerzahlMinusPlatz:
            text += QStringLiteral("Spielerzahl - Platz + 1.");
            break;
    }
    text += regeln.besteAus > 0
                ? QStringLiteral(
                      " Es zählen die besten %1 Turniere eines Spielers; die übrigen "
                      "stehen in Klammern.")
                      .arg(regeln.besteAus)
                : QStringLiteral(" Es zählen alle Turniere.");
    // With a minimum of 1 or less no sentence is added.
    if (regeln.mindestens > 1)
        text += QStringLiteral(" Gewertet wird ab %1 Turnieren.").arg(regeln.mindestens);
    return text;
}
