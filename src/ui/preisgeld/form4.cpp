// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preisgeld/form4.h"

#include "core/dateien.h"
#include "files/preisgeldprofil.h"
#include "results/preisgeld.h"
#include "ui/gemeinsam/masse.h"
#include "ui/preisgeld/preisgeldgrid.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// FILTER is the pattern handed to the save dialog. MUSTER is the pattern that zeigeProfile uses to
// list the folder.
const QString FILTER = QStringLiteral("Preisgeld File(*.pgf)|*.pgf");
const QString MUSTER = QStringLiteral("*.pgf");

// All buttons sit in one column, 120 twips from the left, 1095 wide and 375 high. The callers step
// `oben` by 480, which leaves 105 twips between buttons.
QPushButton* knopf(QWidget* eltern, const char* name, const char* text, const char* tipp,
                   int oben) {
    auto* b = new QPushButton(QString::fromUtf8(text), eltern);
    b->setObjectName(QString::fromUtf8(name));
    b->setToolTip(QString::fromUtf8(tipp));
    setzeGeometrieTwips(b, 120, oben, 1095, 375);
    return b;
}

}  // namespace

// The flags give a separate window with only a title and a close button, at a fixed size.
Form4::Form4(Turnier& turnier, Programmordner ordner, Dialoge& dialoge, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      turnier_(turnier),
      ordner_(std::move(ordner)),
      dialoge_(dialoge) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Preisgeld Tool"));
    erzeugeSteuerelemente();
}

void Form4::erzeugeSteuerelemente() {
    // The layout in twips was made for a small dialog font (8 points).
    QFont schrift = font();
    schrift.setPointSizeF(8.25);
    setFont(schrift);
    // Fixed at 8175 × 2715 twips. The buttons, the grid (1320 to 5775) and the profile list (5880
    // to 8055) are placed inside by absolute twip positions.
    setFixedSize(twipsZuPixel(8175, this), twipsZuPixel(2715, this));

    cbnAdd_ = knopf(this, "cbnAdd", "Hinzufügen", "Fügt einen weiteren Preisgeldgewinner ein", 240);
    cbnDelete_ = knopf(this, "cbnDelete", "Löschen", "Löscht den aktuellen Eintrag", 720);
    cbnBerechne_ = knopf(this, "cbnBerechne", "Berechne",
                         "Berechnet das Preisgeld anhand der eingetragenen Spielern sowie den "
                         "eingestellten Prozentwerten",
                         1200);
    cbnSave_ = knopf(this, "cbnSave", "Speichern",
                     "Speichert die Preisgeldtabelle, um sie bei späteren Turnieren "
                     "wiederverwenden zu können",
                     1680);
    cbnExport_ = knopf(this, "cbnExport", "Export",
                       "Exportiert Preisgelder in die Zwischenablage und kann damit z.B. in eine "
                       "Mail eingefügt werden",
                       2160);

    gridPreisgeld_ = new PreisgeldGrid(this);
    setzeGeometrieTwips(gridPreisgeld_, 1320, 120, 4455, 2535);

    auto* label1 = new QLabel(QStringLiteral("Preisgeldprofile:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    setzeGeometrieTwips(label1, 5880, 120, 2175, 255);

    filePreisgeld_ = new QListWidget(this);
    filePreisgeld_->setObjectName(QStringLiteral("filePreisgeld"));
    setzeGeometrieTwips(filePreisgeld_, 5880, 360, 2175, 2235);
    // Mouse presses arrive at the list's viewport rather than at the list itself, so the filter
    // sits there.
    filePreisgeld_->viewport()->installEventFilter(this);

    connect(cbnAdd_, &QPushButton::clicked, this, &Form4::cbnAddClick);
    connect(cbnDelete_, &QPushButton::clicked, this, &Form4::cbnDeleteClick);
    connect(cbnBerechne_, &QPushButton::clicked, this, &Form4::cbnBerechneClick);
    connect(cbnSave_, &QPushButton::clicked, this, &Form4::cbnSaveClick);
    connect(cbnExport_, &QPushButton::clicked, this, &Form4::cbnExportClick);
    // Selecting another entry, by mouse or keys, loads it; so does a click on the selected one.
    connect(filePreisgeld_, &QListWidget::currentRowChanged, this, &Form4::filePreisgeldClick);
    connect(filePreisgeld_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The press records the old row before the click can change it. Example: row 0 is selected
        // and row 2 is clicked. The press records 0, currentRowChanged loads row 2, and here 2 ≠
        // 0, so nothing more happens. A second click on row 2 records 2, fires no row change, and
        // reloads here.
        if (filePreisgeld_->row(item) == zeileBeimDruck_) filePreisgeldClick();
    });
}

bool Form4::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Only records the row; the event is not consumed.
    if (objekt == filePreisgeld_->viewport() && ereignis->type() == QEvent::MouseButtonPress)
        zeileBeimDruck_ = filePreisgeld_->currentRow();
    return QWidget::eventFilter(objekt, ereignis);
}

