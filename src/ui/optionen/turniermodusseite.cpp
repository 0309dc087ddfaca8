// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionen/turniermodusseite.h"

#include "ui/gemeinsam/masse.h"
#include "ui/gemeinsam/steuerelemente.h"
#include "ui/optionen/form2bausteine.h"
#include "ui/optionen/punkteschluesselgrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Selects the button of an index without the group's own reaction; none for an index without one.
void waehle(QButtonGroup* gruppe, int index) {
    // Looks up the button registered under this id; an id without a button, such as a stored value
    // outside the offered options, leaves the group's current selection as it is.
    QAbstractButton* knopf = gruppe->button(index);
    if (!knopf) return;
    // Blocking the group keeps idToggled silent while a stored value is shown, so zeigeWerte does
    // not send the value back to the settings through meldeWahl and start another geaendert round.
    const QSignalBlocker still(gruppe);
    knopf->setChecked(true);
}

// A click on an option of the group goes to the settings.
void meldeWahl(QButtonGroup* gruppe, Einstellungen& einstellungen,
               void (Einstellungen::*waehle)(int)) {
    // In an exclusive group a change emits idToggled twice: once with false for the button left
    // and once with true for the button taken.
    QObject::connect(gruppe, &QButtonGroup::idToggled, &einstellungen,
                     [&einstellungen, waehle](int index, bool gewaehlt) {
                         // Only the true half is passed on. A switch from option 1 to option 3
                         // therefore calls the setter once, with 3.
                         if (gewaehlt) (einstellungen.*waehle)(index);
                     });
}

// Gives the key frame's title for a mode number. Any number other than the two named modes,
// including the quotient mode, falls to the default and gets the quotient title.
QString rahmenTitel(int modus) {
    switch (modus) {
        case kennzahl(Spielmodus::PunktePlatzBonus):
            return QStringLiteral("Punkteschlüssel - Bonus");
        case kennzahl(Spielmodus::ErstPlatzDannPunkte):
            return QStringLiteral("Punkteschlüssel - Platz");
        default:
            return QStringLiteral("Punkteschlüssel - Quotienten");
    }
}

// The boxes of the frame "Sitzplätze": name, text, tooltip, the option and its setter.
struct SitzSchalter {
    const char* name;
    const char* text;
    const char* tooltip;
    // Member pointer into TurnierOptionen; zeigeWerte reads the box's state through it.
    bool TurnierOptionen::*option;
    // Called with the box's new checked state on every toggle.
    void (Einstellungen::*setze)(bool);
};

// Each row becomes one checkbox in baueSitzplatzRahmen, in this order from top to bottom. A
// further seating option needs only a row here with its option member and setter.
const SitzSchalter SITZ_SCHALTER[] = {
    {"chkStartplaetzeAusgleichen", "Startplätze ausgleichen",
     "Platz 1 (Startspieler) bekommt, wer bisher seltener begonnen hat, den letzten Platz, wer "
     "bisher seltener zuletzt saß; wer an welchem Tisch sitzt, ändert sich nicht",
     &TurnierOptionen::startplaetzeAusgleichen, &Einstellungen::setzeStartplaetzeAusgleichen},
    {"chkVereineTrennen", "Vereinskameraden trennen",
     "Spieler eines Vereins (Klammer am Ende des Namens, z.B. \"Anna (SV Nord)\") werden "
     "möglichst nicht an einen Tisch gesetzt, jeder nahe seinem Tisch",
     &TurnierOptionen::vereineTrennen, &Einstellungen::setzeVereineTrennen},
    {"chkKurzeTischeReihum", "Kurze Tische reihum",
     "An die Tische mit weniger Spielern kommt, wer dort bisher am seltensten saß, jeder nahe "
     "seinem Tisch",
     &TurnierOptionen::kurzeTischeReihum, &Einstellungen::setzeKurzeTischeReihum},
};

// Shared by both place-first modes, which get the same tooltip.
const char* const ZUERST_PLATZ =
    "Es zählt hauptsächlich der erreichte Platz, anhand der Platzpunktetabelle. Punkte werden nur "
    "bei Gleichstand berücksichtigt";

}  // namespace

