#pragma once
// Records every dialog the logic opens and answers from scripted queues.

#include "core/dialoge.h"

#include <QList>
#include <QQueue>
#include <QString>

struct DialogAufruf {
    enum Art { Meldung, FrageJaNein, FrageOkAbbrechen, Eingabe, DateiOeffnen, DateiSpeichern };
    Art art;
    QString text;  // message, question or filter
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

    // Texts of all messages shown so far (meldung only).
    QStringList meldungen() const;

    QList<DialogAufruf> aufrufe;
    // Scripted answers; an empty queue answers "Nein"/cancel/"".
    QQueue<bool> antworten;
    QQueue<std::optional<QString>> eingaben;
    QQueue<QString> dateien;
};
