// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page a phone sees for its table: German, UTF-8, one file without script or anything
// fetched from elsewhere, laid out for a screen 360 pixels wide. Every name is escaped.

#include "handy/tischmeldungen.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A column of numbers beside the names: a report or the stored result, each number with the
// place it gives. With `stimmt` the page offers a button that reports the same numbers.
struct Seitenspalte {
    QString titel;
    Punkteliste punkte;
    bool stimmt = false;
};

struct Tischseite {
    int runde = 0;
    QString tisch;  // the table's label as in the round grid, "T7"
    QStringList namen;
    Meldezustand zustand = Meldezustand::Offen;
    bool problem = false;
    QList<Seitenspalte> spalten;
    bool eingabe = true;    // the fields for the numbers are offered
    bool quittung = false;  // the director typed the result: "Fehler? Bitte beim ..."
    QString formularcode;   // one-time code of the forms
    QString hinweis;        // a line on top: what became of the last post
    bool fehler = false;    // ... and whether it is an error
    QStringList vorbelegt;  // the fields' values after a refused post
};

QByteArray tischseite(const Tischseite& seite);

// A page with a heading and one sentence, for everything that is no table's page.
QByteArray hinweisseite(const QString& titel, const QString& text);

// "61 (1.)": the points of each seat with the place they give at the table, in seat order.
QStringList punkteMitPlatz(const Punkteliste& punkte);
