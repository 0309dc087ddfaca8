// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/einstellungsdatei.h"

#include "core/spielername.h"
#include "core/zahlen.h"
#include "files/inidatei.h"
#include "files/passwort.h"

#include <optional>
#include <variant>

namespace {

// When a key is written; reading takes every key alike.
enum class Regel {
    Immer,
    // Only with schedule kind "Schweizer + Elimination"; otherwise the file keeps its value.
    NurMitElimination,
    // Only with scoring mode "Platz + Quotienten Bonus"; otherwise the file keeps its value.
    NurImQuotientenModus,
    // Only when the value differs from its default or the key is in the file already, so a file
    // of a director who never used the option stays as it always was.
    NurWennGesetzt,
    // Scrambled with the built-in key; empty unless "Passwort speichern" is ticked.
    Passwort,
};

// The field of the section's record that holds a key's value.
using Feld = std::variant<int TurnierOptionen::*, QString TurnierOptionen::*,
                          bool TurnierOptionen::*, QString HtmlOptionen::*, bool FtpOptionen::*,
                          QString FtpOptionen::*, QString HandyOptionen::*, int HandyOptionen::*>;

struct Bereich {
    qint32 min;
    qint32 max;
};

struct Schluessel {
    const char* abschnitt;
    const char* name;
    Feld feld;
    // A whole number in this range (a switch: 0..1), else the default; none for a text.
    std::optional<Bereich> bereich;
    Regel regel = Regel::Immer;
};

constexpr Bereich SCHALTER{0, 1};
constexpr std::nullopt_t TEXT = std::nullopt;

// Every key of "Kabri.ini" in the order of a new file. The default of a key is its field's value
// in a default-made Optionen.
const Schluessel SCHLUESSEL[] = {
    {"Optionen", "Spielplan", &TurnierOptionen::spielplanArt,
     Bereich{kennzahl(SpielplanArt::Schweizer), kennzahl(SpielplanArt::Zufall)}},
    {"Optionen", "Modus", &TurnierOptionen::modus,
     Bereich{kennzahl(Spielmodus::NurPunkte), kennzahl(Spielmodus::PlatzQuotientenBonus)}},
    {"Optionen", "Spielerzahl", &TurnierOptionen::spielerProTisch, Bereich{2, 6}},
    {"Optionen", "Unpassende_Spielerzahl", &TurnierOptionen::unpassendeSpielerzahl,
     Bereich{kennzahl(UnpassendeSpielerzahl::Verbieten),
             kennzahl(UnpassendeSpielerzahl::Automatisch)}},
    {"Optionen", "Runden", &TurnierOptionen::rundenzahl, Bereich{1, 15}},
    {"Optionen", "Eliminationsrunden", &TurnierOptionen::eliminationsrunden, TEXT,
     Regel::NurMitElimination},
    {"Optionen", "Quotientenbonus", &TurnierOptionen::quotientBonus, Bereich{0, 1000},
     Regel::NurImQuotientenModus},
    {"Optionen", "BegegnungenVermeiden", &TurnierOptionen::begegnungenVermeiden, SCHALTER,
     Regel::NurWennGesetzt},
    {"Optionen", "StartplaetzeAusgleichen", &TurnierOptionen::startplaetzeAusgleichen, SCHALTER,
     Regel::NurWennGesetzt},
    {"Optionen", "VereineTrennen", &TurnierOptionen::vereineTrennen, SCHALTER,
     Regel::NurWennGesetzt},
    {"Optionen", "KurzeTischeReihum", &TurnierOptionen::kurzeTischeReihum, SCHALTER,
     Regel::NurWennGesetzt},
    {"HTML", "Tischnr", &HtmlOptionen::tischnummeroffset, Bereich{1, 10000}},
    {"HTML", "Tischbezeichnung", &HtmlOptionen::tischbez, TEXT},
    {"HTML", "Turniername", &HtmlOptionen::turniername, TEXT},
    {"HTML", "Homepagelink", &HtmlOptionen::homepageLink, TEXT},
    {"HTML", "Dateiname", &HtmlOptionen::dateiname, TEXT},
    {"HTML", "FarbDefHTML", &HtmlOptionen::farbDefHTML, TEXT},
    {"HTML", "FarbDefSpielplan", &HtmlOptionen::farbDefSpielplan, TEXT},
    {"HTML", "FarbDefTabelle", &HtmlOptionen::farbDefTabelle, TEXT},
    {"HTML", "Ergebnisadresse", &HtmlOptionen::ergebnisAdresse, TEXT, Regel::NurWennGesetzt},
    {"FTP", "FTPVerwenden", &FtpOptionen::verwenden, SCHALTER},
    {"FTP", "PasswortSpeichern", &FtpOptionen::passwortSpeichern, SCHALTER},
    {"FTP", "Server", &FtpOptionen::server, TEXT},
    {"FTP", "Verzeichnis", &FtpOptionen::verzeichnis, TEXT},
    {"FTP", "Dateiname", &FtpOptionen::dateiname, TEXT},
    {"FTP", "User", &FtpOptionen::user, TEXT},
    {"FTP", "Passwort", &FtpOptionen::passwort, TEXT, Regel::Passwort},
    {"Handy", "Adresse", &HandyOptionen::adresse, TEXT, Regel::NurWennGesetzt},
    {"Handy", "Port", &HandyOptionen::port, Bereich{1, 65535}, Regel::NurWennGesetzt},
    {"Handy", "Regel", &HandyOptionen::regel, Bereich{0, 2}, Regel::NurWennGesetzt},
};

// The record of a field's section.
template <typename T>
TurnierOptionen& teil(Optionen& o, T TurnierOptionen::*) {
    return o.turnier;
}
template <typename T>
HtmlOptionen& teil(Optionen& o, T HtmlOptionen::*) {
    return o.html;
}
template <typename T>
FtpOptionen& teil(Optionen& o, T FtpOptionen::*) {
    return o.ftp;
}
template <typename T>
HandyOptionen& teil(Optionen& o, T HandyOptionen::*) {
    return o.handy;
}

QString text(int zahl) {
    return QString::number(zahl);
}

const QString EINSTELLUNGSDATEI_KANN_NICHT =
    QStringLiteral("„Kabri.ini“ (Windows-1252) nicht speichern kann");

QString passwortZuLang() {
    return QStringLiteral("ist zu lang, um gespeichert zu werden (höchstens %1 Zeichen)")
        .arg(FTP_PASSWORT_SICHER_MAX);
}

QString gespeichertesPasswort(const QString& passwort) {
    return passwortFuerDatei(codierePasswort(passwort, passwortSchluessel()));
}

// Reading: the value of the key, or the default when it is missing or no number of its range.
qint32 zahl(const IniInhalt& ini, const Schluessel& s, const QString& vorgabe) {
    return ini.lesenZahl(s.bereich->min, s.bereich->max, s.abschnitt, s.name, vorgabe);
}
int gelesen(const IniInhalt& ini, const Schluessel& s, int vorgabe) {
    return zahl(ini, s, text(vorgabe));
}
bool gelesen(const IniInhalt& ini, const Schluessel& s, bool vorgabe) {
    return zahl(ini, s, text(vorgabe)) == 1;
}
// Whole numbers read into text fields come back as decimal text.
QString gelesen(const IniInhalt& ini, const Schluessel& s, const QString& vorgabe) {
    if (s.bereich) return text(zahl(ini, s, vorgabe));
    const QString wert = ini.lesen(s.abschnitt, s.name, vorgabe);
    return s.regel == Regel::Passwort
               ? decodierePasswort(passwortAusDatei(wert), passwortSchluessel())
               : wert;
}

// Writing: whole numbers and switches in plain decimal, texts as they are.
QString alsText(const Schluessel&, const Optionen&, int wert) {
    return text(wert);
}
QString alsText(const Schluessel&, const Optionen&, bool wert) {
    return text(wert);
}
QString alsText(const Schluessel& s, const Optionen& o, const QString& wert) {
    if (s.regel != Regel::Passwort) return wert;
    return o.ftp.passwortSpeichern ? gespeichertesPasswort(wert) : QString();
}

// Whether the file gives the value back as it is; numbers and switches always come back, and
// numbers typed into text fields are read against their range, whatever they hold.
bool kommtZurueck(const Schluessel&, const Optionen&, int) {
    return true;
}
bool kommtZurueck(const Schluessel&, const Optionen&, bool) {
    return true;
}
bool kommtZurueck(const Schluessel& s, const Optionen& o, const QString& wert) {
    if (s.regel == Regel::Passwort) return passwortFehler(o.ftp).isEmpty();
    return s.bereich || einstellungswertFehler(wert).isEmpty();
}

bool wirdGeschrieben(const Schluessel& s, const Optionen& o, const IniInhalt& ini, bool gesetzt) {
    switch (s.regel) {
        case Regel::NurMitElimination:
            return o.turnier.spielplanArt == kennzahl(SpielplanArt::SchweizerElimination);
        case Regel::NurImQuotientenModus:
            return o.turnier.modus == kennzahl(Spielmodus::PlatzQuotientenBonus);
        case Regel::NurWennGesetzt:
            return gesetzt || ini.enthaelt(s.abschnitt, s.name);
        case Regel::Immer:
        case Regel::Passwort:
            break;
    }
    return true;
}

}  // namespace

