// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog seam implemented with Qt's modal dialogs. A save dialog adds the chosen filter's
// ending to a name typed without it and asks before it replaces a file; every file dialog starts
// in the folder chosen last in this run (dateiwahl.h).

#include "core/dialoge.h"

class QWidget;

class QtDialoge : public Dialoge {
public:
    explicit QtDialoge(QWidget* eltern) : eltern_(eltern) {}

    void meldung(const QString& text, Symbol symbol, const QString& titel) override;
    bool frageJaNein(const QString& text, Symbol symbol, const QString& titel) override;
    bool frageOkAbbrechen(const QString& text, Symbol symbol, const QString& titel) override;
    std::optional<QString> eingabe(const QString& frage, const QString& titel,
                                   const QString& vorgabe) override;
    QString dateiOeffnen(const QString& filter, const QString& titel) override;
    QString dateiSpeichern(const QString& filter, const QString& titel,
                           const QString& vorgabeName) override;
    void druckvorschau(const Druckauftrag& auftrag) override;

private:
    QWidget* eltern_;
};

// "Beschreibung (*.ext)|*.ext" (pairs separated by "|") in Qt's form "Beschreibung (*.ext)".
QString qtFilter(const QString& filter);
