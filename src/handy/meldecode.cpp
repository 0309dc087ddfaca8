// SPDX-License-Identifier: GPL-3.0-or-later
#include "handy/meldecode.h"

#include <QRandomGenerator>

namespace {

// 36 characters, matching ZEICHENZAHL. bounded(36) yields indexes 0 to 35, so the string's
// terminating null is never chosen.
constexpr char ZEICHEN[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int ZEICHENZAHL = 36;
constexpr int KENNUNG_LAENGE = 20;

// Each of the `laenge` characters is drawn independently from the first `zeichenzahl` characters
// of `zeichen`.
QString zufallstext(const char* zeichen, int zeichenzahl, int laenge) {
    QString text(laenge, Qt::Uninitialized);
    // bounded() draws without the bias of a plain modulo; system() is safe from any thread.
    for (QChar& c : text)
        c = QLatin1Char(zeichen[QRandomGenerator::system()->bounded(zeichenzahl)]);
    return text;
}

// True only for exactly `laenge` characters that all pass `erlaubt`. An empty text fails whenever
// laenge is above 0.
bool nurAus(QStringView text, int laenge, bool (*erlaubt)(QChar)) {
    if (text.size() != laenge) return false;
    for (const QChar c : text)
        if (!erlaubt(c)) return false;
    return true;
}

}  // namespace

QString neuerCode() {
    return zufallstext(ZEICHEN, ZEICHENZAHL, CODE_LAENGE);
}

QString neueGeraetekennung() {
    // Lower-case hex digits, the only ones istGeraetekennungForm accepts.
    return zufallstext("0123456789abcdef", 16, KENNUNG_LAENGE);
}

bool istCodeForm(QStringView text) {
    // The same set that neuerCode draws from, so every generated code passes this check.
    return nurAus(text, CODE_LAENGE, [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    });
}

bool istGeraetekennungForm(QStringView text) {
    return nurAus(text, KENNUNG_LAENGE, [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    });
}

QString grundadresse(const QString& adresse, quint16 port) {
    return QStringLiteral("http://%1:%2/").arg(adresse).arg(port);
}

QString eintragsadresse(const QString& adresse, quint16 port, const QString& code) {
    return grundadresse(adresse, port) + QStringLiteral("T/") + code;
}
