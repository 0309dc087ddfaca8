// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/textdatei.h"

#include "core/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QThread>

namespace {

const auto& kBereich80 = WINDOWS1252_BEREICH_80;

char zuByte(char16_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return static_cast<char>(zeichen);
    // The five undefined bytes were read as the C1 controls of the same value; give them back.
    if (zeichen < 0xA0 && kBereich80[zeichen - 0x80] == 0) return static_cast<char>(zeichen);
    for (int i = 0; i < 32; ++i)
        if (kBereich80[i] != 0 && kBereich80[i] == zeichen) return static_cast<char>(0x80 + i);
    return '?';
}

// QSaveFile links the finished copy as "<file>.<six random letters>" and renames it over the file;
// a process killed between the two steps leaves that copy behind. The letters are of both cases at
// random, which tells such a copy from one a person named (".backup", ".Backup", ".BACKUP").
bool istZufallsendung(const QString& endung) {
    if (endung.size() != 6) return false;
    bool klein = false, gross = false;
    for (const QChar c : endung) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            klein = true;
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            gross = true;
        else
            return false;
    }
    const bool wortMitGrossemAnfang =
        endung.at(0).isUpper() && endung.mid(1) == endung.mid(1).toLower();
    return klein && gross && !wortMitGrossemAnfang;
}

// Removes such copies of files of the same kind (same ending) from the folder just written.
void entferneAbgebrocheneKopien(const QString& pfad) {
    const QFileInfo ziel(pfad);
    QDir ordner = ziel.dir();
    const QString muster = ziel.suffix().isEmpty()
                               ? ziel.fileName() + QStringLiteral(".??????")
                               : QStringLiteral("*.%1.??????").arg(ziel.suffix());
    for (const QString& name : ordner.entryList({muster}, QDir::Files | QDir::Hidden))
        if (istZufallsendung(name.right(6))) ordner.remove(name);
}

// Reads the first line or the rest in small pieces and stops one byte past the limit, so that
// neither a huge line nor a device without a size (a pipe, /dev/zero) is read on.
QByteArray leseBisZurGrenze(QFile& datei, qint64 schonGelesen, bool nurEineZeile) {
    constexpr qint64 kStueck = 64 * 1024;
    QByteArray gelesen;
    while (!datei.atEnd() && schonGelesen + gelesen.size() <= GROESSTE_TEXTDATEI) {
        const QByteArray stueck = nurEineZeile ? datei.readLine(kStueck) : datei.read(kStueck);
        if (stueck.isEmpty()) break;
        gelesen += stueck;
        if (nurEineZeile && gelesen.endsWith('\n')) break;
    }
    return gelesen;
}

QString ohneZeilenende(QString zeile) {
    if (zeile.endsWith(QLatin1Char('\n'))) zeile.chop(1);
    if (zeile.endsWith(QLatin1Char('\r'))) zeile.chop(1);
    return zeile;
}

std::optional<QStringList> fehlschlag(Lesefehler art, Lesefehler* fehler) {
    if (fehler) *fehler = art;
    return std::nullopt;
}

}  // namespace

QByteArray zuWindows1252(const QString& text) {
    QByteArray bytes;
    haengeWindows1252An(bytes, text);
    return bytes;
}

void haengeWindows1252An(QByteArray& bytes, QStringView text) {
    const qsizetype anfang = bytes.size();
    bytes.resize(anfang + text.size());
    char* ziel = bytes.data() + anfang;
    for (const QChar c : text) *ziel++ = zuByte(c.unicode());
}

QString ausWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // Undefined bytes map to the C1 control of the same value, as Windows does.
        const char16_t zeichen =
            (u >= 0x80 && u < 0xA0 && kBereich80[u - 0x80]) ? kBereich80[u - 0x80] : u;
        text.append(QChar(zeichen));
    }
    return text;
}