// The order matters. The key frame must be built before the connects, which use txtQuotientBonus_
// and gridPunkteschluessel_ created there. The lock state and the values are applied last, once
// every control exists.
TurniermodusSeite::TurniermodusSeite(Einstellungen& einstellungen, Dialoge& dialoge)
    : einstellungen_(einstellungen), dialoge_(dialoge) {
    // The ids given to the rows are the numbers passed to waehleSpielplanArt. They are also the
    // numbers zeigeWerte selects from t.spielplanArt.
    auto* frmSpielplan = optionsRahmen(
        QStringLiteral("frmSpielplan"), QStringLiteral("Spielplan"), QStringLiteral("optSpielplan"),
        optSpielplan_,
        {{1, "Schweizer", "Immer die in der Tabelle benachbarten Spieler spielen an einem Tisch"},
         {2, "Schweizer + Elimination", ""},
         {3, "Zufälliger Spielplan",
          "Spielplan wird zufällig generiert, mehrfach Begnungen möglich"}},
        Qt::Vertical, this);
    chkBegegnungenVermeiden_ =
        new QCheckBox(QStringLiteral("Wiederholte Begegnungen vermeiden"), frmSpielplan);
    chkBegegnungenVermeiden_->setObjectName(QStringLiteral("chkBegegnungenVermeiden"));
    chkBegegnungenVermeiden_->setToolTip(
        QStringLiteral("Schweizer Runden ab der zweiten: wer schon an einem Tisch saß, wird "
                       "möglichst nicht wieder zusammengesetzt, jeder nahe seinem Tisch"));
    // Below the option buttons, before the frame's closing stretch.
    auto* spielplanLayout = static_cast<QBoxLayout*>(frmSpielplan->layout());
    // The static_cast relies on optionsRahmen giving the frame a box layout. Inserting at count()
    // - 1 puts the box just ahead of the last item. For example, with three buttons and the
    // stretch, count() is 4 and the box takes index 3.
    spielplanLayout->insertWidget(spielplanLayout->count() - 1, chkBegegnungenVermeiden_);

    // The ids 1 to 4 are the numbers waehleModus receives and the numbers zeigeWerte selects from
    // t.modus.
    auto* frmModus = optionsRahmen(
        QStringLiteral("frmModus"), QStringLiteral("Spielmodus"), QStringLiteral("optModus"),
        optModus_,
        {{1, "Nur Punkte",
          "Es zählen alleine die erreichten Punkte, der Platz geht nicht in die Wertung ein"},
         {2, "Punkte + Platz Bonus",
          "Es zählen Haupsächlich die erreichten Punkt, der ereichte Platz gibt nach der "
          "Bonustabelle Extrapunkte"},
         {3, "Erst Platz dann Punkte", ZUERST_PLATZ},
         {4, "Platz + Quotienten Bonus", ZUERST_PLATZ}},
        Qt::Vertical, this);

    // Built by hand because it holds text fields rather than option buttons. The grid puts the
    // labels in column 0, the fields in column 1 and the Info button beside the elimination row.
    auto* frmRundenzahl = new QGroupBox(QStringLiteral("Rundenzahl"), this);
    frmRundenzahl->setObjectName(QStringLiteral("frmRundenzahl"));
    auto* rundenLayout = new QGridLayout(frmRundenzahl);
    txtRundenzahl_ = textfeld(QStringLiteral("txtRundenzahl"), QString(), frmRundenzahl);
    txtEliminationsrunden_ =
        textfeld(QStringLiteral("txtEliminationsrunden"), QString(), frmRundenzahl);
    // Kept as a member so that zeigeWerte can disable it together with its field.
    lblEliminationsrunden_ = new QLabel(QStringLiteral("Eliminationsrunden:"), frmRundenzahl);
    lblEliminationsrunden_->setObjectName(QStringLiteral("lblEliminationsrunden"));
    auto* cbnEliminationsinfo = knopf(frmRundenzahl, "cbnEliminationsinfo", "Info");
    rundenLayout->addWidget(new QLabel(QStringLiteral("reguläre Runden:"), frmRundenzahl), 0, 0);
    rundenLayout->addWidget(txtRundenzahl_, 0, 1);
    rundenLayout->addWidget(lblEliminationsrunden_, 1, 0);
    rundenLayout->addWidget(txtEliminationsrunden_, 1, 1);
    // Room for a list such as "2;2;1;1" without scrolling.
    txtEliminationsrunden_->setMinimumWidth(twipsZuPixel(1200, this));
    rundenLayout->addWidget(cbnEliminationsinfo, 1, 2);
    connect(cbnEliminationsinfo, &QPushButton::clicked, this,
            &TurniermodusSeite::cbnEliminationsinfoClick);

    // Here the ids are the table sizes themselves, 2 to 6. A click on "4" passes 4 to
    // waehleSpielerProTisch.
    auto* frmSpielerzahl =
        optionsRahmen(QStringLiteral("frmSpielerzahl"), QStringLiteral("Spieler pro Tisch"),
                      QStringLiteral("optSpielerzahl"), optSpielerzahl_,
                      {{2, "2", "2er Tische"},
                       {3, "3", "3er Tische"},
                       {4, "4", "4er Tische"},
                       {5, "5", "5er Tische"},
                       {6, "6", "6er Tische"}},
                      Qt::Horizontal, this);

    auto* frmUnpassendeSpielerzahl = optionsRahmen(
        QStringLiteral("frmUnpassendeSpielerzahl"), QStringLiteral("unpassende Spielerzahl"),
        QStringLiteral("optUnpassendeSpielerzahl"), optUnpassendeSpielerzahl_,
        {{1, "Verbieten",
          "Es gibt immer nur die eingestellte Anzahl an Spielern pro Tisch. Programm warnt sonst."},
         {2, "Tische mit weniger Spieler",
          "Bei unpassender Spielerzahl werden, sofern möglich, Tische mit weniger Spielern "
          "eröffnet"},
         {3, "Tische mit mehr Spieler",
          "Bei unpassender Spielerzahl werden, sofern möglich, Tische mit mehr Spielern eröffnet"},
         {4, "Tische automatisch anpassen",
          "Bei unpassender Spielerzahl, entscheidet das Programm selbst, ob Tische mit mehr, oder "
          "weniger Spielern erstellt werden"}},
        Qt::Vertical, this);

    // Creates gridPunkteschluessel_, lblQuotientenBonus_ and txtQuotientBonus_, which the connects
    // below and zeigePunkteschluesselRahmen use.
    frmPunkteschluessel_ = bauePunkteschluesselRahmen();
    auto* frmSitzplaetze = baueSitzplatzRahmen();

    // Both the lock handler and the initial lock go through this list. chkBegegnungenVermeiden_
    // and the key frame's buttons are locked along with their parent frames.
    rahmen_ = {frmModus,     frmPunkteschluessel_,     frmRundenzahl, frmSpielerzahl,
               frmSpielplan, frmUnpassendeSpielerzahl, frmSitzplaetze};

    // Left column: schedule, mode and rounds.
    auto* links = new QVBoxLayout;
    links->addWidget(frmSpielplan);
    links->addWidget(frmModus);
    links->addWidget(frmRundenzahl);
    links->addStretch();
    // Middle column: the table-size options.
    auto* mitte = new QVBoxLayout;
    mitte->addWidget(frmSpielerzahl);
    mitte->addWidget(frmUnpassendeSpielerzahl);
    mitte->addStretch();
    // Right column: the key frame on top, then a stretch that pushes the seating frame to the
    // bottom.
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(frmPunkteschluessel_);
    rechts->addStretch();
    rechts->addWidget(frmSitzplaetze);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(links);
    layout->addLayout(mitte);
    layout->addLayout(rechts);

    // connect needs a sender or receiver pointer, which the settings reference does not give
    // directly.
    Einstellungen* e = &einstellungen_;
    meldeWahl(optSpielplan_, einstellungen_, &Einstellungen::waehleSpielplanArt);
    meldeWahl(optModus_, einstellungen_, &Einstellungen::waehleModus);
    meldeWahl(optSpielerzahl_, einstellungen_, &Einstellungen::waehleSpielerProTisch);
    meldeWahl(optUnpassendeSpielerzahl_, einstellungen_,
              &Einstellungen::waehleUnpassendeSpielerzahl);
    // Each edit sends the whole current text. The settings therefore also see partial input, such
    // as "2;" while a list is being typed.
    connect(txtRundenzahl_, &QLineEdit::textChanged, e, &Einstellungen::setzeRundenzahl);
    connect(txtEliminationsrunden_, &QLineEdit::textChanged, e,
            &Einstellungen::setzeEliminationsrunden);
    connect(txtQuotientBonus_, &QLineEdit::textChanged, e, &Einstellungen::setzeQuotientBonus);
    connect(chkBegegnungenVermeiden_, &QCheckBox::toggled, e,
            &Einstellungen::setzeBegegnungenVermeiden);

    // Every change in the settings refreshes all controls, including changes made from this page.
    connect(e, &Einstellungen::geaendert, this, &TurniermodusSeite::zeigeWerte);
    // Locks or unlocks all frames together whenever the running state of a tournament changes.
    connect(e, &Einstellungen::gesperrtGeaendert, this, [this](bool gesperrt) {
        for (QGroupBox* r : rahmen_) r->setEnabled(!gesperrt);
    });
    // A reload of the key, for example from the Default button, reaches the grid through this
    // signal rather than through zeigeWerte.
    connect(e, &Einstellungen::punkteSchluesselGeladen, gridPunkteschluessel_,
            &PunkteSchluesselGrid::zeigeTabelle);

    // Prepares the grid before zeigeWerte first shows or hides its frame.
    gridPunkteschluessel_->initGridPunkteschlüssel();
    // gesperrtGeaendert only reports later changes, so the state at construction is applied here
    // once.
    for (QGroupBox* r : rahmen_) r->setEnabled(!einstellungen_.gesperrt());
    zeigeWerte();
}

