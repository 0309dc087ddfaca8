// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hauptfenster/form1bearbeiten.h"

#include "ui/hauptfenster/form1.h"
#include "ui/hauptfenster/spielergrid.h"
#include "ui/hauptfenster/spielplangrid.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace {

// How the grids show a state.
struct GridAnsicht {
    SpielerTabellenModell::Ansicht spieler;
    QStringList runde;
};

// The caption of an entry: "Rückgängig: Ergebnis T7"; an "&" of a player's name stays visible.
QString beschriftung(const char* eintrag, const QString& schritt) {
    const QString text = QString::fromUtf8(eintrag);
    if (schritt.isEmpty()) return text;
    return text + QStringLiteral(": ") +
           QString(schritt).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Takes back (or does again) the typing of an editable text field; false when the widget is none
// or has nothing of its own to take back (or do again).
bool bearbeiteTextfeld(QObject* objekt, bool zurueck, bool ausfuehren) {
    if (auto* feld = qobject_cast<QLineEdit*>(objekt); feld && !feld->isReadOnly()) {
        if (!(zurueck ? feld->isUndoAvailable() : feld->isRedoAvailable())) return false;
        if (ausfuehren) zurueck ? feld->undo() : feld->redo();
        return true;
    }
    if (auto* feld = qobject_cast<QPlainTextEdit*>(objekt); feld && !feld->isReadOnly()) {
        const QTextDocument* dokument = feld->document();
        if (!(zurueck ? dokument->isUndoAvailable() : dokument->isRedoAvailable())) return false;
        if (ausfuehren) zurueck ? feld->undo() : feld->redo();
        return true;
    }
    return false;
}

}  // namespace

Form1Bearbeiten::Form1Bearbeiten(Form1& fenster)
    : QObject(&fenster), fenster_(fenster), verlauf_(fenster.sitzung()) {
    SpielerGrid* spieler = fenster.gridSpieler();
    SpielplanGrid* runde = fenster.gridSpielplan();
    verlauf_.setzeAnsicht({[spieler, runde] {
                               return std::any(GridAnsicht{spieler->ansicht(), runde->zellTexte()});
                           },
                           [spieler, runde](const std::any& gemerkt) {
                               const auto& ansicht = std::any_cast<const GridAnsicht&>(gemerkt);
                               spieler->zeige(ansicht.spieler);
                               runde->setzeZellTexte(ansicht.runde);
                           }});
    QMenu* menue = fenster.menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    menue->setObjectName(QStringLiteral("M_Bearbeiten"));
    rueckgaengig_ = menue->addAction(QString());
    rueckgaengig_->setObjectName(QStringLiteral("M_Rueckgaengig"));
    rueckgaengig_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    wiederholen_ = menue->addAction(QString());
    wiederholen_->setObjectName(QStringLiteral("M_Wiederholen"));
    wiederholen_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(rueckgaengig_, &QAction::triggered, &verlauf_, &Verlauf::rueckgaengig);
    connect(wiederholen_, &QAction::triggered, &verlauf_, &Verlauf::wiederholen);
    connect(&verlauf_, &Verlauf::geaendert, this, &Form1Bearbeiten::zeigeEintraege);
    zeigeEintraege();
    // The key reaches a focused text field before any shortcut; the filter decides first.
    qApp->installEventFilter(this);
}

Form1Bearbeiten::~Form1Bearbeiten() {
    qApp->removeEventFilter(this);
}

void Form1Bearbeiten::zeigeEintraege() {
    rueckgaengig_->setText(beschriftung("Rückgängig", verlauf_.rueckgaengigName()));
    rueckgaengig_->setEnabled(verlauf_.rueckgaengigAnzahl() > 0);
    wiederholen_->setText(beschriftung("Wiederholen", verlauf_.wiederholenName()));
    wiederholen_->setEnabled(verlauf_.wiederholenAnzahl() > 0);
}

QAction* Form1Bearbeiten::eintragFuer(const QKeyEvent& taste) const {
    const QKeySequence folge(taste.keyCombination());
    for (QAction* eintrag : {rueckgaengig_, wiederholen_})
        if (eintrag->shortcuts().contains(folge)) return eintrag;
    return nullptr;
}

// A text field of this window with typing of its own to take back gets the key: the override
// is accepted, so the key arrives as a key press, which the filter carries out on the field on
// every platform alike. Otherwise the key goes to the menu entry, also from a text field, which
// would take it for itself even with nothing to take back.
bool Form1Bearbeiten::eventFilter(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::ShortcutOverride && art != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (!widget || widget->window() != &fenster_) return false;
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    QAction* eintrag = eintragFuer(*taste);
    if (!eintrag) return false;
    const bool zurueck = eintrag == rueckgaengig_;
    if (art == QEvent::KeyPress) return bearbeiteTextfeld(objekt, zurueck, true);
    if (bearbeiteTextfeld(objekt, zurueck, false))
        ereignis->accept();
    else
        ereignis->ignore();
    return true;
}
