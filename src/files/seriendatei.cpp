// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/seriendatei.h"

#include "files/meldungsliste.h"
#include "files/tabzeile.h"
#include "files/textdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cmath>

namespace {

// The header line is this marker, a tab and the version.
const QString kMarker = QStringLiteral("Kabri-Serienwertung");
// A version 2 file must close with an Ende line that carries the count of the lines before it;
// serienZeilen always writes version 2.
const QString kVersion = QStringLiteral("2");
// Written before the end line; opened without one.
const QString kVersionOhneEnde = QStringLiteral("1");
const QChar kTab = QLatin1Char('\t');

// These are the tags in the first field of each line. Turnier and Alias may repeat; every other
// tag may stand at most once.
const QString kTitel = QStringLiteral("Titel");
const QString kWertung = QStringLiteral("Wertung");
const QString kPlatzpunkte = QStringLiteral("Platzpunkte");
const QString kBesteAus = QStringLiteral("BesteAus");
const QString kMindestens = QStringLiteral("Mindestens");
const QString kTurnier = QStringLiteral("Turnier");
const QString kAlias = QStringLiteral("Alias");
const QString kEnde = QStringLiteral("Ende");

const QString kDatumFormat = QStringLiteral("yyyy-MM-dd");
// Change times are written in UTC and read back as UTC.
const QString kZeitFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// A rule's position in this list is its SerienPunkte value, so reordering the list changes the
// meaning of existing files.
const QStringList kWertungen{QStringLiteral("Moduspunkte"), QStringLiteral("Platztabelle"),
                             QStringLiteral("SpielerzahlMinusPlatz")};

// The 'g' format with 15 digits uses "." whatever the locale, which leseZahl reads back.
QString zahl(double wert) {
    return QString::number(wert, 'g', 15);
}

std::optional<double> leseZahl(const QString& text) {
    bool ok = false;
    const double wert = text.toDouble(&ok);  // "C" form: "." as decimal point
    // Infinity and NaN are refused, as well as text that is no number.
    if (!ok || !std::isfinite(wert)) return std::nullopt;
    return wert;
}

// Both bounds are inclusive.
std::optional<int> leseGanzzahl(const QString& text, int min, int max) {
    bool ok = false;
    const int wert = text.toInt(&ok);
    if (!ok || wert < min || wert > max) return std::nullopt;
    return wert;
}

QString zeileUngueltig(int nummer, const QString& pfad) {
    return QStringLiteral("Zeile %1 der Serienwertung ist ungültig:\n").arg(nummer) +
           QDir::toNativeSeparators(pfad);
}

// Reads one line into the series; false when it is not of its form.
bool leseZeile(const QStringList& felder, Serie& serie, QSet<QString>& gesehen,
               const QDir& ordner) {
    const QString& art = felder[0];
    const int n = felder.size();
    if (art != kTurnier && art != kAlias) {
        // A second Titel, Wertung, Platzpunkte, BesteAus or Mindestens line makes the file
        // invalid.
        if (gesehen.contains(art)) return false;
        gesehen.insert(art);
    }
    if (art == kTitel && n == 2) {
        serie.titel = felder[1];
    } else if (art == kWertung && n == 2) {
        const int i = kWertungen.indexOf(felder[1]);
        if (i < 0) return false;
        serie.regeln.punkte = static_cast<SerienPunkte>(i);
    } else if (art == kPlatzpunkte) {
        serie.regeln.platzpunkte.clear();
        for (int i = 1; i < n; ++i) {
            // A single empty field stands for an empty list, as serienZeilen writes it. An empty
            // field among several is refused by leseZahl.
            if (n == 2 && felder[1].isEmpty()) break;
            const auto wert = leseZahl(felder[i]);
            if (!wert || !istSerienPlatzpunkteWert(*wert)) return false;
            serie.regeln.platzpunkte << *wert;
        }
    } else if (art == kBesteAus && n == 2) {
        // BesteAus may be 0; Mindestens must be at least 1.
        const auto k = leseGanzzahl(felder[1], 0, 9999);
        if (!k) return false;
        serie.regeln.besteAus = *k;
    } else if (art == kMindestens && n == 2) {
        const auto m = leseGanzzahl(felder[1], 1, 9999);
        if (!m) return false;
        serie.regeln.mindestens = *m;
    } else if (art == kTurnier && n == 6) {
        SerienEvent e;
        if (felder[1].isEmpty()) return false;
        // The path is taken relative to the series file's folder: with the series in /s, "a/../t1"
        // becomes "/s/t1".
        e.datei = QDir::cleanPath(ordner.absoluteFilePath(felder[1]));
        if (!felder[2].isEmpty()) {
            e.datum = QDate::fromString(felder[2], kDatumFormat);
            if (!e.datum.isValid()) return false;
        }
        e.titel = felder[3];
        bool ok = false;
        e.groesse = felder[4].toLongLong(&ok);
        // Size -1 is accepted; anything lower is refused.
        if (!ok || e.groesse < -1) return false;
        if (!felder[5].isEmpty()) {
            e.geaendert = QDateTime::fromString(felder[5], kZeitFormat);
            // The text carries no zone, so it is declared UTC to match what serienZeilen writes.
            e.geaendert.setTimeSpec(Qt::UTC);
            if (!e.geaendert.isValid()) return false;
        }
        serie.events << e;
    } else if (art == kAlias && n == 3) {
        if (felder[1].isEmpty() || felder[2].isEmpty()) return false;
        serie.aliase << SerienAlias(felder[1], felder[2]);
    } else {
        return false;
    }
    return true;
}

QString pfadText(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}

// Every event file once, the first place it stands at; the files dropped go to `doppelt`.
void entferneDoppelteEvents(QList<SerienEvent>& events, QStringList& doppelt) {
    QSet<QString> gesehen;
    QList<SerienEvent> einmal;
    einmal.reserve(events.size());
    for (const SerienEvent& e : events) {
        // Different spellings of one file share a key; see eventDateiSchluessel.
        const QString schluessel = eventDateiSchluessel(e.datei);
        if (gesehen.contains(schluessel)) {
            doppelt << pfadText(e.datei);
            continue;
        }
        gesehen.insert(schluessel);
        einmal << e;
    }
    events = einmal;
}

// The message why the file cannot be read; "" when `serie` holds it. Events listed again go to
// `doppelt`.
QString leseSerie(Serie& serie, const QString& pfad, QStringList& doppelt) {
    const QString kopf = kMarker + kTab + kVersion;
    const QString alterKopf = kMarker + kTab + kVersionOhneEnde;
    Lesefehler fehler = Lesefehler::NichtLesbar;
    const auto zeilen = leseUtf8Textdatei(
        pfad, [&](const QString& zeile) { return zeile == kopf || zeile == alterKopf; }, &fehler);
    if (!zeilen) {
        return fehler == Lesefehler::FalschesFormat
                   ? QStringLiteral("Die Datei ist keine Serienwertung von Kabri:\n") +
                         pfadText(pfad)
                   : QStringLiteral("Die Serienwertung konnte nicht geöffnet werden:\n") +
                         pfadText(pfad);
    }
    const QString unvollstaendig =
        QStringLiteral("Die Serienwertung ist nicht vollständig, ihr Ende fehlt:\n") +
        pfadText(pfad);
    // Only version 2 looks for the Ende line. In a version 1 file "Ende" is an unknown tag, and
    // leseZeile refuses it.
    const bool mitEnde = zeilen->first() == kopf;
    Serie gelesen;
    QSet<QString> gesehen;
    const QDir ordner = QFileInfo(pfad).absoluteDir();
    int ende = -1;
    for (int i = 1; i < zeilen->size(); ++i) {
        // Empty lines are skipped anywhere, also after the Ende line.
        if (zeilen->at(i).isEmpty()) continue;
        // i + 1 is the line's number counted from 1, used in the message.
        if (ende >= 0) return zeileUngueltig(i + 1, pfad);  // nothing follows the end
        const auto gelesenFelder = tabFelder(zeilen->at(i));
        if (!gelesenFelder) return zeileUngueltig(i + 1, pfad);
        const QStringList& felder = *gelesenFelder;
        if (mitEnde && felder[0] == kEnde) {
            // A file cut inside its last line may end in a shorter count.
            if (felder.size() != 2 || felder[1] != QString::number(i)) return unvollstaendig;
            ende = i;
            continue;
        }
        if (!leseZeile(felder, gelesen, gesehen, ordner)) return zeileUngueltig(i + 1, pfad);
        // This is checked after every line, so a file with too many aliases is refused as soon as
        // it passes the limit.
        if (gelesen.aliase.size() > SERIEN_ALIASE_MAX)
            return QStringLiteral("Die Serienwertung hat mehr als %1 Schreibweisen:\n")
                       .arg(SERIEN_ALIASE_MAX) +
                   pfadText(pfad);
    }
    if (mitEnde && ende < 0) return unvollstaendig;
    entferneDoppelteEvents(gelesen.events, doppelt);
    // `serie` is assigned only here, so every failure leaves the caller's series as it was.
    serie = gelesen;
    return QString();
}

}  // namespace

