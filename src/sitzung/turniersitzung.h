// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tournament being run: the record, its options and every step of the director that changes
// them, each announcing what it changed. The windows forward a click to one step and draw what the
// signals tell; every view (the grids, the projector view, the print menu, the schedule editor,
// the recovery copy, the page upload) connects itself. QtCore only, so the steps run without a
// window (tests, a report that arrives over the network).
//
// turniersitzung.cpp: start-up, reset, the course, the page, the seating, the files;
// turniersitzung_register.cpp: the player registry; turniersitzung_ergebnisse.cpp: the results;
// turniersitzung_sitzplaetze.cpp: the fixed tables, what each draw did, and the file of the fixed
// tables beside the save file, the autosave and the recovery copy.
//
// A step runs between schrittBeginnt(name) and schrittBeendet(name, geaendert); steps called
// within a step belong to it. A step that changed the tournament ends with geaendert(), which
// the recovery copy follows; "Öffnen" ends with it too. "Neu" and the program's start announce
// geleert() instead. gesichert() follows whenever a file the director can open holds the
// tournament as it stands (a round's autosave, "Speichern", the file just opened). zustand() and
// stelleHer() take and put back everything a step changes, for the undo history
// (sitzung/verlauf.h).

#include "core/dialoge.h"
#include "core/programmordner.h"
#include "core/turnier.h"
#include "core/turnierablauf.h"
#include "files/zeilendatei.h"
#include "planning/auslosungsbericht.h"
#include "planning/spielplan.h"
#include "planning/spielplanpruefung.h"
#include "results/ergebnisstring.h"
#include "results/ergebniszellen.h"
#include "results/spielpunkte.h"
#include "sitzung/einstellungen.h"
#include "sitzung/sitzungszustand.h"

#include <QMap>
#include <QObject>
#include <future>
#include <optional>

// What a long registration lets the window do meanwhile (Turniersitzung::trageNamenEin).
class EintragsFortschritt {
public:
    virtual ~EintragsFortschritt() = default;
    // The names not registered yet; empty at the end.
    virtual void zeigeRest(const QString& rest) = 0;
    // Once a frame has passed: pending window events run. Returns the names to go on with, as
    // the director may have changed them meanwhile.
    virtual QString ereignisseAbarbeiten() = 0;
};

class Turniersitzung : public QObject {
    Q_OBJECT
public:
    Turniersitzung(Programmordner ordner, Dialoge& dialoge, QObject* eltern = nullptr);

    // The record as it stands. It changes through the steps below; tests and tools that set a
    // record up by hand write it directly.
    const Turnier& turnier() const { return turnier_; }
    Turnier& turnier() { return turnier_; }
    Einstellungen& einstellungen() { return einstellungen_; }
    const Optionen& optionen() const { return einstellungen_.optionen(); }
    const Programmordner& programmordner() const { return ordner_; }
    Dialoge& dialoge() const { return dialoge_; }
    // The label of a table as the round grid shows it ("T7").
    QString tischName(int tisch) const;

    // "Runde Ok?": the director has confirmed the round shown. Every draw takes it back.
    bool rundeOk() const { return rundeOk_; }
    void setzeRundeOk(bool ok);

    // The program's start: makes the folder "Data" when it is missing, reads the settings file
    // (the only time), empties the tournament (geleert) and ends with bereit().
    void starteProgramm();
    // The full reset: players, settings record, round plan and counters empty, the settings
    // unlocked, the point keys of the mode loaded anew, "Runde Ok?" off. Announces geleert().
    void leere();

    // The player registry; adding and deleting only while no round exists (the caller checks
    // for the single player of an import).
    // One player in the first free slot; false, with hinweis(), when all slots are taken.
    bool trageSpielerEin(const QString& name);
    // Every blank-separated name of `text` as one step "Spieler eingetragen". Names the files
    // cannot hold are listed in one message at the end; names beyond the last slot give hinweis().
    void trageNamenEin(const QString& text, EintragsFortschritt& fortschritt);
    bool loescheSpieler(int id);
    // Asks for the new name; a name the files cannot hold is refused with a message.
    bool benenneSpielerUm(int id);
    bool schalteAktivUm(int slot);
    // "Tabelle neu berechnen": ranks by the stored totals, recomputes no points.
    void berechneTabelleNeu();

    // Results, always for the round shown unless a round is given.
    // Enter in the result box: the result lines of `text`, each table a step of its own
    // (speichereTischergebnis); `beobachter` shows the rest of the text and lets events run.
    EnterTaste trageErgebnisseEin(const QString& text, ErgebnisBeobachter& beobachter);
    // One table's game points of a round, stored as a result line stores them: one step, named
    // "Ergebnis T7" unless the caller names it.
    void speichereTischergebnis(int runde, int tisch, const QList<SpielerPunkte>& punkte,
                                const QString& schrittName = {});
    // A key in the round grid's cell; a stored value is one step. The cell shows the typed text,
    // so only the players' points are announced.
    GridTastenFolge tippeErgebnis(GridZelle zelle, const QString& zellText, int taste);

