// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The series window "Serienwertung": a season of saved tournaments in one table. The events
// are read from their save files into records of their own (never the tournament in the main
// window), the rules and aliases are edited here, and the series is kept in a *.ksr file.
// Modeless and created once; closing it only hides it and keeps the series. Changes not saved
// are asked about when the window closes, before "Neu" and "Öffnen…", and when the main window
// (its parent) closes. Its dialogs belong to it, so it stays in front of the main window.

#include "core/dialoge.h"
#include "core/optionen.h"
#include "core/programmordner.h"
#include "results/serienwertung.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class QTableWidget;
class SerienTabellenModell;

class Form5 : public QWidget {
    Q_OBJECT
public:
    // `optionen` holds the options as they stand at each use: the page's colours and link, and
    // the FTP access for the upload; the program folder holds the FTP certificate file. The
    // dialogs are those `dialoge` gives for this window (Dialoge::fuerFenster).
    Form5(Dialoge& dialoge, const Optionen& optionen, Programmordner ordner,
          QWidget* eltern = nullptr);

    // Shows the window in front.
    void zeige();
    void cbnNeuClick();
    void cbnOeffnenClick();
    // Saves to the series' file; asks for one when the series has none yet.
    void cbnSpeichernClick();
    void cbnTurniereClick();
    // Every save file (*.sav) of a folder, in the order of their names.
    void cbnOrdnerClick();
    void cbnEntfernenClick();
    // Writes the page; with "chkHochladen" ticked then sends it by the FTP values under the
    // name of "txtServerdatei".
    void cbnHtmlClick();
    void cbnCsvClick();
    void cbnDruckenClick();

    // Opens a series file; false, after the message, when it cannot be read.
    bool oeffne(const QString& pfad);
    // Adds save files as events; a file that cannot be read or is already in the series is
    // named and not added.
    void fuegeHinzu(const QStringList& dateien);

    const Serie& serie() const { return serie_; }
    const QList<SerienZeile>& tabelle() const { return tabelle_; }
    const QString& pfad() const { return pfad_; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    // The main window's close event, before the main window sees it.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void erzeugeSteuerelemente();
    // Each edit of the rules, the title or the aliases goes into the series record at once.
    void verbindeRegeln();
    void aendere(const std::function<void(Serie&)>& aenderung);
    // When the series changed since it was last saved or opened, asks "Änderungen an der
    // Serienwertung speichern?": "Ja" saves (asking for a file when the series has none),
    // "Nein" returns to the series as it was saved or opened. False for "Abbrechen" and when
    // saving did not happen: the series is to stay open.
    bool darfVerlassen();
    // Into the series' file, or one asked for; false when the series was not saved.
    bool speichere();
    bool geaendert() const;
    // The series as saved or opened is the one to return to.
    void merkeGesichert();
    // The events (and their results) in listing order.
    void ordneTurniere();
    // The table computed from the series record and shown.
    void aktualisiere();
    // The controls from the series.
    void zeigeSerie();
    void zeigeTurniere();
    void zeigeTabelle();
    void zeigeMeldungen(const QStringList& meldungen);
    // The date and title typed in the list of events.
    void turnierGeaendert(int zeile, int spalte);

    std::unique_ptr<Dialoge> eigeneDialoge_;
    Dialoge& dialoge_;
    const Optionen& optionen_;
    Programmordner ordner_;
    Serie serie_;
    QString pfad_;
    QList<std::optional<EventErgebnis>> ergebnisse_;
    // The series and its events' results as last saved or opened.
    Serie gesichert_;
    QList<std::optional<EventErgebnis>> gesicherteErgebnisse_;
    QList<SerienZeile> tabelle_;
    bool fuelleSteuerelemente_ = false;

    QLineEdit* txtTitel_ = nullptr;
    QTableWidget* gridTurniere_ = nullptr;
    QRadioButton* optModuspunkte_ = nullptr;
    QRadioButton* optPlatztabelle_ = nullptr;
    QRadioButton* optSpielerzahl_ = nullptr;
    QLineEdit* txtPlatzpunkte_ = nullptr;
    QSpinBox* spnBesteAus_ = nullptr;
    QSpinBox* spnMindestens_ = nullptr;
    QPlainTextEdit* txtAliase_ = nullptr;
    QLabel* lblHinweise_ = nullptr;
    QLabel* lblMeldungen_ = nullptr;
    QTableView* gridSerie_ = nullptr;
    QCheckBox* chkHochladen_ = nullptr;
    QLineEdit* txtServerdatei_ = nullptr;
    SerienTabellenModell* modell_ = nullptr;
};