QStringList serienZeilen(const Serie& serie, const QString& pfad) {
    const QDir ordner = QFileInfo(pfad).absoluteDir();
    const SerienRegeln& r = serie.regeln;
    QStringList zeilen{tabZeile({kMarker, kVersion}), tabZeile({kTitel, serie.titel}),
                       tabZeile({kWertung, kWertungen[static_cast<int>(r.punkte)]})};
    QStringList punkte{kPlatzpunkte};
    for (const double p : r.platzpunkte) punkte << zahl(p);
    // An empty list is still written with one empty field, which the reader takes as empty.
    if (r.platzpunkte.isEmpty()) punkte << QString();
    zeilen << tabZeile(punkte) << tabZeile({kBesteAus, QString::number(r.besteAus)})
           << tabZeile({kMindestens, QString::number(std::max(1, r.mindestens))});
    for (const SerienEvent& e : serie.events)
        zeilen << tabZeile(
            {kTurnier, QDir::fromNativeSeparators(ordner.relativeFilePath(e.datei)),
             e.datum.isValid() ? e.datum.toString(kDatumFormat) : QString(), e.titel,
             QString::number(e.groesse),
             e.geaendert.isValid() ? e.geaendert.toUTC().toString(kZeitFormat) : QString()});
    for (const SerienAlias& a : serie.aliase) zeilen << tabZeile({kAlias, a.first, a.second});
    // Counts every line written before it, header included, which leseSerie checks.
    zeilen << tabZeile({kEnde, QString::number(zeilen.size())});
    return zeilen;
}

