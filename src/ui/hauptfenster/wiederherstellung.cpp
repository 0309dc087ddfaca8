// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hauptfenster/wiederherstellung.h"

#include "core/uhr.h"
#include "files/festetischedatei.h"
#include "files/textdatei.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>

namespace {

// The status bar's note while the copy cannot be written.
QString fehlerHinweis() {
    return QStringLiteral("Die Wiederherstellungskopie konnte nicht geschrieben werden");
}

}  // namespace

Wiederherstellung::Wiederherstellung(Turniersitzung& sitzung, Hinweis zeige, Hinweis nimmZurueck,
                                     QMenu* datei)
    : sitzung_(sitzung),
      turnier_(sitzung.turnier()),
      dialoge_(sitzung.dialoge()),
      zeige_(std::move(zeige)),
      nimmZurueck_(std::move(nimmZurueck)),
      kopiePfad_(wiederherstellungsPfad(sitzung.programmordner())),
      vorherPfad_(vorherPfad(sitzung.programmordner())),
      vorherNeuPfad_(vorherNeuPfad(sitzung.programmordner())),
      verworfenesZiel_(vorherPfad_),
      // Told on the worker; the window hears of it once its event loop runs (never after this
      // object has gone).
      schreiber_([this] {
          QMetaObject::invokeMethod(this, &Wiederherstellung::kopieFehlgeschlagen,
                                    Qt::QueuedConnection);
      }) {
    QAction* eintrag = datei->addAction(QStringLiteral("Letzten Stand wiederherstellen"));
    eintrag->setObjectName(QStringLiteral("M_LetztenStandWiederherstellen"));
    connect(eintrag, &QAction::triggered, this, &Wiederherstellung::letztenStandWiederherstellen);
    takt_.setSingleShot(true);
    connect(&takt_, &QTimer::timeout, this, &Wiederherstellung::schreibeKopie);
    wiederholen_.setSingleShot(true);
    wiederholen_.setInterval(WIEDERHOLEN_MS);
    connect(&wiederholen_, &QTimer::timeout, this, &Wiederherstellung::turnierGeaendert);
    connect(&sitzung, &Turniersitzung::geaendert, this, [this] {
        ungesichert_ = true;
        turnierGeaendert();
    });
    connect(&sitzung, &Turniersitzung::gesichert, this, [this] { ungesichert_ = false; });
    connect(&sitzung, &Turniersitzung::wirdVerworfen, this, &Wiederherstellung::sichereVerworfenes);
    connect(&sitzung, &Turniersitzung::beendet, this, &Wiederherstellung::nichtMehrNoetig);
    connect(&sitzung, &Turniersitzung::verlassen, this, &Wiederherstellung::beimVerlassen);
    connect(&sitzung, &Turniersitzung::bereit, this, &Wiederherstellung::frageBeimStart);
}

Wiederherstellung::~Wiederherstellung() {
    schreibeAusstehende();
    schreiber_.warte();
}

void Wiederherstellung::turnierGeaendert() {
    if (takt_.isActive()) return;
    // The first change after a pause is copied as soon as the event has been answered.
    const qint64 warten = seitKopie_.isValid() ? ABSTAND_MS - seitKopie_.elapsed() : 0;
    takt_.start(static_cast<int>(std::max<qint64>(warten, 0)));
}

void Wiederherstellung::schreibeAusstehende() {
    if (!takt_.isActive()) return;
    takt_.stop();
    schreibeKopie();
}

void Wiederherstellung::schreibeKopie() {
    if (abgelehnt_) legeAbgelehnteBeiseite(vorherPfad_);
    schreiber_.schreibe(turnier_, [this, ordner = sitzung_.programmordner(),
                                   tische = festeTischeZeilen(turnier_, sitzung_.festeTische())](
                                      const ZeilenSchreiber& zeilen) {
        if (!::schreibeKopie(zeilen, ordner, tische)) return false;
        QMetaObject::invokeMethod(this, &Wiederherstellung::kopieGeschrieben, Qt::QueuedConnection);
        return true;
    });
    seitKopie_.start();
}

// In the status bar, so that the director goes on; tried again even when nothing changes, so the
// copy on disk catches up once the file can be written (a reader let go, room on the disk).
void Wiederherstellung::kopieFehlgeschlagen() {
    zeige_(fehlerHinweis());
    fehlerGezeigt_ = true;
    wiederholen_.start();
}

