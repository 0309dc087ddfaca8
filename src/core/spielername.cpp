// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/spielername.h"

#include "core/windows1252.h"

#include <QList>

namespace {

constexpr int kGezeigteZeichen = 40;

bool istSteuerzeichen(char32_t zeichen) {
    // C0 controls below U+0020, DEL and the C1 range U+0080..U+009F.
    return zeichen < 0x20 || (zeichen >= 0x7F && zeichen < 0xA0);
}

QString codepunkt(char32_t zeichen) {
    // At least four uppercase hex digits: a tab gives "U+0009".
    return QStringLiteral("U+%1")
        .arg(static_cast<uint>(zeichen), 4, 16, QLatin1Char('0'))
        .toUpper();
}

}  // namespace

QString namensFehler(const QString& name) {
    // Counts UTF-16 units, so a character outside the BMP counts as two.
    if (name.size() > MAX_NAMENSLAENGE)
        return QStringLiteral("ist länger als %1 Zeichen").arg(MAX_NAMENSLAENGE);
    return zeichenFehler(
        name, QStringLiteral("die Dateien des Programms (Windows-1252) nicht speichern können"));
}

QString zeichenFehler(const QString& text, const QString& ablage, bool steuerzeichenErlaubt) {
    // toUcs4 yields whole code points, so a surrogate pair is judged as one character; the first
    // fault found decides the message.
    for (const char32_t zeichen : text.toUcs4()) {
        if (!steuerzeichenErlaubt && istSteuerzeichen(zeichen))
            return QStringLiteral("enthält ein Steuerzeichen (%1)").arg(codepunkt(zeichen));
        if (!inWindows1252(zeichen))
            return QStringLiteral("enthält das Zeichen „%1“ (%2), das %3")
                .arg(QString::fromUcs4(&zeichen, 1), codepunkt(zeichen), ablage);
    }
    return QString();
}

QString nameInMeldung(const QString& name) {
    QString kurz = name.left(kGezeigteZeichen);
    // A cut inside a surrogate pair would leave half a character; it is dropped, so as few as 39
    // units show.
    if (!kurz.isEmpty() && kurz.back().isHighSurrogate()) kurz.chop(1);
    // Works per UTF-16 unit; surrogate units lie above U+009F, so they are never replaced.
    for (QChar& c : kurz)
        if (istSteuerzeichen(c.unicode())) c = QChar(0xFFFD);
    if (name.size() > kGezeigteZeichen) kurz += QStringLiteral("…");
    return QStringLiteral("„") + kurz + QStringLiteral("“");
}

QString namensMeldung(const QString& name, const QString& grund) {
    return nameInMeldung(name) + QLatin1Char(' ') + grund;
}
