// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page "HTML Datei" of the options dialog: the results page's file, table names, title, link,
// colours and the page's address on the internet (for the QR codes). Never locked; an editor of
// the settings: every edit goes to them at once (the page writer, the round grid, the schedule
// editor and the printed documents read them at every use), and the fields show what they hold.

#include "core/dialoge.h"
#include "sitzung/einstellungen.h"

#include <QWidget>

class QLineEdit;

class HtmlDateiSeite : public QWidget {
    Q_OBJECT
public:
    // The button "wählen" asks for the page file through `dialoge`.
    HtmlDateiSeite(Einstellungen& einstellungen, Dialoge& dialoge);

private:
    void cbnDateiAuswählenClick();
    void schreibeWerte();
    void zeigeWerte();
    // Warns when the director leaves the address field with a text that is no http or https
    // address; the text stays, and no QR code is made of it.
    void pruefeErgebnisAdresse();

    Einstellungen& einstellungen_;
    Dialoge& dialoge_;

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
