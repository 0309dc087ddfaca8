/*
 * Backs the options window with Qt widgets. The constructor builds three tab pages, sets up the
 * point-key grid and then loads the settings file into the controls through setOptionen.
 * optionen() turns every control into one Optionen value, and that value is what the checking,
 * taking-over and saving methods hand to the global functions of the same name. Choosing a scoring
 * mode drives the point-key frame: optModusClick stores the mode in the grid, sets the frame's
 * title and the quotient field, and loads that mode's table into
 * turnier_.einstellungen.punkteTabelle, which the grid then shows. Closing the window only hides
 * it.
 */
#include "ui/form2.h"

#include "core/optionenpruefung.h"
#include "files/einstellungsdatei.h"
#include "files/punkteschluessel.h"
#include "ui/punkteschluesselgrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Resolved inside the program folder by ordner_.datei. The constructor loads this file and
// saveEinstellungen writes it.
const QString EINSTELLUNGSDATEI = QStringLiteral("Kabri.ini");
// These match the button ids given in form2seiten.cpp. Spielplan id 2 is "Schweizer +
// Elimination", mode 1 is "Nur Punkte" and mode 4 is "Platz + Quotienten Bonus".
constexpr int SPIELPLAN_ELIMINATION = 2;
constexpr int MODUS_NUR_PUNKTE = 1;
constexpr int MODUS_QUOTIENTEN_BONUS = 4;

int auswahl(const QButtonGroup* gruppe) {
    // checkedId() returns -1 when no button is checked, so qMax turns "no selection" into 0.
    return qMax(gruppe->checkedId(), 0);
}

// Selects the button of an index without the group's own reaction; false when there is none.
bool waehle(QButtonGroup* gruppe, int index) {
    QAbstractButton* knopf = gruppe->button(index);
    if (!knopf) return false;
    // Blocks the group's signals, so the idToggled handlers connected in baueTurniermodusSeite do
    // not run. The caller decides whether to run the click handler.
    const QSignalBlocker still(gruppe);
    knopf->setChecked(true);
    return true;
}

// Mode 2 gives "Bonus", 3 gives "Platz", and any other value, 4 included, gives "Quotienten". Mode
// 1 never needs a title because its frame is hidden.
QString rahmenTitel(int modus) {
    switch (modus) {
        case 2:
            return QStringLiteral("Punkteschlüssel - Bonus");
        case 3:
            return QStringLiteral("Punkteschlüssel - Platz");
        default:
            return QStringLiteral("Punkteschlüssel - Quotienten");
    }
}

}  // namespace

Form2::Form2(Turnier& turnier, Programmordner ordner, Dialoge& dialoge, QWidget* eltern)
    : QWidget(eltern, Qt::Window),
      turnier_(turnier),
      ordner_(std::move(ordner)),
      dialoge_(dialoge) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Optionen"));

    tabOptionen_ = new QTabWidget(this);
    tabOptionen_->setObjectName(QStringLiteral("tabOptionen"));
    tabOptionen_->addTab(baueTurniermodusSeite(), QStringLiteral("Turniermodus"));
    tabOptionen_->addTab(baueHtmlSeite(), QStringLiteral("HTML Datei"));
    tabOptionen_->addTab(baueFtpSeite(), QStringLiteral("FTP"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabOptionen_);

    // Must run after the pages exist, since the grid is created in bauePunkteschluesselRahmen. It
    // must also run before setOptionen, whose mode click loads a table into the grid.
    gridPunkteschlüssel_->initGridPunkteschlüssel();
    setOptionen(ladeEinstellungen(ordner_.datei(EINSTELLUNGSDATEI)));
}

bool Form2::prüfeEinstellungen() const {
    // Also passes the table number offset from the HTML page along with the tournament options.
    return ::prüfeEinstellungen(optionen().turnier, txtTischnummeroffset_->text());
}

void Form2::OptionenÜbernehmen() {
    ::OptionenÜbernehmen(turnier_.einstellungen, optionen().turnier);
}

void Form2::sperreEinstellungen(bool freigeben) {
    // Covers the six frames collected in turnierRahmen_. The HTML and FTP pages are never locked.
    for (QGroupBox* rahmen : turnierRahmen_) rahmen->setEnabled(freigeben);
}