// The autosaves are written here, between the director's steps, so that a later autosave of the
// same round is never overtaken by the older bytes.
void Wiederherstellung::kopieGeschrieben() {
    if (fehlerGezeigt_) nimmZurueck_(fehlerHinweis());
    fehlerGezeigt_ = false;
    QStringList nachgeholt = sitzung_.holeAutosavesNach();
    if (nachgeholt.isEmpty()) return;
    for (QString& pfad : nachgeholt) pfad = QFileInfo(pfad).fileName();
    zeige_(QStringLiteral("Automatische Sicherung nachgeholt: ") +
           nachgeholt.join(QStringLiteral(", ")));
}

void Wiederherstellung::legeAbgelehnteBeiseite(const QString& ziel) {
    abgelehnt_ = false;
    schreiber_.auftrag([von = kopiePfad_, ziel] {
        const auto bytes = leseDateiBytes(von);
        return bytes && schreibeDateiAtomar(ziel, *bytes) && kopiereFesteTische(von, ziel);
    });
}

void Wiederherstellung::sichereVerworfenes() {
    if (turnier_.spielerAnzahl > 0) {
        abgelehnt_ = false;  // the work since the start is newer than the refused copy
        schreiber_.schreibe(turnier_, verworfenesZiel_, sitzung_.festeTische());
    } else if (abgelehnt_) {
        legeAbgelehnteBeiseite(verworfenesZiel_);
    }
}

void Wiederherstellung::nichtMehrNoetig() {
    takt_.stop();
    wiederholen_.stop();
    if (abgelehnt_) legeAbgelehnteBeiseite(vorherPfad_);
    schreiber_.warte();
    QFile::remove(kopiePfad_);
    QFile::remove(festeTischeDatei(kopiePfad_));
}

void Wiederherstellung::beimVerlassen() {
    if (!ungesichert_ || turnier_.spielerAnzahl < 1) {
        nichtMehrNoetig();
        return;
    }
    schreibeAusstehende();
    wiederholen_.stop();
    schreiber_.auftrag(
        [marke = beendetMarke(kopiePfad_)] { return schreibeDateiAtomar(marke, QByteArray()); });
    schreiber_.warte();
}

void Wiederherstellung::frageBeimStart() {
    nimmTauschZurueck(sitzung_.programmordner());
    beiseiteGelegt_ = legeUnbrauchbareKopieBeiseite(kopiePfad_, jetzt()).value_or(QString());
    if (!beiseiteGelegt_.isEmpty()) {
        const QFileInfo beiseite(beiseiteGelegt_);
        zeige_(QStringLiteral("Die Wiederherstellungskopie war unbrauchbar und liegt jetzt als "
                              "„%1“ im Ordner „%2“")
                   .arg(beiseite.fileName(), beiseite.dir().dirName()));
    }
    const auto kopie = offeneKopie(kopiePfad_);
    // The mark tells of the last run only.
    QFile::remove(beendetMarke(kopiePfad_));
    if (!kopie) return;
    if (dialoge_.frageJaNein(wiederherstellungsFrage(*kopie))) {
        if (sitzung_.oeffne(kopiePfad_)) emit kopieGeoeffnet();
        ungesichert_ = true;  // held by the recovery copy alone
    } else {
        abgelehnt_ = true;
    }
}

void Wiederherstellung::schreibeMit(std::function<bool()> job) {
    schreiber_.auftrag(std::move(job));
}

// The last state is read from "Vorher.bak" itself: the tournament left goes to "VorherNeu.bak",
// and replaces "Vorher.bak" only once the copy holds the state brought back (schreibeKopie).
void Wiederherstellung::letztenStandWiederherstellen() {
    // An "Öffnen", "Neu" or swap just before may still be writing; a swap that could not be
    // finished holds the tournament left in "VorherNeu.bak", which a new swap would overwrite.
    schreibeAusstehende();
    schreiber_.warte();
    if (QFileInfo::exists(vorherNeuPfad_)) {
        dialoge_.meldung(QStringLiteral("Der frühere Turnierstand konnte nicht gelesen werden."));
        return;
    }
    if (!QFileInfo(vorherPfad_).isFile()) {
        dialoge_.meldung(
            QStringLiteral("Es gibt keinen früheren Turnierstand, der wiederhergestellt werden "
                           "könnte."));
        return;
    }
    verworfenesZiel_ = vorherNeuPfad_;
    sitzung_.oeffne(vorherPfad_);
    verworfenesZiel_ = vorherPfad_;
    ungesichert_ = true;  // held by the recovery files alone
}
