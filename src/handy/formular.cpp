// SPDX-License-Identifier: GPL-3.0-or-later
#include "handy/formular.h"

#include "core/turnier.h"

#include <QMap>
#include <QStringDecoder>

namespace {

// Ten digits cover every 32-bit value and keep the sum in lesePunkte far inside qint64, so the
// range check can come after the loop.
constexpr int MAX_ZIFFERN = 10;

int hexwert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// '+' becomes a blank and %XY becomes one byte, then the bytes must be valid UTF-8: "M%C3%BCller"
// gives "Müller", while "%4", "%G1" or a lone %FF give nullopt.
std::optional<QString> entschluesselt(const QByteArray& teil) {
    QByteArray bytes;
    bytes.reserve(teil.size());
    for (int i = 0; i < teil.size(); ++i) {
        const char c = teil[i];
        if (c == '+') {
            bytes += ' ';
        } else if (c != '%') {
            bytes += c;
        } else {
            // For "%4" (size 2), i + 2 is 2, so the escape that is cut off is refused.
            if (i + 2 >= teil.size()) return std::nullopt;
            const int hoch = hexwert(teil[i + 1]);
            const int tief = hexwert(teil[i + 2]);
            if (hoch < 0 || tief < 0) return std::nullopt;
            bytes += static_cast<char>(hoch * 16 + tief);
            i += 2;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return std::nullopt;
    return text;
}

// The seat of a field "sitz<n>", n = 1..MAX_SITZE written without leading zero; 0 otherwise.
int sitzVon(const QString& name) {
    // Only one digit fits the length of 5: "sitz01" and "sitz10" give 0, which the caller refuses.
    if (!name.startsWith(QLatin1String("sitz")) || name.size() != 5) return 0;
    const int sitz = name.at(4).unicode() - '0';
    return sitz >= 1 && sitz <= MAX_SITZE ? sitz : 0;
}

}  // namespace

std::optional<Formular> leseFormular(const QByteArray& koerper) {
    Formular f;
    QMap<int, QString> sitze;
    bool codeDa = false;
    bool aktionDa = false;
    // Empty pieces from "&&" or a trailing "&" are skipped. A second code, an aktion other than
    // "problem" or any other name reaches the last branch and refuses the whole body.
    for (const QByteArray& paar : koerper.split('&')) {
        if (paar.isEmpty()) continue;
        const int gleich = paar.indexOf('=');
        if (gleich < 0) return std::nullopt;
        const auto name = entschluesselt(paar.left(gleich));
        const auto wert = entschluesselt(paar.mid(gleich + 1));
        if (!name || !wert) return std::nullopt;
        if (*name == QLatin1String("code") && !codeDa) {
            f.code = *wert;
            codeDa = true;
        } else if (*name == QLatin1String("aktion") && !aktionDa &&
                   *wert == QLatin1String("problem")) {
            f.problem = aktionDa = true;
        } else if (const int sitz = sitzVon(*name); sitz > 0 && !sitze.contains(sitz)) {
            sitze.insert(sitz, *wert);
        } else {
            return std::nullopt;
        }
    }
    // Keys are sorted, distinct and at least 1, so the highest equals the count only for exactly
    // 1..n: sitz1 with sitz3 gives lastKey 3 but size 2. values() then yields the texts in seat
    // order.
    if (!sitze.isEmpty() && sitze.lastKey() != sitze.size()) return std::nullopt;
    f.sitze = sitze.values();
    return f;
}

// "-2147483648" passes as INT32_MIN and "2147483648" fails the range check; a lone "-" leaves no
// digits, and a "+" fails the digit test.
std::optional<std::int32_t> lesePunkte(const QString& text) {
    const QString t = text.trimmed();
    const bool negativ = t.startsWith(QLatin1Char('-'));
    const QStringView ziffern = QStringView(t).mid(negativ ? 1 : 0);
    if (ziffern.isEmpty() || ziffern.size() > MAX_ZIFFERN) return std::nullopt;
    qint64 wert = 0;
    for (const QChar c : ziffern) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        wert = wert * 10 + (c.unicode() - '0');
    }
    if (negativ) wert = -wert;
    if (wert < INT32_MIN || wert > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(wert);
}
