// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionen/htmldateiseite.h"

#include "core/ergebnisadresse.h"
#include "ui/gemeinsam/steuerelemente.h"
#include "ui/optionen/form2bausteine.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
    layout->addWidget(farben, layout->rowCount(), 0, 1, 2);
    zeile(layout, QStringLiteral("HTML: "), txtFarbDefHTML_);
    zeile(layout, QStringLiteral("Spielplan: "), txtFarbDefSpielplan_);
    zeile(layout, QStringLiteral("Tabelle:"), txtFarbDefTabelle_);
    // Below the colours, over the whole width: its label is longer than the others, and the
    // labels' column keeps its width.
    auto* adresse = new QLabel(QStringLiteral("Adresse der Ergebnisseite im Internet:"), this);
    adresse->setBuddy(txtErgebnisAdresse_);
    layout->addWidget(adresse, layout->rowCount(), 0, 1, 3);
    layout->addWidget(txtErgebnisAdresse_, layout->rowCount(), 0, 1, 3);
    layout->setRowStretch(layout->rowCount(), 1);
    layout->setColumnStretch(1, 1);

    for (QLineEdit* feld :
         {txtTischnummeroffset_, txtTischbez_, txtDateiname_, txtTurniername_, txtHomepageLink_,
          txtFarbDefHTML_, txtFarbDefSpielplan_, txtFarbDefTabelle_, txtErgebnisAdresse_})
        connect(feld, &QLineEdit::textChanged, this, &HtmlDateiSeite::schreibeWerte);
    connect(txtErgebnisAdresse_, &QLineEdit::editingFinished, this,
            &HtmlDateiSeite::pruefeErgebnisAdresse);
    connect(&einstellungen_, &Einstellungen::geaendert, this, &HtmlDateiSeite::zeigeWerte);
    zeigeWerte();
}

void HtmlDateiSeite::schreibeWerte() {
    HtmlOptionen h;
    h.tischnummeroffset = txtTischnummeroffset_->text();
    h.tischbez = txtTischbez_->text();
    h.turniername = txtTurniername_->text();
    h.homepageLink = txtHomepageLink_->text();
    h.dateiname = txtDateiname_->text();
    h.farbDefHTML = txtFarbDefHTML_->text();
    h.farbDefSpielplan = txtFarbDefSpielplan_->text();
    h.farbDefTabelle = txtFarbDefTabelle_->text();
    h.ergebnisAdresse = txtErgebnisAdresse_->text();
    einstellungen_.setzeHtml(h);
}

void HtmlDateiSeite::zeigeWerte() {
    const HtmlOptionen& h = einstellungen_.optionen().html;
    zeigeText(txtTischnummeroffset_, h.tischnummeroffset);
    zeigeText(txtTischbez_, h.tischbez);
    zeigeText(txtTurniername_, h.turniername);
    zeigeText(txtHomepageLink_, h.homepageLink);
    zeigeText(txtDateiname_, h.dateiname);
    zeigeText(txtFarbDefHTML_, h.farbDefHTML);
    zeigeText(txtFarbDefSpielplan_, h.farbDefSpielplan);
    zeigeText(txtFarbDefTabelle_, h.farbDefTabelle);
    zeigeText(txtErgebnisAdresse_, h.ergebnisAdresse);
}

void HtmlDateiSeite::cbnDateiAuswählenClick() {
    const QString pfad = dialoge_.dateiSpeichern(QStringLiteral("HTML Seite (*.html)|*.html"));
    // The file dialog answers with "/"; the field shows the path as the system writes it.
    if (!pfad.isEmpty()) txtDateiname_->setText(QDir::toNativeSeparators(pfad));
}

void HtmlDateiSeite::pruefeErgebnisAdresse() {
    const QString adresse = txtErgebnisAdresse_->text();
    if (adresse.isEmpty() || istErgebnisAdresse(adresse)) return;
    dialoge_.meldung(QStringLiteral("Die Adresse der Ergebnisseite muss eine vollständige http- "
                                    "oder https-Adresse sein, z.B. "
                                    "https://www.verein.de/turnier.html."),
                     Symbol::Warnung);
}
