// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/passwort.h"

#include "files/textdatei.h"

#include <cctype>

namespace {

// Positions cycle through the first ten key characters, so the key must hold at least ten.
constexpr int kSchluesselLaenge = 10;
// Wrap-around is by 255, not 256: with c = 10 and k = 20, scrambling gives 10 - 20 + 255 = 245,
// and unscrambling gives 245 + 20 = 265 > 255, so 10 again.
constexpr int kHoechsterCode = 255;

// Read unsigned so that the code lies in 0..255 and matches what zeichenVon takes.
int codeVon(QChar zeichen) {
    return static_cast<unsigned char>(zuWindows1252(QString(zeichen)).at(0));
}

QChar zeichenVon(int code) {
    return ausWindows1252(QByteArray(1, static_cast<char>(code))).at(0);
}

bool mussMaskiertWerden(QChar zeichen) {
    return zeichen.unicode() <= ' ' || zeichen == QLatin1Char('%');
}

}  // namespace

QString passwortSchluessel() {
    return QString::fromUtf8(KABRI_PASSWORT_SCHLUESSEL);
}

int schluesselCode(int i, const QString& key) {
    // i counts from 1: i = 1 and i = 11 both use key character 0.
    return codeVon(key.at((i - 1) % kSchluesselLaenge));
}

QString codierePasswort(const QString& text, const QString& key) {
    QString ergebnis;
    for (int i = 1; i <= text.size(); ++i) {
        const int c = codeVon(text.at(i - 1));
        const int k = schluesselCode(i, key);
        ergebnis += zeichenVon(c >= k ? c - k : c - k + kHoechsterCode);
    }
    return ergebnis;
}

QString decodierePasswort(const QString& text, const QString& key) {
    QString ergebnis;
    for (int i = 1; i <= text.size(); ++i) {
        const int s = codeVon(text.at(i - 1));
        const int k = schluesselCode(i, key);
        ergebnis += zeichenVon(s + k <= kHoechsterCode ? s + k : s + k - kHoechsterCode);
    }
    return ergebnis;
}

QString passwortFuerDatei(const QString& verschluesselt) {
    QString gespeichert;
    for (const QChar zeichen : verschluesselt) {
        // Code 0 becomes "%00", a line break "%0A", a blank "%20" and "%" itself "%25". Because
        // "%" is masked too, every literal "%" in the file starts an escape.
        if (mussMaskiertWerden(zeichen))
            gespeichert +=
                QStringLiteral("%%1").arg(zeichen.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            gespeichert += zeichen;
    }
    return gespeichert;
}

QString passwortAusDatei(const QString& gespeichert) {
    QString verschluesselt;
    for (int i = 0; i < gespeichert.size(); ++i) {
        // Near the end mid() gives fewer than two characters, so a trailing "%" or "%4" stays
        // literal.
        const QString hex = gespeichert.mid(i + 1, 2);
        const bool maskiert = gespeichert.at(i) == QLatin1Char('%') && hex.size() == 2 &&
                              isxdigit(hex.at(0).unicode()) && isxdigit(hex.at(1).unicode());
        if (maskiert) {
            verschluesselt += QChar(hex.toInt(nullptr, 16));
            // Together with the loop's ++i this steps past the "%" and both digits.
            i += 2;
        } else {
            verschluesselt += gespeichert.at(i);
        }
    }
    return verschluesselt;
}
