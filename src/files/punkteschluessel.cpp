// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/punkteschluessel.h"

#include "core/dateien.h"
#include "core/zahlen.h"
#include "files/textdatei.h"
#include "files/zeilendatei.h"

#include <cmath>

namespace {

const QString kKopfzeile = QStringLiteral("Punkteschlüsseldatei");
// The file has one header line plus one value line per table size and place. A file with fewer
// lines is refused; extra lines are ignored.
constexpr int kZeilen =
    1 + (MAX_TISCHGROESSE_SCHLUESSEL - MIN_TISCHGROESSE_SCHLUESSEL + 1) * MAX_SITZE;

// Maps the scoring mode to the file's base name. Any other mode gives nullopt, and both callers
// then stop without a message.
std::optional<QString> basisname(int modus) {
    switch (static_cast<Spielmodus>(modus)) {
        case Spielmodus::PunktePlatzBonus:
            return QStringLiteral("bonus");
        case Spielmodus::ErstPlatzDannPunkte:
            return QStringLiteral("platz");
        case Spielmodus::PlatzQuotientenBonus:
            return QStringLiteral("quotienten");
        default:
            return std::nullopt;
    }
}

QStringList punkteSchlüsselZeilen(const PunkteTabelle& tabelle) {
    QStringList zeilen{kKopfzeile};
    // Size is the outer loop and place the inner one. The reader walks the same order, so the two
    // loops must stay alike.
    for (int groesse = MIN_TISCHGROESSE_SCHLUESSEL; groesse <= MAX_TISCHGROESSE_SCHLUESSEL;
         ++groesse)
        for (int platz = 1; platz <= MAX_SITZE; ++platz) {
            const double wert = tabelle[groesse][platz];
            // A value that is not negative gets a leading blank, and every value gets a trailing
            // one: 10 is written " 10 ", -2 as "-2 ".
            zeilen << (wert < 0 ? QString() : QStringLiteral(" ")) + punkteWertText(wert) +
                          QLatin1Char(' ');
        }
    return zeilen;
}

std::optional<PunkteTabelle> lesePunkteSchlüsselZeilen(const QStringList& zeilen) {
    if (zeilen.size() < kZeilen || ersterFeldwert(zeilen.first()) != kKopfzeile)
        return std::nullopt;
    // Zero-initialised, so entries outside the key's sizes and places stay 0.
    PunkteTabelle tabelle{};
    // Index 0 holds the header; the values start at index 1.
    int zeile = 1;
    for (int groesse = MIN_TISCHGROESSE_SCHLUESSEL; groesse <= MAX_TISCHGROESSE_SCHLUESSEL;
         ++groesse)
        for (int platz = 1; platz <= MAX_SITZE; ++platz) {
            const auto wert = leseZahl(zeilen.at(zeile++));
            // One unreadable value refuses the whole table, so a caller never gets a half-filled
            // one.
            if (!wert) return std::nullopt;
            // Kept with the 15 significant digits that the save file writes, so that a saved
            // tournament gives the value back whole; the bound applies to the value kept, which
            // the save-file reader checks against the same bound.
            const double gehalten = zahlText(*wert).toDouble();
            // The bound applies to the absolute value, so negative values down to
            // -PUNKTE_SCHLUESSEL_MAX pass.
            if (std::abs(gehalten) > PUNKTE_SCHLUESSEL_MAX) return std::nullopt;
            tabelle[groesse][platz] = gehalten;
        }
    return tabelle;
}

}  // namespace

QString punkteWertText(double wert) {
    return formatDezimal(wert);
}

std::optional<PunkteTabelle> loadPunkteSchlüssel(const Programmordner& ordner, int modus,
                                                 bool useDefault, Dialoge& dialoge) {
    const auto name = basisname(modus);
    if (!name) return std::nullopt;
    const QString eigene = ordner.datei(*name + QStringLiteral(".pks"));
    const QString vorgabe = ordner.vorgabeDatei(*name + QStringLiteral("_default.pks"));

    QString datei;
    // The own file is used only when it exists and useDefault is not set; otherwise the default is
    // used. For example, a missing bonus.pks falls back to bonus_default.pks.
    if (!useDefault && dateiExistiert(eigene))
        datei = eigene;
    else if (dateiExistiert(vorgabe))
        datei = vorgabe;
    else {
        dialoge.meldung(QStringLiteral("Keinen gültigen Punkteschlüssel gefunden"));
        return std::nullopt;
    }

    const auto zeilen = leseTextdatei(
        datei, [](const QString& zeile) { return ersterFeldwert(zeile) == kKopfzeile; });
    // A failed read and a malformed table both end in the same message and in nullopt.
    auto tabelle = zeilen ? lesePunkteSchlüsselZeilen(*zeilen) : std::nullopt;
    if (!tabelle) dialoge.meldung(QStringLiteral("Ungültiger oder veralteter Punkteschlüssel"));
    return tabelle;
}

bool speicherePunkteSchluessel(const Programmordner& ordner, int modus,
                               const PunkteTabelle& tabelle, Dialoge& dialoge) {
    const auto name = basisname(modus);
    if (!name) return false;
    const QString datei = ordner.datei(*name + QStringLiteral(".pks"));
    // Only the mode's own file is written; the default twin is never touched.
    if (schreibeTextdatei(datei, punkteSchlüsselZeilen(tabelle))) return true;
    dialoge.meldung(QStringLiteral("Der Punkteschlüssel konnte nicht in die Datei \"%1\" "
                                   "geschrieben werden.")
                        .arg(QDir::toNativeSeparators(datei)),
                    Symbol::Fehler);
    return false;
}
