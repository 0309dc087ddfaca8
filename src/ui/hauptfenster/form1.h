// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: player registry, player grid, round grid, layout with the draggable divider,
// menu bar, start-up and the tournament's course from Start to the final standings. The
// tournament and its steps are the session's (sitzung/turniersitzung.h): the window builds its
// controls, forwards each click to one step and draws what the session announces; every other
// view connects itself to the session when it is made.
//
// form1.cpp: construction, start-up, menus and the windows beside it; form1_register.cpp: the
// registry handlers; form1_layout.cpp: the controls, their geometry, resize and divider;
// form1_ablauf.cpp: start, rounds, navigation, new tournament, closing and what the window draws
// of the session; form1_dateien.cpp: saving, opening, the placement export and rewriting the
// page. The recovery copies are Wiederherstellung's (wiederherstellung.h).

#include "core/dialoge.h"
#include "core/programmordner.h"
#include "core/turnier.h"
#include "handy/handysitzung.h"
#include "sitzung/turniersitzung.h"
#include "ui/hauptfenster/form1_geometrie.h"

#include <QList>
#include <QMainWindow>
#include <memory>

class Form2;
class Form3;
class Form4;
class Form5;
class QAction;
class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class SpielerGrid;
class SpielplanGrid;
class Wiederherstellung;

class Form1 : public QMainWindow, private EintragsFortschritt {
    Q_OBJECT
public:
    // programmName: the executable's file name without extension. Without dialoge the window
    // uses its own Qt dialogs.
    Form1(Programmordner ordner, QString programmName, Dialoge* dialoge = nullptr,
          QWidget* eltern = nullptr);
    ~Form1() override;

    Turniersitzung& sitzung() { return *sitzung_; }
    HandySitzung& handy() { return *handy_; }
    Turnier& turnier() { return sitzung_->turnier(); }
    Dialoge& dialoge() { return *dialoge_; }
    const Programmordner& programmordner() const { return ordner_; }
    SpielerGrid* gridSpieler() const { return gridSpieler_; }
    SpielplanGrid* gridSpielplan() const { return gridSpielplan_; }
    // The options dialog, the prize-money window and the schedule editor, made hidden at
    // start-up.
    Form2* form2() const { return form2_; }
    Form4* form4() const { return form4_; }
    Form3* form3() const { return form3_; }

    // Player registry.
    // Registers one player; false (status-bar message) when full.
    bool addSpieler(const QString& name);
    // Prepares M_ToggleAktiv for the player row under a point of gridSpieler's viewport (caption,
    // slot number as the action's data) and M_FesterTisch (the player's ID as its data); false,
    // and nothing changes, when no player row is there. The right-button handler opens
    // M_GridMenü only when this returns true.
    bool bereiteGridMenueVor(const QPoint& imViewport);
    // Shows a text in a status-bar panel (1..), with " (time)" when mitZeit; a panel number
    // beyond the panel count drops the message.
    void setStatusbarText(const QString& text, int panel, bool mitZeit);
    // The text of a status-bar panel ("" for a panel that does not exist).
    QString statusbarPanelText(int panel) const;

    // Layout.
    // The right-hand elements' geometry in twips, as last computed.
    const RechteSpalte& rechteSpalte() const { return rechteSpalte_; }
    // The window's outer size in twips (frame, title bar and menu bar included).
    QSize aeussereGroesseTwips() const;
    // Divider placement with an offset in twips from the bar's top edge.
    void platziereTrennlinie(int yTwips);
    // Window resize for the current outer size.
    void fenstergroesseAnpassen();

protected:
    // While a tournament runs only after "Beenden?"; then the whole program ends.
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private slots:
    // The handlers of the buttons, the Enter key of txtAddSpieler and the menu entries; tests
    // and the benchmark reach them through the controls.
    // Player registry (form1_register.cpp).
    // Enter in txtAddSpieler: registers every blank-separated name of the box (no guard here).
    void addSpielerAusFeld();
    // cbnDelSpieler / cbnNameÄndern on the marked row.
    void loescheMarkiertenSpieler();
    void benenneMarkiertenSpielerUm();
    // M_ToggleAktiv: flips the active flag of the slot in the entry's data.
    void toggleAktivAusMenue();
    // Menu "Tabelle neu berechnen".
    void tabelleNeuBerechnen();
    // Menu "Preisgeld": while a round is shown, shows the prize-money window and prepares it.
    void M_PreisgeldClick();
    // The tournament's course (form1_ablauf.cpp).
    // cbnStart: tag "1" starts the tournament; tag "2" draws the next round or, once every
    // planned round is drawn, shows the final standings; both only with chkRundeOk ticked.
    void cbnStartClick();
    // "Letzte Spielrunde neu erstelllen": draws the newest round anew; the caption stays.
    void M_LetzteRundeNeuClick();
    // "Neu": asks while a tournament runs, then resets.
    void M_NeuClick();
    void cbnRundeVorClick();
    void cbnShowOptionsClick();
    // "Spielplaneditor": while a round is shown, opens the editor with the newest round.
    void M_SpielplaneditorClick();
    // The file menus (form1_dateien.cpp).
    void M_SpeichernClick();
    void M_ExportPlatzierungenClick();
    void M_HTMLNeuErstellenClick();

private:
    // Handlers whose fixed names hold umlauts, which moc cannot read: plain private functions,
    // connected by member pointer like the slots above.
    void cbnRundeZurückClick();
    void M_ÖffnenClick();

