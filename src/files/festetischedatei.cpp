// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/festetischedatei.h"

#include "files/dateisystem.h"
#include "files/tabzeile.h"
#include "files/textdatei.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace {

// The first field of the header line; the second is VERSION, and reading checks both.
const QString MARKE = QStringLiteral("Kabri-FesteTische");
constexpr int VERSION = 1;
const QString SPIELER = QStringLiteral("Spieler");
const QString ENDE = QStringLiteral("Ende");

// Accepts only the plain decimal form: "07" or "+7" parse as 7 but differ from QString::number(7),
// so they give nullopt, as does any number outside min..max.
std::optional<int> leseZahl(const QString& text, int min, int max) {
    bool ok = false;
    const int wert = text.toInt(&ok);
    if (!ok || wert < min || wert > max || text != QString::number(wert)) return std::nullopt;
    return wert;
}

// A file that is not there counts as removed. The reason is written only when the caller passed a
// place for it.
bool entferne(const QString& pfad, QString* fehler) {
    if (!QFile::exists(pfad) || QFile::remove(pfad)) return true;
    if (fehler)
        *fehler = QStringLiteral("Die Datei \"%1\" lässt sich nicht löschen.")
                      .arg(QDir::toNativeSeparators(pfad));
    return false;
}

// The entries of the lines after the marker, or the number of the first line that is wrong.
struct Eintrag {
    int id;
    int tisch;
    QString name;
};

// The loop starts at index 1 because index 0 is the header, which the caller checks. On failure,
// fehlerzeile holds a 1-based line number, or 0 when no "Ende" line appears.
std::optional<QList<Eintrag>> eintraege(const QStringList& zeilen, int& fehlerzeile) {
    QList<Eintrag> liste;
    QSet<int> ids;
    for (int i = 1; i < zeilen.size(); ++i) {
        // Set before every check, so that each early return reports this line. Index i is line i +
        // 1 of the file.
        fehlerzeile = i + 1;
        const auto felder = tabFelder(zeilen[i]);
        if (!felder) return std::nullopt;
        if (*felder == QStringList{ENDE}) {
            if (i + 1 == zeilen.size()) return liste;
            fehlerzeile = i + 2;  // nothing after the end
            return std::nullopt;
        }
        if (felder->size() != 4 || felder->at(0) != SPIELER) return std::nullopt;
        const auto id = leseZahl(felder->at(1), 1, MAX_SPIELER);
        const auto tisch = leseZahl(felder->at(2), 1, MAX_TISCHE);
        // A repeated ID refuses the whole file; no entry wins over another. The name field is
        // taken as it stands.
        if (!id || !tisch || ids.contains(*id)) return std::nullopt;
        ids.insert(*id);
        liste << Eintrag{*id, *tisch, felder->at(3)};
    }
    fehlerzeile = 0;  // cut off before "Ende"
    return std::nullopt;
}

}  // namespace

QString festeTischeDatei(const QString& speicherPfad) {
    return speicherPfad + QStringLiteral(".tische");
}

// QMap iterates in ascending ID order, so the same tables always give the same lines. The header
// and "Ende" are added only around at least one entry, so a map whose IDs are all unregistered
// gives no lines, and writing those lines removes the file.
QStringList festeTischeZeilen(const Turnier& t, const QMap<int, int>& festeTische) {
    QStringList zeilen;
    for (auto it = festeTische.begin(); it != festeTische.end(); ++it)
        if (istAngemeldet(t, it.key()))
            zeilen << tabZeile({SPIELER, QString::number(it.key()), QString::number(it.value()),
                                getSpielername(t, it.key())});
    if (zeilen.isEmpty()) return zeilen;
    zeilen.prepend(tabZeile({MARKE, QString::number(VERSION)}));
    zeilen << ENDE;
    return zeilen;
}

