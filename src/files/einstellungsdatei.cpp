// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/einstellungsdatei.h"

#include "core/zahlen.h"
#include "files/inidatei.h"
#include "files/passwort.h"

namespace {

const QString kOptionen = QStringLiteral("Optionen");
const QString kHtml = QStringLiteral("HTML");
const QString kFtp = QStringLiteral("FTP");
const QString kBegegnungen = QStringLiteral("BegegnungenVermeiden");
const QString kErgebnisadresse = QStringLiteral("Ergebnisadresse");

QString text(int zahl) {
    return QString::number(zahl);
}

QString gespeichertesPasswort(const QString& passwort) {
    return passwortFuerDatei(codierePasswort(passwort, passwortSchluessel()));
}

}  // namespace

Optionen ladeEinstellungen(const QString& pfad) {
    const IniInhalt ini = ladeIni(pfad).value_or(IniInhalt());
    const Optionen standard;
    Optionen o;

    TurnierOptionen& t = o.turnier;
    const TurnierOptionen& st = standard.turnier;
    t.spielplanArt =
        ini.lesenZahl(kennzahl(SpielplanArt::Schweizer), kennzahl(SpielplanArt::Zufall), kOptionen,
                      "Spielplan", text(st.spielplanArt));
    t.modus =
        ini.lesenZahl(kennzahl(Spielmodus::NurPunkte), kennzahl(Spielmodus::PlatzQuotientenBonus),
                      kOptionen, "Modus", text(st.modus));
    t.spielerProTisch = ini.lesenZahl(2, 6, kOptionen, "Spielerzahl", text(st.spielerProTisch));
    t.unpassendeSpielerzahl = ini.lesenZahl(
        kennzahl(UnpassendeSpielerzahl::Verbieten), kennzahl(UnpassendeSpielerzahl::Automatisch),
        kOptionen, "Unpassende_Spielerzahl", text(st.unpassendeSpielerzahl));
    t.rundenzahl = text(ini.lesenZahl(1, 15, kOptionen, "Runden", st.rundenzahl));
    t.eliminationsrunden = ini.lesen(kOptionen, "Eliminationsrunden", st.eliminationsrunden);
    t.quotientBonus = text(ini.lesenZahl(0, 1000, kOptionen, "Quotientenbonus", st.quotientBonus));
    t.begegnungenVermeiden =
        ini.lesenZahl(0, 1, kOptionen, kBegegnungen, text(st.begegnungenVermeiden)) == 1;

    HtmlOptionen& h = o.html;
    const HtmlOptionen& sh = standard.html;
    h.tischnummeroffset = text(ini.lesenZahl(1, 10000, kHtml, "Tischnr", sh.tischnummeroffset));
    h.tischbez = ini.lesen(kHtml, "Tischbezeichnung", sh.tischbez);
    h.turniername = ini.lesen(kHtml, "Turniername", sh.turniername);
    h.homepageLink = ini.lesen(kHtml, "Homepagelink", sh.homepageLink);
    h.dateiname = ini.lesen(kHtml, "Dateiname", sh.dateiname);
    h.farbDefHTML = ini.lesen(kHtml, "FarbDefHTML", sh.farbDefHTML);
    h.farbDefSpielplan = ini.lesen(kHtml, "FarbDefSpielplan", sh.farbDefSpielplan);
    h.farbDefTabelle = ini.lesen(kHtml, "FarbDefTabelle", sh.farbDefTabelle);
    h.ergebnisAdresse = ini.lesen(kHtml, kErgebnisadresse, sh.ergebnisAdresse);

    FtpOptionen& f = o.ftp;
    const FtpOptionen& sf = standard.ftp;
    f.verwenden = ini.lesenZahl(0, 1, kFtp, "FTPVerwenden", text(sf.verwenden)) == 1;
    f.passwortSpeichern =
        ini.lesenZahl(0, 1, kFtp, "PasswortSpeichern", text(sf.passwortSpeichern)) == 1;
    f.server = ini.lesen(kFtp, "Server", sf.server);
    f.verzeichnis = ini.lesen(kFtp, "Verzeichnis", sf.verzeichnis);
    f.dateiname = ini.lesen(kFtp, "Dateiname", sf.dateiname);
    f.user = ini.lesen(kFtp, "User", sf.user);
    f.passwort = decodierePasswort(passwortAusDatei(ini.lesen(kFtp, "Passwort", QString())),
                                   passwortSchluessel());
    return o;
}

