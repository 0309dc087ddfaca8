// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hauptfenster/form1handy.h"

#include "files/wiederherstellungskopie.h"
#include "handy/meldedatei.h"
#include "ui/handy/meldungseingang.h"
#include "ui/hauptfenster/spielplangrid.h"
#include "ui/hauptfenster/wiederherstellung.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <mutex>
#include <utility>

// Shared between this object and each job given to schreibeMit. The job holds its own shared_ptr
// copy, so it still finds the Ablage after this object is gone. The mutex guards both fields.
struct Form1Handy::Ablage {
    std::mutex mutex;
    Meldestand stand;
    // True while a queued job has not yet taken stand; further changes then only replace stand.
    bool auftragWartet = false;
};

namespace {

// No round, no tables and nothing expired: the file is deleted instead of written.
bool leer(const Meldestand& s) {
    return s.runde == 0 && s.tische.isEmpty() && s.abgelaufen.isEmpty();
}

}  // namespace

Form1Handy::Form1Handy(HandySitzung& handy, const Turniersitzung& sitzung, QMenu* funktion,
                       QStatusBar* leiste, SpielplanGrid* grid,
                       Wiederherstellung& wiederherstellung, QWidget* fenster)
    : QObject(fenster),
      handy_(handy),
      sitzung_(sitzung),
      grid_(grid),
      wiederherstellung_(wiederherstellung),
      fenster_(fenster),
      meldedatei_(HandySitzung::meldedateiPfad(sitzung.programmordner())),
      ablage_(std::make_shared<Ablage>()) {
    funktion->addSeparator();
    schalter_ = funktion->addAction(QStringLiteral("Ergebnismeldung per Handy"));
    schalter_->setObjectName(QStringLiteral("M_HandyMeldung"));
    schalter_->setCheckable(true);
    connect(schalter_, &QAction::triggered, this, &Form1Handy::schalte);
    QAction* eingang = funktion->addAction(QStringLiteral("Eingegangene Meldungen…"));
    eingang->setObjectName(QStringLiteral("M_EingegangeneMeldungen"));
    connect(eingang, &QAction::triggered, this, [this] {
        // Made at the first opening and reused afterwards.
        if (!eingang_) eingang_ = new MeldungsEingang(handy_, fenster_);
        eingang_->zeige();
    });

    adresse_ = new QLabel(leiste);
    adresse_->setObjectName(QStringLiteral("StatusBarHandy"));
    leiste->addPermanentWidget(adresse_);
    // Hidden until zeigeSchalter shows it together with the address.
    adresse_->hide();

    connect(&handy_, &HandySitzung::eingeschaltetGeaendert, this, &Form1Handy::zeigeSchalter);
    connect(&handy_, &HandySitzung::meldungenGeaendert, this, &Form1Handy::folgeMeldungen);
    connect(&wiederherstellung_, &Wiederherstellung::kopieGeoeffnet, this,
            &Form1Handy::stelleMeldungenWiederHer);
    // "Neu" and leaving the program: the file goes with the copy, and stays while the copy is
    // kept for the next start (this job runs after the copy's own ones). At start, after the
    // copy's question: a file whose copy was not opened belongs to no tournament any more.
    for (auto signal : {&Turniersitzung::beendet, &Turniersitzung::verlassen})
        connect(&sitzung, signal, this, &Form1Handy::folgeDerKopie);
    connect(&sitzung, &Turniersitzung::bereit, this, [this] {
        // Without a restored reports file, a leftover file is removed; the empty argument means
        // removal without condition.
        if (!meldedateiFuehren_) entferneMeldedatei({});
    });
}

Form1Handy::~Form1Handy() = default;

void Form1Handy::schalte(bool an) {
    // Switching off writes nothing; meldedateiFuehren_ stays set.
    if (!an) {
        handy_.schalteAus();
        return;
    }
    const QString fehler = handy_.schalteEin();
    if (!fehler.isEmpty()) {
        // triggered has already ticked the entry, so a failed start has to untick it again.
        schalter_->setChecked(false);
        sitzung_.dialoge().meldung(fehler, Symbol::Warnung);
        return;
    }
    // From now on every change is written, beginning with the current state.
    meldedateiFuehren_ = true;
    sichereMeldungen();
}

void Form1Handy::zeigeSchalter() {
    const bool an = handy_.eingeschaltet();
    schalter_->setChecked(an);
    adresse_->setText(an ? QStringLiteral("Handy-Meldungen: ") + handy_.grundadresse() : QString());
    adresse_->setVisible(an);
}

void Form1Handy::folgeMeldungen() {
    const QList<int> wartend = handy_.tischeMitWartenderMeldung();
    grid_->markiereTische(Tischmarke::HandyMeldung, handy_.stand().runde,
                          QSet<int>(wartend.begin(), wartend.end()));
    sichereMeldungen();
}

void Form1Handy::sichereMeldungen() {
    if (!meldedateiFuehren_) return;
    {
        const std::lock_guard<std::mutex> sperre(ablage_->mutex);
        ablage_->stand = handy_.stand();
        // exchange returns the old flag. When a job is already waiting it will take the state just
        // stored, so no second job is queued. Example: three changes before the worker runs give
        // one write, of the third state.
        if (std::exchange(ablage_->auftragWartet, true)) return;
    }
    wiederherstellung_.schreibeMit([ablage = ablage_, pfad = meldedatei_] {
        Meldestand stand;
        {
            const std::lock_guard<std::mutex> sperre(ablage->mutex);
            // Taking the state and clearing the flag under one lock means any later change queues
            // a fresh job.
            stand = std::move(ablage->stand);
            ablage->auftragWartet = false;
        }
        // Succeeds when the file is absent or its removal worked.
        if (leer(stand)) return !QFile::exists(pfad) || QFile::remove(pfad);
        return ::schreibeMeldedatei(pfad, stand);
    });
}

void Form1Handy::folgeDerKopie() {
    // Passing the copy's path keeps the reports file whenever the copy is still there.
    entferneMeldedatei(wiederherstellungsPfad(sitzung_.programmordner()));
}

void Form1Handy::entferneMeldedatei(const QString& ausserNebenKopie) {
    wiederherstellung_.schreibeMit([pfad = meldedatei_, kopie = ausserNebenKopie] {
        // A copy still on disk is kept for the next start, and the reports file stays with it.
        if (!kopie.isEmpty() && QFile::exists(kopie)) return true;
        return !QFile::exists(pfad) || QFile::remove(pfad);
    });
}

void Form1Handy::stelleMeldungenWiederHer() {
    // With no file beside the copy there is nothing to restore; a failed read warns and leaves
    // writing off.
    if (!QFile::exists(meldedatei_)) return;
    QString fehler;
    if (!handy_.stelleWiederHer(meldedatei_, fehler)) {
        sitzung_.dialoge().meldung(
            QStringLiteral("Die Handy-Meldungen konnten nicht wiederhergestellt werden. ") + fehler,
            Symbol::Warnung);
        return;
    }
    // Writing resumes only after a successful restore.
    meldedateiFuehren_ = true;
}
