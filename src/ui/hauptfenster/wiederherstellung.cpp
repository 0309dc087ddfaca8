// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hauptfenster/wiederherstellung.h"

#include "core/uhr.h"
#include "files/textdatei.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryFile>
#include <algorithm>

Wiederherstellung::Wiederherstellung(Turniersitzung& sitzung, Hinweis hinweis, QMenu* datei)
    : sitzung_(sitzung),
      turnier_(sitzung.turnier()),
      dialoge_(sitzung.dialoge()),
      hinweis_(std::move(hinweis)),
      kopiePfad_(wiederherstellungsPfad(sitzung.programmordner())),
      vorherPfad_(vorherPfad(sitzung.programmordner())),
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
    connect(&sitzung, &Turniersitzung::geaendert, this, &Wiederherstellung::turnierGeaendert);
    connect(&sitzung, &Turniersitzung::wirdVerworfen, this, &Wiederherstellung::sichereVerworfenes);
    connect(&sitzung, &Turniersitzung::beendet, this, &Wiederherstellung::nichtMehrNoetig);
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
    if (abgelehnt_) legeAbgelehnteBeiseite();
    schreiber_.schreibe(turnier_, kopiePfad_);
    seitKopie_.start();
}

// In the status bar, so that the director goes on; tried again even when nothing changes, so the
// copy on disk catches up once the file can be written (a reader let go, room on the disk).
void Wiederherstellung::kopieFehlgeschlagen() {
    hinweis_(QStringLiteral("Die Wiederherstellungskopie konnte nicht geschrieben werden"));
    wiederholen_.start();
}

void Wiederherstellung::legeAbgelehnteBeiseite() {
    abgelehnt_ = false;
    schreiber_.auftrag([von = kopiePfad_, nach = vorherPfad_] {
        const auto bytes = leseDateiBytes(von);
        return bytes && schreibeDateiAtomar(nach, *bytes);
    });
}

void Wiederherstellung::sichereVerworfenes() {
    if (turnier_.spielerAnzahl > 0) {
        abgelehnt_ = false;  // the work since the start is newer than the refused copy
        schreiber_.schreibe(turnier_, vorherPfad_);
    } else if (abgelehnt_) {
        legeAbgelehnteBeiseite();
    }
}

void Wiederherstellung::nichtMehrNoetig() {
    takt_.stop();
    wiederholen_.stop();
    if (abgelehnt_) legeAbgelehnteBeiseite();
    schreiber_.warte();
    QFile::remove(kopiePfad_);
}

void Wiederherstellung::frageBeimStart() {
    beiseiteGelegt_ = legeUnbrauchbareKopieBeiseite(kopiePfad_, jetzt()).value_or(QString());
    const auto kopie = offeneKopie(kopiePfad_);
    if (!kopie) return;
    if (!dialoge_.frageJaNein(wiederherstellungsFrage(*kopie)))
        abgelehnt_ = true;
    else if (sitzung_.oeffne(kopiePfad_))
        emit kopieGeoeffnet();
}

void Wiederherstellung::schreibeMit(std::function<bool()> job) {
    schreiber_.auftrag(std::move(job));
}

void Wiederherstellung::letztenStandWiederherstellen() {
    schreiber_.warte();
    const auto bytes = QFile::exists(vorherPfad_) ? leseDateiBytes(vorherPfad_) : std::nullopt;
    if (!bytes) {
        dialoge_.meldung(
            QStringLiteral("Es gibt keinen früheren Turnierstand, der wiederhergestellt werden "
                           "könnte."));
        return;
    }
    // Loading discards the tournament in memory, which then becomes the last state in turn; so
    // the copy is read from a file of its own, and a second use goes back again.
    QTemporaryFile kopie;
    if (!kopie.open() || kopie.write(*bytes) != bytes->size()) {
        dialoge_.meldung(QStringLiteral("Der frühere Turnierstand konnte nicht gelesen werden."));
        return;
    }
    kopie.close();  // the file stays until `kopie` goes
    sitzung_.oeffne(kopie.fileName());
}
