// SPDX-License-Identifier: GPL-3.0-or-later
#include "handy/meldedatei.h"

#include "files/tabzeile.h"
#include "files/textdatei.h"
#include "handy/formular.h"
#include "handy/meldecode.h"

#include <QDir>

namespace {

// The head line must hold exactly this mark and a version. leseMeldezeilen refuses any other file
// before reading further.
const QString MARKE = QStringLiteral("Kabri-Handymeldungen");
constexpr int VERSION = 1;
const QString ENDE = QStringLiteral("Ende");
// Times are written after toUTC() and marked as UTC again when read, so a save and load keeps the
// same instant.
const QString ZEITFORMAT = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ");

// Kinds are stored by name. The list index is the Meldungsart value in both directions, so this
// order must follow the enum's.
const QStringList ARTEN{QStringLiteral("Wartend"), QStringLiteral("Uebernommen"),
                        QStringLiteral("Abgelehnt")};

QStringList punkteFelder(const Punkteliste& punkte) {
    QStringList felder;
    for (const std::int32_t p : punkte) felder << QString::number(p);
    return felder;
}

// The field count must equal the table's seat count. Each field must print back identically after
// parsing, so any other spelling of a number is refused.
std::optional<Punkteliste> lesePunkteliste(const QStringList& felder, int sitze) {
    if (felder.size() != sitze) return std::nullopt;
    Punkteliste punkte;
    for (const QString& f : felder) {
        const auto p = lesePunkte(f);
        if (!p || f != QString::number(*p)) return std::nullopt;
        punkte << *p;
    }
    return punkte;
}

// Only the plain decimal form within [min, max] passes. "012" parses as 12 but differs from "12"
// and fails.
std::optional<int> leseZahl(const QString& text, int min, int max) {
    bool ok = false;
    const int wert = text.toInt(&ok);
    if (!ok || wert < min || wert > max || text != QString::number(wert)) return std::nullopt;
    return wert;
}

// Reads the file's lines after the first one into a state.
class Leser {
public:
    // Reading starts at the second line. fehlerzeile is the 1-based number of the line being read,
    // so on failure it names the bad line. Success needs a Runde line and an Ende line that is the
    // last line.
    bool lies(const QStringList& zeilen, Meldestand& stand, int& fehlerzeile) {
        for (int i = 1; i < zeilen.size(); ++i) {
            fehlerzeile = i + 1;
            if (ende_) return false;  // nothing after the end
            const auto felder = tabFelder(zeilen[i]);
            if (!felder || !zeile(*felder, stand)) return false;
        }
        return ende_ && rundeGelesen_;
    }
    bool hatEnde() const { return ende_; }

private:
    // Only the table read last can match, and the number must be its exact decimal text. A line
    // placed under another table's block is therefore refused.
    Tischstand* tisch(Meldestand& stand, const QString& nummer) {
        if (stand.tische.isEmpty() || nummer != QString::number(stand.tische.last().tisch))
            return nullptr;  // a table's lines follow its Tisch line
        return &stand.tische.last();
    }

    bool zeile(const QStringList& f, Meldestand& stand) {
        const QString& art = f[0];
        const int n = f.size();
        if (art == ENDE && n == 1) {
            ende_ = true;
        } else if (art == QLatin1String("Runde") && n == 2 && !rundeGelesen_) {
            const auto runde = leseZahl(f[1], 0, 9999);
            if (!runde) return false;
            stand.runde = *runde;
            rundeGelesen_ = true;
        } else if (art == QLatin1String("Tisch") && n >= 4 && rundeGelesen_) {
            const auto nummer = leseZahl(f[1], 1, 9999);
            if (!nummer || !istCodeForm(f[3])) return false;
            // A repeated table number or code makes the whole file invalid.
            for (const Tischstand& t : stand.tische)
                if (t.tisch == *nummer || t.code == f[3]) return false;
            // The fields after the code are the player names. Their count fixes how many points
            // that table's Ergebnis and Meldung lines must carry.
            stand.tische << Tischstand{*nummer, f[2], f.mid(4), f[3], {}};
        } else if (art == QLatin1String("Ergebnis") && n >= 3) {
            Tischstand* t = tisch(stand, f[1]);
            const bool laptop = f[2] == QLatin1String("Laptop");
            // At most one Ergebnis line per table, and its source must be Laptop or Handy.
            if (!t || t->meldungen.gespeichert || (!laptop && f[2] != QLatin1String("Handy")))
                return false;
            t->meldungen.gespeichert = lesePunkteliste(f.mid(3), t->namen.size());
            t->meldungen.amLaptop = laptop;
            return t->meldungen.gespeichert.has_value();
        } else if (art == QLatin1String("Problem") && n == 2) {
            Tischstand* t = tisch(stand, f[1]);
            if (!t || t->meldungen.problem) return false;
            t->meldungen.problem = true;
        } else if (art == QLatin1String("Meldung") && n >= 7) {
            return meldung(f, stand);
        } else if (art == QLatin1String("Abgelaufen") && n == 2 && istCodeForm(f[1])) {
            stand.abgelaufen << f[1];
        } else {
            return false;
        }
        return true;
    }

