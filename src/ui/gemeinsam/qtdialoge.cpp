// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/qtdialoge.h"

#include "ui/gemeinsam/dateiwahl.h"
#include "ui/gemeinsam/druckvorschau.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// Maps the program's Symbol onto Qt's message box icon; Keines, and any value outside the listed
// cases, falls through to NoIcon.
QMessageBox::Icon qtSymbol(Symbol symbol) {
    switch (symbol) {
        case Symbol::Information:
            return QMessageBox::Information;
        case Symbol::Warnung:
            return QMessageBox::Warning;
        case Symbol::Fehler:
            return QMessageBox::Critical;
        case Symbol::Frage:
            return QMessageBox::Question;
        case Symbol::Keines:
            break;
    }
    return QMessageBox::NoIcon;
}

// Runs one modal message box with the given buttons and returns the standard button it closed
// with; an empty title takes anwendungsTitel(). The captions of Yes, No and Cancel are set to
// German words, and box.button() returns null for each of them that is not among `knoepfe`, so
// those are skipped.
QMessageBox::StandardButton zeige(QWidget* eltern, const QString& text, Symbol symbol,
                                  const QString& titel, QMessageBox::StandardButtons knoepfe) {
    QMessageBox box(qtSymbol(symbol), titel.isEmpty() ? anwendungsTitel() : titel, text, knoepfe,
                    eltern);
    const std::pair<QMessageBox::StandardButton, const char*> deutsch[] = {
        {QMessageBox::Yes, "Ja"}, {QMessageBox::No, "Nein"}, {QMessageBox::Cancel, "Abbrechen"}};
    for (const auto& [knopf, text] : deutsch)
        if (QAbstractButton* b = box.button(knopf)) b->setText(QString::fromUtf8(text));
    // The cast relies on exec() returning the value of the clicked standard button, which is what
    // a box built from standard buttons does.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Brings the window back to the front when the dialog has closed: the system may hand the front
// to another window of the program then (the one it sees as the dialog's owner).
class NachDialogVorn {
public:
    // A null window is allowed (the main window's dialogs); the destructor then does nothing.
    explicit NachDialogVorn(QWidget* fenster) : fenster_(fenster) {}
    // Each dialog method makes this object before it opens its dialog, so the destructor runs at
    // the end of that method, after the dialog has closed.
    ~NachDialogVorn() {
        if (!fenster_) return;
        fenster_->raise();
        fenster_->activateWindow();
    }
    // Not copyable, so each dialog raises the window once.
    NachDialogVorn(const NachDialogVorn&) = delete;
    NachDialogVorn& operator=(const NachDialogVorn&) = delete;

private:
    QWidget* fenster_;
};

}  // namespace

// Keeps the parts at even places (the descriptions) and drops the patterns after them; Qt takes
// the patterns from the parentheses in a description. Example: "Text (*.txt)|*.txt|Alle (*.*)|*.*"
// gives "Text (*.txt);;Alle (*.*)".
QString qtFilter(const QString& filter) {
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList beschreibungen;
    for (int i = 0; i < teile.size(); i += 2) beschreibungen << teile[i];
    return beschreibungen.join(QStringLiteral(";;"));
}

void QtDialoge::meldung(const QString& text, Symbol symbol, const QString& titel) {
    const NachDialogVorn vorn(nachDialogVorn_);
    zeige(eltern_, text, symbol, titel, QMessageBox::Ok);
}

