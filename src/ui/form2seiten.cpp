// The three pages of the options dialog and their controls.

#include "ui/form2.h"
#include "ui/form2bausteine.h"
#include "ui/masse.h"
#include "ui/punkteschluesselgrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Modes 3 and 4 share this tooltip.
const char* const ZUERST_PLATZ =
    "Es zählt hauptsächlich der erreichte Platz, anhand der Platzpunktetabelle. Punkte werden nur "
    "bei Gleichstand berücksichtigt";

}  // namespace

// Every member assigned here is read by optionen() and setOptionen, so this page must exist before
// either is called; the constructor makes sure of that. The six frames are placed in three
// columns.
QWidget* Form2::baueTurniermodusSeite() {
    auto* seite = new QWidget;

    // The number in each entry is the button id that optionen() stores as spielplanArt and
    // setOptionen selects. Id 2 is the one optSpielplanClick treats as elimination.
    auto* frmSpielplan = optionsRahmen(
        QStringLiteral("frmSpielplan"), QStringLiteral("Spielplan"), QStringLiteral("optSpielplan"),
        optSpielplan_,
        {{1, "Schweizer", "Immer die in der Tabelle benachbarten Spieler spielen an einem Tisch"},
         {2, "Schweizer + Elimination", ""},
         {3, "Zufälliger Spielplan",
          "Spielplan wird zufällig generiert, mehrfach Begnungen möglich"}},
        Qt::Vertical, seite);
    // Parented to frmSpielplan, so when sperreEinstellungen disables that frame, Qt disables this
    // box with it.
    chkBegegnungenVermeiden_ =
        new QCheckBox(QStringLiteral("Wiederholte Begegnungen vermeiden"), frmSpielplan);
    chkBegegnungenVermeiden_->setObjectName(QStringLiteral("chkBegegnungenVermeiden"));
    chkBegegnungenVermeiden_->setToolTip(
        QStringLiteral("Schweizer Runden ab der zweiten: wer schon an einem Tisch saß, wird "
                       "möglichst nicht wieder zusammengesetzt, jeder nahe seinem Tisch"));
    // Below the option buttons, before the frame's closing stretch.
    auto* spielplanLayout = static_cast<QBoxLayout*>(frmSpielplan->layout());
    spielplanLayout->insertWidget(spielplanLayout->count() - 1, chkBegegnungenVermeiden_);

    // Ids 1–4 are the modes optModusClick handles. 1 hides the point-key frame, 4 shows the
    // quotient field, and 2 and 3 pick the frame's title.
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
        Qt::Vertical, seite);

    // Laid out by hand as a grid: labels in column 0, fields in column 1, and the Info button in
    // column 2 of the elimination row.
    auto* frmRundenzahl = new QGroupBox(QStringLiteral("Rundenzahl"), seite);
    frmRundenzahl->setObjectName(QStringLiteral("frmRundenzahl"));
    auto* rundenLayout = new QGridLayout(frmRundenzahl);
    txtRundenzahl_ = textfeld(QStringLiteral("txtRundenzahl"), QString(), frmRundenzahl);
    txtEliminationsrunden_ =
        textfeld(QStringLiteral("txtEliminationsrunden"), QString(), frmRundenzahl);
    // Kept as a member so optSpielplanClick can enable or disable it together with its field.
    lblEliminationsrunden_ = new QLabel(QStringLiteral("Eliminationsrunden:"), frmRundenzahl);
    lblEliminationsrunden_->setObjectName(QStringLiteral("lblEliminationsrunden"));
    auto* cbnEliminationsinfo =
        knopf(QStringLiteral("cbnEliminationsinfo"), QStringLiteral("Info"), frmRundenzahl);
    rundenLayout->addWidget(new QLabel(QStringLiteral("reguläre Runden:"), frmRundenzahl), 0, 0);
    rundenLayout->addWidget(txtRundenzahl_, 0, 1);
    rundenLayout->addWidget(lblEliminationsrunden_, 1, 0);
    rundenLayout->addWidget(txtEliminationsrunden_, 1, 1);
    // Room for a list such as "2;2;1;1" without scrolling.
    txtEliminationsrunden_->setMinimumWidth(twipsZuPixel(1200, this));
    rundenLayout->addWidget(cbnEliminationsinfo, 1, 2);
    connect(cbnEliminationsinfo, &QPushButton::clicked, this, &Form2::cbnEliminationsinfoClick);

    // Each id equals the number of players per table (2 to 6) and is stored as spielerProTisch.
    auto* frmSpielerzahl =
        optionsRahmen(QStringLiteral("frmSpielerzahl"), QStringLiteral("Spieler pro Tisch"),
                      QStringLiteral("optSpielerzahl"), optSpielerzahl_,
                      {{2, "2", "2er Tische"},
                       {3, "3", "3er Tische"},
                       {4, "4", "4er Tische"},
                       {5, "5", "5er Tische"},
                       {6, "6", "6er Tische"}},
                      Qt::Horizontal, seite);

    // Ids 1–4 are stored as unpassendeSpielerzahl.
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
        Qt::Vertical, seite);

    // Built without a parent and attached to this page afterwards.
    frmPunkteschlüssel_ = bauePunkteschluesselRahmen();
    frmPunkteschlüssel_->setParent(seite);

    // sperreEinstellungen treats every entry the same way, so the order here does not matter. Only
    // these six frames are locked while a tournament runs.
    turnierRahmen_ = {frmModus,       frmPunkteschlüssel_, frmRundenzahl,
                      frmSpielerzahl, frmSpielplan,        frmUnpassendeSpielerzahl};

    // Each of the three columns ends in a stretch, which keeps its frames at the top.
    auto* links = new QVBoxLayout;
    links->addWidget(frmSpielplan);
    links->addWidget(frmModus);
    links->addWidget(frmRundenzahl);
    links->addStretch();
    auto* mitte = new QVBoxLayout;
    mitte->addWidget(frmSpielerzahl);
    mitte->addWidget(frmUnpassendeSpielerzahl);
    mitte->addStretch();
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(frmPunkteschlüssel_);
    rechts->addStretch();
    auto* layout = new QHBoxLayout(seite);
    layout->addLayout(links);
    layout->addLayout(mitte);
    layout->addLayout(rechts);

    // idToggled fires for the button that is switched off and for the one switched on. Switching
    // from 1 to 3 emits (1, false) and then (3, true), and only id 3 reaches the handler.
    connect(optSpielplan_, &QButtonGroup::idToggled, this, [this](int index, bool gewählt) {
        if (gewählt) optSpielplanClick(index);
    });
    // The same filter applies here, so optModusClick and its table load run once per change.
    connect(optModus_, &QButtonGroup::idToggled, this, [this](int index, bool gewählt) {
        if (gewählt) optModusClick(index);
    });
    return seite;
}