    void erzeugeSteuerelemente();
    void erzeugeMenues();
    void erzeugeFenster();
    void startUp();
    void wendeRechteSpalteAn();
    void verbindeAblauf();
    void verbindeDateimenues();
    // What the window draws of the session (form1_ablauf.cpp).
    void folgeSitzung();
    void zeigeSpielerAnzahl();
    void zeigeRundennummer();
    // Shows the phase of the record on the start button and "Runde Ok?".
    void zeigePhase();
    // The FTP upload of a written page, when it is switched on.
    void ladeSeiteHoch();
    // A long registration (form1_register.cpp): the box shows the names not taken yet.
    void zeigeRest(const QString& rest) override;
    QString ereignisseAbarbeiten() override;

    Programmordner ordner_;
    QString programmName_;
    std::unique_ptr<Dialoge> eigeneDialoge_;
    Dialoge* dialoge_ = nullptr;
    // Made before every control, which follow it.
    std::unique_ptr<Turniersitzung> sitzung_;
    // The phone entry beside the session, followed by its menu, the grid, slips and projector.
    std::unique_ptr<HandySitzung> handy_;
    Form2* form2_ = nullptr;
    Form3* form3_ = nullptr;
    Form4* form4_ = nullptr;
    // The series window, made at its first opening.
    Form5* form5_ = nullptr;
    RechteSpalte rechteSpalte_;
    bool erstmalsGezeigt_ = false;

    // Left column.
    QLabel* lblRunde_ = nullptr;
    QPushButton* cbnRundeZurueck_ = nullptr;
    QLineEdit* txtRunde_ = nullptr;
    QPushButton* cbnRundeVor_ = nullptr;
    QLabel* lblNeuerSpieler_ = nullptr;
    QLineEdit* txtAddSpieler_ = nullptr;
    QPushButton* cbnDelSpieler_ = nullptr;
    QPushButton* cbnNameAendern_ = nullptr;
    QPushButton* cbnShowOptions_ = nullptr;
    QCheckBox* chkRundeOk_ = nullptr;
    QPushButton* cbnStart_ = nullptr;
    QLabel* lblSpieleranzahl_ = nullptr;
    QLineEdit* txtSpieleranzahl_ = nullptr;
    // Right-hand elements.
    SpielerGrid* gridSpieler_ = nullptr;
    QProgressBar* barTrennlinie_ = nullptr;
    SpielplanGrid* gridSpielplan_ = nullptr;
    QPlainTextEdit* txtResultString_ = nullptr;
    // Status bar panels, panel 1 first.
    QList<QLabel*> statusPanels_;

    // Menus.
    QAction* mNeu_ = nullptr;
    QAction* mSpeichern_ = nullptr;
    QAction* mOeffnen_ = nullptr;
    QAction* mExportPlatzierungen_ = nullptr;
    QAction* mHtmlNeuErstellen_ = nullptr;
    QAction* mLetzteRundeNeu_ = nullptr;
    QAction* mTabelleNeuBerechnen_ = nullptr;
    QAction* mSpielplaneditor_ = nullptr;
    QAction* mPreisgeld_ = nullptr;
    QMenu* mGridMenue_ = nullptr;
    QAction* mToggleAktiv_ = nullptr;
    QAction* mFesterTisch_ = nullptr;

    // Declared after sitzung_, so it writes its last copy before the record goes.
    std::unique_ptr<Wiederherstellung> wiederherstellung_;
};