    // The tournament's course.
    // The start button: starts, draws the next round or shows the final standings; with a round
    // not confirmed by "Runde Ok?" nothing (Keiner).
    Startschritt drueckeStart();
    bool starteTurnier();
    void loseNaechsteRundeAus();
    void zeigeEndstand();
    // "Letzte Spielrunde neu erstelllen": the newest round drawn anew over its old seating.
    bool loseLetzteRundeNeuAus();
    // "-" and "+".
    bool zeigeVorherigeRunde();
    bool zeigeNaechsteRunde();
    // "HTML neu erstellen": while a round is shown.
    bool erstelleSeiteNeu();
    // The schedule editor: its checked seating into the newest round, and its chair and table
    // commands, which change that round at once.
    bool uebernimmSitzplan(const EditorZellen& zellen);
    bool haengeStuhlAn(int tisch);
    bool entferneLetztenStuhl(int tisch);
    bool entferneLetztenTisch();
    bool fuegeTischHinzu();

    // Fixed tables: player ID -> table number as the draw counts tables (1 = the first). They
    // belong to the tournament: kept beside its save file, not in it (files/festetischedatei.h).
    const QMap<int, int>& festeTische() const { return festeTische_; }
    // "Fester Tisch…": asks for the table number as the lists show it (with the first table
    // number of the options); empty removes the fixed table, a number out of range is refused
    // with a message.
    bool frageFestenTisch(int id);
    // One step, "Fester Tisch Anna: 5" (the number as shown) or "Fester Tisch Anna: keiner"
    // for tisch 0.
    bool setzeFestenTisch(int id, int tisch);
    // What the draw of a round did beyond the plain seating; nullopt for a round not drawn in
    // this run (an opened file), or whose seating the schedule editor changed since.
    std::optional<Auslosung> auslosung(int runde) const;
    // The figures of a round's draw (planning/auslosungsbericht.h).
    Auslosungsbericht auslosungsbericht(int runde) const;

    // "Neu": asks while a tournament runs; false when the director keeps it.
    bool neu();
    // "Öffnen": the tournament in memory goes, the file's takes its place; false when the file
    // cannot be read (an empty tournament is left). A file from before the first round (a
    // recovery copy written while players were being registered) gives the registration back:
    // its players with the options as they stand, as if the names had just been typed.
    bool oeffne(const QString& pfad);
    // "Speichern": the whole tournament to pfad and beside it its fixed tables
    // (turniersitzung_sitzplaetze.cpp); false, after the message, when either failed.
    bool speichere(const QString& pfad);
    // A round's autosave that could not be written (after its message) keeps its bytes until a
    // later autosave of the round replaces it or this writes it, once the folder "Data" can be
    // written again. Returns the paths written now.
    QStringList holeAutosavesNach();
    // Leaving the program: asks while a tournament runs; false when the director stays.
    bool beende();