    // Report numbers must strictly increase within a table, so 3 after 5 fails. A table may hold
    // at most MAX_MELDUNGEN_PRO_TISCH reports.
    bool meldung(const QStringList& f, Meldestand& stand) {
        Tischstand* t = tisch(stand, f[1]);
        if (!t) return false;
        QList<Meldung>& liste = t->meldungen.meldungen;
        Meldung m;
        const auto nummer = leseZahl(f[2], 1, 1 << 30);
        // An unreadable time leaves zeit invalid, and the check below then refuses the line.
        m.zeit = QDateTime::fromString(f[3], ZEITFORMAT);
        m.zeit.setTimeSpec(Qt::UTC);
        m.geraet = f[4];
        m.absender = f[5];
        const int art = ARTEN.indexOf(f[6]);
        const auto punkte = lesePunkteliste(f.mid(7), t->namen.size());
        if (!nummer || (!liste.isEmpty() && *nummer <= liste.last().nummer) || !m.zeit.isValid() ||
            art < 0 || !punkte || liste.size() >= MAX_MELDUNGEN_PRO_TISCH)
            return false;
        m.nummer = *nummer;
        m.art = static_cast<Meldungsart>(art);
        m.punkte = *punkte;
        liste << m;
        return true;
    }

    bool rundeGelesen_ = false;
    bool ende_ = false;
};

}  // namespace

// Writes the order the reader demands: head, Runde, then each table with its Ergebnis, Problem and
// Meldung lines right after its Tisch line, then the expired codes, with Ende last.
QStringList meldedateiZeilen(const Meldestand& stand) {
    QStringList zeilen{tabZeile({MARKE, QString::number(VERSION)}),
                       tabZeile({QStringLiteral("Runde"), QString::number(stand.runde)})};
    for (const Tischstand& t : stand.tische) {
        const QString nummer = QString::number(t.tisch);
        zeilen << tabZeile(QStringList{QStringLiteral("Tisch"), nummer, t.bezeichnung, t.code} +
                           t.namen);
        const TischMeldungen& m = t.meldungen;
        if (m.gespeichert)
            zeilen << tabZeile(
                QStringList{QStringLiteral("Ergebnis"), nummer,
                            m.amLaptop ? QStringLiteral("Laptop") : QStringLiteral("Handy")} +
                punkteFelder(*m.gespeichert));
        if (m.problem) zeilen << tabZeile({QStringLiteral("Problem"), nummer});
        for (const Meldung& e : m.meldungen)
            zeilen << tabZeile(QStringList{QStringLiteral("Meldung"), nummer,
                                           QString::number(e.nummer),
                                           e.zeit.toUTC().toString(ZEITFORMAT), e.geraet,
                                           e.absender, ARTEN[static_cast<int>(e.art)]} +
                               punkteFelder(e.punkte));
    }
    for (const QString& code : stand.abgelaufen)
        zeilen << tabZeile({QStringLiteral("Abgelaufen"), code});
    // Without this line the reader treats the file as incomplete.
    zeilen << ENDE;
    return zeilen;
}

bool schreibeMeldedatei(const QString& pfad, const Meldestand& stand, QString* fehler) {
    return schreibeUtf8Textdatei(pfad, meldedateiZeilen(stand), fehler);
}

std::optional<Meldestand> leseMeldezeilen(const QStringList& zeilen, QString& fehler) {
    // An empty list fails like a foreign file.
    const auto kopf = zeilen.isEmpty() ? std::nullopt : tabFelder(zeilen.first());
    if (!kopf || kopf->size() != 2 || kopf->first() != MARKE) {
        fehler = QStringLiteral("Die Datei enthält keine Handy-Meldungen von Kabri.");
        return std::nullopt;
    }
    const auto version = leseZahl(kopf->at(1), 1, 9999);
    if (!version) {
        fehler = QStringLiteral("Die Handy-Meldungen haben eine ungültige Version.");
        return std::nullopt;
    }
    // A newer version is refused as a whole rather than partly read.
    if (*version > VERSION) {
        fehler = QStringLiteral(
            "Die Handy-Meldungen stammen von einer neueren Version von Kabri und können nicht "
            "gelesen werden.");
        return std::nullopt;
    }
    Meldestand stand;
    Leser leser;
    int zeile = 1;
    if (leser.lies(zeilen, stand, zeile)) return stand;
    // A failure on a line before the last, or after an Ende line, names that line. Failing on the
    // last line without an Ende, or running out of lines, counts as incomplete, as in a file cut
    // off while being written.
    fehler = leser.hatEnde() || zeile < zeilen.size()
                 ? QStringLiteral("Zeile %1 der Handy-Meldungen ist ungültig.").arg(zeile)
                 : QStringLiteral("Die Handy-Meldungen sind unvollständig.");
    return std::nullopt;
}

std::optional<Meldestand> leseMeldedatei(const QString& pfad, QString& fehler) {
    const auto zeilen = leseUtf8Textdatei(pfad);
    // A file that cannot be read is reported with its path in native separators. Content errors
    // come from leseMeldezeilen.
    if (!zeilen) {
        fehler = QStringLiteral("Die Handy-Meldungen konnten nicht gelesen werden:\n") +
                 QDir::toNativeSeparators(pfad);
        return std::nullopt;
    }
    return leseMeldezeilen(*zeilen, fehler);
}
