// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/serie/form5.h"

#include "files/meldungsliste.h"
#include "files/seriendatei.h"
#include "files/serienevents.h"
#include "files/serienregeltexte.h"
#include "results/serienreihenfolge.h"
#include "ui/gemeinsam/steuerelemente.h"
#include "ui/modelle/serientabellenmodell.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Dates in the event list are shown and typed in this form; turnierGeaendert parses typed dates
// with the same pattern, so the two must stay alike.
const QString kDatumFormat = QStringLiteral("dd.MM.yyyy");
// Column indexes of the event list, in the order of the header labels set in
// erzeugeSteuerelemente.
enum TurnierSpalte { SpalteDatum, SpalteTitel, SpalteDatei };

// Sets the object name and hands back the same pointer, so a control can be created, named and
// stored in one expression.
template <typename Steuerelement>
Steuerelement* benannt(Steuerelement* s, const char* name) {
    s->setObjectName(QString::fromUtf8(name));
    return s;
}

// The path is made absolute, which is what fuegeHinzu compares to find duplicates. The date comes
// from the file's last modification, and the title is the file name without its last extension,
// e.g. Pokal.Mai.sav gives Pokal.Mai.
SerienEvent neuesEvent(const QString& datei) {
    const QFileInfo info(datei);
    SerienEvent e;
    e.datei = info.absoluteFilePath();
    e.datum = info.lastModified().date();
    e.titel = info.completeBaseName();
    return e;
}

}  // namespace

// eigeneDialoge_ is declared before dialoge_, so it is already set when dialoge_ chooses between
// the window's own dialogs and the ones passed in; swapping the two members would break this.
Form5::Form5(Dialoge& dialoge, const Optionen& optionen, Programmordner ordner, QWidget* eltern)
    : QWidget(eltern, Qt::Window),
      eigeneDialoge_(dialoge.fuerFenster(this)),
      dialoge_(eigeneDialoge_ ? *eigeneDialoge_ : dialoge),
      optionen_(optionen),
      ordner_(std::move(ordner)) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Serienwertung"));
    erzeugeSteuerelemente();
    // zeigeSerie runs after the controls' signals are connected; its fill guard keeps those
    // signals from counting as edits.
    zeigeSerie();
    // The program ends with its main window: the series is asked about first.
    if (eltern) eltern->window()->installEventFilter(this);
}

