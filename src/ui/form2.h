#pragma once
// The options dialog: tournament options (checked, taken over and locked at a start), the HTML
// page and FTP settings (read at every use), and the point-key table of the scoring mode.
// Modeless; closing it only hides it, so its controls keep their values for the whole run.

#include "core/dialoge.h"
#include "core/optionen.h"
#include "core/programmordner.h"
#include "core/turnier.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class PunkteSchluesselGrid;

class Form2 : public QWidget {
    Q_OBJECT
public:
    // Lays out the point-key grid, then reads the settings file into the controls.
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
    QWidget* baueTurniermodusSeite();
    QWidget* baueHtmlSeite();
    QWidget* baueFtpSeite();
    QGroupBox* bauePunkteschluesselRahmen();

    void optSpielplanClick(int index);
    void optModusClick(int index);
    void cbnEliminationsinfoClick();
    void cbnDateiAuswählenClick();
    void cbnPunkteSchlüsselSpeichernClick();
    void cbnFTPVerbindungPrüfenClick();

    Turnier& turnier_;
    Programmordner ordner_;
    Dialoge& dialoge_;

    QTabWidget* tabOptionen_ = nullptr;
    QButtonGroup* optSpielplan_ = nullptr;
    QButtonGroup* optModus_ = nullptr;
    QButtonGroup* optSpielerzahl_ = nullptr;
    QButtonGroup* optUnpassendeSpielerzahl_ = nullptr;
    QList<QGroupBox*> turnierRahmen_;  // the frames locked while a tournament runs
    QGroupBox* frmPunkteschlüssel_ = nullptr;
    PunkteSchluesselGrid* gridPunkteschlüssel_ = nullptr;
    QLabel* lblEliminationsrunden_ = nullptr;
    QLabel* lblQuotientenBonus_ = nullptr;
    QLineEdit* txtRundenzahl_ = nullptr;
    QLineEdit* txtEliminationsrunden_ = nullptr;
    QLineEdit* txtQuotientBonus_ = nullptr;
    QCheckBox* chkBegegnungenVermeiden_ = nullptr;  // in frmSpielplan, so it is locked with it

    QLineEdit* txtTischnummeroffset_ = nullptr;
    QLineEdit* txtTischbez_ = nullptr;
    QLineEdit* txtDateiname_ = nullptr;
    QLineEdit* txtTurniername_ = nullptr;
    QLineEdit* txtHomepageLink_ = nullptr;
    QLineEdit* txtFarbDefHTML_ = nullptr;
    QLineEdit* txtFarbDefSpielplan_ = nullptr;
    QLineEdit* txtFarbDefTabelle_ = nullptr;

    QCheckBox* chkFTP_ = nullptr;
    QCheckBox* chkFTPPasswortSpeichern_ = nullptr;
    QLineEdit* txtFTPServer_ = nullptr;
    QLineEdit* txtFTPVerzeichnis_ = nullptr;
    QLineEdit* txtFTPDateiname_ = nullptr;
    QLineEdit* txtFTPUser_ = nullptr;
    QLineEdit* txtFTPPasswort_ = nullptr;
};
