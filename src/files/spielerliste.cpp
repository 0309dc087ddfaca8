// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/spielerliste.h"

#include "files/csv.h"
#include "files/textdatei.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Column of the names: the one headed "Name" in the first record, else the first.
int namensSpalte(const QStringList& kopf) {
    for (int spalte = 0; spalte < kopf.size(); ++spalte)
        if (kopf[spalte].trimmed().compare(QStringLiteral("Name"), Qt::CaseInsensitive) == 0)
            return spalte;
    return -1;
}

}  // namespace

QString dekodiereListe(const QByteArray& bytes) {
    if (const auto mitBom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder dekodierer(*mitBom);  // drops the byte-order mark
        return dekodierer.decode(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? ausWindows1252(bytes) : text;
}

QString alsSpielername(const QString& eintrag) {
    return eintrag.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
}

QStringList namenAusListe(const QString& text, bool csv) {
    QStringList eintraege;
    if (csv) {
        QList<QStringList> saetze = leseCsv(text, erkenneTrenner(text));
        int spalte = 0;
        if (!saetze.isEmpty()) {
            const int kopfSpalte = namensSpalte(saetze.first());
            if (kopfSpalte >= 0) {
                spalte = kopfSpalte;
                saetze.removeFirst();
            }
        }
        for (const QStringList& satz : saetze)
            if (spalte < satz.size()) eintraege << satz[spalte];
    } else {
        eintraege = text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));
    }
    QStringList namen;
    for (const QString& eintrag : eintraege) {
        const QString name = alsSpielername(eintrag);
        if (!name.isEmpty()) namen << name;
    }
    return namen;
}

std::optional<QStringList> leseSpielerliste(const QString& pfad) {
    const std::optional<QByteArray> bytes = leseDateiBytes(pfad);
    if (!bytes) return std::nullopt;
    const bool csv = pfad.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    return namenAusListe(dekodiereListe(*bytes), csv);
}