bool ftpPasswortPasst(const FtpOptionen& ftp) {
    return !ftp.passwortSpeichern ||
           gespeichertesPasswort(ftp.passwort).size() <= INI_WERT_MAX_LAENGE;
}

QString passwortZuLangMeldung() {
    return QStringLiteral(
               "Das FTP-Passwort ist zu lang, um gespeichert zu werden (höchstens %1 Zeichen).")
        .arg(FTP_PASSWORT_SICHER_MAX);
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
    return t;
}

bool saveEinstellungen(const QString& pfad, const Optionen& optionen) {
    auto ini = ladeIni(pfad);
    if (!ini) return false;

    const TurnierOptionen& t = optionen.turnier;
    ini->schreiben(kOptionen, "Spielplan", text(t.spielplanArt));
    ini->schreiben(kOptionen, "Modus", text(t.modus));
    ini->schreiben(kOptionen, "Spielerzahl", text(t.spielerProTisch));
    ini->schreiben(kOptionen, "Unpassende_Spielerzahl", text(t.unpassendeSpielerzahl));
    ini->schreiben(kOptionen, "Runden", t.rundenzahl);
    if (t.spielplanArt == kennzahl(SpielplanArt::SchweizerElimination))
        ini->schreiben(kOptionen, "Eliminationsrunden", t.eliminationsrunden);
    if (t.modus == kennzahl(Spielmodus::PlatzQuotientenBonus))
        ini->schreiben(kOptionen, "Quotientenbonus", t.quotientBonus);
    // A file of a director who never ticked the box stays as it always was.
    if (t.begegnungenVermeiden || ini->enthaelt(kOptionen, kBegegnungen))
        ini->schreiben(kOptionen, kBegegnungen, text(t.begegnungenVermeiden));

    const HtmlOptionen& h = optionen.html;
    ini->schreiben(kHtml, "Tischnr", h.tischnummeroffset);
    ini->schreiben(kHtml, "Tischbezeichnung", h.tischbez);
    ini->schreiben(kHtml, "Turniername", h.turniername);
    ini->schreiben(kHtml, "Homepagelink", h.homepageLink);
    ini->schreiben(kHtml, "Dateiname", h.dateiname);
    ini->schreiben(kHtml, "FarbDefHTML", h.farbDefHTML);
    ini->schreiben(kHtml, "FarbDefSpielplan", h.farbDefSpielplan);
    ini->schreiben(kHtml, "FarbDefTabelle", h.farbDefTabelle);
    // Like BegegnungenVermeiden: only in the files of directors who once gave an address.
    if (!h.ergebnisAdresse.isEmpty() || ini->enthaelt(kHtml, kErgebnisadresse))
        ini->schreiben(kHtml, kErgebnisadresse, h.ergebnisAdresse);

    const FtpOptionen& f = optionen.ftp;
    ini->schreiben(kFtp, "FTPVerwenden", text(f.verwenden));
    ini->schreiben(kFtp, "PasswortSpeichern", text(f.passwortSpeichern));
    ini->schreiben(kFtp, "Server", f.server);
    ini->schreiben(kFtp, "Verzeichnis", f.verzeichnis);
    ini->schreiben(kFtp, "Dateiname", f.dateiname);
    ini->schreiben(kFtp, "User", f.user);
    ini->schreiben(kFtp, "Passwort",
                   f.passwortSpeichern ? gespeichertesPasswort(f.passwort) : QString());
    return speichereIni(pfad, *ini);
}
