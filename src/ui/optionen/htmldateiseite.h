// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page "HTML Datei" of the options dialog: the results page's file, table names, title, link,
// colours and the page's address on the internet (for the QR codes). Never locked; every edit goes
// into its part of the options record at once, which the page writer, the round grid, the schedule
// editor and the printed documents read at every use.

#include "core/dialoge.h"
#include "core/optionen.h"

#include <QWidget>

class QLineEdit;

class HtmlDateiSeite : public QWidget {
    Q_OBJECT
public:
    // The controls write into `werte` on every edit; the button "wählen" asks for the page file
    // through `dialoge`.
    HtmlDateiSeite(HtmlOptionen& werte, Dialoge& dialoge);

    const HtmlOptionen& werte() const { return werte_; }
    void setWerte(const HtmlOptionen& werte);
    void leereDateiname();

private:
    void cbnDateiAuswählenClick();
    void schreibeWerte();
    // Warns when the director leaves the address field with a text that is no http or https
    // address; the text stays, and no QR code is made of it.
    void pruefeErgebnisAdresse();

    HtmlOptionen& werte_;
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