// Only Yes gives true; any other result of the box counts as No.
bool QtDialoge::frageJaNein(const QString& text, Symbol symbol, const QString& titel) {
    const NachDialogVorn vorn(nachDialogVorn_);
    return zeige(eltern_, text, symbol, titel, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool QtDialoge::frageOkAbbrechen(const QString& text, Symbol symbol, const QString& titel) {
    const NachDialogVorn vorn(nachDialogVorn_);
    return zeige(eltern_, text, symbol, titel, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

// Every result other than Yes and No, closing the box included, maps to Abbrechen.
Antwort QtDialoge::frageJaNeinAbbrechen(const QString& text, Symbol symbol, const QString& titel) {
    const NachDialogVorn vorn(nachDialogVorn_);
    switch (zeige(eltern_, text, symbol, titel,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            return Antwort::Ja;
        case QMessageBox::No:
            return Antwort::Nein;
        default:
            return Antwort::Abbrechen;
    }
}

std::optional<QString> QtDialoge::eingabe(const QString& frage, const QString& titel,
                                          const QString& vorgabe) {
    const NachDialogVorn vorn(nachDialogVorn_);
    bool ok = false;
    const QString antwort =
        QInputDialog::getText(eltern_, titel.isEmpty() ? anwendungsTitel() : titel, frage,
                              QLineEdit::Normal, vorgabe, &ok);
    // Only a cancelled dialog gives nullopt; an accepted empty text comes back as an empty string.
    if (!ok) return std::nullopt;
    return antwort;
}

QString QtDialoge::dateiOeffnen(const QString& filter, const QString& titel) {
    const NachDialogVorn vorn(nachDialogVorn_);
    // Starts in the folder remembered last; Qt returns an empty path when the dialog is cancelled.
    const QString pfad =
        QFileDialog::getOpenFileName(eltern_, titel, letzterOrdner(), qtFilter(filter));
    merkeOrdner(pfad);
    return pfad;
}

// The ending is added after the dialog, so the dialog's own question about an existing file
// would ask about the wrong name: the question comes here, for the name that is written.
QString QtDialoge::dateiSpeichern(const QString& filter, const QString& titel,
                                  const QString& vorgabeName) {
    const NachDialogVorn vorn(nachDialogVorn_);
    QFileDialog dialog(eltern_, titel, startPfad(vorgabeName), qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own question about an existing file is switched off; it comes below, for the name with
    // its ending.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The loop opens the dialog again after the director declines to replace a file; a cancel, or
    // an accept with no file, ends it with an empty string.
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString pfad =
            mitFilterEndung(dialog.selectedFiles().first(), filter, dialog.selectedNameFilter());
        const QFileInfo datei(pfad);
        // The question goes through this object's own frageJaNein, so it raises the window again
        // as well; `continue` reopens the save dialog.
        if (datei.exists() &&
            !frageJaNein(QStringLiteral("„%1“ ist schon vorhanden.\nSoll die Datei ersetzt werden?")
                             .arg(datei.fileName()),
                         Symbol::Warnung, titel))
            continue;
        // Only the accepted path is remembered for the next dialog.
        merkeOrdner(pfad);
        return pfad;
    }
    return QString();
}

QStringList QtDialoge::dateienOeffnen(const QString& filter, const QString& titel) {
    const NachDialogVorn vorn(nachDialogVorn_);
    // Passes no start folder and remembers none, unlike dateiOeffnen and dateiSpeichern.
    return QFileDialog::getOpenFileNames(eltern_, titel, QString(), qtFilter(filter));
}

QString QtDialoge::ordnerWaehlen(const QString& titel) {
    const NachDialogVorn vorn(nachDialogVorn_);
    // Empty when cancelled.
    return QFileDialog::getExistingDirectory(eltern_, titel);
}

void QtDialoge::druckvorschau(const Druckauftrag& auftrag) {
    // Raises the window once the preview has returned.
    const NachDialogVorn vorn(nachDialogVorn_);
    // The preview's own dialogs (saving as PDF) leave it in front.
    QtDialoge inDerVorschau(eltern_);
    zeigeDruckvorschau(auftrag, inDerVorschau, eltern_);
}

std::unique_ptr<Dialoge> QtDialoge::fuerFenster(QObject* fenster) {
    // qobject_cast gives null for an object that is no widget; the dialogs then have no parent and
    // raise no window afterwards.
    auto* widget = qobject_cast<QWidget*>(fenster);
    auto dialoge = std::make_unique<QtDialoge>(widget);
    // Set after construction, since the constructor takes only the parent and leaves
    // nachDialogVorn_ null, as the main window's dialogs have it.
    dialoge->nachDialogVorn_ = widget;
    return dialoge;
}