bool speichereSerie(const Serie& serie, const QString& pfad, Dialoge& dialoge) {
    if (schreibeUtf8Textdatei(pfad, serienZeilen(serie, pfad))) return true;
    dialoge.meldung(QStringLiteral("Die Serienwertung konnte nicht gespeichert werden:\n") +
                    pfadText(pfad));
    return false;
}

bool ladeSerie(Serie& serie, const QString& pfad, Dialoge& dialoge) {
    QStringList doppelt;
    const QString fehler = leseSerie(serie, pfad, doppelt);
    if (!fehler.isEmpty()) {
        dialoge.meldung(fehler);
        return false;
    }
    // Duplicates only warn: the series still loads with each file once, and the list is cut by
    // gekuerzteListe.
    if (!doppelt.isEmpty())
        dialoge.meldung(
            QStringLiteral("Diese Turniere standen mehrfach in der Serienwertung und zählen je "
                           "einmal:\n") +
                gekuerzteListe(doppelt).join(QLatin1Char('\n')),
            Symbol::Warnung);
    return true;
}

QString eventDateiSchluessel(const QString& datei) {
    // canonicalFilePath resolves links and "..", but gives an empty string for a file that does
    // not exist; the cleaned path is used then.
    const QString echt = QFileInfo(datei).canonicalFilePath();
    const QString pfad = echt.isEmpty() ? QDir::cleanPath(datei) : echt;
#ifdef Q_OS_WIN
    // On Windows paths are case-insensitive, so case-folding makes "A.dat" and "a.dat" one key.
    return pfad.toCaseFolded();
#else
    return pfad;
#endif
}