QGroupBox* TurniermodusSeite::baueSitzplatzRahmen() {
    auto* rahmen = new QGroupBox(QStringLiteral("Sitzplätze"), this);
    rahmen->setObjectName(QStringLiteral("frmSitzplaetze"));
    auto* layout = new QVBoxLayout(rahmen);
    // One checkbox per SITZ_SCHALTER row.
    for (const SitzSchalter& s : SITZ_SCHALTER) {
        auto* box = new QCheckBox(QString::fromUtf8(s.text), rahmen);
        box->setObjectName(QString::fromUtf8(s.name));
        box->setToolTip(QString::fromUtf8(s.tooltip));
        layout->addWidget(box);
        // The member-function pointer receives the toggled state directly as its bool argument.
        connect(box, &QCheckBox::toggled, &einstellungen_, s.setze);
        // Records the box with its option so that zeigeWerte can set the box from TurnierOptionen.
        sitzSchalter_.append({box, s.option});
    }
    return rahmen;
}

QGroupBox* TurniermodusSeite::bauePunkteschluesselRahmen() {
    auto* rahmen = new QGroupBox(QStringLiteral("Punkteschlüssel"), this);
    rahmen->setObjectName(QStringLiteral("frmPunkteschlüssel"));
    // The fixed size is 5895 × 3135 twips. The grid inside starts at 120 and is 5655 wide (120 +
    // 5655 + 120 = 5895). The button row at 2640, 375 high, ends at 3015, which leaves 120 below
    // it.
    rahmen->setFixedSize(twipsZuPixel(5895, this), twipsZuPixel(3135, this));
    // Keeps its place on the page while mode "Nur Punkte" hides it.
    QSizePolicy politik = rahmen->sizePolicy();
    politik.setRetainSizeWhenHidden(true);
    rahmen->setSizePolicy(politik);

    // The grid is constructed with the settings' point table.
    gridPunkteschluessel_ = new PunkteSchluesselGrid(einstellungen_.punkteTabelle(), rahmen);
    setzeGeometrieTwips(gridPunkteschluessel_, 120, 240, 5655, 2295);

    auto* speichern = knopf(rahmen, "cbnPunkteSchlüsselSpeichern", "Speichern");
    setzeGeometrieTwips(speichern, 240, 2640, 1455, 375);
    connect(speichern, &QPushButton::clicked, &einstellungen_,
            &Einstellungen::speicherePunkteSchluessel);

    auto* standard = knopf(rahmen, "cbnDefault", "Default");
    setzeGeometrieTwips(standard, 1920, 2640, 1455, 375);
    // The new table does not come back from this call. It arrives through punkteSchluesselGeladen,
    // connected in the constructor.
    connect(standard, &QPushButton::clicked, this,
            [this] { einstellungen_.loadPunkteSchlüssel(true); });

    // The label takes the width its text needs, the field the rest of the row.
    auto* quotient = new QWidget(rahmen);
    // Starts at 3420 with a width of 2355, so its right edge (5775) lines up with the grid's (120
    // + 5655).
    setzeGeometrieTwips(quotient, 3420, 2640, 2355, 375);
    auto* quotientLayout = new QHBoxLayout(quotient);
    quotientLayout->setContentsMargins(0, 0, 0, 0);
    lblQuotientenBonus_ = new QLabel(QStringLiteral("Quotienten Bonus:"), quotient);
    lblQuotientenBonus_->setObjectName(QStringLiteral("lblQuotientenBonus"));
    txtQuotientBonus_ = textfeld(QStringLiteral("txtQuotientBonus"), QString(), quotient);
    quotientLayout->addWidget(lblQuotientenBonus_);
    // Stretch factor 1 lets the field take all the width the label leaves.
    quotientLayout->addWidget(txtQuotientBonus_, 1);
    return rahmen;
}

