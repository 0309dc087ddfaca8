// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of every fuzz target, with the program's own writers where the format
// has one: saat <folder> fills <folder>/<target>/.

#include "files/einstellungsdatei.h"
#include "files/preisgeldprofil.h"
#include "files/punkteschluessel.h"
#include "files/seriendatei.h"
#include "files/speicherdatei.h"
#include "files/zeilendatei.h"
#include "support/fakedialoge.h"
#include "support/turnierbau.h"
#include "support/vollesturnier.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <cstdio>

namespace {

// mkpath's result is not checked; a folder that cannot be made makes the writes into it fail
// instead.
QString ordnerFuer(const QString& wurzel, const char* ziel) {
    const QString ordner = QDir(wurzel).filePath(QString::fromLatin1(ziel));
    QDir().mkpath(ordner);
    return ordner;
}

// Writes the texts as UTF-8 files named saat0, saat1 and so on, stopping with false at the first
// open or write that fails.
bool schreibeTexte(const QString& ordner, const QStringList& texte) {
    for (int i = 0; i < texte.size(); ++i) {
        QFile f(QDir(ordner).filePath(QStringLiteral("saat%1").arg(i)));
        if (!f.open(QIODevice::WriteOnly) || f.write(texte[i].toUtf8()) < 0) return false;
    }
    return true;
}

// Round 1 is seated through setzeRunde. Round 2 only has its table count and sizes (3 and 2) set,
// with no seats. The names carry quotes and non-ASCII letters, which the save writer must carry
// over.
Turnier kleinesTurnier() {
    Turnier t;
    meldeSpieler(t, {"Anna", "Jörg \"Joe\"", "Zoë", "Bob", "Carl"});
    t.einstellungen.rundenzahl = 3;
    t.einstellungen.modus = 4;
    t.einstellungen.spielerProTisch = 3;
    t.einstellungen.eliminationsrunden = QStringLiteral("1");
    t.einstellungen.quotientenBonus = 0.5;
    setzeRunde(t, 1, {{1, 2, 3}, {4, 5}});
    t.tischeProRunde[2] = 2;
    t.tischGroesse[2][1] = 3;
    t.tischGroesse[2][2] = 2;
    // Index 1 is the round and index 0 the total. Both are set, so the one-round sum still equals
    // the total.
    t.spieler[2].spielpunkte[1] = t.spieler[2].spielpunkte[0] = -5;
    t.spieler[1].moduspunkte[1] = t.spieler[1].moduspunkte[0] = 1.0 / 3.0;
    return t;
}

// Three save files: the small tournament, a default Turnier and the full one. The && chain stops
// at the first failed save.
bool speicherdateien(const QString& wurzel) {
    const QString ordner = ordnerFuer(wurzel, "fuzz_speicherdatei");
    FakeDialoge dialoge;
    return DatenSpeichern(kleinesTurnier(), QDir(ordner).filePath("klein.sav"), dialoge) &&
           DatenSpeichern(Turnier(), QDir(ordner).filePath("leer.sav"), dialoge) &&
           DatenSpeichern(vollesTurnier(), QDir(ordner).filePath("voll.sav"), dialoge);
}

// One settings file with every value moved off its default, including a text with a percent sign,
// CR LF and outer spaces, and one file of defaults.
bool einstellungsdateien(const QString& wurzel) {
    const QString ordner = ordnerFuer(wurzel, "fuzz_einstellungsdatei");
    Optionen o;
    TurnierEinstellungen e;
    e.spielplanArt = 2;
    e.modus = 4;
    e.spielerProTisch = 5;
    e.unpassendeSpielerzahl = 3;
    e.rundenzahl = 7;
    e.eliminationsrunden = QStringLiteral("2;2;1");
    e.quotientenBonus = 1.5;
    o.turnier = uebernommeneOptionen(e);
    o.html.turniername = QStringLiteral("Kölner Runde");
    o.ftp = {true, true, "ftp.x", "/www", "t.html", "anna", " ge%heim\r\n "};
    Optionen vorgaben;
    vorgaben.turnier = uebernommeneOptionen(TurnierEinstellungen());
    return saveEinstellungen(QDir(ordner).filePath("voll.ini"), o) &&
           saveEinstellungen(QDir(ordner).filePath("vorgaben.ini"), vorgaben);
}

bool punkteschluesselDateien(const QString& wurzel) {
    const Programmordner ordner(ordnerFuer(wurzel, "fuzz_punkteschluessel"));
    FakeDialoge dialoge;
    // Beside plain keys the values a director's file may hold beyond what typing takes: -2 for a
    // last place, 1500 for a win, and the bound either way.
    PunkteTabelle bonus{}, platz{}, quotient{};
    for (int s = 2; s <= 7; ++s)
        for (int p = 1; p <= s; ++p) {
            // For table size 3 this gives 10, 5 and −2: 10·2/2, 10·1/2, then −2 for the last
            // place.
            bonus[s][p] = p == s ? -2 : 10.0 * (s - p) / (s - 1);
            // For size 3 this gives 1500, 1 and 0.
            platz[s][p] = p == 1 ? 1500 : s - p;
            // The sign alternates and the size shrinks by place. Place 1 gets
            // +PUNKTE_SCHLUESSEL_MAX, place 2 −MAX/2 and place 3 +MAX/3. Only places 1 to s of
            // sizes 2 to 7 are set; the rest stay 0 from the {} initialisation.
            quotient[s][p] = (p % 2 == 1 ? 1 : -1) * PUNKTE_SCHLUESSEL_MAX / p;
        }
    return speicherePunkteSchluessel(ordner, 2, bonus, dialoge) &&
           speicherePunkteSchluessel(ordner, 3, platz, dialoge) &&
           speicherePunkteSchluessel(ordner, 4, quotient, dialoge);
}

// Three rows, one with "?" as the place and one with a decimal comma, plus a profile with no rows.
bool preisgeldprofile(const QString& wurzel) {
    const QDir ordner(ordnerFuer(wurzel, "fuzz_preisgeldprofil"));
    return speicherePreisgeldProfil(ordner.filePath("drei.pgf"),
                                    {{"1", "50"}, {"2", "30"}, {"?", "12,5"}}) &&
           speicherePreisgeldProfil(ordner.filePath("leer.pgf"), {});
}

// The first five lines follow the order in which fuzz_zeilendatei reads them (text, int16, int32,
// zahl, flag), with the int16 and int32 extremes. A final text adds quotes, umlauts, ß and €.
bool zeilendateien(const QString& wurzel) {
    ZeilenSchreiber z;
    z.text(QStringLiteral("Savefile"));
    z.int16(-32768);
    z.int32(2147483647);
    z.zahl(0.333333333333333);
    z.flag(true);
    z.text(QStringLiteral("Jörg \"Joe\" Müßig €"));
    return z.schreiben(QDir(ordnerFuer(wurzel, "fuzz_zeilendatei")).filePath("formen.dat"));
}

bool seriendateien(const QString& wurzel) {
    const QDir ordner(ordnerFuer(wurzel, "fuzz_seriendatei"));
    Serie serie;
    // The title holds a quote, a tab and a backslash, characters a tab-separated writer has to
    // carry through.
    serie.titel = QStringLiteral("Liga \"Süd\"\tmit\\Zeichen");
    serie.regeln.punkte = SerienPunkte::Platztabelle;
    serie.regeln.platzpunkte = {25, 20, 16.5, -1, SERIEN_PLATZPUNKTE_MAX};
    serie.regeln.besteAus = 8;
    serie.regeln.mindestens = 2;
    for (int i = 1; i <= 3; ++i) {
        SerienEvent e;
        e.datei = ordner.filePath(QStringLiteral("abende/abend%1.sav").arg(i));
        e.datum = QDate(2027, 1, 7 * i);
        e.titel = QStringLiteral("Abend %1").arg(i);
        // The event sizes are 70001 to 70003, above 16 bits.
        e.groesse = 70000 + i;
        e.geaendert = QDateTime(QDate(2027, 1, 7 * i), QTime(22, 0), Qt::UTC);
        serie.events << e;
    }
    // The aliases a→b, b→c and c→a form a cycle, and x→a points into it.
    serie.aliase = {{"Müller_H", "Hans_Müller"}, {"a", "b"}, {"b", "c"}, {"c", "a"}, {"x", "a"}};
    FakeDialoge dialoge;
    // A hand-written file in layout 1 lists one event twice, as a.sav and as ./a.sav.
    QFile alt(ordner.filePath("version1.ksr"));
    return speichereSerie(serie, ordner.filePath("saison.ksr"), dialoge) &&
           speichereSerie(Serie(), ordner.filePath("leer.ksr"), dialoge) &&
           alt.open(QIODevice::WriteOnly) &&
           alt.write(
               "Kabri-Serienwertung\t1\r\nWertung\tModuspunkte\r\n"
               "Turnier\ta.sav\t\t\t-1\t\r\nTurnier\t./a.sav\t\t\t-1\t\r\n") > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: saat <Ordner>\n");
        return 2;
    }
    // This is the same locale that fuzz::ordner sets, so the seeds are formatted the way the
    // targets read them.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString wurzel = QString::fromLocal8Bit(argv[1]);
    // The && chain stops at the first writer that fails, leaving later folders empty. The
    // fuzz_htmlseite seeds are split at code 0 by that target: "11" becomes the table number
    // offset, then T, Turnier, the link and three colours, and Anna and Bob become the player
    // names.
    const bool gut =
        speicherdateien(wurzel) && einstellungsdateien(wurzel) && punkteschluesselDateien(wurzel) &&
        zeilendateien(wurzel) && preisgeldprofile(wurzel) && seriendateien(wurzel) &&
        schreibeTexte(ordnerFuer(wurzel, "fuzz_ergebnisstring"),
                      {"[20:15] Tisch 3]: 1.,Anna,61; 2.,Bob,40; 3.,Carl,40",
                       "x]: 1.,Dora,10; 2.,Ida,7,5\r\ny]: 1.,Emil,3; 2.,Fred,-2; 3.,Anna B.,0"}) &&
        schreibeTexte(ordnerFuer(wurzel, "fuzz_spielername"),
                      {"Anna\r\nJürgen Krämer\r\nŞahin Yılmaz\r\n",
                       "Nr;Vorname;Nachname\r\n1;Anna;Müller\r\n2;;\r\n3;\"Eva \"\"E\"\"\";Œ€\r\n",
                       "Spieler,Punkte\n\"offen,3\n"}) &&
        schreibeTexte(ordnerFuer(wurzel, "fuzz_eliminationsliste"),
                      {"2;2;1", "0;2", "75", "2;;1", ""}) &&
        schreibeTexte(ordnerFuer(wurzel, "fuzz_zahlen"),
                      {"7", " -32768 ", "1,5", "2147483647", "1.000", "99999999999", "1e3"}) &&
        // fuzz_handymeldung: a first line choosing the rule, then one request per line; 0x18
        // posts to table 1 with a fresh form code, 0x19 to table 2, 0x1a from another sender.
        schreibeTexte(ordnerFuer(wurzel, "fuzz_handymeldung"),
                      {"a\n\x18sitz1=61&sitz2=40&sitz3=40&sitz4=-5\n"
                       "\x1asitz1=61&sitz2=40&sitz3=40&sitz4=-5\n\x19"
                       "aktion=problem",
                       "\n\x19sitz1=3&sitz2=4\n\x1bsitz1=4&sitz2=3\n\x08"
                       "code=X\n\x20ZZZZZZZZZZ",
                       "ccc\n\x18sitz1=1&sitz2=%32&sitz3=+3&sitz4=12345678901\n\x19sitz1=1"}) &&
        schreibeTexte(
            ordnerFuer(wurzel, "fuzz_htmlseite"),
            {QStringLiteral("11%1T%1Turnier%1http://x%1F0E8FF%1CCEEFF%1CCEEFF%1Anna%1Bob")
                 .arg(QChar(0)),
             QStringLiteral("99999999999%1%1<b>%1\"%1&%1'%1>%1<script>%1&amp;").arg(QChar(0))});
    // Exits with 1 when any writer failed, and with 2 for a wrong argument count.
    return gut ? 0 : 1;
}
