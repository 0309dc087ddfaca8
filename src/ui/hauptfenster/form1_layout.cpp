// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the main window, their geometry, the resize handler and the divider.

#include "planning/auslosungstexte.h"
#include "planning/begegnungen.h"
#include "planning/vereine.h"
#include "ui/gemeinsam/masse.h"
#include "ui/gemeinsam/steuerelemente.h"
#include "ui/gemeinsam/tasten.h"
#include "ui/hauptfenster/ergebniseingabe.h"
#include "ui/hauptfenster/form1.h"
#include "ui/hauptfenster/ohneergebnisanzeige.h"
#include "ui/hauptfenster/spielergrid.h"
#include "ui/hauptfenster/spielplangrid.h"

#include <QCheckBox>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStatusBar>
#include <QTableWidget>
#include <QWindow>

namespace {

// Places a control at a geometry given in twips.
void setzeGeometrie(QWidget* w, const TwipsRechteck& r) {
    setzeGeometrieTwips(w, r.links, r.oben, r.breite, r.hoehe);
}

// The control is made with a parent, so Qt's parent-child ownership deletes it with the window.
// The object name lets tests and other code find it, including names with umlauts.
template <typename T>
T* erzeuge(QWidget* eltern, const char* name, const TwipsRechteck& r) {
    T* w = new T(eltern);
    w->setObjectName(QString::fromUtf8(name));
    setzeGeometrie(w, r);
    return w;
}

// Shadows the global knopf, which this calls for caption and tooltip, and adds the twips geometry.
QPushButton* knopf(QWidget* eltern, const char* name, const char* text, const TwipsRechteck& r,
                   const char* tipp = nullptr) {
    QPushButton* b = ::knopf(eltern, name, text, tipp);
    setzeGeometrie(b, r);
    return b;
}

QLabel* beschriftung(QWidget* eltern, const char* name, const char* text, const TwipsRechteck& r) {
    QLabel* l = erzeuge<QLabel>(eltern, name, r);
    l->setText(QString::fromUtf8(text));
    return l;
}

}  // namespace

