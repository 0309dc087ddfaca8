// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printed list of players: the place centred, the name left and at least 40 mm wide, then
// columns of numbers set right. Every column is as wide as its widest text; a list wider than
// the page is set smaller as a whole, type included. The column heads stand on a grey band at
// the top of every page, every other row is lightly shaded, a rule closes the rows of a page,
// and the rows run over as many pages as they need, each in the page frame (Druckseiten, which
// also lays out the round documents).

#include "ui/gemeinsam/druckflaeche.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;

class Drucktabelle {
public:
    // A head over neighbouring columns ("Runde 3" over the round's game and mode points), in a
    // head line above theirs; the columns together are at least as wide as it, and a thin rule
    // runs down before the first of them.
    struct Gruppe {
        QString kopf;
        int ersteSpalte;
        int spalten;
    };

    // Every row has a text for each column head.
    Drucktabelle(QStringList kopf, std::vector<QStringList> zeilen);

    // Two head lines, the groups' and the columns', each `kopfzeile` mm high at full size (as
    // the rows when not called), also when there is no group.
    void setzeGruppen(QList<Gruppe> gruppen, double kopfzeile);
    // One line of text below the last row of the last page; every page keeps a row free for it.
    void setzeSchlusszeile(const QString& text) { schlusszeile_ = text; }

    void zeichne(QPagedPaintDevice& geraet, const Seitenrahmen& rahmen) const;

private:
    struct Satz;

    // Millimetres at full type size.
    std::vector<double> spaltenbreiten(const Druckflaeche& flaeche) const;
    Satz setze(const Druckflaeche& flaeche) const;
    void zeichneKopf(Druckflaeche& flaeche, const Satz& satz, double oben) const;
    void zelle(Druckflaeche& flaeche, const Satz& satz, int spalte, double y, double hoehe,
               const QString& text, const QFont& schrift) const;

    QStringList kopf_;
    std::vector<QStringList> zeilen_;
    QList<Gruppe> gruppen_;
    bool gruppenzeile_ = false;
    double kopfzeile_;
    QString schlusszeile_;
};
