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
        FrageJaNeinAbbrechen,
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
    // Answers from `dreiwegAntworten`.
    Antwort frageJaNeinAbbrechen(const QString& text, Symbol symbol, const QString& titel) override;
    std::optional<QString> eingabe(const QString& frage, const QString& titel,
                                   const QString& vorgabe) override;
    QString dateiOeffnen(const QString& filter, const QString& titel) override;
    QString dateiSpeichern(const QString& filter, const QString& titel,
                           const QString& vorgabeName) override;
    // Answers from `dateien` like dateiOeffnen, recorded as DateiOeffnen with an empty filter.
    QString ordnerWaehlen(const QString& titel) override;
    // Keeps the document, so a test can write its pages into a PDF file.
    void druckvorschau(const Druckauftrag& auftrag) override;
    // Notes the window in `fenster`; the window's dialogs are these.
    std::unique_ptr<Dialoge> fuerFenster(QObject* fenster) override;

    // Texts of all messages shown so far (meldung only).
    QStringList meldungen() const;

    QList<DialogAufruf> aufrufe;
    // Scripted answers; an empty queue answers "Nein"/cancel/"".
    QQueue<bool> antworten;
    QQueue<Antwort> dreiwegAntworten;  // an empty queue answers "Abbrechen"
    QQueue<std::optional<QString>> eingaben;
    QQueue<QString> dateien;
    // Every document shown in a print preview, in order.
    QList<Druckauftrag> druckauftraege;
    // Every window that asked for dialogs of its own, in order.
    QList<QObject*> fenster;
};