void Form1::erzeugeSteuerelemente() {
    // The layout in twips was made for a small dialog font (8 points); larger fonts would not
    // fit the fixed left column.
    setzeDialogschrift(this);
    // The initial size is set in pixels from the outer size in twips; showEvent later subtracts
    // the frame, once it is known, so the outer size matches.
    resize(twipsZuPixel(FENSTER_BREITE_ANFANG, this), twipsZuPixel(FENSTER_HOEHE_ANFANG, this));

    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    setCentralWidget(flaeche);

    lblRunde_ = beschriftung(flaeche, "lblRunde", "Runde:", {240, 240, 855, 255});
    cbnRundeZurueck_ = knopf(flaeche, "cbnRundeZurück", "-", {120, 480, 255, 255},
                             "zeigt die Ergebnisse der vorherigen Runde an");
    // Read-only display; zeigeRundennummer rewrites it with the round shown, and "0" stands until
    // then.
    txtRunde_ = erzeuge<QLineEdit>(flaeche, "txtRunde", {360, 480, 495, 285});
    txtRunde_->setReadOnly(true);
    txtRunde_->setText(QStringLiteral("0"));
    cbnRundeVor_ =
        knopf(flaeche, "cbnRundeVor", "+", {840, 480, 255, 255},
              "Zeigt die Ergebnisse der nächsten Runde an, sofern diese bereits ausgelost wurde");

    // As wide as the box below it, so the caption is not cut with the fonts of today's systems.
    lblNeuerSpieler_ =
        beschriftung(flaeche, "lblNeuerSpieler", "Neuer Spieler:", {120, 960, 1335, 255});
    txtAddSpieler_ = erzeuge<QLineEdit>(flaeche, "txtAddSpieler", {120, 1320, 1335, 285});
    txtAddSpieler_->setToolTip(QString::fromUtf8(
        "Neue Spieler hinzufügen, durch Leerzeichen getrennt lassen sich auch mehrere auf einmal "
        "eintragen"));
    // The filter turns Enter here into a registration (see eventFilter), and only while no round
    // is shown.
    txtAddSpieler_->installEventFilter(this);

    cbnDelSpieler_ = knopf(flaeche, "cbnDelSpieler", "Lösche Spieler", {120, 1680, 1335, 375},
                           "Löscht den markierten Spieler aus der Liste");
    connect(cbnDelSpieler_, &QPushButton::clicked, this, &Form1::loescheMarkiertenSpieler);
    cbnNameAendern_ = knopf(flaeche, "cbnNameÄndern", "Name ändern", {120, 2160, 1335, 375},
                            "Ändert den Namen eines Spielers. Praktisch fals einer während des "
                            "Turniers ausfällt");
    connect(cbnNameAendern_, &QPushButton::clicked, this, &Form1::benenneMarkiertenSpielerUm);
    cbnShowOptions_ = knopf(flaeche, "cbnShowOptions", "Optionen", {120, 2640, 1335, 375},
                            "Zeigt die Möglichen Optionen");

    chkRundeOk_ = erzeuge<QCheckBox>(flaeche, "chkRundeOk", {120, 3120, 1335, 255});
    chkRundeOk_->setText(QStringLiteral("Runde Ok?"));
    chkRundeOk_->setToolTip(
        QString::fromUtf8("Dient als Sicherheitsabfrage, das aktuelle Runde so korrekt ist"));
    cbnStart_ = knopf(flaeche, "cbnStart", "Start", {120, 3480, 1335, 375},
                      "Startet das Turnier, bzw. die nächste Runde (wenn zusätzlich \"Runde "
                      "Okay?\" markiert ist)");

    lblSpieleranzahl_ =
        beschriftung(flaeche, "lblSpieleranzahl", "Spieleranz.:", {120, 3960, 975, 255});
    txtSpieleranzahl_ = erzeuge<QLineEdit>(flaeche, "txtSpieleranzahl", {1080, 3960, 375, 285});
    txtSpieleranzahl_->setReadOnly(true);

    // The grid works on the session; its right-click opens the grid menu only after
    // bereiteGridMenueVor has found a player row under the pointer.
    gridSpieler_ = new SpielerGrid(*sitzung_, flaeche);
    connect(gridSpieler_, &SpielerGrid::rechteMaustaste, this,
            [this](const QPoint& imViewport, const QPoint& global) {
                if (bereiteGridMenueVor(imViewport)) mGridMenue_->exec(global);
            });

    // The progress bar serves as the draggable divider: with range 0..100, value 0 and no text it
    // draws as an empty strip, and the filter catches the button release to move it.
    barTrennlinie_ = erzeuge<QProgressBar>(flaeche, "barTrennlinie", rechteSpalte_.barTrennlinie);
    barTrennlinie_->setRange(0, 100);
    barTrennlinie_->setValue(0);
    barTrennlinie_->setTextVisible(false);
    barTrennlinie_->setCursor(Qt::SizeVerCursor);
    barTrennlinie_->installEventFilter(this);

    // The round grid and the result box get no geometry when made; wendeRechteSpalteAn below
    // places them.
    gridSpielplan_ = new SpielplanGrid(*sitzung_, flaeche);

    txtResultString_ = new QPlainTextEdit(flaeche);
    txtResultString_->setObjectName(QStringLiteral("txtResultString"));
    // The result entry is parented to the window, which owns it; it works on the box and the round
    // grid.
    new ErgebnisEingabe(*sitzung_, txtResultString_, gridSpielplan_, this);

    // Must come after all four right-hand controls exist, since it places each of them from
    // rechteSpalte_.
    wendeRechteSpalteAn();

    QStatusBar* leiste = statusBar();
    leiste->setObjectName(QStringLiteral("StatusBar"));
    // 255 twips, the same height as the labels and the small buttons.
    leiste->setFixedHeight(twipsZuPixel(255, this));
    auto* panel1 = new QLabel(leiste);
    panel1->setObjectName(QStringLiteral("StatusBarPanel1"));
    // Stretch 1 lets panel 1 take all the width the permanent widgets on the right leave free.
    leiste->addWidget(panel1, 1);
    // Becomes panel number 1 for setStatusbarText and statusbarPanelText.
    statusPanels_ << panel1;
    // The display that shows the missing results is parented to the window and writes into panel
    // 1.
    new OhneErgebnisAnzeige(*sitzung_, *gridSpielplan_, panel1, this);
    // The repeated meetings of the round shown, beside the numbered panels (which stay the
    // registry's).
    auto* begegnungen = new QLabel(leiste);
    begegnungen->setObjectName(QStringLiteral("StatusBarBegegnungen"));
    leiste->addPermanentWidget(begegnungen);
    // Beside them the club meetings, while "Vereinskameraden trennen" is on; hidden otherwise,
    // so that the bar looks as it did without the option.
    auto* vereine = new QLabel(leiste);
    vereine->setObjectName(QStringLiteral("StatusBarVereinsbegegnungen"));
    leiste->addPermanentWidget(vereine);
    vereine->hide();
    // Each time the round grid reports the repeated meetings of a round, both labels are
    // rewritten. The club label is emptied when the option is off, and its visibility follows
    // whether it has text.
    connect(gridSpielplan_, &SpielplanGrid::wiederholteBegegnungenGezeigt, this,
            [this, begegnungen, vereine](int runde, int anzahl) {
                begegnungen->setText(wiederholungsStatus(runde, anzahl));
                const Turnier& t = sitzung_->turnier();
                vereine->setText(t.einstellungen.vereineTrennen
                                     ? vereinsStatus(runde, vereinsbegegnungen(t, runde))
                                     : QString());
                vereine->setVisible(!vereine->text().isEmpty());
            });
}