void Form2::initOptionen() {
    // Unlocks the frames before the settings record is reset.
    sperreEinstellungen(true);
    ::initOptionen(turnier_.einstellungen);
}

void Form2::loadPunkteSchlüssel(bool useDefault) {
    // The grid keeps the mode as text. toInt() yields 0 if that text is not a number.
    const int modus = gridPunkteschlüssel_->punkteSchlüsselModus().toInt();
    const auto tabelle = ::loadPunkteSchlüssel(ordner_, modus, useDefault, dialoge_);
    // When the loader yields no table, the record and the grid are left unchanged.
    if (!tabelle) return;
    turnier_.einstellungen.punkteTabelle = *tabelle;
    // Redraws the grid after the record's table has been replaced.
    gridPunkteschlüssel_->zeigeTabelle();
}

bool Form2::saveEinstellungen() {
    const QString pfad = ordner_.datei(EINSTELLUNGSDATEI);
    // Writes both the settings record and the current control values to the same file.
    if (::saveEinstellungen(pfad, turnier_.einstellungen, optionen())) return true;
    dialoge_.meldung(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden, "
                                    "die Datei \"%1\" lässt sich nicht schreiben.")
                         .arg(QDir::toNativeSeparators(pfad)));
    return false;
}

Optionen Form2::optionen() const {
    Optionen o;
    o.turnier.spielplanArt = auswahl(optSpielplan_);
    o.turnier.modus = auswahl(optModus_);
    o.turnier.spielerProTisch = auswahl(optSpielerzahl_);
    o.turnier.unpassendeSpielerzahl = auswahl(optUnpassendeSpielerzahl_);
    o.turnier.rundenzahl = txtRundenzahl_->text();
    o.turnier.eliminationsrunden = txtEliminationsrunden_->text();
    o.turnier.quotientBonus = txtQuotientBonus_->text();
    o.turnier.begegnungenVermeiden = chkBegegnungenVermeiden_->isChecked();

    o.html.tischnummeroffset = txtTischnummeroffset_->text();
    o.html.tischbez = txtTischbez_->text();
    o.html.turniername = txtTurniername_->text();
    o.html.homepageLink = txtHomepageLink_->text();
    o.html.dateiname = txtDateiname_->text();
    o.html.farbDefHTML = txtFarbDefHTML_->text();
    o.html.farbDefSpielplan = txtFarbDefSpielplan_->text();
    o.html.farbDefTabelle = txtFarbDefTabelle_->text();

    o.ftp.verwenden = chkFTP_->isChecked();
    o.ftp.passwortSpeichern = chkFTPPasswortSpeichern_->isChecked();
    o.ftp.server = txtFTPServer_->text();
    o.ftp.verzeichnis = txtFTPVerzeichnis_->text();
    o.ftp.dateiname = txtFTPDateiname_->text();
    o.ftp.user = txtFTPUser_->text();
    o.ftp.passwort = txtFTPPasswort_->text();
    return o;
}

void Form2::setOptionen(const Optionen& werte) {
    const TurnierOptionen& t = werte.turnier;
    // waehle blocks the group's signal, so the click handler is called here explicitly, and only
    // when a button with that id exists. An id of 0, as saved for an empty selection, leaves the
    // previous choice in place and runs no handler.
    if (waehle(optSpielplan_, t.spielplanArt)) optSpielplanClick(t.spielplanArt);
    if (waehle(optModus_, t.modus)) optModusClick(t.modus);
    // These two groups have no handler, so selecting the button is enough.
    waehle(optSpielerzahl_, t.spielerProTisch);
    waehle(optUnpassendeSpielerzahl_, t.unpassendeSpielerzahl);
    txtRundenzahl_->setText(t.rundenzahl);
    txtEliminationsrunden_->setText(t.eliminationsrunden);
    txtQuotientBonus_->setText(t.quotientBonus);
    chkBegegnungenVermeiden_->setChecked(t.begegnungenVermeiden);

    txtTischnummeroffset_->setText(werte.html.tischnummeroffset);
    txtTischbez_->setText(werte.html.tischbez);
    txtTurniername_->setText(werte.html.turniername);
    txtHomepageLink_->setText(werte.html.homepageLink);
    txtDateiname_->setText(werte.html.dateiname);
    txtFarbDefHTML_->setText(werte.html.farbDefHTML);
    txtFarbDefSpielplan_->setText(werte.html.farbDefSpielplan);
    txtFarbDefTabelle_->setText(werte.html.farbDefTabelle);

    chkFTP_->setChecked(werte.ftp.verwenden);
    chkFTPPasswortSpeichern_->setChecked(werte.ftp.passwortSpeichern);
    txtFTPServer_->setText(werte.ftp.server);
    txtFTPVerzeichnis_->setText(werte.ftp.verzeichnis);
    txtFTPDateiname_->setText(werte.ftp.dateiname);
    txtFTPUser_->setText(werte.ftp.user);
    txtFTPPasswort_->setText(werte.ftp.passwort);

    // Whatever page was open before, the dialog reopens on "Turniermodus".
    tabOptionen_->setCurrentIndex(0);
}