    // Everything a step can change, as it stands (sitzung/sitzungszustand.h).
    Sitzungszustand zustand() const;
    // Puts a state taken by zustand() back in place and announces it as "Neu" followed by
    // "Öffnen" would, so every view redraws; the page and the autosave are written while a
    // round is shown (the page is not announced for an upload: the next one publishes it), and
    // geaendert() follows, as after any change. No step is announced. The
    // point keys and the player grid's sort direction stay as they are: the director sets them
    // outside the steps.
    void stelleHer(const Sitzungszustand& zustand);
    // The step running goes on with the one before: a further key typed into the same result
    // cell of the same round, with no other change between. The undo history takes both as one.
    bool schrittSetztFort() const { return schrittSetztFort_; }

signals:
    // Players: new rows (their slots, in order), a deleted one, a changed name or active flag, and
    // changed points.
    void spielerEingetragen(const QList<int>& plaetze);
    void spielerGeloescht(int id);
    void spielerGeaendert(int id);
    void punkteGeaendert(int id);
    // A short note for the status bar.
    void hinweis(const QString& text);
    // A table's game points of a round were stored as a whole (result line, report).
    void ergebnisGeaendert(int runde, int tisch);
    // The tournament has begun: the player grid gets its round columns.
    void gestartet();
    // A round has been drawn and is shown, its result columns still empty.
    void rundeAusgelost(int runde);
    // Another drawn round is shown (after "-", "+", a new seating or "Öffnen"), with its points.
    void rundeGezeigt(int runde);
    // The players are in a new order with new places.
    void rangfolgeGeaendert();
    void phaseGeaendert(Turnierphase phase);
    void rundeOkGeaendert(bool ok);
    // The results page has been written (the upload follows it).
    void seiteGeschrieben();
    // "Neu" or "Öffnen" is about to discard the tournament in memory.
    void wirdVerworfen();
    // "Neu" ends the tournament in memory cleanly (it has been discarded).
    void beendet();
    // The program is left cleanly ("Beenden?" answered "Ja", or no tournament running); the
    // tournament in memory has not been discarded.
    void verlassen();
    // A file the director can open holds the tournament as it stands.
    void gesichert();
    void geleert();
    // A tournament was read from a file and goes on where it stood (after its phase, round shown
    // and order were announced).
    void geladen();
    // The program's start is done.
    void bereit();
    void optionenGeaendert();
    void schrittBeginnt(const QString& name);
    void schrittBeendet(const QString& name, bool geaendert);
    void geaendert();

private:
    // The result cell the last step that changed something typed into; none after any other.
    struct Tippstelle {
        int runde = 0;
        GridZelle zelle;
        bool operator==(const Tippstelle& andere) const {
            return runde == andere.runde && zelle.zeile == andere.zelle.zeile &&
                   zelle.spalte == andere.zelle.spalte;
        }
    };
    // One step of the director, from before its first change to its end. A step begun within a
    // step belongs to the outer one, which alone is announced. A key typed into a result cell
    // names the cell, so that further keys into it continue the step (schrittSetztFort).
    class Schritt {
    public:
        Schritt(Turniersitzung& sitzung, const QString& name,
                std::optional<Tippstelle> getippt = std::nullopt)
            : sitzung_(sitzung), aussen_(sitzung.schrittTiefe_++ == 0), getippt_(getippt) {
            if (!aussen_) return;
            sitzung_.schrittName_ = name;
            sitzung_.schrittAendert_ = true;
            sitzung_.schrittGesichert_ = false;
            sitzung_.schrittSetztFort_ = getippt && getippt == sitzung_.letzteTippstelle_;
            emit sitzung_.schrittBeginnt(name);
        }
        ~Schritt() {
            if (--sitzung_.schrittTiefe_ > 0) return;
            if (sitzung_.schrittAendert_) sitzung_.letzteTippstelle_ = getippt_;
            emit sitzung_.schrittBeendet(sitzung_.schrittName_, sitzung_.schrittAendert_);
            if (sitzung_.schrittAendert_) emit sitzung_.geaendert();
            if (sitzung_.schrittGesichert_) emit sitzung_.gesichert();
        }
        Schritt(const Schritt&) = delete;
        Schritt& operator=(const Schritt&) = delete;

        // The step left the tournament as it was (a refusal).
        void ohneAenderung() {
            if (aussen_) sitzung_.schrittAendert_ = false;
        }

    private:
        Turniersitzung& sitzung_;
        bool aussen_;
        std::optional<Tippstelle> getippt_;
    };
    template <typename Aenderung>
    bool fuehreAus(const QString& name, Aenderung aendern);

    // The page and the autosave after a round step. A written page is announced for its upload
    // unless `hochladen` is off (an undo, whose state the next upload publishes).
    void sichereRunde(bool hochladen = true);
    void schreibeSeite(bool hochladen = true);
    int ersteNummer() const;
    // turniersitzung_sitzplaetze.cpp: a round drawn with the options taken over at the start and
    // the fixed tables; the figures go to the status bar when an option beyond the rules is on.
    void loseAus(int modus);
    // The options beyond the rules (and "Wiederholte Begegnungen vermeiden") as the dialog holds
    // them now, for an opened tournament; and its fixed tables from beside the file.
    void uebernimmSitzoptionen();
    void leseFesteTische(const QString& pfad);
    // The fixed tables beside an autosave, written on a worker; the note when that failed.
    std::future<bool> sichereFesteTische(const QString& speicherPfad) const;
    void meldeFesteTischeFehler(const QString& speicherPfad);

    Programmordner ordner_;
    Dialoge& dialoge_;
    Turnier turnier_;
    Einstellungen einstellungen_;
    bool rundeOk_ = false;
    QMap<int, int> festeTische_;
    QMap<int, Auslosung> auslosungen_;  // the rounds drawn in this run
    // The step running now: how deep, its name, whether it changed the tournament and whether
    // its autosave holds the result.
    int schrittTiefe_ = 0;
    QString schrittName_;
    bool schrittAendert_ = false;
    bool schrittSetztFort_ = false;
    bool schrittGesichert_ = false;
    std::optional<Tippstelle> letzteTippstelle_;
    QMap<QString, ZeilenSchreiber> verpassteAutosaves_;
};

// A step whose change tells whether it changed the tournament.
template <typename Aenderung>
bool Turniersitzung::fuehreAus(const QString& name, Aenderung aendern) {
    Schritt schritt(*this, name);
    const bool geaendert = aendern();
    if (!geaendert) schritt.ohneAenderung();
    return geaendert;
}