void TurniermodusSeite::zeigeWerte() {
    const TurnierOptionen& t = einstellungen_.optionen().turnier;
    // Each group is set from the stored number through waehle, without signals.
    waehle(optSpielplan_, t.spielplanArt);
    waehle(optModus_, t.modus);
    waehle(optSpielerzahl_, t.spielerProTisch);
    waehle(optUnpassendeSpielerzahl_, t.unpassendeSpielerzahl);
    zeigeText(txtRundenzahl_, t.rundenzahl);
    zeigeText(txtEliminationsrunden_, t.eliminationsrunden);
    zeigeText(txtQuotientBonus_, t.quotientBonus);
    zeigeSchalter(chkBegegnungenVermeiden_, t.begegnungenVermeiden);
    // t.*option reads the TurnierOptionen member that this box stands for.
    for (const auto& [box, option] : sitzSchalter_) zeigeSchalter(box, t.*option);
    // Open with "Schweizer + Elimination", and before any schedule kind was chosen.
    const bool elimination = t.spielplanArt != kennzahl(SpielplanArt::Schweizer) &&
                             t.spielplanArt != kennzahl(SpielplanArt::Zufall);
    // Disabled rather than hidden, so the grid rows keep their places.
    lblEliminationsrunden_->setEnabled(elimination);
    txtEliminationsrunden_->setEnabled(elimination);
    zeigePunkteschluesselRahmen();
}

