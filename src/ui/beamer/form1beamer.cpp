// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/beamer/form1beamer.h"

#include "ui/beamer/beameransicht.h"

#include <QAction>
#include <QMenu>

namespace {

// Adds the entry at the end of `menue` and gives it an object name, so it can be found by name
// later; the menu owns the returned action.
QAction* eintrag(QMenu* menue, const char* name, const QString& text) {
    QAction* aktion = menue->addAction(text);
    aktion->setObjectName(QString::fromUtf8(name));
    return aktion;
}

}  // namespace

// With `fenster` as parent, this object is deleted along with the window. The references taken
// from the session and the phone session must outlive it.
Form1Beamer::Form1Beamer(const Turniersitzung& sitzung, const HandySitzung& handy, QMenu* funktion,
                         QWidget* fenster)
    : QObject(fenster),
      turnier_(sitzung.turnier()),
      handy_(handy),
      optionen_(sitzung.optionen()),
      dialoge_(sitzung.dialoge()),
      fenster_(fenster) {
    // All three signals have the same signature, so one loop connects them. Each leads only to the
    // same refresh of an open view.
    for (auto signal :
         {&Turniersitzung::geaendert, &Turniersitzung::geleert, &Turniersitzung::optionenGeaendert})
        connect(&sitzung, signal, this, &Form1Beamer::turnierGeaendert);
    connect(&sitzung, &Turniersitzung::rundeAusgelost, this, &Form1Beamer::neueRunde);
    // Only a view that already exists is told. A view made later gets the line when it opens, in
    // oeffneAnsicht.
    const auto meldungen = [this] {
        if (ansicht_) ansicht_->setzeMeldezeile(meldezeile());
    };
    connect(&handy, &HandySitzung::meldungenGeaendert, this, meldungen);
    connect(&handy, &HandySitzung::eingeschaltetGeaendert, this, meldungen);

    // The separator sets these entries apart from the ones already in `funktion`.
    funktion->addSeparator();
    QAction* ansicht = eintrag(funktion, "M_BeamerAnsicht", QStringLiteral("Beamer-Ansicht…"));
    ansicht->setShortcut(QKeySequence(Qt::Key_F11));
    // With WindowShortcut, F11 acts only while the window that holds this menu is the active one.
    ansicht->setShortcutContext(Qt::WindowShortcut);
    connect(ansicht, &QAction::triggered, this, &Form1Beamer::oeffneAnsicht);

    QMenu* rundenzeit = funktion->addMenu(QStringLiteral("Rundenzeit"));
    rundenzeit->setObjectName(QStringLiteral("M_Rundenzeit"));
    connect(eintrag(rundenzeit, "M_RundenzeitDauer", QStringLiteral("Dauer festlegen…")),
            &QAction::triggered, this, &Form1Beamer::legeDauerFest);
    // Kept as members so that zeigeUhrzustand can enable and disable them by the clock's state.
    starten_ = eintrag(rundenzeit, "M_RundenzeitStarten", QStringLiteral("Starten"));
    anhalten_ = eintrag(rundenzeit, "M_RundenzeitAnhalten", QStringLiteral("Anhalten"));
    zuruecksetzen_ =
        eintrag(rundenzeit, "M_RundenzeitZuruecksetzen", QStringLiteral("Zurücksetzen"));
    // Each entry changes the clock and then calls uhrGeaendert, so the menu and an open view show
    // the new state at once.
    connect(starten_, &QAction::triggered, this, [this] {
        uhr_.starte();
        uhrGeaendert();
    });
    connect(anhalten_, &QAction::triggered, this, [this] {
        uhr_.halteAn();
        uhrGeaendert();
    });
    connect(zuruecksetzen_, &QAction::triggered, this, [this] {
        uhr_.setzeZurueck();
        uhrGeaendert();
    });
    // The clock may have run out since: the entries are checked again when the menu opens.
    connect(rundenzeit, &QMenu::aboutToShow, this, &Form1Beamer::zeigeUhrzustand);
    // Sets the entries for the fresh clock. It must come after starten_, anhalten_ and
    // zuruecksetzen_ are assigned, because zeigeUhrzustand uses all three.
    zeigeUhrzustand();
}

// Defined here, where BeamerAnsicht is a complete type, because unique_ptr needs the full type to
// delete the view.
Form1Beamer::~Form1Beamer() = default;

// Made on the first call and kept afterwards. Later calls only show it again, each time asking for
// the main window's current screen, so a moved main window counts.
void Form1Beamer::oeffneAnsicht() {
    if (!ansicht_) {
        ansicht_ = std::make_unique<BeamerAnsicht>(turnier_, optionen_, uhr_);
        // Sets the line once at creation, because the phone signals skip a view that does not
        // exist yet.
        ansicht_->setzeMeldezeile(meldezeile());
    }
    ansicht_->zeige(fenster_->screen());
}

void Form1Beamer::turnierGeaendert() {
    // Before the first opening there is nothing to tell; the view is built from the current state
    // when it opens.
    if (ansicht_) ansicht_->aktualisiereBald();
}

// Empty when the phone entry is off or no table is open. While the phone entry is off,
// offeneTische is not asked at all.
QString Form1Beamer::meldezeile() const {
    const QStringList offen = handy_.eingeschaltet() ? handy_.offeneTische() : QStringList();
    return offen.isEmpty() ? QString()
                           : QStringLiteral("Offen: ") + offen.join(QStringLiteral(", "));
}

void Form1Beamer::neueRunde() {
    uhr_.setzeZurueck();
    uhrGeaendert();
}

// The input starts with the current duration. A cancelled dialog, shown by an empty optional,
// leaves everything as it is.
void Form1Beamer::legeDauerFest() {
    const std::optional<QString> antwort =
        dialoge_.eingabe(QStringLiteral("Dauer einer Runde in Minuten (%1 bis %2):")
                             .arg(Rundenuhr::MIN_MINUTEN)
                             .arg(Rundenuhr::MAX_MINUTEN),
                         QStringLiteral("Rundenzeit"), QString::number(uhr_.dauerMinuten()));
    if (!antwort) return;
    bool zahl = false;
    // trimmed lets " 45 " through. A non-number such as "45 min" and a number that setzeDauer
    // refuses both lead to the same warning.
    const int minuten = antwort->trimmed().toInt(&zahl);
    if (!zahl || !uhr_.setzeDauer(minuten)) {
        dialoge_.meldung(QStringLiteral("Die Dauer muss eine ganze Zahl von %1 bis %2 Minuten "
                                        "sein. Die Rundenzeit bleibt unverändert.")
                             .arg(Rundenuhr::MIN_MINUTEN)
                             .arg(Rundenuhr::MAX_MINUTEN),
                         Symbol::Warnung);
        return;
    }
    // Reached only on success, so the menu and the view change only when the duration was taken.
    uhrGeaendert();
}

void Form1Beamer::uhrGeaendert() {
    zeigeUhrzustand();
    if (ansicht_) ansicht_->zeigeUhr();
}

// Gestoppt enables only Starten; Angehalten enables Starten and Zurücksetzen; Laeuft enables
// Anhalten and Zurücksetzen.
void Form1Beamer::zeigeUhrzustand() {
    const Rundenuhr::Zustand zustand = uhr_.zustand();
    starten_->setEnabled(zustand == Rundenuhr::Zustand::Gestoppt ||
                         zustand == Rundenuhr::Zustand::Angehalten);
    anhalten_->setEnabled(zustand == Rundenuhr::Zustand::Laeuft);
    zuruecksetzen_->setEnabled(zustand != Rundenuhr::Zustand::Gestoppt);
}
