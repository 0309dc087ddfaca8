// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options dialog: one tab per page (`TurniermodusSeite`, `HtmlDateiSeite`, `FtpSeite`), each
// filling itself from and returning its part of `Optionen`. The dialog joins the parts, reads and
// writes the settings file, checks, takes over and locks the tournament options at a start and
// runs the FTP upload. Modeless; closing it only hides it, so its controls keep their values for
// the whole run.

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
    // Builds the pages, then reads the settings file into them.
    Form2(Turnier& turnier, Programmordner ordner, Dialoge& dialoge, QWidget* eltern = nullptr);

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
    // Writes the settings file; on failure shows a message and returns false.
    bool saveEinstellungen();

    // The current values of all controls (0 for an option group without a selection).
    Optionen optionen() const;
    // Fills the controls in the order of the settings file; each option selection has the effect
    // of a click on it before the next value is set. Ends on the first page.
    void setOptionen(const Optionen& werte);
    // Empties the page file name (the page writer's fallback when its folder is missing).
    void leereHtmlDateiname();
    // Uploads the page (upload true) or tests the connection (false) with the FTP page's
    // current values; a busy indicator stands over the windows while the server works.
    void ftpUpload(bool upload);

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void cbnFTPVerbindungPrüfenClick();

    Turnier& turnier_;
    Programmordner ordner_;
    Dialoge& dialoge_;

    QTabWidget* tabOptionen_ = nullptr;
    TurniermodusSeite* turniermodus_ = nullptr;
    HtmlDateiSeite* htmlDatei_ = nullptr;
    FtpSeite* ftp_ = nullptr;
};