// Builds four bands from top to bottom: the file buttons with the title; events, rules and aliases
// side by side; the series table; and the output row. The buttons are connected at the end, and
// verbindeRegeln wires the rule controls to the series record.
void Form5::erzeugeSteuerelemente() {
    auto* dateiLeiste = new QHBoxLayout;
    auto* cbnNeu = knopf(this, "cbnNeu", "Neu");
    auto* cbnOeffnen = knopf(this, "cbnÖffnen", "Öffnen…");
    auto* cbnSpeichern = knopf(this, "cbnSpeichern", "Speichern…");
    txtTitel_ = benannt(new QLineEdit(this), "txtTitel");
    dateiLeiste->addWidget(cbnNeu);
    dateiLeiste->addWidget(cbnOeffnen);
    dateiLeiste->addWidget(cbnSpeichern);
    dateiLeiste->addWidget(new QLabel(QStringLiteral("Titel:"), this));
    dateiLeiste->addWidget(txtTitel_, 1);

    // The events.
    auto* turniere = new QGroupBox(QStringLiteral("Turniere"), this);
    turniere->setObjectName(QStringLiteral("frmTurniere"));
    // Three columns, matching TurnierSpalte; zeigeTurniere adds one row per event.
    gridTurniere_ = benannt(new QTableWidget(0, 3, turniere), "gridTurniere");
    gridTurniere_->setHorizontalHeaderLabels(
        {QStringLiteral("Datum"), QStringLiteral("Titel"), QStringLiteral("Datei")});
    gridTurniere_->horizontalHeader()->setStretchLastSection(true);
    gridTurniere_->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* cbnTurniere = knopf(turniere, "cbnTurniere", "Turniere hinzufügen…");
    auto* cbnOrdner = knopf(turniere, "cbnOrdner", "Ordner hinzufügen…");
    auto* cbnEntfernen = knopf(turniere, "cbnEntfernen", "Entfernen");
    lblMeldungen_ = benannt(new QLabel(turniere), "lblMeldungen");
    lblMeldungen_->setWordWrap(true);
    lblMeldungen_->setStyleSheet(QStringLiteral("color: #A03000"));
    auto* turnierKnoepfe = new QHBoxLayout;
    turnierKnoepfe->addWidget(cbnTurniere);
    turnierKnoepfe->addWidget(cbnOrdner);
    turnierKnoepfe->addWidget(cbnEntfernen);
    turnierKnoepfe->addStretch();
    auto* turnierSpalte = new QVBoxLayout(turniere);
    turnierSpalte->addWidget(gridTurniere_);
    turnierSpalte->addLayout(turnierKnoepfe);
    turnierSpalte->addWidget(lblMeldungen_);

    // The rules.
    auto* wertung = new QGroupBox(QStringLiteral("Wertung"), this);
    wertung->setObjectName(QStringLiteral("frmWertung"));
    optModuspunkte_ = benannt(new QRadioButton(QStringLiteral("Moduspunkte des Turniers"), wertung),
                              "optModuspunkte");
    optPlatztabelle_ =
        benannt(new QRadioButton(QStringLiteral("Punkte nach Platz:"), wertung), "optPlatztabelle");
    optSpielerzahl_ = benannt(new QRadioButton(QStringLiteral("Spielerzahl - Platz + 1"), wertung),
                              "optSpielerzahl");
    txtPlatzpunkte_ = benannt(new QLineEdit(wertung), "txtPlatzpunkte");
    txtPlatzpunkte_->setPlaceholderText(QStringLiteral("25; 20; 16; 13; 11; 10"));
    spnBesteAus_ = benannt(new QSpinBox(wertung), "spnBesteAus");
    // Zero is shown as the special text "alle".
    spnBesteAus_->setRange(0, 999);
    spnBesteAus_->setSpecialValueText(QStringLiteral("alle"));
    spnMindestens_ = benannt(new QSpinBox(wertung), "spnMindestens");
    // The minimum number of events starts at one; zero is not offered.
    spnMindestens_->setRange(1, 999);
    auto* regeln = new QGridLayout(wertung);
    regeln->addWidget(optModuspunkte_, 0, 0, 1, 2);
    regeln->addWidget(optPlatztabelle_, 1, 0);
    regeln->addWidget(txtPlatzpunkte_, 1, 1);
    regeln->addWidget(optSpielerzahl_, 2, 0, 1, 2);
    regeln->addWidget(new QLabel(QStringLiteral("Es zählen die besten:"), wertung), 3, 0);
    regeln->addWidget(spnBesteAus_, 3, 1);
    regeln->addWidget(new QLabel(QStringLiteral("Gewertet ab Turnieren:"), wertung), 4, 0);
    regeln->addWidget(spnMindestens_, 4, 1);

    // The aliases and the hints.
    auto* namen = new QGroupBox(QStringLiteral("Schreibweisen (Schreibweise = Name)"), this);
    namen->setObjectName(QStringLiteral("frmAliase"));
    txtAliase_ = benannt(new QPlainTextEdit(namen), "txtAliase");
    lblHinweise_ = benannt(new QLabel(namen), "lblHinweise");
    lblHinweise_->setWordWrap(true);
    auto* namenSpalte = new QVBoxLayout(namen);
    namenSpalte->addWidget(txtAliase_);
    namenSpalte->addWidget(lblHinweise_);

    auto* oben = new QHBoxLayout;
    oben->addWidget(turniere, 3);
    oben->addWidget(wertung, 2);
    oben->addWidget(namen, 2);

    gridSerie_ = benannt(new QTableView(this), "gridSerie");
    // The model is parented to the table view, so it is deleted with it.
    modell_ = new SerienTabellenModell(gridSerie_);
    gridSerie_->setModel(modell_);
    // The series table is read-only; it changes only through aktualisiere.
    gridSerie_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridSerie_->verticalHeader()->hide();

    auto* ausgabe = new QHBoxLayout;
    auto* cbnHtml = knopf(this, "cbnHtml", "Als HTML-Seite…");
    auto* cbnCsv = knopf(this, "cbnCsv", "Als CSV…");
    auto* cbnDrucken = knopf(this, "cbnDrucken", "Drucken…");
    chkHochladen_ = benannt(new QCheckBox(QStringLiteral("Seite per FTP hochladen als:"), this),
                            "chkHochladen");
    txtServerdatei_ =
        benannt(new QLineEdit(QStringLiteral("Serienwertung.html"), this), "txtServerdatei");
    ausgabe->addWidget(chkHochladen_);
    ausgabe->addWidget(txtServerdatei_);
    ausgabe->addStretch();
    ausgabe->addWidget(cbnHtml);
    ausgabe->addWidget(cbnCsv);
    ausgabe->addWidget(cbnDrucken);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(dateiLeiste);
    spalte->addLayout(oben);
    spalte->addWidget(gridSerie_, 1);
    spalte->addLayout(ausgabe);
    resize(1000, 700);

    connect(cbnNeu, &QPushButton::clicked, this, &Form5::cbnNeuClick);
    connect(cbnOeffnen, &QPushButton::clicked, this, &Form5::cbnOeffnenClick);
    connect(cbnSpeichern, &QPushButton::clicked, this, &Form5::cbnSpeichernClick);
    connect(cbnTurniere, &QPushButton::clicked, this, &Form5::cbnTurniereClick);
    connect(cbnOrdner, &QPushButton::clicked, this, &Form5::cbnOrdnerClick);
    connect(cbnEntfernen, &QPushButton::clicked, this, &Form5::cbnEntfernenClick);
    connect(cbnHtml, &QPushButton::clicked, this, &Form5::cbnHtmlClick);
    connect(cbnCsv, &QPushButton::clicked, this, &Form5::cbnCsvClick);
    connect(cbnDrucken, &QPushButton::clicked, this, &Form5::cbnDruckenClick);
    // User edits of the date and title cells go to turnierGeaendert. zeigeTurniere blocks the
    // list's signals while it writes cells, so its own writes do not come back here.
    connect(gridTurniere_, &QTableWidget::cellChanged, this, &Form5::turnierGeaendert);
    verbindeRegeln();
}

