// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spielplaneditor/form3.h"

#include "planning/spielplaneditor.h"
#include "ui/gemeinsam/masse.h"
#include "ui/gemeinsam/steuerelemente.h"
#include "ui/gemeinsam/tasten.h"
#include "ui/spielplaneditor/editorgrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// The window's inner size in twips.
constexpr int FENSTER_BREITE = 9795;
// The window's fixed inner height; with FENSTER_BREITE it is set once below.
constexpr int FENSTER_HOEHE = 5445;

}  // namespace

// turnier_ and html_ are references into the session, so each later read sees the current
// tournament and options.
Form3::Form3(Turniersitzung& sitzung, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      sitzung_(sitzung),
      turnier_(sitzung.turnier()),
      html_(sitzung.optionen().html) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Spielplaneditor"));
    erzeugeSteuerelemente();
    erzeugeMenue();
    connect(&sitzung, &Turniersitzung::rundeAusgelost, this, &Form3::init);
    connect(&sitzung, &Turniersitzung::geleert, this, &QWidget::hide);
}

void Form3::erzeugeSteuerelemente() {
    // The layout in twips was made for the same small dialog font as the main window's.
    setzeDialogschrift(this);
    // The size is fixed, so the twip positions below stay valid.
    setFixedSize(twipsZuPixel(FENSTER_BREITE, this), twipsZuPixel(FENSTER_HOEHE, this));

    label1_ = new QLabel(QStringLiteral("Runde:"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    setzeGeometrieTwips(label1_, 240, 240, 615, 255);

    txtBearbeitungsrunde_ = new QLineEdit(this);
    txtBearbeitungsrunde_->setObjectName(QStringLiteral("txtBearbeitungsrunde"));
    // The field only shows the round that was read in.
    txtBearbeitungsrunde_->setReadOnly(true);
    txtBearbeitungsrunde_->setToolTip(QStringLiteral("Zeigt die Eingelesene Runde an"));
    setzeGeometrieTwips(txtBearbeitungsrunde_, 960, 240, 495, 285);

    cbnSpielplanNeuEinlesen_ =
        knopf(this, "cbnSpielplanNeuEinlesen", "Neu Einlesen", "Liest den aktuellen Spielplan ein");
    setzeGeometrieTwips(cbnSpielplanNeuEinlesen_, 1680, 120, 1215, 375);
    // Reading in again rebuilds both grids from the round and drops typed IDs not yet applied.
    connect(cbnSpielplanNeuEinlesen_, &QPushButton::clicked, this, &Form3::init);

    cbnSpielplanUebernehmen_ = knopf(this, "cbnSpielplanÜbernehmen", "Übernehmen",
                                     "Speichert die Einstellungen, sofern diese Korrekt sind");
    setzeGeometrieTwips(cbnSpielplanUebernehmen_, 3000, 120, 1215, 375);
    connect(cbnSpielplanUebernehmen_, &QPushButton::clicked, this,
            &Form3::cbnSpielplanÜbernehmenClick);

    gridID_ = new EditorGrid(QStringLiteral("gridSpielplanEditorID"), this);
    setzeGeometrieTwips(gridID_, 120, 720, 9615, 2295);
    // Only the ID grid goes through this form's key filter and menu; the name grid keeps its
    // default key handling and its menu requests are not connected.
    gridID_->installEventFilter(this);
    connect(gridID_, &EditorGrid::menueGewuenscht, this, &Form3::oeffneMenue);

    gridName_ = new EditorGrid(QStringLiteral("gridSpielplanEditorName"), this);
    setzeGeometrieTwips(gridName_, 120, 3120, 9615, 2295);
}

void Form3::erzeugeMenue() {
    // The grid's pop-up menu; never shown in a menu bar.
    menueGrid_ = new QMenu(QStringLiteral("MenüGrid"), this);
    menueGrid_->setObjectName(QStringLiteral("MenüGrid"));
    // Each entry gets an object name so it can be found by name.
    auto eintrag = [this](const char* name, const char* text, void (Form3::*handler)()) {
        QAction* aktion = menueGrid_->addAction(QString::fromUtf8(text));
        aktion->setObjectName(QString::fromUtf8(name));
        connect(aktion, &QAction::triggered, this, handler);
    };
    eintrag("M_AddChair", "Stuhl an diesen Tisch anhängen", &Form3::M_AddChairClick);
    eintrag("M_DelChair", "Letzter Stuhl an diesem Tisch entfernen", &Form3::M_DelChairClick);
    eintrag("M_DelTable", "Letzer Tisch entfernen", &Form3::M_DelTableClick);
    eintrag("M_addTable", "Neuer Tisch hinzufügen", &Form3::M_addTableClick);
}

// Both grids are rebuilt before filling; the loops write only chairs the round has. Example: table
// 2 with 3 chairs fills (2,1), (2,2) and (2,3) with the seated ID and its name.
void Form3::init() {
    const int runde = bearbeitungsrunde(turnier_);
    txtBearbeitungsrunde_->setText(QString::number(runde));
    const QString offset = html_.tischnummeroffset;
    gridID_->initEditorGrid(turnier_, offset);
    gridName_->initEditorGrid(turnier_, offset);
    for (int tisch = 1; tisch <= editorTische(turnier_); ++tisch) {
        for (int stuhl = 1; stuhl <= editorStuehle(turnier_, tisch); ++stuhl) {
            const int id = turnier_.sitzplan[runde][tisch][stuhl];
            gridID_->setzeText(tisch, stuhl, QString::number(id));
            gridName_->setzeText(tisch, stuhl, getSpielername(turnier_, id));
        }
    }
}

// init runs after show so the freshly shown window holds the newest round; raise and
// activateWindow then bring it to the front.
void Form3::oeffne() {
    show();
    init();
    raise();
    activateWindow();
}

// The close is refused and the window hidden, so the form and its grids stay alive.
void Form3::closeEvent(QCloseEvent* ereignis) {
    ereignis->ignore();
    hide();
}

// One list of chair texts per table, in table and chair order; an emptied cell contributes "".
void Form3::cbnSpielplanÜbernehmenClick() {
    EditorZellen zellen;
    for (int tisch = 1; tisch <= editorTische(turnier_); ++tisch) {
        QStringList stuehle;
        for (int stuhl = 1; stuhl <= editorStuehle(turnier_, tisch); ++stuhl)
            stuehle << gridID_->text(tisch, stuhl);
        zellen << stuehle;
    }
    // If the session refuses the seating, the window stays open with the typed IDs.
    if (!sitzung_.uebernimmSitzplan(zellen)) return;
    hide();
    if (parentWidget()) parentWidget()->activateWindow();
}

void Form3::updateEditorGrids() {
    const QString offset = html_.tischnummeroffset;
    gridID_->passeAnTischplanAn(turnier_, offset);
    gridName_->passeAnTischplanAn(turnier_, offset);
}

void Form3::oeffneMenue(const QPoint& global) {
    // The context-menu key may arrive both as a key and as a menu request.
    if (!menueGrid_->isVisible()) menueGrid_->popup(global);
}

// Chair and table commands act on befehlsZeile; the grids are adjusted only when the session
// reports a change.
void Form3::M_AddChairClick() {
    if (sitzung_.haengeStuhlAn(gridID_->befehlsZeile())) updateEditorGrids();
}

// The last chair number is taken before removal, because afterwards editorStuehle gives the
// smaller count. Its cells are emptied here since passeAnTischplanAn never removes columns; e.g.
// table 2 with 4 chairs empties (2,4), which colouring then paints black.
void Form3::M_DelChairClick() {
    const int tisch = gridID_->befehlsZeile();
    const int letzter = editorStuehle(turnier_, tisch);
    if (!sitzung_.entferneLetztenStuhl(tisch)) return;
    gridID_->setzeText(tisch, letzter, QString());
    gridName_->setzeText(tisch, letzter, QString());
    updateEditorGrids();
}

void Form3::M_DelTableClick() {
    if (sitzung_.entferneLetztenTisch()) updateEditorGrids();
}

void Form3::M_addTableClick() {
    if (sitzung_.fuegeTischHinzu()) updateEditorGrids();
}

// The return value decides whether the ID grid still sees the key.
bool Form3::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == gridID_ && ereignis->type() == QEvent::KeyPress)
        return tasteImIdGrid(*static_cast<QKeyEvent*>(ereignis));
    return QWidget::eventFilter(objekt, ereignis);
}