Optionen ladeEinstellungen(const QString& pfad) {
    const IniInhalt ini = ladeIni(pfad).value_or(IniInhalt());
    Optionen standard;
    Optionen o;
    for (const Schluessel& s : SCHLUESSEL)
        std::visit(
            [&](auto feld) { teil(o, feld).*feld = gelesen(ini, s, teil(standard, feld).*feld); },
            s.feld);
    return o;
}

bool ftpPasswortPasst(const FtpOptionen& ftp) {
    return !ftp.passwortSpeichern ||
           gespeichertesPasswort(ftp.passwort).size() <= INI_WERT_MAX_LAENGE;
}

QString passwortZuLangMeldung() {
    return QStringLiteral("Das FTP-Passwort ") + passwortZuLang() + QLatin1Char('.');
}

QString einstellungswertFehler(const QString& wert) {
    if (wert.size() > INI_WERT_MAX_LAENGE)
        return QStringLiteral(
                   "ist länger als die %1 Zeichen, die „Kabri.ini“ für einen Wert "
                   "speichern kann")
            .arg(INI_WERT_MAX_LAENGE);
    return zeichenFehler(wert, EINSTELLUNGSDATEI_KANN_NICHT);
}

QString passwortFehler(const FtpOptionen& ftp) {
    if (!ftp.passwortSpeichern) return QString();
    // The stored form masks control characters; only what Windows-1252 lacks is lost.
    if (QString grund = zeichenFehler(ftp.passwort, EINSTELLUNGSDATEI_KANN_NICHT, true);
        !grund.isEmpty())
        return grund;
    return ftpPasswortPasst(ftp) ? QString() : passwortZuLang();
}

