// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/inidatei.h"

#include "core/zahlen.h"
#include "files/textdatei.h"

#include <QFileInfo>
#include <cmath>

namespace {

// The profile functions strip blanks and tabs only, not every Unicode space.
QString ohneRand(const QString& text) {
    // Example: " \tx y\t" gives "x y"; blanks inside stay.
    int anfang = 0;
    int ende = text.size();
    auto istRand = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (anfang < ende && istRand(text.at(anfang))) ++anfang;
    while (ende > anfang && istRand(text.at(ende - 1))) --ende;
    return text.mid(anfang, ende - anfang);
}

// Qt::CaseInsensitive matches "[optionen]" with "Optionen" and "port" with "Port".
bool gleich(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// "[Name]" gives Name; nullopt for a line that is no section line.
std::optional<QString> abschnittsName(const QString& zeile) {
    const QString text = ohneRand(zeile);
    if (!text.startsWith(QLatin1Char('['))) return std::nullopt;
    // Without "]" the rest of the line is the name, so "[HTML" gives "HTML". Text after "]" is
    // ignored, so "[FTP] x" gives "FTP".
    const int schluss = text.indexOf(QLatin1Char(']'));
    return ohneRand(text.mid(1, schluss < 0 ? -1 : schluss - 1));
}

struct Eintrag {
    QString schluessel;
    QString wert;
};

// "Key = Value" gives both parts without their blanks; nullopt for a line without "=".
std::optional<Eintrag> eintragAus(const QString& zeile) {
    // Only the first "=" splits the line, so a value may hold more: "a = b=c" gives key "a" and
    // value "b=c".
    const int gleichheitszeichen = zeile.indexOf(QLatin1Char('='));
    if (gleichheitszeichen < 0) return std::nullopt;
    return Eintrag{ohneRand(zeile.left(gleichheitszeichen)),
                   ohneRand(zeile.mid(gleichheitszeichen + 1))};
}

}  // namespace

IniInhalt::Fundstelle IniInhalt::finde(const QString& abschnitt, const QString& schluessel) const {
    // One pass over the lines. Before the wanted section, lines are skipped; inside it,
    // einfuegeZeile moves past each non-blank line. Example: "[FTP]", "A=1", "", "[HTML]" with key
    // B gives 1, then 2, keeps 2 at the blank line, and stops at "[HTML]", so B goes before the
    // blank line.
    Fundstelle fund;
    for (int i = 0; i < zeilen_.size(); ++i) {
        const QString& zeile = zeilen_.at(i);
        if (const auto name = abschnittsName(zeile)) {
            if (fund.einfuegeZeile >= 0) break;  // only the first section of that name counts
            if (gleich(*name, abschnitt)) fund.einfuegeZeile = i + 1;
            continue;
        }
        if (fund.einfuegeZeile < 0) continue;
        if (const auto eintrag = eintragAus(zeile);
            eintrag && gleich(eintrag->schluessel, schluessel)) {
            fund.schluesselZeile = i;
            return fund;
        }
        // New keys follow the section's last line that is not blank, before any gap to the next.
        if (!ohneRand(zeile).isEmpty()) fund.einfuegeZeile = i + 1;
    }
    return fund;
}

QString IniInhalt::lesen(const QString& abschnitt, const QString& schluessel,
                         const QString& vorgabe) const {
    const Fundstelle fund = finde(abschnitt, schluessel);
    // A line that finde reported always parses as an entry, because finde matched it with
    // eintragAus.
    const QString wert =
        fund.schluesselZeile < 0 ? vorgabe : eintragAus(zeilen_.at(fund.schluesselZeile))->wert;
    // The default is cut as well, so no read returns more than INI_WERT_MAX_LAENGE characters.
    return wert.left(INI_WERT_MAX_LAENGE);
}

qint32 IniInhalt::lesenZahl(qint32 min, qint32 max, const QString& abschnitt,
                            const QString& schluessel, const QString& vorgabe) const {
    const QString text = lesen(abschnitt, schluessel, vorgabe);
    if (istGanzzahl32(text, min, max)) return static_cast<qint32>(std::lround(*leseZahl(text)));
    // A missing or unusable value falls back to the default's toInt, which gives 0 when the
    // default is no number either.
    return vorgabe.toInt();
}

void IniInhalt::schreiben(const QString& abschnitt, const QString& schluessel,
                          const QString& wert) {
    const Fundstelle fund = finde(abschnitt, schluessel);
    if (fund.schluesselZeile >= 0) {
        // Keep the key as it is spelt in the file.
        const QString geschrieben = eintragAus(zeilen_.at(fund.schluesselZeile))->schluessel;
        // Blanks around the old key, the "=" and the old value are dropped on rewrite: "Port = 80"
        // becomes "Port=81".
        zeilen_[fund.schluesselZeile] = geschrieben + QLatin1Char('=') + wert;
    } else if (fund.einfuegeZeile >= 0) {
        // The insert shifts later lines. Each write calls finde again, so a following write still
        // finds its own place.
        zeilen_.insert(fund.einfuegeZeile, schluessel + QLatin1Char('=') + wert);
    } else {
        // A missing section is appended at the end of the file together with its key.
        zeilen_ << QLatin1Char('[') + abschnitt + QLatin1Char(']')
                << schluessel + QLatin1Char('=') + wert;
    }
}

std::optional<IniInhalt> ladeIni(const QString& datei) {
    // A missing file gives empty content, so the first write creates the file with the section.
    if (!QFileInfo::exists(datei)) return IniInhalt();
    auto zeilen = leseTextdatei(datei);
    // A file that exists but cannot be read gives nullopt. Callers that write then stop, so the
    // file is not replaced by one that holds only the new key.
    if (!zeilen) return std::nullopt;
    return IniInhalt(std::move(*zeilen));
}

bool speichereIni(const QString& datei, const IniInhalt& inhalt) {
    // "Kabri.ini" holds the FTP password, scrambled but not encrypted.
    return schreibeTextdatei(datei, inhalt.zeilen(), nullptr, Leserecht::NurBesitzer);
}

QString iniLesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe,
                 const QString& datei) {
    // A file that cannot be read is treated as empty, so the default comes back.
    return ladeIni(datei).value_or(IniInhalt()).lesen(abschnitt, schluessel, vorgabe);
}

qint32 iniLesenZahl(qint32 min, qint32 max, const QString& abschnitt, const QString& schluessel,
                    const QString& vorgabe, const QString& datei) {
    return ladeIni(datei).value_or(IniInhalt()).lesenZahl(min, max, abschnitt, schluessel, vorgabe);
}

bool iniSchreiben(const QString& abschnitt, const QString& schluessel, const QString& wert,
                  const QString& datei) {
    auto inhalt = ladeIni(datei);
    if (!inhalt) return false;
    inhalt->schreiben(abschnitt, schluessel, wert);
    return speichereIni(datei, *inhalt);
}
