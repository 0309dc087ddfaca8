// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hauptfenster/wiederherstellung.h"

#include "files/textdatei.h"
#include "ui/hauptfenster/form1.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryFile>
#include <algorithm>

Wiederherstellung::Wiederherstellung(Form1& fenster, QMenu* datei)
    : fenster_(fenster),
      kopiePfad_(wiederherstellungsPfad(fenster.programmordner())),
      vorherPfad_(vorherPfad(fenster.programmordner())) {
    QAction* eintrag = datei->addAction(QStringLiteral("Letzten Stand wiederherstellen"));
    eintrag->setObjectName(QStringLiteral("M_LetztenStandWiederherstellen"));
    connect(eintrag, &QAction::triggered, this, &Wiederherstellung::letztenStandWiederherstellen);
    takt_.setSingleShot(true);
    connect(&takt_, &QTimer::timeout, this, &Wiederherstellung::schreibeKopie);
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
    schreiber_.schreibe(fenster_.turnier(), kopiePfad_);
    seitKopie_.start();
    // A failure shows once the worker has ended, in the status bar: the director goes on.
    if (schreiber_.fehlgeschlagen())
        fenster_.setStatusbarText(
            QStringLiteral("Die Wiederherstellungskopie konnte nicht geschrieben werden"), 1, true);
}

void Wiederherstellung::legeAbgelehnteBeiseite() {
    abgelehnt_ = false;
    schreiber_.auftrag([von = kopiePfad_, nach = vorherPfad_] {
        const auto bytes = leseDateiBytes(von);
        return bytes && schreibeDateiAtomar(nach, *bytes);
    });
}

void Wiederherstellung::sichereVerworfenes() {
    if (fenster_.turnier().spielerAnzahl > 0) {
        abgelehnt_ = false;  // the work since the start is newer than the refused copy
        schreiber_.schreibe(fenster_.turnier(), vorherPfad_);
    } else if (abgelehnt_) {
        legeAbgelehnteBeiseite();
    }
}

void Wiederherstellung::nichtMehrNoetig() {
    takt_.stop();
    if (abgelehnt_) legeAbgelehnteBeiseite();
    schreiber_.warte();
    QFile::remove(kopiePfad_);
}

void Wiederherstellung::frageBeimStart() {
    const auto kopie = offeneKopie(kopiePfad_);
    if (!kopie) return;
    if (fenster_.dialoge().frageJaNein(wiederherstellungsFrage(*kopie)))
        fenster_.ladeTurnier(kopiePfad_);
    else
        abgelehnt_ = true;
}

void Wiederherstellung::letztenStandWiederherstellen() {
    schreiber_.warte();
    const auto bytes = QFile::exists(vorherPfad_) ? leseDateiBytes(vorherPfad_) : std::nullopt;
    if (!bytes) {
        fenster_.dialoge().meldung(
            QStringLiteral("Es gibt keinen früheren Turnierstand, der wiederhergestellt werden "
                           "könnte."));
        return;
    }
    // Loading discards the tournament in memory, which then becomes the last state in turn; so
    // the copy is read from a file of its own, and a second use goes back again.
    QTemporaryFile kopie;
    if (!kopie.open() || kopie.write(*bytes) != bytes->size()) {
        fenster_.dialoge().meldung(
            QStringLiteral("Der frühere Turnierstand konnte nicht gelesen werden."));
        return;
    }
    kopie.close();  // the file stays until `kopie` goes
    fenster_.ladeTurnier(kopie.fileName());
}