TurnierOptionen uebernommeneOptionen(const TurnierEinstellungen& einstellungen) {
    const TurnierEinstellungen& e = einstellungen;
    TurnierOptionen t;
    t.spielplanArt = e.spielplanArt;
    t.modus = e.modus;
    t.spielerProTisch = e.spielerProTisch;
    t.unpassendeSpielerzahl = e.unpassendeSpielerzahl;
    t.rundenzahl = text(e.rundenzahl);
    t.eliminationsrunden = e.eliminationsrunden;
    t.quotientBonus = formatDezimal(e.quotientenBonus);
    t.begegnungenVermeiden = e.begegnungenVermeiden;
    t.startplaetzeAusgleichen = e.startplaetzeAusgleichen;
    t.vereineTrennen = e.vereineTrennen;
    t.kurzeTischeReihum = e.kurzeTischeReihum;
    return t;
}

bool saveEinstellungen(const QString& pfad, const Optionen& optionen) {
    auto ini = ladeIni(pfad);
    if (!ini) return false;
    // Copies, so that the fields are reached the same way as in reading.
    Optionen o = optionen;
    Optionen standard;
    for (const Schluessel& s : SCHLUESSEL)
        std::visit(
            [&](auto feld) {
                const auto& wert = teil(o, feld).*feld;
                if (kommtZurueck(s, o, wert) &&
                    wirdGeschrieben(s, o, *ini, wert != teil(standard, feld).*feld))
                    ini->schreiben(s.abschnitt, s.name, alsText(s, o, wert));
            },
            s.feld);
    return speichereIni(pfad, *ini);
}
