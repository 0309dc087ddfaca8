// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionen/htmldateiseite.h"

#include "core/ergebnisadresse.h"
#include "core/homepagelink.h"
#include "core/htmlfarbe.h"
#include "core/spielername.h"
#include "files/einstellungsdatei.h"
#include "ui/gemeinsam/steuerelemente.h"
#include "ui/optionen/feldpruefung.h"
#include "ui/optionen/form2bausteine.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds nine text fields and the file button, ties each field to a QString member of HtmlOptionen
// through felder_, and installs the warnings for leaving a field with an unusable text. Every text
// change goes through nimmAn to setzeHtml, and the settings' change signal drives zeigeWerte to
// refresh all fields. The file button only sets the file name's text; the field's textChanged then
// carries the path into the settings as if it had been typed. The file name is the one field that
// nimmAn never refuses.
HtmlDateiSeite::HtmlDateiSeite(Einstellungen& einstellungen, Dialoge& dialoge)
    : einstellungen_(einstellungen), dialoge_(dialoge) {
    auto* layout = new QGridLayout(this);
    txtTischnummeroffset_ = textfeld(QStringLiteral("txtTischnummeroffset"),
                                     QStringLiteral("Erste zu verwendende Tischnummer"), this);
    txtTischbez_ = textfeld(QStringLiteral("txtTischbez"),
                            QStringLiteral("Name des Tisches, z.B. T oder OLYMPIA"), this);
    txtDateiname_ = textfeld(QStringLiteral("txtDateiname"),
                             QStringLiteral("Pfad und Dateinamen der Lokal HTML Datei. Wird nix "
                                            "angegen dann Turnier.html"),
                             this);
    auto* cbnDateiAuswaehlen = knopf(this, "cbnDateiAuswählen", "wählen");
    connect(cbnDateiAuswaehlen, &QPushButton::clicked, this,
            &HtmlDateiSeite::cbnDateiAuswählenClick);
    txtTurniername_ =
        textfeld(QStringLiteral("txtTurniername"),
                 QStringLiteral("Name des Turniers, der in der HTML-Seite angezeigt wird"), this);
    txtHomepageLink_ = textfeld(
        QStringLiteral("txtHomepageLink"),
        QStringLiteral(
            "Link auf den der Turniername in der HTML-Seite zeigt. Leerstring = Kein Link"),
        this);
    txtFarbDefHTML_ = textfeld(QStringLiteral("txtFarbDefHTML"), QString(), this);
    txtFarbDefSpielplan_ = textfeld(QStringLiteral("txtFarbDefSpielplan"), QString(), this);
    txtFarbDefTabelle_ = textfeld(QStringLiteral("txtFarbDefTabelle"), QString(), this);
    txtErgebnisAdresse_ =
        textfeld(QStringLiteral("txtErgebnisAdresse"),
                 QStringLiteral("Adresse, unter der die Ergebnisseite im Internet "
                                "steht; die Listen und die Beamer-Ansicht zeigen "
                                "sie als QR-Code"),
                 this);

    zeile(layout, QStringLiteral("TischNr.:"), txtTischnummeroffset_);
    zeile(layout, QStringLiteral("Tischbezeichnung:"), txtTischbez_);
    zeile(layout, QStringLiteral("HTML-Datei:"), txtDateiname_, cbnDateiAuswaehlen);
    zeile(layout, QStringLiteral("Turniername:"), txtTurniername_);
    zeile(layout, QStringLiteral("Homepage:"), txtHomepageLink_);
    auto* farben = new QLabel(QStringLiteral("Farbdefinitionen:"), this);
    QFont fett = farben->font();
    fett.setBold(true);
    farben->setFont(fett);
    // The colours' heading is bold and spans the label and input columns, so it reads as a heading
    // over the three colour rows.
    layout->addWidget(farben, layout->rowCount(), 0, 1, 2);
    zeile(layout, QStringLiteral("HTML: "), txtFarbDefHTML_);
    zeile(layout, QStringLiteral("Spielplan: "), txtFarbDefSpielplan_);
    zeile(layout, QStringLiteral("Tabelle:"), txtFarbDefTabelle_);
    // Below the colours, over the whole width: its label is longer than the others, and the
    // labels' column keeps its width.
    auto* adresse = new QLabel(QStringLiteral("Adresse der Ergebnisseite im Internet:"), this);
    adresse->setBuddy(txtErgebnisAdresse_);
    // rowCount() grows with each addWidget, so the label and the field take two rows of their own,
    // each three columns wide.
    layout->addWidget(adresse, layout->rowCount(), 0, 1, 3);
    layout->addWidget(txtErgebnisAdresse_, layout->rowCount(), 0, 1, 3);
    layout->setRowStretch(layout->rowCount(), 1);
    layout->setColumnStretch(1, 1);

    // nimmAn and zeigeWerte loop over this table, so another HTML text field needs only a widget
    // and an entry here.
    felder_ = {{txtTischnummeroffset_, &HtmlOptionen::tischnummeroffset},
               {txtTischbez_, &HtmlOptionen::tischbez},
               {txtDateiname_, &HtmlOptionen::dateiname},
               {txtTurniername_, &HtmlOptionen::turniername},
               {txtHomepageLink_, &HtmlOptionen::homepageLink},
               {txtFarbDefHTML_, &HtmlOptionen::farbDefHTML},
               {txtFarbDefSpielplan_, &HtmlOptionen::farbDefSpielplan},
               {txtFarbDefTabelle_, &HtmlOptionen::farbDefTabelle},
               {txtErgebnisAdresse_, &HtmlOptionen::ergebnisAdresse}};
    for (const Feld& f : felder_)
        connect(f.feld, &QLineEdit::textChanged, this, [this, f] { nimmAn(f); });
    // The warnings attach to the fields, so they can only be set up after the fields exist.
    warneBeimVerlassen();
    connect(&einstellungen_, &Einstellungen::geaendert, this, &HtmlDateiSeite::zeigeWerte);
    // Fills the fields once at construction; after that, only changes of the settings refresh
    // them.
    zeigeWerte();
}

