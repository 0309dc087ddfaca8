// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options dialog: one tab per page (`TurniermodusSeite`, `HtmlDateiSeite`, `FtpSeite`), each
// writing its part of the options record on every edit. The record belongs to the main window;
// the dialog fills it from the settings file, writes the file, checks, takes over and locks the
// tournament options at a start. Modeless; closing it only hides it, so its controls keep their
// values for the whole run.

#include "core/dialoge.h"
#include "core/optionen.h"
#include "core/programmordner.h"
#include "core/turnier.h"

#include <QWidget>

class QTabWidget;
class TurniermodusSeite;
class HtmlDateiSeite;
class FtpSeite;

class Form2 : public QWidget {
    Q_OBJECT
public:
    // Builds the pages over `optionen`, then reads the settings file into them.
    Form2(Turnier& turnier, Optionen& optionen, Programmordner ordner, Dialoge& dialoge,
          QWidget* eltern = nullptr);

    // True when the tournament options may start a tournament; shows nothing.
    bool prüfeEinstellungen() const;
    // Copies the tournament options into the settings record.
    void OptionenÜbernehmen();
    // Enables (true) or locks (false) the six frames of page "Turniermodus".
    void sperreEinstellungen(bool freigeben);
    // Unlocks the options and clears the settings record; the controls keep their values.
    void initOptionen();
    // Fills the point-key table and grid from the current mode's file (or its default file).
    void loadPunkteSchlüssel(bool useDefault);
    // Writes the settings file from the taken-over tournament options and the pages' values; on
    // failure shows a message and returns false.
    bool saveEinstellungen();

    // The values of all controls as they stand (0 for an option group without a selection).
    const Optionen& optionen() const { return optionen_; }
    // Fills the controls in the order of the settings file; each option selection has the effect
    // of a click on it before the next value is set. Ends on the first page.
    void setOptionen(const Optionen& werte);
    // Empties the page file name (the page writer's fallback when its folder is missing).
    void leereHtmlDateiname();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void cbnFTPVerbindungPrüfenClick();

    Turnier& turnier_;
    Optionen& optionen_;
    Programmordner ordner_;
    Dialoge& dialoge_;

    QTabWidget* tabOptionen_ = nullptr;
    TurniermodusSeite* turniermodus_ = nullptr;
    HtmlDateiSeite* htmlDatei_ = nullptr;
    FtpSeite* ftp_ = nullptr;
};
