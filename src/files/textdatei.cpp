// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/textdatei.h"

#include "core/windows1252.h"
#include "files/dateisystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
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

// Removes the copies that killed writes of files of the same kind (same ending) left in the
// folder just written.
void entferneAbgebrocheneKopien(const QString& pfad) {
    const QFileInfo ziel(pfad);
    QDir ordner = ziel.dir();
    const QString muster =
        (ziel.suffix().isEmpty() ? ziel.fileName() : QStringLiteral("*.") + ziel.suffix()) +
        UNFERTIG_MARKE + QLatin1Char('*');
    for (const QString& name : ordner.entryList({muster}, QDir::Files | QDir::Hidden))
        ordner.remove(name);
}

// The file a write replaces: a symbolic link is followed to the file it names.
QString ersetzteDatei(const QString& pfad) {
    QFileInfo info(pfad);
    for (int tiefe = 0; info.isSymLink() && tiefe < 40; ++tiefe) info.setFile(info.symLinkTarget());
    return info.filePath();
}

// Creates the copy under a name no file has yet. The letters come from the system's random
// source, which two processes never share (a forked child would repeat a seeded generator).
bool oeffneNeueKopie(QFile& kopie, const QString& ziel, Leserecht recht) {
    constexpr quint32 kNamen = 36U * 36 * 36 * 36 * 36 * 36;  // six letters or digits
    for (int versuch = 0; versuch < 16; ++versuch) {
        const quint32 zahl = QRandomGenerator::system()->bounded(kNamen);
        const QString name =
            ziel + UNFERTIG_MARKE + QString::number(zahl, 36).rightJustified(6, QLatin1Char('0'));
        kopie.setFileName(name);
        constexpr QIODevice::OpenMode kNeu = QIODevice::WriteOnly | QIODevice::NewOnly;
#ifdef Q_OS_UNIX
        const bool offen = recht == Leserecht::NurBesitzer
                               ? kopie.open(kNeu, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                               : kopie.open(kNeu);
#else
        Q_UNUSED(recht);
        const bool offen = kopie.open(kNeu);
#endif
        if (offen) return true;
        if (!QFileInfo::exists(name)) return false;  // not a name taken: the folder refuses
    }
    return false;
}

bool schreibfehler(const QString& grund, QString* fehler) {
    if (fehler) *fehler = grund;
    return false;
}

// Reads the first line or the rest in small pieces and stops one byte past the limit, so that
// neither a huge line nor a file that grows while it is read is read on.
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

bool schreibeDateiAtomar(const QString& pfad, const QByteArray& inhalt, QString* fehler,
                         Leserecht recht) {
    const QString ziel = ersetzteDatei(pfad);
    const QFileInfo bisher(ziel);
    if (bisher.isDir()) return schreibfehler(QStringLiteral("Dort steht ein Ordner."), fehler);
    if (bisher.exists() && !bisher.isWritable())
        return schreibfehler(QStringLiteral("Die Datei ist schreibgeschützt."), fehler);
    QFile kopie;
    if (!oeffneNeueKopie(kopie, ziel, recht)) return schreibfehler(kopie.errorString(), fehler);
    // Qt keeps a small write in its buffer: a full disk shows only when the buffer is flushed.
    const bool ganz =
        kopie.write(inhalt) == inhalt.size() && kopie.flush() && bringeAufPlatte(kopie);
    kopie.close();
    if (!ganz) {
        const QString grund = kopie.errorString();
        kopie.remove();
        return schreibfehler(grund, fehler);
    }
    if (bisher.exists() && recht == Leserecht::Ueblich) kopie.setPermissions(bisher.permissions());
    // Windows refuses to rename over a file that another program holds open for a moment (a
    // virus scanner or backup tool reading it, another reader of the recovery copy): the rename
    // is tried again a few times, 200 ms in all, before the write counts as failed.
    constexpr int kVersuche = 5;
    for (int versuch = 1;; ++versuch) {
        QString grund;
        if (ersetzeDatei(kopie.fileName(), ziel, grund)) break;
        if (versuch == kVersuche) {
            kopie.remove();
            return schreibfehler(grund, fehler);
        }
        QThread::msleep(20UL * versuch);
    }
    entferneAbgebrocheneKopien(ziel);
    return true;
}

bool schreibeTextdatei(const QString& pfad, const QStringList& zeilen, QString* fehler,
                       Leserecht recht) {
    qsizetype groesse = 0;
    for (const QString& zeile : zeilen) groesse += zeile.size() + 2;
    QByteArray inhalt;
    inhalt.reserve(groesse);
    for (const QString& zeile : zeilen) {
        haengeWindows1252An(inhalt, zeile);
        inhalt.append("\r\n", 2);
    }
    return schreibeDateiAtomar(pfad, inhalt, fehler, recht);
}

std::optional<QByteArray> leseDateiBytes(const QString& pfad) {
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly) ||
        datei.size() > GROESSTE_TEXTDATEI)
        return std::nullopt;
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
    // Opening a named pipe would wait for a writer, maybe for ever.
    if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly))
        return fehlschlag(Lesefehler::NichtLesbar, fehler);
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
