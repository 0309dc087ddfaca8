// SPDX-License-Identifier: GPL-3.0-or-later
// Requests to the phone entry's store, form fields into states: a line of input is one request,
// its first byte choosing table, sender, method and whether the body gets a valid one-time form
// code; the rest is the body. After each request the tables hold only well-formed reports, a
// refused request changed nothing, the page is UTF-8 under 15 KB, and the state survives the
// reports file.

#include "core/uhr.h"
#include "fuzz/fuzzhilfe.h"
#include "handy/meldedatei.h"
#include "handy/meldestelle.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Round 2 with two tables, four names and then two. The names "<Eva>" and "Finn & Co" hold HTML
// special characters, and the loop checks that "<Eva>" never reaches a page raw.
HandyRunde runde() {
    HandyRunde r;
    r.runde = 2;
    r.tische = {{1, QStringLiteral("T1"), {"Anna", "Bob", "Carl", "Dora"}, {}},
                {2, QStringLiteral("T2"), {"<Eva>", "Finn & Co"}, {}}};
    return r;
}

// The sender number becomes both the address 10.0.0.N and the cookie, so each of the four senders
// (0 to 3) looks like its own device. For example, sender 3 gives the cookie "geraet=" followed by
// twenty 3s.
Anfrage anfrage(const QByteArray& methode, const QByteArray& pfad, int absender) {
    Anfrage a;
    a.methode = methode;
    a.pfad = pfad;
    a.host = "127.0.0.1:8765";
    a.absender = QStringLiteral("10.0.0.%1").arg(absender);
    a.cookie = "geraet=" + QByteArray::number(absender).repeated(20).left(20);
    return a;
}

// Walks every table of the state. A saved result must have one entry per name, and so must each
// report. Report numbers must rise strictly, and because the first one is compared against 0 it
// must be at least 1. No report may stay Wartend once the table is marked amLaptop.
void pruefeTische(const Meldestand& s) {
    for (const Tischstand& t : s.tische) {
        const TischMeldungen& m = t.meldungen;
        FUZZ_PRUEFE(m.meldungen.size() <= MAX_MELDUNGEN_PRO_TISCH);
        FUZZ_PRUEFE(!m.gespeichert || m.gespeichert->size() == t.namen.size());
        int vorige = 0;
        for (const Meldung& e : m.meldungen) {
            FUZZ_PRUEFE(e.punkte.size() == t.namen.size());
            FUZZ_PRUEFE(e.nummer > vorige);
            FUZZ_PRUEFE(!m.amLaptop || e.art != Meldungsart::Wartend);
            vorige = e.nummer;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::ordner();
    uhrFestlegen(QDateTime(QDate(2026, 3, 7), QTime(9, 0), Qt::UTC));
    Anfragegrenzen offen;
    // Both limits are set to 1048576 so that a long input is judged by its content rather than
    // refused on count alone.
    offen.anfragenProMinute = 1 << 20;
    offen.unbekannteCodes = 1 << 20;
    Meldestelle stelle(offen);
    stelle.setZiel(QStringLiteral("127.0.0.1"), 8765);
    const QList<QByteArray> zeilen = fuzz::bytes(daten, groesse).split('\n');
    // QByteArray::split yields at least one part, even for empty input, so first() always exists.
    // The rule comes from that line's length modulo 3: "a" gives 1, while "" and "ccc" give 0.
    stelle.setRegel(static_cast<Annahmeregel>(zeilen.first().size() % 3));
    stelle.neueRunde(runde());
    // The snapshot is taken before any request, so the default paths use the table codes the round
    // started with.
    const Meldestand start = stelle.stand();
    const QRegularExpression formular(QStringLiteral("name=\"code\" value=\"(\\w+)\""));

    for (const QByteArray& zeile : zeilen.mid(1)) {
        if (zeile.isEmpty()) continue;
        // The choice byte is read bit by bit. Bit 0 picks the table, bits 1–2 the sender, bit 3
        // POST over GET, and bit 4 fetching a form code first. Bit 5 takes the path from the next
        // ten bytes. For example, 0x19 posts to table 2 as sender 0 with a fresh code.
        const auto wahl = static_cast<unsigned char>(zeile[0]);
        const int tisch = (wahl & 1) + 1;
        const int absender = (wahl >> 1) & 3;
        QByteArray pfad = "/T/" + start.tische[tisch - 1].code.toLatin1();
        if (wahl & 0x20) pfad = "/T/" + zeile.mid(1, 10);
        QByteArray koerper = zeile.mid(1);
        if (wahl & 0x10) {
            // The form is fetched with the same sender and path. If the page has no code field,
            // captured(1) is empty and the body starts with "code=&".
            const Serverantwort seite = stelle.bearbeite(anfrage("GET", pfad, absender));
            const QString code = formular.match(QString::fromUtf8(seite.seite)).captured(1);
            koerper = "code=" + code.toLatin1() + "&" + koerper;
        }
        // The file lines are captured before the request, so that a refused request can be shown
        // to have changed nothing.
        const QStringList vorher = meldedateiZeilen(stelle.stand());
        Anfrage a = anfrage((wahl & 8) ? "POST" : "GET", pfad, absender);
        a.koerper = koerper;
        const Serverantwort antwort = stelle.bearbeite(a);

        // The page must stay under 15360 bytes.
        FUZZ_PRUEFE(antwort.seite.size() < 15 * 1024);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(antwort.seite);
        FUZZ_PRUEFE(!utf8.hasError());
        FUZZ_PRUEFE(!text.contains(QLatin1String("<Eva>")));
        if (antwort.status >= 400) FUZZ_PRUEFE(meldedateiZeilen(stelle.stand()) == vorher);
        pruefeTische(stelle.stand());
    }

    const Meldestand ende = stelle.stand();
    QString fehler;
    // The final state's file lines must parse back, and writing them again must give the same
    // lines.
    const auto gelesen = leseMeldezeilen(meldedateiZeilen(ende), fehler);
    FUZZ_PRUEFE(gelesen && meldedateiZeilen(*gelesen) == meldedateiZeilen(ende));
    // An empty QDateTime releases the fixed clock before the run returns.
    uhrFestlegen(QDateTime());
    return 0;
}
