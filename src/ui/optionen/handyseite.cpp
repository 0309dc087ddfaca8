// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionen/handyseite.h"

#include "handy/netzwerkadressen.h"
#include "handy/tischmeldungen.h"
#include "ui/optionen/form2bausteine.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

// Builds the address list, a port box limited to 1..65535 and one radio button for each of three
// Annahmeregel values, each button's id being the value's int. Each widget's user signal copies
// the current HandyOptionen, changes one member and writes the copy back with setzeHandy; the
// settings' change signal then drives zeigeWerte. zeigeAdressen reads the address list anew at
// construction and on every show, and then selects the stored values.
HandySeite::HandySeite(Einstellungen& einstellungen) : einstellungen_(einstellungen) {
    auto* layout = new QGridLayout(this);
    cboHandyAdresse_ = new QComboBox(this);
    cboHandyAdresse_->setObjectName(QStringLiteral("cboHandyAdresse"));
    cboHandyAdresse_->setToolTip(QStringLiteral(
        "Die Adresse dieses Computers im Netz der Handys; 127.0.0.1 erreicht nur er selbst"));
    spnHandyPort_ = new QSpinBox(this);
    spnHandyPort_->setObjectName(QStringLiteral("spnHandyPort"));
    spnHandyPort_->setRange(1, 65535);
    zeile(layout, QStringLiteral("Adresse:"), cboHandyAdresse_);
    zeile(layout, QStringLiteral("Port:"), spnHandyPort_);

    auto* regeln = new QGroupBox(QStringLiteral("Meldungen übernehmen"), this);
    regeln->setObjectName(QStringLiteral("frmHandyRegel"));
    auto* regelLayout = new QVBoxLayout(regeln);
    optHandyRegel_ = new QButtonGroup(this);
    for (Annahmeregel regel : {Annahmeregel::TurnierleiterBestaetigt, Annahmeregel::ZweiGeraete,
                               Annahmeregel::ErsteMeldung}) {
        auto* knopf = new QRadioButton(regelText(regel), regeln);
        // The id equals int(regel), so idClicked hands the rule's number straight to werte.regel
        // and button(h.regel) finds the same button again.
        knopf->setObjectName(QStringLiteral("optHandyRegel(%1)").arg(int(regel)));
        optHandyRegel_->addButton(knopf, int(regel));
        regelLayout->addWidget(knopf);
    }
    layout->addWidget(regeln, layout->rowCount(), 0, 1, 2);
    auto* hinweis = new QLabel(
        QStringLiteral("Adresse und Port gelten ab dem nächsten Einschalten von "
                       "„Ergebnismeldung per Handy“ (Menü „Funktion“), die Regel sofort."),
        this);
    hinweis->setObjectName(QStringLiteral("lblHandyHinweis"));
    hinweis->setWordWrap(true);
    layout->addWidget(hinweis, layout->rowCount(), 0, 1, 2);
    layout->setRowStretch(layout->rowCount(), 1);
    layout->setColumnStretch(1, 1);

    // Only the director's own choices are written, so that a file of a director who never
    // chose stays without the section.
    connect(cboHandyAdresse_, &QComboBox::activated, this, [this] {
        HandyOptionen werte = einstellungen_.optionen().handy;
        werte.adresse = cboHandyAdresse_->currentText();
        einstellungen_.setzeHandy(werte);
    });
    // valueChanged is emitted for setValue as well, which is why zeigeWerte blocks the box's
    // signals before setting the stored port.
    connect(spnHandyPort_, &QSpinBox::valueChanged, this, [this](int port) {
        HandyOptionen werte = einstellungen_.optionen().handy;
        werte.port = port;
        einstellungen_.setzeHandy(werte);
    });
    connect(optHandyRegel_, &QButtonGroup::idClicked, this, [this](int regel) {
        HandyOptionen werte = einstellungen_.optionen().handy;
        werte.regel = regel;
        einstellungen_.setzeHandy(werte);
    });
    connect(&einstellungen_, &Einstellungen::geaendert, this, &HandySeite::zeigeWerte);
    // The list must be filled before zeigeWerte can select the stored address, so zeigeAdressen
    // runs first.
    zeigeAdressen();
}

void HandySeite::showEvent(QShowEvent* ereignis) {
    // Addresses can change while the program runs, so the list is read again each time the page
    // appears.
    zeigeAdressen();
    QWidget::showEvent(ereignis);
}

void HandySeite::zeigeAdressen() {
    const QSignalBlocker still(cboHandyAdresse_);
    // Blocked signals let clear and addItems reset the selection without a write to the settings.
    cboHandyAdresse_->clear();
    cboHandyAdresse_->addItems(lauschadressen());
    zeigeWerte();
}

void HandySeite::zeigeWerte() {
    const HandyOptionen& h = einstellungen_.optionen().handy;
    {
        const QSignalBlocker still(cboHandyAdresse_);
        if (!h.adresse.isEmpty() && cboHandyAdresse_->findText(h.adresse) < 0)
            cboHandyAdresse_->addItem(h.adresse);
        // An empty stored address selects item 0, the first address lauschadressen() returns.
        cboHandyAdresse_->setCurrentIndex(
            h.adresse.isEmpty() ? 0 : cboHandyAdresse_->findText(h.adresse));
    }
    {
        const QSignalBlocker still(spnHandyPort_);
        spnHandyPort_->setValue(h.port);
    }
    // button() gives null for a number that no button has, and then the radio buttons keep their
    // state.
    if (QAbstractButton* knopf = optHandyRegel_->button(h.regel)) knopf->setChecked(true);
}