void Form4::init() {
    // Empties the grid first, so a missing folder or an empty list leaves only the header and
    // total rows.
    gridPreisgeld_->initGridPreisgeld();
    {
        // The clear happens without signals, so no load is started for a row that is vanishing.
        const QSignalBlocker still(filePreisgeld_);
        filePreisgeld_->clear();
    }
    if (!sichereDataOrdner()) return;
    zeigeProfile();
    if (filePreisgeld_->count() == 0) return;
    {
        const QSignalBlocker still(filePreisgeld_);
        // The row is set silently and then loaded once explicitly, instead of relying on
        // currentRowChanged.
        filePreisgeld_->setCurrentRow(0);
    }
    filePreisgeldClick();
}

bool Form4::sichereDataOrdner() {
    const QString ordner = ordner_.dataOrdner();
    // mkpath is tried only when the folder does not exist yet.
    if (ordnerExistiert(ordner) || QDir().mkpath(ordner)) return true;
    dialoge_.meldung(QStringLiteral("Der Ordner \"%1\" für die Preisgeldprofile fehlt und lässt "
                                    "sich nicht anlegen.")
                         .arg(QDir::toNativeSeparators(ordner)));
    return false;
}

void Form4::zeigeProfile() {
    const QSignalBlocker still(filePreisgeld_);
    // The name is taken before clear() deletes the item.
    const QListWidgetItem* gewaehlt = filePreisgeld_->currentItem();
    const QString name = gewaehlt ? gewaehlt->text() : QString();
    filePreisgeld_->clear();
    filePreisgeld_->addItems(
        QDir(ordner_.dataOrdner()).entryList({MUSTER}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    const QList<QListWidgetItem*> wieder = filePreisgeld_->findItems(name, Qt::MatchExactly);
    // Gives -1 when nothing was selected or the name has disappeared. Signals are still blocked,
    // so no profile is loaded.
    filePreisgeld_->setCurrentRow(
        name.isEmpty() || wieder.isEmpty() ? -1 : filePreisgeld_->row(wieder.first()));
}

void Form4::filePreisgeldClick() {
    const QListWidgetItem* gewaehlt = filePreisgeld_->currentItem();
    if (!gewaehlt) return;
    const QString pfad = ordner_.dataDatei(gewaehlt->text());
    // A file removed since the listing is skipped without a message.
    if (!dateiExistiert(pfad)) return;
    const PreisgeldProfil profil = ladePreisgeldProfil(pfad);
    // Only a profile read whole reaches the grid: one cut off, with a count that is no row count
    // or more rows than it holds, or one that cannot be read is refused as a whole.
    if (profil.status != PreisgeldProfil::Status::Gelesen) {
        dialoge_.meldung(QStringLiteral("Ungültiges Dateiformat"));
        return;
    }
    gridPreisgeld_->zeigeProfil(profil.zeilen);
    // Computes right after loading, so the amounts and names appear together with the profile.
    cbnBerechneClick();
}

void Form4::cbnAddClick() {
    gridPreisgeld_->fuegeZeileEin();
}

void Form4::cbnDeleteClick() {
    gridPreisgeld_->loescheAktuelleZeile();
}

void Form4::cbnBerechneClick() {
    // zeilen is not const. Its taler and name fields are the values zeigeBerechnung writes into
    // the grid.
    QList<PreisgeldZeile> zeilen = gridPreisgeld_->gewinner();
    const PreisgeldSummen summen = berechnePreisgeld(turnier_, zeilen);
    gridPreisgeld_->zeigeBerechnung(zeilen, summen);
}

void Form4::cbnSaveClick() {
    if (!sichereDataOrdner()) return;
    // The dialog starts in the Data folder with an empty file name.
    const QString gewaehlt =
        dialoge_.dateiSpeichern(FILTER, QString(), ordner_.dataOrdner() + QLatin1Char('/'));
    if (gewaehlt.isEmpty()) return;
    // Profiles live in the Data folder, whatever folder was chosen.
    const QString pfad = ordner_.dataDatei(QFileInfo(gewaehlt).fileName());
    QList<PreisgeldEintrag> eintraege;
    // A profile keeps only place and percentage; amounts and names are computed again after each
    // load.
    for (const PreisgeldZeile& zeile : gridPreisgeld_->gewinner())
        eintraege.append({zeile.platz, zeile.prozent});
    if (!speicherePreisgeldProfil(pfad, eintraege)) {
        dialoge_.meldung(QStringLiteral("Das Preisgeldprofil konnte nicht gespeichert werden, die "
                                        "Datei \"%1\" lässt sich nicht schreiben.")
                             .arg(QDir::toNativeSeparators(pfad)));
        return;
    }
    // Lists the profiles again so that a new file appears. The selection is kept and nothing is
    // reloaded.
    zeigeProfile();
}

void Form4::cbnExportClick() {
    QClipboard* ablage = QGuiApplication::clipboard();
    // Clears the clipboard before setting the new text.
    ablage->clear();
    ablage->setText(preisgeldExportText(gridPreisgeld_->gewinner()));
}
