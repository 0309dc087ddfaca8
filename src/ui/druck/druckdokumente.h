// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed documents of a tournament day: the table list of a round for the wall, one score
// slip per table, the seating sorted by name, and the standings. Each is a print job that holds a
// copy of what it shows, so it draws the same pages however often the preview asks for them.

#include "core/druckauftrag.h"
#include "core/turnier.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What every document shows beside the tournament's data.
struct Druckkopf {
    QString turniername;
    int tischnummerOffset = 1;  // table labels as in the round grid
    QDateTime zeitpunkt;        // the date of the standings
    // The results page on the internet: the round documents carry it as a QR code when it is an
    // http or https address.
    QString ergebnisAdresse{};
    // The phone entry's address of every table (index: table - 1), for the score slips; empty
    // while the entry is off.
    QStringList eintragsAdressen{};
    // "Startplätze ausgleichen" is on: the table list and the score slips say who starts.
    bool startspieler = false;
};

// One table of a round: its label ("T" + number) and the names seat by seat.
struct DruckTisch {
    QString label;
    QStringList namen;
    bool ersterSitzBesetzt = false;  // the first name is seat 1's: the starting player
};
QList<DruckTisch> druckTische(const Turnier& t, int runde, int tischnummerOffset);

// The documents that say who starts mark seat 1 with this word.
inline const QString STARTSPIELER = QStringLiteral("Startspieler");

// "Tischliste Runde n": one block per table ("Tisch T5" and the names in large type), two
// blocks side by side, as many rows as fit a page; the QR code in the heading of every page.
Druckauftrag tischlisteAuftrag(const Turnier& t, int runde, const Druckkopf& kopf);
// "Ergebniszettel Runde n": one slip per table with the tournament's name, round and table, and
// per player the name, a box for the points and a line for the signature; dashed cut lines
// between the slips; a small QR code of the results page in the top right corner of every slip.
// A table with an entry address gets at its right edge the address's QR code and, under it, the
// address and its code in plain text, for typing by hand.
Druckauftrag ergebniszettelAuftrag(const Turnier& t, int runde, const Druckkopf& kopf);
// "Sitzplan nach Namen Runde n": every seated player by name with table and seat, in large type,
// in three columns when the longest line fits them, else two, filled column by column; the QR
// code in the heading of every page.
Druckauftrag sitzplanNachNamenAuftrag(const Turnier& t, int runde, const Druckkopf& kopf);
// "Auslosungsbericht Runde n": the figures of the round's draw, one line per fixed table and the
// options of the draw, as a numbered list of label and value on one page.
struct Auslosungsseite {
    int runde = 0;
    QList<QPair<QString, QString>> zeilen;
};
Druckauftrag auslosungsberichtAuftrag(const Auslosungsseite& seite, const Druckkopf& kopf);
// "Rangliste": place, name, mode points, game points and the points of every drawn round, in
// table order as the player grid shows them; the column heads repeat on every page. Landscape
// from 4 drawn rounds on; a list wider than the page is set in a smaller type.
Druckauftrag ranglisteAuftrag(const Turnier& t, const Druckkopf& kopf);
