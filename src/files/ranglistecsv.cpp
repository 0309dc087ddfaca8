// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ranglistecsv.h"

#include "core/spielerregister.h"
#include "files/csv.h"
#include "files/textdatei.h"

#include <QDir>
#include <QLocale>
#include <algorithm>

namespace {

const QChar kTrenner = QLatin1Char(';');

// The spreadsheet reads the value, so it gets every digit (up to 15 significant ones, no
// trailing zeros) with a decimal comma, whatever the regional settings are.
QString csvZahl(double wert) {
    // Rounding to 15 significant digits first drops binary noise: 0.1 + 0.2 is stored as
    // 0.30000000000000004 and is written "0,3".
    double gerundet = QString::number(wert, 'g', 15).toDouble();
    // -0.0 compares equal to 0, and assigning 0 clears its sign.
    if (gerundet == 0) gerundet = 0;  // no "-0"
    QLocale deutsch(QLocale::German, QLocale::Germany);
    // A fixed German locale without group separators writes 1234.5 as "1234,5" on any system.
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    return deutsch.toString(gerundet, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

QByteArray ranglisteCsv(const Turnier& t) {
    // Clamping keeps the loops inside the arrays whatever the counts hold; a negative count gives
    // no columns or records.
    const int runden = std::clamp(int(t.gespielteRunden), 0, MAX_RUNDEN);
    const int anzahl = std::clamp(int(t.spielerAnzahl), 0, MAX_SPIELER);

    QStringList kopf{QStringLiteral("Platz"),       QStringLiteral("Name"),
                     QStringLiteral("ID"),          QStringLiteral("Aktiv"),
                     QStringLiteral("Moduspunkte"), QStringLiteral("Spielpunkte")};
    for (int r = 1; r <= runden; ++r) {
        const QString runde = QStringLiteral("Runde ") + QString::number(r);
        // For each round, Spielpunkte comes before Moduspunkte, the reverse of the totals. Each
        // record must add its fields in the same order as this header.
        kopf << runde + QStringLiteral(" Spielpunkte") << runde + QStringLiteral(" Moduspunkte");
    }
    QString text = csvZeile(kopf, kTrenner) + QStringLiteral("\r\n");
    for (int s = 1; s <= anzahl; ++s) {
        const SpielerDaten& sp = t.spieler[s];
        QStringList felder{QString::number(sp.platz),  sp.name,
                           QString::number(sp.id),     getSpielerAktivText(t, s),
                           csvZahl(sp.moduspunkte[0]), QString::number(sp.spielpunkte[0])};
        for (int r = 1; r <= runden; ++r)
            felder << QString::number(sp.spielpunkte[r]) << csvZahl(sp.moduspunkte[r]);
        text += csvZeile(felder, kTrenner) + QStringLiteral("\r\n");
    }
    // The UTF-8 byte-order mark lets spreadsheet programs recognise the encoding.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool RanglisteCsvExportieren(const Turnier& t, const QString& pfad, Dialoge& dialoge) {
    if (schreibeDateiAtomar(pfad, ranglisteCsv(t))) return true;
    dialoge.meldung(QStringLiteral("Die Rangliste konnte nicht gespeichert werden:\n") +
                    QDir::toNativeSeparators(pfad));
    return false;
}
