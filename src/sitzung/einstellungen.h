// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options as the director chose them, with what they do: read from "Kabri.ini" once at the
// program's start and written at a tournament's start; choosing a scoring mode loads its point
// keys; a start checks the tournament options, takes them over into the settings record and
// locks them. The pages of the options dialog show these values, write every edit through a
// setter and refresh on the signals, so nothing reads a control and nothing needs the dialog.

#include "core/dialoge.h"
#include "core/optionen.h"
#include "core/programmordner.h"
#include "core/turnier.h"

#include <QObject>
#include <optional>

class Einstellungen : public QObject {
    Q_OBJECT
public:
    // Point keys load into `punkteTabelle` (the tournament's); the files lie in `ordner`. Until
    // the settings file is read no option of the four option groups is chosen (0).
    Einstellungen(PunkteTabelle& punkteTabelle, Programmordner ordner, Dialoge& dialoge,
                  QObject* eltern = nullptr);

    const Optionen& optionen() const { return optionen_; }
    const Programmordner& programmordner() const { return ordner_; }
    // The table the point-key grid shows and edits cell by cell.
    PunkteTabelle& punkteTabelle() { return punkteTabelle_; }

    // Reads "Kabri.ini" into the values as setzeOptionen does.
    void loadEinstellungen();
    // Every value in the order of the settings file; each option chosen has the effect of a
    // click on it before the next value is set. A code that names no option leaves its group
    // as it is. Announces the changes once, then eingelesen().
    void setzeOptionen(const Optionen& werte);
    // Writes the settings file: the tournament options as a start took them over into the
    // settings record, the pages' values as they stand. A failure is shown; then false.
    bool saveEinstellungen(const TurnierEinstellungen& uebernommen);

    // The clicks of the option groups: each sets its code and has its effect, also when the code
    // was chosen already; a code without an option changes nothing.
    // "Schweizer + Elimination" enables the elimination list, the others grey it.
    void waehleSpielplanArt(int code);
    // The mode's point keys are loaded ("Nur Punkte" has none, its frame is hidden).
    void waehleModus(int code);
    void waehleSpielerProTisch(int anzahl);
    void waehleUnpassendeSpielerzahl(int code);
    // The typed fields and the box of page "Turniermodus".
    void setzeRundenzahl(const QString& text);
    void setzeEliminationsrunden(const QString& text);
    void setzeQuotientBonus(const QString& text);
    void setzeBegegnungenVermeiden(bool vermeiden);
    // The frame "Sitzplätze" beside them.
    void setzeStartplaetzeAusgleichen(bool ausgleichen);
    void setzeVereineTrennen(bool trennen);
    void setzeKurzeTischeReihum(bool reihum);
    // Pages "HTML Datei" and "FTP": values without effects of their own.
    void setzeHtml(const HtmlOptionen& werte);
    void setzeFtp(const FtpOptionen& werte);
    // Page "Handy": read when the phone entry is switched on, the rule at once.
    void setzeHandy(const HandyOptionen& werte);
    // The page writer found the folder of the page file missing: the default file is used.
    void leereHtmlDateiname();

    // The mode whose point keys the table holds: none before the first choice of a mode. Only the
    // modes 2..4 have files.
    std::optional<Spielmodus> punkteSchlüsselModus() const { return punkteSchluesselModus_; }
    // Fills the table from the mode's own file, or its default file when useDefault is set or
    // there is no own file; a message and no change when there is none or it is not valid.
    void loadPunkteSchlüssel(bool useDefault);
    // "Speichern": the table into the mode's own file.
    void speicherePunkteSchluessel();

    // The check before a start: true when the tournament options may start a tournament.
    bool prüfeEinstellungen() const;
    // The tournament options into the settings record.
    void OptionenÜbernehmen(TurnierEinstellungen& e) const;
    // The tournament options can be changed (true) or are locked while a tournament runs.
    void sperreEinstellungen(bool freigeben);
    bool gesperrt() const { return gesperrt_; }
    // A new tournament: unlocked, and the settings record cleared; the values stay.
    void initOptionen(TurnierEinstellungen& e);

signals:
    // A value changed.
    void geaendert();
    // Every value was set at once (the settings file was read): the dialog shows its first page.
    void eingelesen();
    void gesperrtGeaendert(bool gesperrt);
    // The point-key table was filled from a file.
    void punkteSchluesselGeladen();

private:
    // Sets a value and announces it when it changed.
    template <typename T>
    void setze(T& feld, const T& wert);
    void meldeAenderung();

    PunkteTabelle& punkteTabelle_;
    Programmordner ordner_;
    Dialoge& dialoge_;
    Optionen optionen_;
    std::optional<Spielmodus> punkteSchluesselModus_;
    bool gesperrt_ = false;
    // While setzeOptionen runs, changes are announced once at its end.
    bool sammeln_ = false;
    bool gesammelt_ = false;
};