void Form2::leereHtmlDateiname() {
    txtDateiname_->clear();
}

void Form2::closeEvent(QCloseEvent* ereignis) {
    // Ignoring the event keeps the widget alive, so its controls keep their values until it is
    // shown again.
    ereignis->ignore();
    hide();
}

void Form2::optSpielplanClick(int index) {
    // Index 2 enables the elimination row, while 1 or 3 disables it. The stored text stays either
    // way.
    const bool elimination = index == SPIELPLAN_ELIMINATION;
    lblEliminationsrunden_->setEnabled(elimination);
    txtEliminationsrunden_->setEnabled(elimination);
}

void Form2::optModusClick(int index) {
    // The mode is stored before the early return, so "Nur Punkte" is recorded as well.
    // loadPunkteSchlüssel and the save button read it back.
    gridPunkteschlüssel_->setPunkteSchlüsselModus(QString::number(index));
    if (index == MODUS_NUR_PUNKTE) {
        // The frame keeps its space while hidden because bauePunkteschluesselRahmen sets
        // retainSizeWhenHidden.
        frmPunkteschlüssel_->hide();
        return;
    }
    frmPunkteschlüssel_->setTitle(rahmenTitel(index));
    frmPunkteschlüssel_->show();
    const bool quotient = index == MODUS_QUOTIENTEN_BONUS;
    lblQuotientenBonus_->setVisible(quotient);
    txtQuotientBonus_->setVisible(quotient);
    // Loads the mode's own file, not its default.
    loadPunkteSchlüssel(false);
}

void Form2::cbnEliminationsinfoClick() {
    const QStringList zeilen = {
        QStringLiteral("Anzahl der Tische, welche bei Schweizer Spielplan + Elimination, nach der "
                       "regulären Rundenzahl ausscheiden."),
        QStringLiteral("Zahlen für die einzelnen Runden werden durch ';' getrennt. "),
        QStringLiteral("Beispiel: 2;2;1 bedeutet bei 5. regulären Runden, dass zur 6. Runde die "
                       "beiden letzten Tische ausscheiden. "),
        QStringLiteral(
            "Zur 7. Runde scheiden 2 weitere Tische aus. Zur 8. dann nur noch ein Tisch. "),
        QStringLiteral("Sollten noch weitere Runden anstehen, so wird die letzte Angabe für diese "
                       "mitverwendet. "),
        QStringLiteral("Im Beispiel scheidet also pro weiteren Runde der letzte Tisch aus."),
    };
    // The lines are joined with CRLF and shown as an information message with its own title.
    dialoge_.meldung(zeilen.join(QStringLiteral("\r\n")), Symbol::Information,
                     QStringLiteral("Kabri - Information zu den Eliminationsrunden"));
}

void Form2::cbnDateiAuswählenClick() {
    // The filter uses the "description|pattern" form. An empty result leaves the field unchanged.
    const QString pfad = dialoge_.dateiSpeichern(QStringLiteral("HTML Seite (*.html)|*.html"));
    if (!pfad.isEmpty()) txtDateiname_->setText(pfad);
}

void Form2::cbnPunkteSchlüsselSpeichernClick() {
    // Saves the record's current table under the mode held by the grid.
    speicherePunkteSchlüssel(ordner_, gridPunkteschlüssel_->punkteSchlüsselModus().toInt(),
                             turnier_.einstellungen.punkteTabelle, dialoge_);
}
