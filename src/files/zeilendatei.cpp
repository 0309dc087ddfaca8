#include "files/zeilendatei.h"

#include "files/textdatei.h"

#include <QLocale>
#include <cmath>

namespace {
const QString kWahr = QStringLiteral("#TRUE#");
const QString kFalsch = QStringLiteral("#FALSE#");
}  // namespace

QString zahlText(double wert) {
    // Rounding through 15 significant digits first makes the shortest round-trip text of the
    // result at most 15 digits long; 'f' keeps it free of an exponent.
    double gerundet = QString::number(wert, 'g', 15).toDouble();
    if (gerundet == 0) gerundet = 0;  // no "-0"
    return QLocale::c().toString(gerundet, 'f', QLocale::FloatingPointShortest);
}

void ZeilenSchreiber::text(const QString& wert) {
    zeilen_ << QLatin1Char('"') + wert + QLatin1Char('"');
}

void ZeilenSchreiber::int16(std::int16_t wert) {
    zeilen_ << QString::number(wert);
}

void ZeilenSchreiber::int32(std::int32_t wert) {
    zeilen_ << QString::number(wert);
}

void ZeilenSchreiber::zahl(double wert) {
    zeilen_ << zahlText(wert);
}

void ZeilenSchreiber::flag(bool wert) {
    zeilen_ << (wert ? kWahr : kFalsch);
}

bool ZeilenSchreiber::schreiben(const QString& pfad) const {
    return schreibeTextdatei(pfad, zeilen_);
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

double ZeilenLeser::zahl() {
    const QString* zeile = naechsteZeile();
    if (!zeile) return 0;
    bool gelesen = false;
    const double wert = zeile->trimmed().toDouble(&gelesen);  // always ".", no grouping
    if (!gelesen || !std::isfinite(wert)) {
        fehler();
        return 0;
    }
    return wert;
}

bool ZeilenLeser::flag() {
    const QString* zeile = naechsteZeile();
    if (!zeile) return false;
    const QString wert = zeile->trimmed();
    if (wert != kWahr && wert != kFalsch) fehler();
    return ok_ && wert == kWahr;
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
