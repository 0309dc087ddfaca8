// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakedialoge.h"

// Each call is appended to aufrufe in order, so a test can later check which dialogs came up, with
// their text, symbol and title.
void FakeDialoge::meldung(const QString& text, Symbol symbol, const QString& titel) {
    aufrufe.append({DialogAufruf::Meldung, text, symbol, titel});
}

bool FakeDialoge::frageJaNein(const QString& text, Symbol symbol, const QString& titel) {
    aufrufe.append({DialogAufruf::FrageJaNein, text, symbol, titel});
    // Answers come from the queue the test filled beforehand; with the queue empty the question is
    // answered false.
    return antworten.isEmpty() ? false : antworten.dequeue();
}

bool FakeDialoge::frageOkAbbrechen(const QString& text, Symbol symbol, const QString& titel) {
    aufrufe.append({DialogAufruf::FrageOkAbbrechen, text, symbol, titel});
    return antworten.isEmpty() ? false : antworten.dequeue();
}

Antwort FakeDialoge::frageJaNeinAbbrechen(const QString& text, Symbol symbol,
                                          const QString& titel) {
    aufrufe.append({DialogAufruf::FrageJaNeinAbbrechen, text, symbol, titel});
    // With no queued three-way answer, the question counts as cancelled.
    return dreiwegAntworten.isEmpty() ? Antwort::Abbrechen : dreiwegAntworten.dequeue();
}

std::optional<QString> FakeDialoge::eingabe(const QString& frage, const QString& titel,
                                            const QString&) {
    aufrufe.append({DialogAufruf::Eingabe, frage, Symbol::Keines, titel});
    // An empty queue gives no value, as a cancelled input would.
    return eingaben.isEmpty() ? std::nullopt : eingaben.dequeue();
}

QString FakeDialoge::dateiOeffnen(const QString& filter, const QString& titel) {
    aufrufe.append({DialogAufruf::DateiOeffnen, filter, Symbol::Keines, titel});
    return dateien.isEmpty() ? QString() : dateien.dequeue();
}

QString FakeDialoge::ordnerWaehlen(const QString& titel) {
    // A folder choice takes its path from the same queue as file choices and is recorded as a
    // DateiOeffnen call with an empty filter.
    return dateiOeffnen(QString(), titel);
}

QString FakeDialoge::dateiSpeichern(const QString& filter, const QString& titel, const QString&) {
    aufrufe.append({DialogAufruf::DateiSpeichern, filter, Symbol::Keines, titel});
    return dateien.isEmpty() ? QString() : dateien.dequeue();
}

void FakeDialoge::druckvorschau(const Druckauftrag& auftrag) {
    aufrufe.append({DialogAufruf::Druckvorschau, auftrag.titel, Symbol::Keines, QString()});
    druckauftraege.append(auftrag);
}

std::unique_ptr<Dialoge> FakeDialoge::fuerFenster(QObject* fenster) {
    // The window is only remembered; no dialogs are made for it.
    this->fenster.append(fenster);
    return nullptr;
}

// Only message texts, in call order; an empty list means no message was shown.
QStringList FakeDialoge::meldungen() const {
    QStringList texte;
    for (const auto& a : aufrufe)
        if (a.art == DialogAufruf::Meldung) texte << a.text;
    return texte;
}
