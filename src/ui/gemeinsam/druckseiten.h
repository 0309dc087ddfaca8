// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entries of one height set over as many pages as they need. On a page they stand in one column
// or in several side by side, filled row by row or column by column; every page gets its frame
// (heading and the foot line with "Seite x von y") or the foot line alone.

#include "ui/gemeinsam/druckflaeche.h"

#include <QPointF>
#include <algorithm>
#include <functional>

// Where the entries stand on a page, in millimetres inside the margins.
struct Druckraster {
    double oben = 0;           // top of the column heads, below the page heading
    double kopf = 0;           // height of the column heads; the first entry stands below them
    double zeile = 0;          // height of an entry (more than 0)
    double zeilenabstand = 0;  // between two entries of a column
    double unten = 0;          // kept free above the foot line
    int freieZeilen = 0;       // rows of entries kept free on every page, e.g. for a closing note
    int spalten = 1;
    double spaltenbreite = 0;
    double spaltenabstand = 0;
    bool spaltenweise = false;  // down the first column first, else along the first row
};

class Druckseiten {
public:
    // Where one entry stands on its page.
    struct Platz {
        int spalte;
        int zeile;     // in its column
        QPointF ecke;  // top left
    };
    // Draws the entries of one page (0-based) onto it.
    using Seite = std::function<void(int seite)>;

    Druckseiten(const Druckflaeche& flaeche, const Druckraster& raster, int eintraege);

    int zeilenProSpalte() const { return zeilen_; }
    // At least one, also for no entry.
    int seiten() const { return seiten_; }
    // The entries of a page: from `von` to before `bis`.
    int von(int seite) const { return seite * proSeite_; }
    int bis(int seite) const { return std::min(eintraege_, (seite + 1) * proSeite_); }
    Platz platz(int eintrag) const;

    // Every page: a new one from the second on, its frame, then `seite`.
    void zeichne(Druckflaeche& flaeche, const Seitenrahmen& rahmen, const Seite& seite) const;
    // The same with the foot line alone, for entries that carry a heading of their own.
    void zeichneMitFusszeile(Druckflaeche& flaeche, const Seite& seite) const;

private:
    void durchlaufe(Druckflaeche& flaeche, const std::function<void(int seite)>& rahmen,
                    const Seite& seite) const;

    Druckraster raster_;
    int eintraege_;
    int zeilen_;
    int proSeite_;
    int seiten_;
};
