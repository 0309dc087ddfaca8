// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page "HTML Datei" of the options dialog: the results page's file, table names, title, link,
// colours and the page's address on the internet (for the QR codes). Never locked; an editor of
// the settings: every edit goes to them at once (the page writer, the round grid, the schedule
// editor and the printed documents read them at every use), and the fields show what they hold.
//
// An input "Kabri.ini" cannot hold (einstellungswertFehler) is refused with a warning, the field
// keeps its text before; only the file name is kept, as the page can be written there until the
// program ends, and the warning says that it is not saved. Leaving the address, the link or a
// colour with a text that is none warns; the text stays, and the pages do without it.

#include "core/dialoge.h"
#include "sitzung/einstellungen.h"

#include <QWidget>
#include <vector>

class QLineEdit;

class HtmlDateiSeite : public QWidget {
    Q_OBJECT
public:
    // The button "wählen" asks for the page file through `dialoge`.
    HtmlDateiSeite(Einstellungen& einstellungen, Dialoge& dialoge);

private:
    // A text field and the value of the settings it edits.
    struct Feld {
        QLineEdit* feld;
        QString HtmlOptionen::*wert;
    };

    void cbnDateiAuswählenClick();
    void nimmAn(const Feld& f);
    void zeigeWerte();
    void warneBeimVerlassen();

    Einstellungen& einstellungen_;
    Dialoge& dialoge_;
    std::vector<Feld> felder_;
    // The file name the settings file cannot hold has been warned about.
    bool dateinameGewarnt_ = false;

    QLineEdit* txtTischnummeroffset_ = nullptr;
    QLineEdit* txtTischbez_ = nullptr;
    QLineEdit* txtDateiname_ = nullptr;
    QLineEdit* txtTurniername_ = nullptr;
    QLineEdit* txtHomepageLink_ = nullptr;
    QLineEdit* txtFarbDefHTML_ = nullptr;
    QLineEdit* txtFarbDefSpielplan_ = nullptr;
    QLineEdit* txtFarbDefTabelle_ = nullptr;
    QLineEdit* txtErgebnisAdresse_ = nullptr;
};