void Form1::wendeRechteSpalteAn() {
    setzeGeometrie(gridSpieler_, rechteSpalte_.gridSpieler);
    setzeGeometrie(barTrennlinie_, rechteSpalte_.barTrennlinie);
    setzeGeometrie(gridSpielplan_, rechteSpalte_.gridSpielplan);
    setzeGeometrie(txtResultString_, rechteSpalte_.txtResultString);
}

// Before the first showing the margins are zero, so the outer size is just the client size.
QSize Form1::aeussereGroesseTwips() const {
    // The frame's margins are those the window system reports (none before the first showing
    // and on the offscreen platform).
    const QSize rahmen = frameGeometry().size() - geometry().size();
    const QSize aussen = size() + rahmen;
    return {pixelZuTwips(aussen.width(), this), pixelZuTwips(aussen.height(), this)};
}

// The divider is placed against the outer height, the same measure the resize uses.
void Form1::platziereTrennlinie(int yTwips) {
    ::platziereTrennlinie(rechteSpalte_, aeussereGroesseTwips().height(), yTwips);
    wendeRechteSpalteAn();
}

// Widths and the divider are recomputed in twips, then all four controls are moved in one pass.
void Form1::fenstergroesseAnpassen() {
    const QSize aussen = aeussereGroesseTwips();
    passeAnFenstergroesseAn(rechteSpalte_, aussen.width(), aussen.height());
    wendeRechteSpalteAn();
}

void Form1::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    // Runs after the base class, so the new size is already in place when the layout reads it.
    fenstergroesseAnpassen();
}

void Form1::showEvent(QShowEvent* ereignis) {
    // The layout's window size is the outer size, frame included; the frame is known only now
    // that the window exists. A size set by someone else before the first showing stays.
    const QSize anfang(twipsZuPixel(FENSTER_BREITE_ANFANG, this),
                       twipsZuPixel(FENSTER_HOEHE_ANFANG, this));
    // Only at the first showing, with a native window and the size still the initial one:
    // shrinking by the frame margins keeps the outer size at the initial twips. With margins of 8,
    // 31, 8, 8, the client shrinks by 16 in width and by 39 in height.
    if (!erstmalsGezeigt_ && windowHandle() && size() == anfang) {
        const QMargins rahmen = windowHandle()->frameMargins();
        resize(anfang.shrunkBy(rahmen));
    }
    // Set on every showing, so later showings never resize again.
    erstmalsGezeigt_ = true;
    QMainWindow::showEvent(ereignis);
}

bool Form1::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == txtAddSpieler_ && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // Enter registers only while the displayed round is 0; otherwise the key goes on to the
        // line edit as usual. Returning true keeps the key from the box.
        if (istEnter(taste) && sitzung_->turnier().angezeigteRunde == 0) {
            addSpielerAusFeld();
            return true;
        }
    } else if (objekt == barTrennlinie_ && ereignis->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        // The filter is on the bar, so the release point is in the bar's own coordinates: a
        // release above the bar gives a negative offset that moves the divider up. It is converted
        // to twips with the bar's metrics.
        platziereTrennlinie(pixelZuTwips(qRound(maus->position().y()), barTrennlinie_));
        return true;
    }
    // Every other event and object goes on to the base class unchanged.
    return QMainWindow::eventFilter(objekt, ereignis);
}