void HtmlDateiSeite::nimmAn(const Feld& f) {
    // Works on a copy of the current HTML options and writes the whole struct back, so the other
    // members keep their stored values.
    HtmlOptionen werte = einstellungen_.optionen().html;
    const QString bisher = werte.*f.wert;
    const QString text = f.feld->text();
    const QString grund = einstellungswertFehler(text);
    // The file name is always taken, even when the settings file cannot hold it; dateinameGewarnt_
    // keeps one warning per unbroken run of bad texts. Example: three keys in a row leave the name
    // unstorable; only the first warns, and after a storable text the next bad one warns again.
    if (f.feld == txtDateiname_) {
        if (!grund.isEmpty() && !dateinameGewarnt_)
            dialoge_.meldung(speicherWarnung(nameInMeldung(text), grund,
                                             QStringLiteral("Die Seite wird bis zum Programmende "
                                                            "dorthin geschrieben, der Dateiname "
                                                            "aber nicht gespeichert.")),
                             Symbol::Warnung);
        dateinameGewarnt_ = !grund.isEmpty();
    } else if (istVerweigert(bisher, text, einstellungswertFehler)) {
        setzeZurueck(f.feld, bisher);
        dialoge_.meldung(speicherWarnung(nameInMeldung(text), grund, nichtUebernommen()),
                         Symbol::Warnung);
        return;
    }
    // The file name reaches this point even when grund is not empty, so the settings hold it until
    // the program ends.
    werte.*f.wert = text;
    einstellungen_.setzeHtml(werte);
}

void HtmlDateiSeite::zeigeWerte() {
    const HtmlOptionen& h = einstellungen_.optionen().html;
    for (const Feld& f : felder_) zeigeText(f.feld, h.*f.wert);
}

void HtmlDateiSeite::cbnDateiAuswählenClick() {
    const QString pfad = dialoge_.dateiSpeichern(QStringLiteral("HTML Seite (*.html)|*.html"));
    // The file dialog answers with "/"; the field shows the path as the system writes it.
    if (!pfad.isEmpty()) txtDateiname_->setText(QDir::toNativeSeparators(pfad));
}

void HtmlDateiSeite::warneBeimVerlassen() {
    // leerOder lets an empty text pass, so an empty address or link raises no warning; it takes a
    // plain function pointer, so only checks without captured state fit.
    const auto leerOder = [](bool (*pruefung)(const QString&)) {
        return [pruefung](const QString& text) { return text.isEmpty() || pruefung(text); };
    };
    new Verlassenswarnung(txtErgebnisAdresse_, leerOder(istErgebnisAdresse),
                          QStringLiteral("Die Adresse der Ergebnisseite muss eine vollständige "
                                         "http- oder https-Adresse sein, z.B. "
                                         "https://www.verein.de/turnier.html."),
                          dialoge_);
    new Verlassenswarnung(txtHomepageLink_, leerOder(istErlaubterHomepageLink),
                          QStringLiteral("Der Link muss eine http- oder https-Adresse oder eine "
                                         "relative Adresse sein, z.B. https://www.verein.de/. "
                                         "Bis dahin steht der Turniername ohne Link auf den "
                                         "Seiten."),
                          dialoge_);
    // A default-constructed HtmlOptionen supplies the default colour that each warning names in
    // place of %1; the colour checks are not wrapped in leerOder, so leaving a colour empty warns
    // as well.
    const HtmlOptionen vorgaben;
    for (auto [feld, vorgabe] : {std::pair{txtFarbDefHTML_, vorgaben.farbDefHTML},
                                 std::pair{txtFarbDefSpielplan_, vorgaben.farbDefSpielplan},
                                 std::pair{txtFarbDefTabelle_, vorgaben.farbDefTabelle}})
        new Verlassenswarnung(feld, istHtmlFarbe,
                              QStringLiteral("Die Farbe muss sechsstellig hexadezimal angegeben "
                                             "werden, z.B. F0E8FF. Bis dahin verwenden die "
                                             "Seiten die Standardfarbe %1.")
                                  .arg(vorgabe),
                              dialoge_);
}
