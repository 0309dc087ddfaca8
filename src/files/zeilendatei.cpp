// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/zeilendatei.h"

#include "files/textdatei.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {
constexpr char kWahr[] = "#TRUE#";
constexpr char kFalsch[] = "#FALSE#";

// Room for any double in fixed notation: 309 digits before the point of the largest, 324 after
// it for the smallest denormal, and a sign.
constexpr std::size_t kZahlPuffer = 700;

// The shortest scientific text that reads back as the value ("-1.25e+02").
std::string_view wissenschaftlich(double wert, std::array<char, 32>& puffer) {
    const auto ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert,
                                    std::chars_format::scientific);
    return {puffer.data(), std::size_t(ende.ptr - puffer.data())};
}

// The digits of a scientific text without sign and point, and its exponent.
struct Ziffern {
    std::array<char, 20> ziffer{};
    int anzahl = 0;
    int exponent = 0;
};

Ziffern zerlege(std::string_view form) {
    Ziffern z;
    const std::size_t e = form.find('e');
    for (const char c : form.substr(0, e))
        if (c >= '0' && c <= '9') z.ziffer[std::size_t(z.anzahl++)] = c;
    std::from_chars(form.data() + e + (form[e + 1] == '+' ? 2 : 1), form.data() + form.size(),
                    z.exponent);
    return z;
}

// Those digits laid out without an exponent: zeros pad a large value up to the point (not the
// value's exact binary digits) and a small one after it.
std::string_view festeForm(bool negativ, const Ziffern& z, std::array<char, kZahlPuffer>& puffer) {
    const char* ziffern = z.ziffer.data();
    char* ziel = puffer.data();
    if (negativ) *ziel++ = '-';
    const int vorKomma = z.exponent + 1;  // digits before the point
    if (vorKomma <= 0) {
        *ziel++ = '0';
        *ziel++ = '.';
        ziel = std::fill_n(ziel, -vorKomma, '0');
        ziel = std::copy(ziffern, ziffern + z.anzahl, ziel);
    } else if (vorKomma >= z.anzahl) {
        ziel = std::copy(ziffern, ziffern + z.anzahl, ziel);
        ziel = std::fill_n(ziel, vorKomma - z.anzahl, '0');
    } else {
        ziel = std::copy(ziffern, ziffern + vorKomma, ziel);
        *ziel++ = '.';
        ziel = std::copy(ziffern + vorKomma, ziffern + z.anzahl, ziel);
    }
    return {puffer.data(), std::size_t(ziel - puffer.data())};
}

std::string_view kopiere(std::string_view text, std::array<char, kZahlPuffer>& puffer) {
    std::copy(text.begin(), text.end(), puffer.begin());
    return {puffer.data(), text.size()};
}

// Whether the value lies exactly halfway between two 15-digit decimals: its exact decimal
// expansion (which always ends) is 15 digits, a 5 and nothing else.
bool liegtAufHalbTeil(double wert) {
    std::array<char, 32> sechzehn;
    const auto ende = std::to_chars(sechzehn.data(), sechzehn.data() + sechzehn.size(), wert,
                                    std::chars_format::scientific, 15);
    const std::string_view form(sechzehn.data(), std::size_t(ende.ptr - sechzehn.data()));
    if (form[form.find('e') - 1] != '5') return false;
    std::array<char, 800> genau;  // a double has at most 767 significant digits
    const auto genauEnde = std::to_chars(genau.data(), genau.data() + genau.size(), wert,
                                         std::chars_format::scientific, 780);
    const std::string_view exakt(genau.data(), std::size_t(genauEnde.ptr - genau.data()));
    const std::size_t e = exakt.find('e');
    const std::size_t rest = form.find('e');  // sign, point and the 16 digits
    return exakt.substr(0, rest) == form.substr(0, rest) &&
           exakt.substr(rest, e - rest).find_first_not_of('0') == std::string_view::npos;
}

// The written form of a double, as ASCII: rounded to 15 significant digits first (a
// value halfway away from zero), then the shortest fixed text that reads back as that rounded
// value. A value that rounds past the largest double becomes infinite, as in a text round trip.
std::string_view zahlAscii(double wert, std::array<char, kZahlPuffer>& puffer) {
    if (std::isnan(wert)) return kopiere("nan", puffer);
    if (wert == 0) return kopiere("0", puffer);  // no "-0"
    if (std::isinf(wert)) return kopiere(wert > 0 ? "inf" : "-inf", puffer);
    std::array<char, 32> kurz;
    const Ziffern kuerzeste = zerlege(wissenschaftlich(wert, kurz));
    // Shortest digits of at most 15 are what the rounding to 15 gives back: the value lies
    // closer to them than half a unit of its last bit, far less than half a unit of the 15th
    // digit. Most points and key values take this way.
    if (kuerzeste.anzahl <= 15) return festeForm(wert < 0, kuerzeste, puffer);

    // to_chars breaks ties towards the even digit; the value one step further out rounds away.
    const double zuRunden =
        liegtAufHalbTeil(wert) ? std::nextafter(wert, std::copysign(HUGE_VAL, wert)) : wert;
    std::array<char, 32> text;
    const auto ende = std::to_chars(text.data(), text.data() + text.size(), zuRunden,
                                    std::chars_format::scientific, 14);
    double gerundet = 0;
    if (std::from_chars(text.data(), ende.ptr, gerundet).ec == std::errc::result_out_of_range)
        gerundet = std::abs(wert) > 1 ? std::copysign(HUGE_VAL, wert) : 0.0;
    if (gerundet == 0) return kopiere("0", puffer);
    if (std::isinf(gerundet)) return kopiere(gerundet > 0 ? "inf" : "-inf", puffer);
    return festeForm(gerundet < 0, zerlege(wissenschaftlich(gerundet, kurz)), puffer);
}

