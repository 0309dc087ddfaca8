// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the logic needs of the user. The windows implement it with Qt dialogs; tests use a
// recording fake with scripted answers. No core function opens a window itself.

#include "core/druckauftrag.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QObject;

enum class Symbol { Keines, Information, Warnung, Fehler, Frage };
// The answer to a question with "Ja", "Nein" and "Abbrechen".
enum class Antwort { Ja, Nein, Abbrechen };

class Dialoge {
public:
    virtual ~Dialoge() = default;

    // A modal message with an OK button. An empty title means the application's title.
    virtual void meldung(const QString& text, Symbol symbol = Symbol::Keines,
                         const QString& titel = QString()) = 0;
    // Yes/No question; true for "Ja".
    virtual bool frageJaNein(const QString& text, Symbol symbol = Symbol::Keines,
                             const QString& titel = QString()) = 0;
    // OK/Cancel question; true for OK.
    virtual bool frageOkAbbrechen(const QString& text, Symbol symbol = Symbol::Keines,
                                  const QString& titel = QString()) = 0;
    // Yes/No/Cancel question; closing the box cancels.
    virtual Antwort frageJaNeinAbbrechen(const QString& text, Symbol symbol = Symbol::Keines,
                                         const QString& titel = QString()) = 0;
    // Input box; nullopt when cancelled.
    virtual std::optional<QString> eingabe(const QString& frage, const QString& titel = QString(),
                                           const QString& vorgabe = QString()) = 0;
    // File choosers. The filter has the form "Beschreibung (*.ext)|*.ext"; "" when cancelled.
    virtual QString dateiOeffnen(const QString& filter, const QString& titel = QString()) = 0;
    virtual QString dateiSpeichern(const QString& filter, const QString& titel = QString(),
                                   const QString& vorgabeName = QString()) = 0;
    // Several files at once; empty when cancelled. Without an override, the one file of
    // dateiOeffnen.
    virtual QStringList dateienOeffnen(const QString& filter, const QString& titel = QString()) {
        const QString datei = dateiOeffnen(filter, titel);
        return datei.isEmpty() ? QStringList() : QStringList{datei};
    }
    // A folder; "" when cancelled or when the implementation offers no folder chooser.
    virtual QString ordnerWaehlen(const QString& /*titel*/ = QString()) { return QString(); }
    // Print preview of a document; the director prints it or saves it as PDF from there.
    // Implementations that show nothing (quiet benchmark dialogs) need not override it.
    virtual void druckvorschau(const Druckauftrag&) {}

    // The dialogs of another window of the program (a widget): they open in front of it, and it
    // comes to the front again after each, whatever window the system hands the front to.
    // nullptr when these dialogs serve that window as they are (the default).
    virtual std::unique_ptr<Dialoge> fuerFenster(QObject* /*fenster*/) { return nullptr; }
};

// The application's title, shown by message boxes without a title of their own.
inline QString anwendungsTitel() {
    return QStringLiteral("Kabri");
}
