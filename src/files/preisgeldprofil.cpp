// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/preisgeldprofil.h"

#include "files/textdatei.h"
#include "files/zeilendatei.h"

#include <QBuffer>
#include <QFile>
#include <optional>

namespace {

const QString MARKE = QStringLiteral("Preisgeld Savefile V1");

bool offeneAnfuehrung(const QString& zeile) {
    qsizetype i = 0;
    while (i < zeile.size() && zeile[i] == QLatin1Char(' ')) ++i;
    return i < zeile.size() && zeile[i] == QLatin1Char('"') &&
           zeile.indexOf(QLatin1Char('"'), i + 1) < 0;
}

// Hands out the lines of a device one at a time, never more bytes in all than a profile can hold.
class ZeilenQuelle {
public:
    explicit ZeilenQuelle(QIODevice& quelle) : quelle_(quelle) {}

    // The first field of the next line; nullopt at the end of the input, after a read error and
    // for a quoted field without its closing quote, which only a file cut off in it holds.
    std::optional<QString> naechstesFeld() {
        const qint64 rest = GROESSTE_TEXTDATEI - gelesen_;
        if (rest <= 0 || quelle_.atEnd()) return std::nullopt;
        QByteArray zeile = quelle_.readLine(rest);
        if (zeile.isEmpty()) return std::nullopt;
        gelesen_ += zeile.size();
        if (zeile.endsWith('\n')) zeile.chop(1);
        if (zeile.endsWith('\r')) zeile.chop(1);
        const QString text = ausWindows1252(zeile);
        if (offeneAnfuehrung(text)) return std::nullopt;
        return ersterFeldwert(text);
    }

private:
    QIODevice& quelle_;
    qint64 gelesen_ = 0;
};

// The row count as a 16-bit whole number of at least 0.
std::optional<int> zeilenzahl(const QString& feld) {
    bool ok = false;
    const short n = feld.trimmed().toShort(&ok);
    if (!ok || n < 0) return std::nullopt;
    return n;
}

}  // namespace

PreisgeldProfil lesePreisgeldProfil(QIODevice& quelle) {
    using Status = PreisgeldProfil::Status;
    PreisgeldProfil profil;
    if (!quelle.isSequential() && quelle.size() > GROESSTE_TEXTDATEI) {
        profil.status = Status::FalschesFormat;
        return profil;
    }
    ZeilenQuelle zeilen(quelle);
    const std::optional<QString> marke = zeilen.naechstesFeld();
    if (!marke) return profil;
    if (*marke != MARKE) {
        profil.status = Status::FalschesFormat;
        return profil;
    }
    const std::optional<QString> anzahlFeld = zeilen.naechstesFeld();
    const std::optional<int> n = anzahlFeld ? zeilenzahl(*anzahlFeld) : std::nullopt;
    if (!n) return profil;

    profil.status = Status::Unvollstaendig;
    for (int i = 0; i < *n; ++i) {
        const std::optional<QString> platz = zeilen.naechstesFeld();
        if (!platz) return profil;
        profil.zeilen.append({*platz, QString()});
        const std::optional<QString> prozent = zeilen.naechstesFeld();
        if (!prozent) return profil;
        profil.zeilen.last().prozent = *prozent;
    }
    profil.status = Status::Gelesen;
    return profil;
}

PreisgeldProfil lesePreisgeldProfil(const QByteArray& bytes) {
    QBuffer puffer;
    puffer.setData(bytes);
    puffer.open(QIODevice::ReadOnly);
    return lesePreisgeldProfil(puffer);
}

PreisgeldProfil ladePreisgeldProfil(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    return lesePreisgeldProfil(datei);
}

bool speicherePreisgeldProfil(const QString& pfad, const QList<PreisgeldEintrag>& zeilen,
                              QString* fehler) {
    ZeilenSchreiber schreiber;
    schreiber.text(MARKE);
    schreiber.int32(static_cast<std::int32_t>(zeilen.size()));
    for (const PreisgeldEintrag& zeile : zeilen) {
        schreiber.text(zeile.platz);
        schreiber.text(zeile.prozent);
    }
    return schreiber.schreiben(pfad, fehler);
}