void Form5::verbindeRegeln() {
    // Each radio button writes its own kind. toggled also fires for the button being unchecked, so
    // only the one that becomes checked writes, and a switch makes one change, not two.
    const auto punkteArt = [this](QRadioButton* wahl, SerienPunkte art) {
        connect(wahl, &QRadioButton::toggled, this, [this, art](bool gewaehlt) {
            if (gewaehlt) aendere([art](Serie& s) { s.regeln.punkte = art; });
        });
    };
    punkteArt(optModuspunkte_, SerienPunkte::Moduspunkte);
    punkteArt(optPlatztabelle_, SerienPunkte::Platztabelle);
    punkteArt(optSpielerzahl_, SerienPunkte::SpielerzahlMinusPlatz);
    // The text is parsed on every keystroke, and the table is recomputed each time through
    // aendere.
    connect(txtPlatzpunkte_, &QLineEdit::textChanged, this, [this](const QString& text) {
        aendere([&text](Serie& s) { s.regeln.platzpunkte = lesePlatzpunkte(text); });
    });
    connect(spnBesteAus_, &QSpinBox::valueChanged, this,
            [this](int wert) { aendere([wert](Serie& s) { s.regeln.besteAus = wert; }); });
    connect(spnMindestens_, &QSpinBox::valueChanged, this,
            [this](int wert) { aendere([wert](Serie& s) { s.regeln.mindestens = wert; }); });
    connect(txtTitel_, &QLineEdit::textChanged, this,
            [this](const QString& text) { aendere([&text](Serie& s) { s.titel = text; }); });
    // This signal carries no text, so the whole text is read again and parsed by leseAliase on
    // each change.
    connect(txtAliase_, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = txtAliase_->toPlainText();
        aendere([&text](Serie& s) { s.aliase = leseAliase(text); });
    });
}

// Applies one edit to serie_ and recomputes the table. geaendert later compares serie_ with the
// saved copy, so nothing else needs marking as changed.
void Form5::aendere(const std::function<void(Serie&)>& aenderung) {
    // While the controls are filled from the series they show it; nothing was edited.
    if (fuelleSteuerelemente_) return;
    aenderung(serie_);
    aktualisiere();
}

void Form5::closeEvent(QCloseEvent* ereignis) {
    if (darfVerlassen())
        ereignis->accept();
    else
        ereignis->ignore();
}