template <typename Ganzzahl>
std::string_view ganzzahlAscii(Ganzzahl wert, std::array<char, 16>& puffer) {
    const auto ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert);
    return {puffer.data(), std::size_t(ende.ptr - puffer.data())};
}

}  // namespace

QString zahlText(double wert) {
    std::array<char, kZahlPuffer> puffer;
    const std::string_view text = zahlAscii(wert, puffer);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

void ZeilenSchreiber::zeile(std::string_view ascii) {
    bytes_.append(ascii.data(), qsizetype(ascii.size()));
    bytes_.append("\r\n", 2);
}

void ZeilenSchreiber::text(const QString& wert) {
    bytes_.append('"');
    haengeWindows1252An(bytes_, wert);
    bytes_.append("\"\r\n", 3);
}

void ZeilenSchreiber::int16(std::int16_t wert) {
    std::array<char, 16> puffer;
    zeile(ganzzahlAscii(wert, puffer));
}

void ZeilenSchreiber::int32(std::int32_t wert) {
    std::array<char, 16> puffer;
    zeile(ganzzahlAscii(wert, puffer));
}

void ZeilenSchreiber::zahl(double wert) {
    std::array<char, kZahlPuffer> puffer;
    zeile(zahlAscii(wert, puffer));
}

void ZeilenSchreiber::flag(bool wert) {
    zeile(wert ? kWahr : kFalsch);
}

QStringList ZeilenSchreiber::zeilen() const {
    QStringList zeilen = ausWindows1252(bytes_).split(QStringLiteral("\r\n"));
    zeilen.removeLast();  // after the last line end
    return zeilen;
}

bool ZeilenSchreiber::schreiben(const QString& pfad, QString* fehler) const {
    return schreibeDateiAtomar(pfad, bytes_, fehler);
}

const QString* ZeilenLeser::naechsteZeile() {
    if (!ok_ || position_ >= zeilen_.size()) {
        fehler();
        return nullptr;
    }
    return &zeilen_[position_++];
}

QString ZeilenLeser::text() {
    const QString* zeile = naechsteZeile();
    if (!zeile) return QString();
    const int anfang = zeile->indexOf(QLatin1Char('"'));
    const int ende = zeile->lastIndexOf(QLatin1Char('"'));
    if (anfang < 0 || ende == anfang) {
        fehler();
        return QString();
    }
    return zeile->mid(anfang + 1, ende - anfang - 1);
}

std::int16_t ZeilenLeser::int16(int min, int max) {
    const QString* zeile = naechsteZeile();
    if (!zeile) return 0;
    bool gelesen = false;
    const int wert = zeile->trimmed().toInt(&gelesen);
    if (!gelesen || wert < min || wert > max || wert < -32768 || wert > 32767) {
        fehler();
        return 0;
    }
    return static_cast<std::int16_t>(wert);
}

std::int32_t ZeilenLeser::int32() {
    const QString* zeile = naechsteZeile();
    if (!zeile) return 0;
    bool gelesen = false;
    const std::int32_t wert = zeile->trimmed().toInt(&gelesen);
    if (!gelesen) {
        fehler();
        return 0;
    }
    return wert;
}

double ZeilenLeser::zahl(double min, double max) {
    const QString* zeile = naechsteZeile();
    if (!zeile) return 0;
    bool gelesen = false;
    const double wert = zeile->trimmed().toDouble(&gelesen);  // always ".", no grouping
    if (!gelesen || !std::isfinite(wert) || wert < min || wert > max) {
        fehler();
        return 0;
    }
    return wert;
}

bool ZeilenLeser::flag() {
    const QString* zeile = naechsteZeile();
    if (!zeile) return false;
    const QString wert = zeile->trimmed();
    if (wert != QLatin1String(kWahr) && wert != QLatin1String(kFalsch)) fehler();
    return ok_ && wert == QLatin1String(kWahr);
}

QString ersterFeldwert(const QString& zeile) {
    int anfang = 0;
    while (anfang < zeile.size() && zeile.at(anfang) == QLatin1Char(' ')) ++anfang;
    if (zeile.mid(anfang).startsWith(QLatin1Char('"'))) {
        const int schluss = zeile.indexOf(QLatin1Char('"'), anfang + 1);
        return zeile.mid(anfang + 1, schluss < 0 ? -1 : schluss - anfang - 1);
    }
    const int komma = zeile.indexOf(QLatin1Char(','), anfang);
    return zeile.mid(anfang, komma < 0 ? -1 : komma - anfang);
}