QGroupBox* Form2::bauePunkteschluesselRahmen() {
    auto* rahmen = new QGroupBox(QStringLiteral("Punkteschlüssel"));
    rahmen->setObjectName(QStringLiteral("frmPunkteschlüssel"));
    // The frame has a fixed size and no layout. Its children below are placed by absolute twip
    // coordinates, converted to pixels for this widget.
    rahmen->setFixedSize(twipsZuPixel(5895, this), twipsZuPixel(3135, this));
    // Keeps its place on the page while mode "Nur Punkte" hides it.
    QSizePolicy politik = rahmen->sizePolicy();
    // A hidden frame keeps its space, so the page's columns do not shift when the mode changes.
    politik.setRetainSizeWhenHidden(true);
    rahmen->setSizePolicy(politik);

    // The grid is given the settings record's point table, the same table that loadPunkteSchlüssel
    // replaces and the save button writes.
    gridPunkteschlüssel_ = new PunkteSchluesselGrid(turnier_.einstellungen.punkteTabelle, rahmen);
    setzeGeometrieTwips(gridPunkteschlüssel_, 120, 240, 5655, 2295);

    auto* speichern =
        knopf(QStringLiteral("cbnPunkteSchlüsselSpeichern"), QStringLiteral("Speichern"), rahmen);
    // "Speichern" and "Default" share the row at 2640 twips and the same size.
    setzeGeometrieTwips(speichern, 240, 2640, 1455, 375);
    connect(speichern, &QPushButton::clicked, this, &Form2::cbnPunkteSchlüsselSpeichernClick);

    auto* standard = knopf(QStringLiteral("cbnDefault"), QStringLiteral("Default"), rahmen);
    // The Default button ends at 1920 + 1455 = 3375 twips, just left of the quotient row starting
    // at 3420.
    setzeGeometrieTwips(standard, 1920, 2640, 1455, 375);
    // Loads the mode's default file instead of its own file.
    connect(standard, &QPushButton::clicked, this, [this] { loadPunkteSchlüssel(true); });

    // The label takes the width its text needs, the field the rest of the row.
    auto* quotient = new QWidget(rahmen);
    // This row ends at 3420 + 2355 = 5775 twips, inside the frame's 5895-twip width.
    setzeGeometrieTwips(quotient, 3420, 2640, 2355, 375);
    auto* quotientLayout = new QHBoxLayout(quotient);
    // With no margins, the label and field line up with the buttons beside them.
    quotientLayout->setContentsMargins(0, 0, 0, 0);
    lblQuotientenBonus_ = new QLabel(QStringLiteral("Quotienten Bonus:"), quotient);
    lblQuotientenBonus_->setObjectName(QStringLiteral("lblQuotientenBonus"));
    txtQuotientBonus_ = textfeld(QStringLiteral("txtQuotientBonus"), QString(), quotient);
    quotientLayout->addWidget(lblQuotientenBonus_);
    // Stretch factor 1 gives the field all the width the label leaves.
    quotientLayout->addWidget(txtQuotientBonus_, 1);
    return rahmen;
}

