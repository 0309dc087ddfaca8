// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page "HTML Datei" of the options dialog: the results page's file, table names, title, link and
// colours. Never locked; the page writer reads it anew at every use.

#include "core/dialoge.h"
#include "core/optionen.h"

#include <QWidget>

class QLineEdit;

class HtmlDateiSeite : public QWidget {
    Q_OBJECT
public:
    // The button "wählen" asks for the page file through `dialoge`.
    explicit HtmlDateiSeite(Dialoge& dialoge);

    HtmlOptionen werte() const;
    void setWerte(const HtmlOptionen& werte);
    void leereDateiname();

private:
    void cbnDateiAuswählenClick();

    Dialoge& dialoge_;

    QLineEdit* txtTischnummeroffset_ = nullptr;
    QLineEdit* txtTischbez_ = nullptr;
    QLineEdit* txtDateiname_ = nullptr;
    QLineEdit* txtTurniername_ = nullptr;
    QLineEdit* txtHomepageLink_ = nullptr;
    QLineEdit* txtFarbDefHTML_ = nullptr;
    QLineEdit* txtFarbDefSpielplan_ = nullptr;
    QLineEdit* txtFarbDefTabelle_ = nullptr;
};