// Before any mode was chosen the frame stays as built; "Nur Punkte" hides it and leaves the rest.
void TurniermodusSeite::zeigePunkteschluesselRahmen() {
    // Empty while no mode has been chosen.
    const std::optional<Spielmodus> modus = einstellungen_.punkteSchlüsselModus();
    if (!modus) return;
    if (*modus == Spielmodus::NurPunkte) {
        // retainSizeWhenHidden, set in bauePunkteschluesselRahmen, keeps the frame's room. The
        // seating frame below therefore does not move.
        frmPunkteschluessel_->hide();
        return;
    }
    // Sets the title for both place modes and the bonus mode before showing the frame.
    frmPunkteschluessel_->setTitle(rahmenTitel(kennzahl(*modus)));
    frmPunkteschluessel_->show();
    // The quotient field is shown only in the quotient-bonus mode. In the other two modes the key
    // frame is shown without it.
    const bool quotient = *modus == Spielmodus::PlatzQuotientenBonus;
    lblQuotientenBonus_->setVisible(quotient);
    txtQuotientBonus_->setVisible(quotient);
}

// The text explains the rule with an example. With 5 regular rounds, "2;2;1" removes 2 tables
// before round 6, 2 before round 7, then 1 before round 8 and before every later round.
void TurniermodusSeite::cbnEliminationsinfoClick() {
    const QStringList zeilen = {
        QStringLiteral("Anzahl der Tische, welche bei Schweizer Spielplan + Elimination, nach der "
                       "regulären Rundenzahl ausscheiden."),
        QStringLiteral("Zahlen für die einzelnen Runden werden durch ';' getrennt. "),
        QStringLiteral("Beispiel: 2;2;1 bedeutet bei 5. regulären Runden, dass zur 6. Runde die "
                       "beiden letzten Tische ausscheiden. "),
        QStringLiteral(
            "Zur 7. Runde scheiden 2 weitere Tische aus. Zur 8. dann nur noch ein Tisch. "),
        QStringLiteral("Sollten noch weitere Runden anstehen, so wird die letzte Angabe für diese "
                       "mitverwendet. "),
        QStringLiteral("Im Beispiel scheidet also pro weiteren Runde der letzte Tisch aus."),
    };
    // The lines are joined with CR LF into a single message text.
    dialoge_.meldung(zeilen.join(QStringLiteral("\r\n")), Symbol::Information,
                     QStringLiteral("Kabri - Information zu den Eliminationsrunden"));
}