// Each zeile call appends one labelled row to the grid, so the rows appear in call order.
QWidget* Form2::baueHtmlSeite() {
    auto* seite = new QWidget;
    auto* layout = new QGridLayout(seite);
    txtTischnummeroffset_ = textfeld(QStringLiteral("txtTischnummeroffset"),
                                     QStringLiteral("Erste zu verwendende Tischnummer"), seite);
    txtTischbez_ = textfeld(QStringLiteral("txtTischbez"),
                            QStringLiteral("Name des Tisches, z.B. T oder OLYMPIA"), seite);
    // The tooltip describes the fallback file name used when this field is left empty.
    txtDateiname_ = textfeld(QStringLiteral("txtDateiname"),
                             QStringLiteral("Pfad und Dateinamen der Lokal HTML Datei. Wird nix "
                                            "angegen dann Turnier.html"),
                             seite);
    auto* cbnDateiAuswählen =
        knopf(QStringLiteral("cbnDateiAuswählen"), QStringLiteral("wählen"), seite);
    connect(cbnDateiAuswählen, &QPushButton::clicked, this, &Form2::cbnDateiAuswählenClick);
    txtTurniername_ =
        textfeld(QStringLiteral("txtTurniername"),
                 QStringLiteral("Name des Turniers, der in der HTML-Seite angezeigt wird"), seite);
    txtHomepageLink_ = textfeld(
        QStringLiteral("txtHomepageLink"),
        QStringLiteral(
            "Link auf den der Turniername in der HTML-Seite zeigt. Leerstring = Kein Link"),
        seite);
    txtFarbDefHTML_ = textfeld(QStringLiteral("txtFarbDefHTML"), QString(), seite);
    txtFarbDefSpielplan_ = textfeld(QStringLiteral("txtFarbDefSpielplan"), QString(), seite);
    txtFarbDefTabelle_ = textfeld(QStringLiteral("txtFarbDefTabelle"), QString(), seite);

    zeile(layout, QStringLiteral("TischNr.:"), txtTischnummeroffset_);
    zeile(layout, QStringLiteral("Tischbezeichnung:"), txtTischbez_);
    zeile(layout, QStringLiteral("HTML-Datei:"), txtDateiname_, cbnDateiAuswählen);
    zeile(layout, QStringLiteral("Turniername:"), txtTurniername_);
    zeile(layout, QStringLiteral("Homepage:"), txtHomepageLink_);
    auto* farben = new QLabel(QStringLiteral("Farbdefinitionen:"), seite);
    QFont fett = farben->font();
    fett.setBold(true);
    farben->setFont(fett);
    // rowCount() is the number of rows used so far, so the heading goes on the next free row and
    // spans the label and field columns.
    layout->addWidget(farben, layout->rowCount(), 0, 1, 2);
    zeile(layout, QStringLiteral("HTML: "), txtFarbDefHTML_);
    zeile(layout, QStringLiteral("Spielplan: "), txtFarbDefSpielplan_);
    zeile(layout, QStringLiteral("Tabelle:"), txtFarbDefTabelle_);
    // An empty stretching row below the last one keeps the rows at the top, and column 1, holding
    // the fields, takes any extra width.
    layout->setRowStretch(layout->rowCount(), 1);
    layout->setColumnStretch(1, 1);
    return seite;
}