// Backspace empties the cell in both grids; setzeText ignores positions outside the grid.
bool Form3::tasteImIdGrid(const QKeyEvent& taste) {
    const int tisch = gridID_->aktuelleZeile();
    const int stuhl = gridID_->aktuelleSpalte();
    const int k = taste.key();
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        zifferGetippt(QChar('0' + (k - Qt::Key_0)));
    } else if (k == Qt::Key_Backspace) {
        gridID_->setzeText(tisch, stuhl, QString());
        gridName_->setzeText(tisch, stuhl, QString());
    } else if (istEnter(k)) {
        // With no current cell Enter is still used up, so the grid does not move.
        if (tisch < 1 || stuhl < 1) return true;
        // Enter moves one chair right and wraps to the first chair of the next table. Example: 3
        // chair columns make spalten() 4, so (1,3) goes to (2,1); the last cell of the last row
        // stays.
        if (stuhl < gridID_->spalten() - 1)
            gridID_->setzeAktuelleZelle(tisch, stuhl + 1);
        else if (tisch < gridID_->zeilen() - 1)
            gridID_->setzeAktuelleZelle(tisch + 1, 1);
    } else {
        // Other characters are ignored; the grid would otherwise jump to a matching cell text.
        // Navigation and the context-menu keys stay with the grid.
        return !taste.text().isEmpty() && taste.text().at(0).isPrint();
    }
    return true;
}

void Form3::zifferGetippt(QChar ziffer) {
    const int tisch = gridID_->aktuelleZeile();
    const int stuhl = gridID_->aktuelleSpalte();
    // Cells beyond the table's chair count are black and take no digits.
    if (stuhl < 1 || stuhl > editorStuehle(turnier_, tisch)) return;  // no chair there
    const std::optional<QString> text = idMitZiffer(gridID_->text(tisch, stuhl), ziffer);
    // An empty optional leaves the cell unchanged.
    if (!text) return;
    gridID_->setzeText(tisch, stuhl, *text);
    // A typed 0 empties the cell and leaves the name as it was.
    if (!text->isEmpty())
        gridName_->setzeText(tisch, stuhl, getSpielername(turnier_, text->toInt()));
}
