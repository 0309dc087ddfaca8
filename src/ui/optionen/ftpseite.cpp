// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionen/ftpseite.h"

#include "core/spielername.h"
#include "files/einstellungsdatei.h"
#include "ui/gemeinsam/steuerelemente.h"
#include "ui/optionen/feldpruefung.h"
#include "ui/optionen/form2bausteine.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

// Builds the FTP page's two check boxes and five text fields, and binds each text field to a
// QString member of FtpOptionen through a pointer-to-member kept in felder_. Text edits go through
// nimmAn, which may refuse them and put the former text back; toggles go through schreibeSchalter;
// both write the whole FtpOptionen back with setzeFtp. The settings' change signal drives
// zeigeWerte, which refreshes every widget from the settings. The button only re-emits
// verbindungPruefenGeklickt, so the dialog runs the test.
FtpSeite::FtpSeite(Einstellungen& einstellungen, Dialoge& dialoge)
    : einstellungen_(einstellungen), dialoge_(dialoge) {
    auto* layout = new QGridLayout(this);
    chkFTP_ = new QCheckBox(QStringLiteral("FTP verwenden"), this);
    chkFTP_->setObjectName(QStringLiteral("chkFTP"));
    layout->addWidget(chkFTP_, 0, 0, 1, 2);
    txtFTPServer_ = textfeld(QStringLiteral("txtFTPServer"), QString(), this);
    txtFTPVerzeichnis_ = textfeld(QStringLiteral("txtFTPVerzeichnis"), QString(), this);
    txtFTPDateiname_ = textfeld(QStringLiteral("txtFTPDateiname"), QString(), this);
    txtFTPUser_ = textfeld(QStringLiteral("txtFTPUser"), QString(), this);
    txtFTPPasswort_ = textfeld(QStringLiteral("txtFTPPasswort"), QString(), this);
    txtFTPPasswort_->setEchoMode(QLineEdit::Password);
    zeile(layout, QStringLiteral("Server:"), txtFTPServer_);
    zeile(layout, QStringLiteral("Verzeichnis:"), txtFTPVerzeichnis_);
    zeile(layout, QStringLiteral("Dateiname:"), txtFTPDateiname_);
    zeile(layout, QStringLiteral("User:"), txtFTPUser_);
    zeile(layout, QStringLiteral("Passwort:"), txtFTPPasswort_);
    chkFTPPasswortSpeichern_ = new QCheckBox(QStringLiteral("Passwort speichern"), this);
    chkFTPPasswortSpeichern_->setObjectName(QStringLiteral("chkFTPPasswortSpeichern"));
    // rowCount() is the index of the next free row, so the box lands below the last field, in
    // column 1 under the inputs.
    layout->addWidget(chkFTPPasswortSpeichern_, layout->rowCount(), 1);
    auto* cbnFTPVerbindungPruefen = knopf(this, "cbnFTPVerbindungPrüfen", "Verbindung prüfen");
    connect(cbnFTPVerbindungPruefen, &QPushButton::clicked, this,
            &FtpSeite::verbindungPruefenGeklickt);
    layout->addWidget(cbnFTPVerbindungPruefen, layout->rowCount(), 1, Qt::AlignLeft);
    // The stretch goes to an empty row after the button, so the rows stay together at the top;
    // column 1 takes the extra width for the fields.
    layout->setRowStretch(layout->rowCount(), 1);
    layout->setColumnStretch(1, 1);

    // Both boxes share one slot, which rereads both boxes, so either toggle writes both flags
    // together.
    for (QCheckBox* feld : {chkFTP_, chkFTPPasswortSpeichern_})
        connect(feld, &QCheckBox::toggled, this, &FtpSeite::schreibeSchalter);
    // nimmAn and zeigeWerte loop over this table, so another FTP text field needs only a widget
    // and an entry here.
    felder_ = {{txtFTPServer_, &FtpOptionen::server},
               {txtFTPVerzeichnis_, &FtpOptionen::verzeichnis},
               {txtFTPDateiname_, &FtpOptionen::dateiname},
               {txtFTPUser_, &FtpOptionen::user},
               {txtFTPPasswort_, &FtpOptionen::passwort}};
    // The lambda keeps its own copy of the field and member pair, so it does not depend on the
    // loop variable.
    for (const Feld& f : felder_)
        connect(f.feld, &QLineEdit::textChanged, this, [this, f] { nimmAn(f); });
    connect(&einstellungen_, &Einstellungen::geaendert, this, &FtpSeite::zeigeWerte);
    // Fills the widgets once at construction; after that, only changes of the settings refresh
    // them.
    zeigeWerte();
}

