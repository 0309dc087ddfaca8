// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/wiederherstellungskopie.h"

#include "files/dateisystem.h"
#include "files/festetischedatei.h"
#include "files/speicherdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString wiederherstellungsPfad(const Programmordner& ordner) {
    return ordner.dataDatei(QStringLiteral("Wiederherstellung.bak"));
}

QString vorherPfad(const Programmordner& ordner) {
    return ordner.dataDatei(QStringLiteral("Vorher.bak"));
}

QString vorherNeuPfad(const Programmordner& ordner) {
    return ordner.dataDatei(QStringLiteral("VorherNeu.bak"));
}

// completeBaseName drops only the last ending: "Data/Wiederherstellung.bak" gives
// "Data/Wiederherstellung.beendet" in the same folder.
QString beendetMarke(const QString& kopiePfad) {
    const QFileInfo kopie(kopiePfad);
    return kopie.dir().filePath(kopie.completeBaseName() + QStringLiteral(".beendet"));
}

std::optional<OffeneKopie> offeneKopie(const QString& pfad) {
    const QFileInfo datei(pfad);
    if (!datei.isFile()) return std::nullopt;
    const auto turnier = leseTurnier(pfad);
    // A file that does not parse, or one with no players, raises no question at the start.
    if (!turnier || turnier->spielerAnzahl < 1) return std::nullopt;
    return OffeneKopie{datei.lastModified(), turnier->gespielteRunden,
                       QFileInfo::exists(beendetMarke(pfad))};
}

std::optional<QString> legeUnbrauchbareKopieBeiseite(const QString& pfad, const QDateTime& zeit) {
    const QFileInfo datei(pfad);
    // Only a non-empty file that leseTurnier refuses is moved; a file it reads stays in place.
    if (!datei.isFile() || datei.size() == 0 || leseTurnier(pfad)) return std::nullopt;
    const QString stamm = datei.completeBaseName() + QLatin1Char(' ') +
                          zeit.toString(QStringLiteral("yyyy-MM-dd HHmm"));
    const QString endung = QLatin1Char('.') + datei.suffix();
    QString neu = datei.dir().filePath(stamm + endung);
    // Numbering starts at 2: if "Wiederherstellung 2026-12-13 1830.bak" exists, the next try is
    // "Wiederherstellung 2026-12-13 1830 (2).bak", then " (3)".
    for (int n = 2; QFileInfo::exists(neu); ++n)
        neu = datei.dir().filePath(stamm + QStringLiteral(" (%1)").arg(n) + endung);
    if (!QFile::rename(pfad, neu)) return std::nullopt;
    return neu;
}

QString wiederherstellungsFrage(const OffeneKopie& kopie) {
    const QString frage =
        kopie.beimBeenden
            ? QStringLiteral(
                  "Beim letzten Beenden waren Änderungen nicht gespeichert (Stand vom "
                  "%1, Runde %2). Wiederherstellen?")
            : QStringLiteral(
                  "Der letzte Turnierstand wurde nicht regulär beendet (gespeichert am "
                  "%1, Runde %2). Wiederherstellen?");
    // The first arg fills %1 with the date text, and the second fills %2 with the round.
    return frage.arg(kopie.gespeichert.toString(QStringLiteral("dd.MM.yyyy, HH:mm")))
        .arg(kopie.runde);
}

bool schreibeKopie(const ZeilenSchreiber& zeilen, const Programmordner& ordner,
                   const QStringList& festeTische) {
    const QString kopie = wiederherstellungsPfad(ordner);
    // If either write fails, "VorherNeu.bak" is left untouched, so a swap under way stays for the
    // next copy to finish.
    if (!zeilen.schreiben(kopie) || !schreibeFesteTischeZeilen(kopie, festeTische)) return false;
    // Without "VorherNeu.bak" no swap is under way and the writes decide the result. With it, that
    // file replaces "Vorher.bak".
    const QString neu = vorherNeuPfad(ordner);
    QString grund;
    // The fixed tables move first; a kill between the two renames leaves the tournament left
    // without its fixed tables.
    return !QFileInfo(neu).isFile() || (ersetzeFesteTische(neu, vorherPfad(ordner)) &&
                                        ersetzeDatei(neu, vorherPfad(ordner), grund));
}

bool nimmTauschZurueck(const Programmordner& ordner) {
    const QString neu = vorherNeuPfad(ordner);
    const QString kopie = wiederherstellungsPfad(ordner);
    QString grund;
    // The fixed tables of "VorherNeu.bak" move over those of the copy first, then the tournament
    // file. "Vorher.bak" is not touched.
    return QFileInfo(neu).isFile() && ersetzeFesteTische(neu, kopie) &&
           ersetzeDatei(neu, kopie, grund);
}

Kopienschreiber::Kopienschreiber(std::function<void()> beiFehler)
    : beiFehler_(std::move(beiFehler)) {}

Kopienschreiber::~Kopienschreiber() {
    // Waits for every job given so far, so none is still writing once the object is gone.
    warte();
}

void Kopienschreiber::auftrag(std::function<bool()> job) {
    // The finished job lets go of the one before and of its own data, so the states of all jobs
    // of a run do not stay chained to the newest.
    letzter_ = std::async(std::launch::async, [vorher = letzter_, job = std::move(job),
                                               beiFehler = beiFehler_]() mutable {
                   if (vorher.valid()) vorher.wait();
                   vorher = {};
                   // beiFehler is the copy taken when the job was given, and it runs on the worker
                   // thread.
                   if (!job() && beiFehler) beiFehler();
                   job = nullptr;
               }).share();
}

void Kopienschreiber::schreibe(const Turnier& t, const QString& pfad,
                               const QMap<int, int>& festeTische) {
    // The fixed-table lines are built now, on the caller's thread, so later changes to t or the
    // map do not reach the job.
    schreibe(t, [pfad, tische = festeTischeZeilen(t, festeTische)](const ZeilenSchreiber& zeilen) {
        return zeilen.schreiben(pfad) && schreibeFesteTischeZeilen(pfad, tische);
    });
}

void Kopienschreiber::schreibe(const Turnier& t, std::function<bool(const ZeilenSchreiber&)> job) {
    // The record is copied here (a few microseconds); encoding and writing run on the worker.
    auftrag([kopie = std::make_shared<const Turnier>(t), job = std::move(job)] {
        return job(speicherZeilen(*kopie));
    });
}

void Kopienschreiber::warte() {
    // Waiting on the newest job is enough, since it ends only after every job before it. Before
    // the first job letzter_ is invalid and nothing is awaited.
    if (letzter_.valid()) letzter_.wait();
}
