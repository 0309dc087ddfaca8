// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialogs that answer nothing and show nothing, for the benchmarks.

#include "core/dialoge.h"

class StilleDialoge : public Dialoge {
public:
    void meldung(const QString&, Symbol, const QString&) override {}
    bool frageJaNein(const QString&, Symbol, const QString&) override { return true; }
    bool frageOkAbbrechen(const QString&, Symbol, const QString&) override { return true; }
    Antwort frageJaNeinAbbrechen(const QString&, Symbol, const QString&) override {
        return Antwort::Ja;
    }
    std::optional<QString> eingabe(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString dateiOeffnen(const QString&, const QString&) override { return datei; }
    QString dateiSpeichern(const QString&, const QString&, const QString&) override {
        return datei;
    }

    QString datei;  // the answer of both file choosers
};