bool schreibeFesteTischeZeilen(const QString& speicherPfad, const QStringList& zeilen,
                               QString* fehler) {
    const QString pfad = festeTischeDatei(speicherPfad);
    // No lines means no fixed table, so the file is deleted instead of written.
    return zeilen.isEmpty() ? entferne(pfad, fehler) : schreibeUtf8Textdatei(pfad, zeilen, fehler);
}

bool schreibeFesteTische(const QString& speicherPfad, const Turnier& t,
                         const QMap<int, int>& festeTische, QString* fehler) {
    return schreibeFesteTischeZeilen(speicherPfad, festeTischeZeilen(t, festeTische), fehler);
}

bool kopiereFesteTische(const QString& vonSpeicherPfad, const QString& nachSpeicherPfad) {
    const QString von = festeTischeDatei(vonSpeicherPfad);
    const QString nach = festeTischeDatei(nachSpeicherPfad);
    // With no file at the source, any file at the target is removed, so the target save file gets
    // no tables left over from before. Otherwise the bytes are copied unchanged, without being
    // read and checked.
    if (!QFile::exists(von)) return entferne(nach, nullptr);
    const auto bytes = leseDateiBytes(von);
    return bytes && schreibeDateiAtomar(nach, *bytes);
}

bool ersetzeFesteTische(const QString& vonSpeicherPfad, const QString& nachSpeicherPfad) {
    const QString von = festeTischeDatei(vonSpeicherPfad);
    const QString nach = festeTischeDatei(nachSpeicherPfad);
    // Same rule as for copying. The rename's reason goes to a local and is not passed on.
    if (!QFile::exists(von)) return entferne(nach, nullptr);
    QString grund;
    return ersetzeDatei(von, nach, grund);
}

std::optional<GeleseneFesteTische> leseFesteTische(const QString& speicherPfad, const Turnier& t,
                                                   QString& fehler) {
    const QString pfad = festeTischeDatei(speicherPfad);
    // A missing file is no error; it gives an empty result with no tables and nothing discarded.
    if (!QFile::exists(pfad)) return GeleseneFesteTische{};
    const auto zeilen = leseUtf8Textdatei(pfad);
    if (!zeilen) {
        fehler = QStringLiteral("Die festen Tische konnten nicht gelesen werden:\n") +
                 QDir::toNativeSeparators(pfad);
        return std::nullopt;
    }
    // An empty file has no header and is reported like a file that is not of this kind.
    const auto kopf = zeilen->isEmpty() ? std::nullopt : tabFelder(zeilen->first());
    if (!kopf || kopf->size() != 2 || kopf->first() != MARKE) {
        fehler = QStringLiteral("Die Datei enthält keine festen Tische von Kabri:\n") +
                 QDir::toNativeSeparators(pfad);
        return std::nullopt;
    }
    int fehlerzeile = 1;
    const auto version = leseZahl(kopf->at(1), 1, 9999);
    // Only a newer version is refused with its own message; every version up to VERSION is read by
    // the same rules.
    if (version && *version > VERSION) {
        fehler = QStringLiteral(
                     "Die festen Tische stammen von einer neueren Version von Kabri und können "
                     "nicht gelesen werden:\n") +
                 QDir::toNativeSeparators(pfad);
        return std::nullopt;
    }
    const auto liste = version ? eintraege(*zeilen, fehlerzeile) : std::nullopt;
    if (!liste) {
        fehler =
            (fehlerzeile > 0
                 ? QStringLiteral("Zeile %1 der festen Tische ist ungültig:\n").arg(fehlerzeile)
                 : QStringLiteral("Die festen Tische sind unvollständig:\n")) +
            QDir::toNativeSeparators(pfad);
        return std::nullopt;
    }
    GeleseneFesteTische gelesen;
    // An entry is kept only when its ID is registered under exactly that name. Otherwise its name
    // goes to verworfen for the caller.
    for (const Eintrag& e : *liste) {
        if (istAngemeldet(t, e.id) && getSpielername(t, e.id) == e.name)
            gelesen.tische.insert(e.id, e.tisch);
        else
            gelesen.verworfen << e.name;
    }
    return gelesen;
}