void FtpSeite::nimmAn(const Feld& f) {
    // Works on a copy of the current FTP options and writes the whole struct back, so the other
    // members keep their stored values.
    FtpOptionen werte = einstellungen_.optionen().ftp;
    const QString bisher = werte.*f.wert;
    const bool passwort = f.feld == txtFTPPasswort_;
    // The password is checked against the whole options with the new text in place, because
    // passwortFehler takes all of FtpOptionen and not only the text; every other field is checked
    // on its text alone.
    const auto fehler = [&](const QString& text) {
        FtpOptionen mit = werte;
        mit.*f.wert = text;
        return passwort ? passwortFehler(mit) : einstellungswertFehler(text);
    };
    const QString text = f.feld->text();
    // On refusal the field gets its former text back, the warning follows and the settings stay as
    // they were.
    if (istVerweigert(bisher, text, fehler)) {
        setzeZurueck(f.feld, bisher);
        // The password is never quoted in the warning; the other fields name their text.
        const QString wer = passwort ? QStringLiteral("Das FTP-Passwort") : nameInMeldung(text);
        dialoge_.meldung(speicherWarnung(wer, fehler(text), nichtUebernommen()), Symbol::Warnung);
        return;
    }
    werte.*f.wert = text;
    einstellungen_.setzeFtp(werte);
}

void FtpSeite::schreibeSchalter() {
    FtpOptionen werte = einstellungen_.optionen().ftp;
    // True only when the settings have passwortSpeichern off and the box is now ticked, i.e. the
    // director has just ticked it; unticking, or a toggle of chkFTP_, never counts as ticking
    // here.
    const bool angekreuzt = !werte.passwortSpeichern && chkFTPPasswortSpeichern_->isChecked();
    werte.verwenden = chkFTP_->isChecked();
    werte.passwortSpeichern = chkFTPPasswortSpeichern_->isChecked();
    // Example: the settings hold passwortSpeichern false and the box is ticked for a password that
    // passwortFehler rejects; zeigeWerte unticks the box again, the warning appears and nothing is
    // written, so the password stays only in memory.
    if (const QString grund = passwortFehler(werte); angekreuzt && !grund.isEmpty()) {
        // Resetting the boxes before the modal message means the dialog already shows the box
        // unticked while the warning is open.
        zeigeWerte();
        dialoge_.meldung(speicherWarnung(QStringLiteral("Das FTP-Passwort"), grund,
                                         QStringLiteral("Es gilt bis zum Programmende, wird aber "
                                                        "nicht gespeichert.")),
                         Symbol::Warnung);
        return;
    }
    einstellungen_.setzeFtp(werte);
}

void FtpSeite::zeigeWerte() {
    const FtpOptionen& f = einstellungen_.optionen().ftp;
    for (auto [box, wert] : {std::pair{chkFTP_, f.verwenden},
                             std::pair{chkFTPPasswortSpeichern_, f.passwortSpeichern}}) {
        // Blocking the box's signals keeps setChecked from calling schreibeSchalter, which would
        // write the settings back in the middle of a refresh.
        const QSignalBlocker still(box);
        box->setChecked(wert);
    }
    for (const Feld& feld : felder_) zeigeText(feld.feld, f.*feld.wert);
}
