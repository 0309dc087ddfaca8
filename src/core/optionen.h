// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of the options dialog as the logic needs them. The session's settings
// (sitzung/einstellungen.h) hold one record that the dialog's pages write on every edit, so every
// use reads the values as they stand; the settings file reads them and writes them back.

#include <QString>
#include <cstdint>
#include <tuple>
#include <type_traits>

// The option codes. Their numbers are the ones the save file and the settings file store and the
// option buttons' indexes; the records keep those stored numbers (0 = none chosen), so the code
// compares and assigns through `kennzahl`.
enum class SpielplanArt { Schweizer = 1, SchweizerElimination = 2, Zufall = 3 };
enum class Spielmodus {
    NurPunkte = 1,
    PunktePlatzBonus = 2,
    ErstPlatzDannPunkte = 3,
    PlatzQuotientenBonus = 4
};
enum class UnpassendeSpielerzahl {
    Verbieten = 1,
    WenigerSpieler = 2,
    MehrSpieler = 3,
    Automatisch = 4
};
// The order the players are put into: random, or standings (also the draw order of a round).
enum class SortArt { Zufall = 1, Tabelle = 2 };

template <typename Code>
constexpr std::int16_t kennzahl(Code code) {
    static_assert(std::is_enum_v<Code>, "kennzahl takes an option code");
    return static_cast<std::int16_t>(code);
}

// Page "Turniermodus": the selected button of each option group (0 = none) and the typed texts.
struct TurnierOptionen {
    // optSpielplan, optModus, optSpielerzahl (2..6), optUnpassendeSpielerzahl
    int spielplanArt = kennzahl(SpielplanArt::Schweizer);
    int modus = kennzahl(Spielmodus::NurPunkte);
    int spielerProTisch = 4;
    int unpassendeSpielerzahl = kennzahl(UnpassendeSpielerzahl::Automatisch);
    QString rundenzahl = QStringLiteral("5");
    QString eliminationsrunden = QStringLiteral("2;2;1");
    QString quotientBonus = QStringLiteral("1");
    bool begegnungenVermeiden = false;  // chkBegegnungenVermeiden
    // Frame "Sitzplätze": chkStartplaetzeAusgleichen, chkVereineTrennen, chkKurzeTischeReihum.
    bool startplaetzeAusgleichen = false;
    bool vereineTrennen = false;
    bool kurzeTischeReihum = false;
};

// Page "HTML Datei"; never locked, read anew at every use.
struct HtmlOptionen {
    QString tischnummeroffset = QStringLiteral("1");
    QString tischbez = QStringLiteral("T");
    QString turniername;
    QString homepageLink;
    QString dateiname;
    QString farbDefHTML = QStringLiteral("F0E8FF");
    QString farbDefSpielplan = QStringLiteral("CCEEFF");
    QString farbDefTabelle = QStringLiteral("CCEEFF");
    // "Adresse der Ergebnisseite im Internet": the QR codes on the lists and the projector view
    // lead there; empty means no QR code.
    QString ergebnisAdresse{};
};

// Equal when every field is (a new field belongs into the tie).
inline bool operator==(const HtmlOptionen& a, const HtmlOptionen& b) {
    const auto felder = [](const HtmlOptionen& h) {
        return std::tie(h.tischnummeroffset, h.tischbez, h.turniername, h.homepageLink, h.dateiname,
                        h.farbDefHTML, h.farbDefSpielplan, h.farbDefTabelle, h.ergebnisAdresse);
    };
    return felder(a) == felder(b);
}
inline bool operator!=(const HtmlOptionen& a, const HtmlOptionen& b) {
    return !(a == b);
}

// Page "FTP".
struct FtpOptionen {
    bool verwenden = false;
    bool passwortSpeichern = false;
    QString server;
    QString verzeichnis;
    QString dateiname;
    QString user;
    QString passwort;  // in the clear, only in memory
};

inline bool operator==(const FtpOptionen& a, const FtpOptionen& b) {
    const auto felder = [](const FtpOptionen& f) {
        return std::tie(f.verwenden, f.passwortSpeichern, f.server, f.verzeichnis, f.dateiname,
                        f.user, f.passwort);
    };
    return felder(a) == felder(b);
}
inline bool operator!=(const FtpOptionen& a, const FtpOptionen& b) {
    return !(a == b);
}

// Page "Handy": where the phone entry listens and what it takes without the director. Never
// locked; the address and port count from the next time the entry is switched on.
struct HandyOptionen {
    QString adresse;  // an IPv4 address of this computer; empty: the first LAN address
    int port = 8765;
    int regel = 0;  // the acceptance rule, 0..2 (Annahmeregel of handy/tischmeldungen.h)
};

inline bool operator==(const HandyOptionen& a, const HandyOptionen& b) {
    return std::tie(a.adresse, a.port, a.regel) == std::tie(b.adresse, b.port, b.regel);
}
inline bool operator!=(const HandyOptionen& a, const HandyOptionen& b) {
    return !(a == b);
}

// Everything the settings file keeps; the defaults are those of a missing file.
struct Optionen {
    TurnierOptionen turnier;
    HtmlOptionen html;
    FtpOptionen ftp;
    HandyOptionen handy;
};