bool schreibeDateiAtomar(const QString& pfad, const QByteArray& inhalt, QString* fehler) {
    // Windows refuses to rename over a file that another program holds open for a moment (a
    // virus scanner or backup tool reading it, another reader of the recovery copy): such a write
    // is tried again a few times, 200 ms in all, before it counts as failed.
    constexpr int kVersuche = 5;
    for (int versuch = 1;; ++versuch) {
        QSaveFile datei(pfad);
        if (datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() &&
            datei.commit()) {
            entferneAbgebrocheneKopien(pfad);
            return true;
        }
        if (datei.error() != QFileDevice::RenameError || versuch == kVersuche) {
            if (fehler) *fehler = datei.errorString();
            return false;
        }
        QThread::msleep(20UL * versuch);
    }
}

bool schreibeTextdatei(const QString& pfad, const QStringList& zeilen, QString* fehler) {
    qsizetype groesse = 0;
    for (const QString& zeile : zeilen) groesse += zeile.size() + 2;
    QByteArray inhalt;
    inhalt.reserve(groesse);
    for (const QString& zeile : zeilen) {
        haengeWindows1252An(inhalt, zeile);
        inhalt.append("\r\n", 2);
    }
    return schreibeDateiAtomar(pfad, inhalt, fehler);
}

std::optional<QByteArray> leseDateiBytes(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly) || datei.size() > GROESSTE_TEXTDATEI) return std::nullopt;
    QByteArray inhalt = leseBisZurGrenze(datei, 0, false);
    if (datei.error() != QFileDevice::NoError || inhalt.size() > GROESSTE_TEXTDATEI)
        return std::nullopt;
    return inhalt;
}

namespace {

std::optional<QStringList> leseZeilen(const QString& pfad,
                                      const std::function<bool(const QString&)>& ersteZeileGut,
                                      Lesefehler* fehler, bool utf8) {
    auto dekodiert = [utf8](const QByteArray& bytes) -> std::optional<QString> {
        if (!utf8) return ausWindows1252(bytes);
        QStringDecoder dekodierer(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = dekodierer.decode(bytes);
        if (dekodierer.hasError()) return std::nullopt;
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        return text;
    };
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return fehlschlag(Lesefehler::NichtLesbar, fehler);
    if (datei.size() > GROESSTE_TEXTDATEI) return fehlschlag(Lesefehler::FalschesFormat, fehler);
    QByteArray inhalt = leseBisZurGrenze(datei, 0, true);
    if (inhalt.size() > GROESSTE_TEXTDATEI) return fehlschlag(Lesefehler::FalschesFormat, fehler);
    if (ersteZeileGut) {
        const auto erste = dekodiert(inhalt);
        if (!erste || !ersteZeileGut(ohneZeilenende(*erste)))
            return fehlschlag(Lesefehler::FalschesFormat, fehler);
    }
    inhalt += leseBisZurGrenze(datei, inhalt.size(), false);
    if (datei.error() != QFileDevice::NoError) return fehlschlag(Lesefehler::NichtLesbar, fehler);
    if (inhalt.size() > GROESSTE_TEXTDATEI) return fehlschlag(Lesefehler::FalschesFormat, fehler);
    const auto text = dekodiert(inhalt);
    if (!text) return fehlschlag(Lesefehler::FalschesFormat, fehler);
    QStringList zeilen = text->split(QLatin1Char('\n'));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();  // after the last line end
    for (QString& zeile : zeilen)
        if (zeile.endsWith(QLatin1Char('\r'))) zeile.chop(1);
    return zeilen;
}

}  // namespace

std::optional<QStringList> leseTextdatei(const QString& pfad,
                                         const std::function<bool(const QString&)>& ersteZeileGut,
                                         Lesefehler* fehler) {
    return leseZeilen(pfad, ersteZeileGut, fehler, false);
}

std::optional<QStringList> leseUtf8Textdatei(
    const QString& pfad, const std::function<bool(const QString&)>& ersteZeileGut,
    Lesefehler* fehler) {
    return leseZeilen(pfad, ersteZeileGut, fehler, true);
}

bool schreibeUtf8Textdatei(const QString& pfad, const QStringList& zeilen, QString* fehler) {
    QByteArray inhalt;
    for (const QString& zeile : zeilen) {
        inhalt += zeile.toUtf8();
        inhalt.append("\r\n", 2);
    }
    return schreibeDateiAtomar(pfad, inhalt, fehler);
}
