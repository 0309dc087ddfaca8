// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records every dialog the logic opens and answers from scripted queues.

#include "core/dialoge.h"

#include <QList>
#include <QQueue>
#include <QString>

struct DialogAufruf {
    enum Art {
        Meldung,
        FrageJaNein,
        FrageOkAbbrechen,
        Eingabe,
        DateiOeffnen,
        DateiSpeichern,
        Druckvorschau
    };
    Art art;
    QString text;  // message, question, filter or document title
    Symbol symbol = Symbol::Keines;
    QString titel;
};

class FakeDialoge : public Dialoge {
public:
    void meldung(const QString& text, Symbol symbol, const QString& titel) override;
    bool frageJaNein(const QString& text, Symbol symbol, const QString& titel) override;
    bool frageOkAbbrechen(const QString& text, Symbol symbol, const QString& titel) override;
    std::optional<QString> eingabe(const QString& frage, const QString& titel,
                                   const QString& vorgabe) override;
    QString dateiOeffnen(const QString& filter, const QString& titel) override;
    QString dateiSpeichern(const QString& filter, const QString& titel,
                           const QString& vorgabeName) override;
    // Keeps the document, so a test can write its pages into a PDF file.
    void druckvorschau(const Druckauftrag& auftrag) override;

    // Texts of all messages shown so far (meldung only).
    QStringList meldungen() const;

    QList<DialogAufruf> aufrufe;
    // Scripted answers; an empty queue answers "Nein"/cancel/"".
    QQueue<bool> antworten;
    QQueue<std::optional<QString>> eingaben;
    QQueue<QString> dateien;
    // Every document shown in a print preview, in order.
    QList<Druckauftrag> druckauftraege;
};
