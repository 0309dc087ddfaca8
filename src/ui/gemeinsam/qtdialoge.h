// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog seam implemented with Qt's modal dialogs. A save dialog adds the chosen filter's
// ending to a name typed without it and asks before it replaces a file; every file dialog starts
// in the folder chosen last in this run (dateiwahl.h). Each window of the program has dialogs of
// its own (fuerFenster): a dialog returns the front to the window it belongs to, not to the main
// window.

#include "core/dialoge.h"

class QWidget;

class QtDialoge : public Dialoge {
public:
    explicit QtDialoge(QWidget* eltern) : eltern_(eltern) {}

    void meldung(const QString& text, Symbol symbol, const QString& titel) override;
    bool frageJaNein(const QString& text, Symbol symbol, const QString& titel) override;
    bool frageOkAbbrechen(const QString& text, Symbol symbol, const QString& titel) override;
    Antwort frageJaNeinAbbrechen(const QString& text, Symbol symbol, const QString& titel) override;
    std::optional<QString> eingabe(const QString& frage, const QString& titel,
                                   const QString& vorgabe) override;
    QString dateiOeffnen(const QString& filter, const QString& titel) override;
    QString dateiSpeichern(const QString& filter, const QString& titel,
                           const QString& vorgabeName) override;
    QStringList dateienOeffnen(const QString& filter, const QString& titel) override;
    QString ordnerWaehlen(const QString& titel) override;
    void druckvorschau(const Druckauftrag& auftrag) override;
    std::unique_ptr<Dialoge> fuerFenster(QObject* fenster) override;

private:
    QWidget* eltern_;
    // The window raised and activated after each dialog; none for the main window's dialogs,
    // which other windows share.
    QWidget* nachDialogVorn_ = nullptr;
};

// "Beschreibung (*.ext)|*.ext" (pairs separated by "|") in Qt's form "Beschreibung (*.ext)".
QString qtFilter(const QString& filter);
