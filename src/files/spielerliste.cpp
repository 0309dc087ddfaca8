// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/spielerliste.h"

#include "core/spielerimport.h"
#include "core/spielername.h"
#include "core/turnier.h"
#include "files/csv.h"
#include "files/textdatei.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

// Columns of a CSV list: the name, the surname joined to it and the club (-1: none).
struct Namensspalten {
    // The defaults describe a list without a header: names in the first column, no surname and no
    // club.
    int name = 0;
    int nachname = -1;
    bool kopf = false;
    int verein = -1;
};

Namensspalten spaltenAus(const QStringList& ersterSatz) {
    // Each cell is trimmed and compared without regard to case, and the first matching column
    // wins.
    auto spalte = [&](const char* kopf) {
        for (int i = 0; i < ersterSatz.size(); ++i)
            if (ersterSatz[i].trimmed().compare(QLatin1String(kopf), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    const int vorname = spalte("Vorname");
    const int nachname = spalte("Nachname");
    const int name = spalte("Name");
    const int spieler = spalte("Spieler");
    const int verein = spalte("Verein");
    // "Vorname;Nachname;Verein" gives name 0, surname 1, club 2. With "Vorname" but no "Nachname",
    // the "Name" column is joined instead; when neither is there, the surname is -1.
    if (vorname >= 0) return {vorname, nachname >= 0 ? nachname : name, true, verein};
    // Without "Vorname", the first of Name, Spieler and Nachname found holds the names:
    // "Nr;Spieler" gives column 1. A first line holding only "Verein" is no header and is read as
    // data.
    for (const int kopf : {name, spieler, nachname})
        if (kopf >= 0) return {kopf, -1, true, verein};
    return {};
}

bool istKeinText(QChar c) {
    const char16_t u = c.unicode();
    if (u == u'\t' || u == u'\r' || u == u'\n') return false;
    // C0 control characters, DEL and the C1 range 0x7F to 0x9F count as no text; tab, CR and LF
    // are allowed.
    return u < 0x20 || (u >= 0x7F && u < 0xA0);
}

// UTF-16 without a byte-order mark: Latin text has a zero byte in most pairs, always on the same
// side (the second in little-endian order).
std::optional<QStringConverter::Encoding> utf16OhneBom(const QByteArray& bytes) {
    // An odd byte count cannot be UTF-16.
    if (bytes.size() < 2 || bytes.size() % 2 != 0) return std::nullopt;
    qsizetype vorne = 0, hinten = 0;
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        vorne += bytes[i] == '\0';
        hinten += bytes[i + 1] == '\0';
    }
    const qsizetype paare = bytes.size() / 2;
    // At least a quarter of the pairs must have a zero on one side, and the other side may have at
    // most a tenth as many. "Anna\r\n" in little-endian gives 6 pairs, 6 second-byte zeros and 0
    // first-byte zeros, so it is Utf16LE.
    if (hinten * 4 >= paare && vorne * 10 <= hinten) return QStringConverter::Utf16LE;
    if (vorne * 4 >= paare && hinten * 10 <= vorne) return QStringConverter::Utf16BE;
    return std::nullopt;
}

std::optional<QString> dekodiere(const QByteArray& bytes) {
    // Only a byte-order mark is recognised here; the zero-byte count is tried after it.
    auto kodierung = QStringConverter::encodingForData(bytes);
    if (!kodierung) kodierung = utf16OhneBom(bytes);
    if (kodierung) {
        // Drops a byte-order mark; stateless, so that bytes cut off at the end are not kept back.
        QStringDecoder dekodierer(*kodierung, QStringConverter::Flag::Stateless);
        const QString text = dekodierer.decode(bytes);
        if (dekodierer.hasError()) return std::nullopt;
        return text;
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // Bytes that are not valid UTF-8 are read as Windows-1252, so they always give a text; control
    // characters are checked by the caller.
    return utf8.hasError() ? ausWindows1252(bytes) : text;
}

// Collects the names of a list and tells when to stop reading.
class Sammler {
public:
    // False once the list holds a name beyond MAX_SPIELER.
    bool nimm(const QString& name) {
        // Empty names are skipped without a word. Refused names are counted in full, but only the
        // first GEZEIGTE_NAMEN are kept with their reason.
        if (name.isEmpty()) return true;
        if (const QString grund = namensFehler(name); !grund.isEmpty()) {
            if (liste_.abgelehntAnzahl++ < GEZEIGTE_NAMEN)
                liste_.abgelehnt << namensMeldung(name, grund);
            return true;
        }
        // Only a good name beyond the limit stops the reading; that name is not added. Names
        // before it that are empty or refused never stop it.
        if (liste_.namen.size() == MAX_SPIELER) {
            liste_.abgebrochen = true;
            return false;
        }
        liste_.namen << name;
        return true;
    }
    void ohneNamen(int zeile) {
        // All of these are counted, but only the first GEZEIGTE_NAMEN numbers are kept.
        if (liste_.ohneNamenAnzahl++ < GEZEIGTE_NAMEN) liste_.ohneNamen << zeile;
    }
    Spielerliste ergebnis() const { return liste_; }

private:
    Spielerliste liste_;
};

void csvNamen(const QString& text, Sammler& sammler) {
    Namensspalten spalten;
    int zeile = 0;
    leseCsv(text, erkenneTrenner(text), [&](const QStringList& satz) {
        // `zeile` counts records from 1; it is the number reported for a record without a name.
        ++zeile;
        if (zeile == 1) {
            spalten = spaltenAus(satz);
            // A header record is skipped. A first record that is no header falls through and
            // counts as data with the default columns.
            if (spalten.kopf) return true;
        }
        const auto zelle = [&](int spalte) {
            return spalte >= 0 && spalte < satz.size() ? satz[spalte] : QString();
        };
        QString name =
            alsSpielername(zelle(spalten.name) + QLatin1Char(' ') + zelle(spalten.nachname));
        // The club in brackets at the end of the name (core/verein.h).
        const QString verein = alsSpielername(zelle(spalten.verein));
        if (!name.isEmpty() && !verein.isEmpty())
            name += QStringLiteral("_(") + verein + QLatin1Char(')');
        // A record whose name cells are empty but which holds something else is noted by its
        // number; a record of blanks only is skipped without a word.
        if (name.isEmpty()) {
            const bool leer = std::all_of(satz.begin(), satz.end(),
                                          [](const QString& z) { return z.trimmed().isEmpty(); });
            if (!leer) sammler.ohneNamen(zeile);
            return true;
        }
        return sammler.nimm(name);
    });
}

// Lines end at CR LF, LF or CR; the empty lines between CR and LF give no name.
void zeilenNamen(const QString& text, Sammler& sammler) {
    qsizetype anfang = 0;
    // The `<=` also reads a last line without a line end. Between CR and LF, and after a final
    // line end, an empty piece results, which `nimm` skips: "a\r\nb" gives "a", "" and "b".
    while (anfang <= text.size()) {
        qsizetype ende = anfang;
        while (ende < text.size() && text[ende] != u'\r' && text[ende] != u'\n') ++ende;
        if (!sammler.nimm(alsSpielername(text.mid(anfang, ende - anfang)))) return;
        anfang = ende + 1;
    }
}

}  // namespace

std::optional<QString> dekodiereListe(const QByteArray& bytes) {
    const auto text = dekodiere(bytes);
    // `isValidUtf16` refuses a lone surrogate, the half character of cut-off UTF-16.
    if (!text || !text->isValidUtf16() || std::any_of(text->begin(), text->end(), istKeinText))
        return std::nullopt;
    return text;
}

QString alsSpielername(const QString& eintrag) {
    // `simplified` trims the ends and turns every run of whitespace into one blank, which
    // `replace` then makes "_".
    return eintrag.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
}

Spielerliste namenAusListe(const QString& text, bool csv) {
    Sammler sammler;
    if (csv)
        csvNamen(text, sammler);
    else
        zeilenNamen(text, sammler);
    return sammler.ergebnis();
}

std::optional<Spielerliste> leseSpielerliste(const QString& pfad, ListenFehler* fehler) {
    const std::optional<QByteArray> bytes = leseDateiBytes(pfad);
    const std::optional<QString> text = bytes ? dekodiereListe(*bytes) : std::nullopt;
    if (!text) {
        // NichtLesbar when no bytes were read, KeinText when the bytes did not decode to text.
        if (fehler) *fehler = bytes ? ListenFehler::KeinText : ListenFehler::NichtLesbar;
        return std::nullopt;
    }
    // CSV is judged by the file name's ending alone, without regard to case, so ".CSV" counts too.
    const bool csv = pfad.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    return namenAusListe(*text, csv);
}