// Installed on the main window by the constructor. The main window's close is swallowed, ignored
// and reported as handled, when darfVerlassen refuses; otherwise the event goes on to the main
// window.
bool Form5::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::Close && !darfVerlassen()) {
        ereignis->ignore();
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// Compares what serienZeilen yields for the current and the saved series, both with the same path.
// Records that differ only in what serienZeilen does not put out therefore count as unchanged.
bool Form5::geaendert() const {
    return serienZeilen(serie_, pfad_) != serienZeilen(gesichert_, pfad_);
}

// Copies both the series and its results; the "Nein" answer in darfVerlassen restores both, so
// they must be taken together.
void Form5::merkeGesichert() {
    gesichert_ = serie_;
    gesicherteErgebnisse_ = ergebnisse_;
}

bool Form5::darfVerlassen() {
    if (!geaendert()) return true;
    // The window comes to the front first, since the main window's close can raise the question
    // while this one is hidden.
    zeige();
    switch (dialoge_.frageJaNeinAbbrechen(
        QStringLiteral("Änderungen an der Serienwertung speichern?"), Symbol::Frage)) {
        case Antwort::Ja:
            // Saving can still fail or be cancelled in the file dialog; then speichere gives false
            // and the series stays open.
            return speichere();
        case Antwort::Nein:
            // Restoring the results as well keeps them matched, index by index, to the restored
            // events.
            serie_ = gesichert_;
            ergebnisse_ = gesicherteErgebnisse_;
            zeigeSerie();
            return true;
        case Antwort::Abbrechen:
            break;
    }
    return false;
}

void Form5::cbnNeuClick() {
    if (!darfVerlassen()) return;
    // A fresh series is marked as saved at once, so an empty new series is not reported as
    // changed.
    serie_ = Serie();
    pfad_.clear();
    ergebnisse_.clear();
    merkeGesichert();
    zeigeMeldungen({});
    zeigeSerie();
}

void Form5::cbnOeffnenClick() {
    if (!darfVerlassen()) return;
    const QString pfad =
        dialoge_.dateiOeffnen(kSeriendateiFilter, QStringLiteral("Serienwertung öffnen"));
    if (!pfad.isEmpty()) oeffne(pfad);
}

bool Form5::oeffne(const QString& pfad) {
    Serie gelesen;
    // The series is read into a local record first, so when loading fails the open series and its
    // path stay as they were.
    if (!ladeSerie(gelesen, pfad, dialoge_)) return false;
    serie_ = gelesen;
    pfad_ = pfad;
    // The events' results are read again from their save files. Their messages go both to the
    // label and to a warning.
    const GeleseneSerie events = leseSerienEvents(serie_);
    ergebnisse_ = events.ergebnisse;
    // A series kept in another order (by file names, say) is listed as any other; that alone
    // is no change to ask about.
    ordneTurniere();
    merkeGesichert();
    zeigeSerie();
    zeigeMeldungen(events.meldungen);
    if (!events.meldungen.isEmpty())
        dialoge_.meldung(QStringLiteral("Nicht alle Turniere der Serie sind wie zuletzt:\n") +
                             events.meldungen.join(QLatin1Char('\n')),
                         Symbol::Warnung);
    return true;
}

void Form5::cbnSpeichernClick() {
    speichere();
}

bool Form5::speichere() {
    // With no path yet, a file is asked for; cancelling that dialog leaves the path empty, and the
    // method returns false.
    QString pfad = pfad_;
    if (pfad.isEmpty())
        pfad =
            dialoge_.dateiSpeichern(kSeriendateiFilter, QStringLiteral("Serienwertung speichern"),
                                    QStringLiteral("Serie.ksr"));
    // pfad_ is set only after a successful write, so a failed first save leaves the series without
    // a file.
    if (pfad.isEmpty() || !speichereSerie(serie_, pfad, dialoge_)) return false;
    // Beside its new file the events are shown by their names.
    if (pfad != pfad_) {
        pfad_ = pfad;
        zeigeTurniere();
    }
    merkeGesichert();
    return true;
}

void Form5::cbnTurniereClick() {
    fuegeHinzu(dialoge_.dateienOeffnen(QStringLiteral("Kabri Speicherdatei (*.sav)|*.sav"),
                                       QStringLiteral("Turniere hinzufügen")));
}

void Form5::cbnOrdnerClick() {
    // Only the plain files in this folder that match *.sav are taken, sorted by name without
    // regard to case; subfolders are not searched.
    const QString ordner = dialoge_.ordnerWaehlen(QStringLiteral("Ordner mit Turnieren"));
    if (ordner.isEmpty()) return;
    QStringList dateien;
    const QDir dir(ordner);
    for (const QString& name :
         dir.entryList({QStringLiteral("*.sav")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        dateien << dir.filePath(name);
    fuegeHinzu(dateien);
}

// Files are handled one at a time. Each accepted file appends its event and its result at the same
// index, which keeps serie_.events and ergebnisse_ parallel for ordneTurniere, cbnEntfernenClick
// and zeigeTurniere.
void Form5::fuegeHinzu(const QStringList& dateien) {
    if (dateien.isEmpty()) return;
    QStringList meldungen;
    for (const QString& datei : dateien) {
        SerienEvent e = neuesEvent(datei);
        // Events are compared by absolute path. Accepted events are appended at once, so the same
        // file given twice in one call is also caught the second time.
        const bool schonDa =
            std::any_of(serie_.events.begin(), serie_.events.end(),
                        [&e](const SerienEvent& da) { return da.datei == e.datei; });
        if (schonDa) {
            meldungen << QStringLiteral("Schon in der Serie: ") + QDir::toNativeSeparators(e.datei);
            continue;
        }
        // leseSerienEvent receives the message list; when it yields no result, the file is left
        // out.
        const auto ergebnis = leseSerienEvent(e, meldungen);
        if (!ergebnis) continue;
        serie_.events << e;
        ergebnisse_ << ergebnis;
    }
    // The events are sorted once, after all files, and the list and table are rebuilt. This also
    // runs when every file was rejected.
    ordneTurniere();
    zeigeTurniere();
    aktualisiere();
    if (!meldungen.isEmpty())
        dialoge_.meldung(QStringLiteral("Nicht hinzugefügt:\n") +
                             gekuerzteListe(meldungen).join(QLatin1Char('\n')),
                         Symbol::Warnung);
}

void Form5::cbnEntfernenClick() {
    const int zeile = gridTurniere_->currentRow();
    // With no current row the index is -1, which is ignored. List rows match indexes in
    // serie_.events because zeigeTurniere writes them in that order.
    if (zeile < 0 || zeile >= serie_.events.size()) return;
    serie_.events.removeAt(zeile);
    // Removing from both lists at the same index keeps events and results parallel.
    ergebnisse_.removeAt(zeile);
    zeigeTurniere();
    aktualisiere();
}

void Form5::zeigeSerie() {
    // While this flag is set, every signal the setters below fire reaches aendere and is dropped
    // there. Filling the controls therefore neither edits the record nor recomputes the table once
    // per control.
    fuelleSteuerelemente_ = true;
    txtTitel_->setText(serie_.titel);
    const SerienRegeln& r = serie_.regeln;
    optModuspunkte_->setChecked(r.punkte == SerienPunkte::Moduspunkte);
    optPlatztabelle_->setChecked(r.punkte == SerienPunkte::Platztabelle);
    optSpielerzahl_->setChecked(r.punkte == SerienPunkte::SpielerzahlMinusPlatz);
    txtPlatzpunkte_->setText(platzpunkteText(r.platzpunkte));
    spnBesteAus_->setValue(r.besteAus);
    spnMindestens_->setValue(r.mindestens);
    txtAliase_->setPlainText(aliasText(serie_.aliase));
    fuelleSteuerelemente_ = false;
    // The event list and the table are filled after the flag is cleared; neither is fed by signals
    // of these controls.
    zeigeTurniere();
    aktualisiere();
}

// eventReihenfolge gives indexes into the current list, and both lists are rebuilt in that order
// so each result stays with its event. Example: the indexes 2, 0, 1 put the third event and its
// result first.
void Form5::ordneTurniere() {
    QList<SerienEvent> events;
    QList<std::optional<EventErgebnis>> ergebnisse;
    for (const int i : eventReihenfolge(serie_.events)) {
        events << serie_.events[i];
        ergebnisse << ergebnisse_[i];
    }
    serie_.events = events;
    ergebnisse_ = ergebnisse;
}

void Form5::zeigeTurniere() {
    const QSignalBlocker sperre(gridTurniere_);
    // The row count follows the number of events. Rows beyond it are dropped, and new rows get
    // their items from the helper below.
    gridTurniere_->setRowCount(serie_.events.size());
    // The cells are filled in place: this also runs while the list reports an edit of a cell.
    const auto zelle = [this](int zeile, int spalte) {
        QTableWidgetItem* z = gridTurniere_->item(zeile, spalte);
        if (!z) {
            z = new QTableWidgetItem;
            gridTurniere_->setItem(zeile, spalte, z);
        }
        return z;
    };
    for (int i = 0; i < serie_.events.size(); ++i) {
        const SerienEvent& e = serie_.events[i];
        zelle(i, SpalteDatum)->setText(e.datum.toString(kDatumFormat));
        zelle(i, SpalteTitel)->setText(e.titel);
        // Beside the series file, a file is shown by its name.
        const QString pfad =
            pfad_.isEmpty() ? e.datei : QFileInfo(pfad_).absoluteDir().relativeFilePath(e.datei);
        QTableWidgetItem* datei = zelle(i, SpalteDatei);
        // Example: with the series file at /daten/serie.ksr and an event at /daten/2/a.sav, the
        // cell shows 2/a.sav in native separators; without a series file it shows the absolute
        // path.
        datei->setText(QDir::toNativeSeparators(pfad));
        // The file cell cannot be edited, so turnierGeaendert only ever sees date and title edits.
        datei->setFlags(datei->flags() & ~Qt::ItemIsEditable);
        // An event whose file could not be read stands out.
        const bool gelesen = i >= ergebnisse_.size() || ergebnisse_[i];
        datei->setData(Qt::ForegroundRole, gelesen ? QVariant() : QColor(0xA0, 0x30, 0));
    }
    gridTurniere_->resizeColumnToContents(SpalteDatum);
}

void Form5::turnierGeaendert(int zeile, int spalte) {
    if (zeile < 0 || zeile >= serie_.events.size()) return;
    SerienEvent& e = serie_.events[zeile];
    const QString text = gridTurniere_->item(zeile, spalte)->text().trimmed();
    if (spalte == SpalteTitel) {
        e.titel = text;
    } else if (spalte == SpalteDatum) {
        const QDate datum = QDate::fromString(text, kDatumFormat);
        // A date that cannot be parsed is not taken, and zeigeTurniere below writes the old date
        // back into the cell. An empty cell parses to an invalid date, and that is stored, which
        // clears the date.
        if (datum.isValid() || text.isEmpty()) e.datum = datum;
    }
    // A new date or title may move the event; the cursor goes with it.
    const QString datei = e.datei;
    // The file path is kept before sorting so the event can be found again afterwards; fuegeHinzu
    // refuses a path that is already present.
    ordneTurniere();
    zeigeTurniere();
    for (int i = 0; i < serie_.events.size(); ++i)
        if (serie_.events[i].datei == datei) gridTurniere_->setCurrentCell(i, spalte);
    aktualisiere();
}

void Form5::aktualisiere() {
    // Recomputed in full from the rules, the results in event order and the aliases; this runs
    // after every edit.
    tabelle_ = serienwertung(serie_.regeln, ergebnisse_, serie_.aliase);
    zeigeTabelle();
    QStringList hinweise;
    // Each pair from aehnlicheNamen becomes "name ~ other name"; with no pairs, the label is
    // cleared.
    for (const auto& [einmal, anderer] : aehnlicheNamen(tabelle_))
        hinweise << einmal + QStringLiteral(" ~ ") + anderer;
    lblHinweise_->setText(
        hinweise.isEmpty() ? QString()
                           : QStringLiteral("Nur einmal gespielt, ähnlich wie ein anderer Name: ") +
                                 hinweise.join(QStringLiteral(", ")));
}

void Form5::zeigeTabelle() {
    const QStringList kopf = serienKopf(serie_);
    modell_->setTabelle(kopf, tabelle_);
    // Widths from the names and the widest points text, not by measuring every cell.
    const QFontMetrics masse(gridSerie_->font());
    const QFontMetrics kopfMasse(gridSerie_->horizontalHeader()->font());
    const int polster = 2 * masse.horizontalAdvance(QLatin1Char('0'));
    // Column 1 holds the names and is as wide as the widest name or its heading. Column 0 fits
    // three digits or its heading, and every other column fits the sample points text or its
    // heading. Each width adds padding of two zero widths. Example: a heading narrower than the
    // sample text gets the sample's width.
    int namen = kopfMasse.horizontalAdvance(kopf[1]);
    for (const SerienZeile& z : tabelle_) namen = std::max(namen, masse.horizontalAdvance(z.name));
    const int punkte = masse.horizontalAdvance(QStringLiteral("(8888,88)"));
    for (int s = 0; s < kopf.size(); ++s)
        gridSerie_->setColumnWidth(
            s, polster + (s == 1 ? namen
                                 : std::max(kopfMasse.horizontalAdvance(kopf[s]),
                                            s == 0 ? masse.horizontalAdvance(QStringLiteral("888"))
                                                   : punkte)));
}

// An empty list clears the label.
void Form5::zeigeMeldungen(const QStringList& meldungen) {
    lblMeldungen_->setText(meldungen.join(QLatin1Char('\n')));
}

// darfVerlassen also calls this, so its question appears over a visible, active window.
void Form5::zeige() {
    show();
    raise();
    activateWindow();
}