QWidget* Form2::baueFtpSeite() {
    auto* seite = new QWidget;
    // Same grid scheme as the HTML page: the checkbox spans both columns in row 0, and the fields
    // follow through zeile.
    auto* layout = new QGridLayout(seite);
    chkFTP_ = new QCheckBox(QStringLiteral("FTP verwenden"), seite);
    chkFTP_->setObjectName(QStringLiteral("chkFTP"));
    layout->addWidget(chkFTP_, 0, 0, 1, 2);
    txtFTPServer_ = textfeld(QStringLiteral("txtFTPServer"), QString(), seite);
    txtFTPVerzeichnis_ = textfeld(QStringLiteral("txtFTPVerzeichnis"), QString(), seite);
    txtFTPDateiname_ = textfeld(QStringLiteral("txtFTPDateiname"), QString(), seite);
    txtFTPUser_ = textfeld(QStringLiteral("txtFTPUser"), QString(), seite);
    txtFTPPasswort_ = textfeld(QStringLiteral("txtFTPPasswort"), QString(), seite);
    // Masks the typed password. The text itself is still returned by optionen() as it is.
    txtFTPPasswort_->setEchoMode(QLineEdit::Password);
    zeile(layout, QStringLiteral("Server:"), txtFTPServer_);
    zeile(layout, QStringLiteral("Verzeichnis:"), txtFTPVerzeichnis_);
    zeile(layout, QStringLiteral("Dateiname:"), txtFTPDateiname_);
    zeile(layout, QStringLiteral("User:"), txtFTPUser_);
    zeile(layout, QStringLiteral("Passwort:"), txtFTPPasswort_);
    chkFTPPasswortSpeichern_ = new QCheckBox(QStringLiteral("Passwort speichern"), seite);
    chkFTPPasswortSpeichern_->setObjectName(QStringLiteral("chkFTPPasswortSpeichern"));
    // Placed in column 1 on the next row, under the fields instead of under the labels.
    layout->addWidget(chkFTPPasswortSpeichern_, layout->rowCount(), 1);
    auto* cbnFTPVerbindungPrüfen =
        knopf(QStringLiteral("cbnFTPVerbindungPrüfen"), QStringLiteral("Verbindung prüfen"), seite);
    connect(cbnFTPVerbindungPrüfen, &QPushButton::clicked, this,
            &Form2::cbnFTPVerbindungPrüfenClick);
    // Left-aligned so the button keeps its own width instead of filling column 1.
    layout->addWidget(cbnFTPVerbindungPrüfen, layout->rowCount(), 1, Qt::AlignLeft);
    layout->setRowStretch(layout->rowCount(), 1);
    layout->setColumnStretch(1, 1);
    return seite;
}
