// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/druckseiten.h"

#include <algorithm>

// Rows per column are the height left between the column heads and the foot line, divided by a row
// plus its gap. The gap is added once to the space because the last row of a column needs none.
// Example: space 100 mm, row 5 mm, gap 1 mm: (100 + 1) / 6 = 16 rows, less freieZeilen, but never
// fewer than 1.
Druckseiten::Druckseiten(const Druckflaeche& flaeche, const Druckraster& raster, int eintraege)
    : raster_(raster), eintraege_(std::max(0, eintraege)) {
    // At least one column and at least one row keep proSeite_ above zero, so the divisions here
    // and in platz cannot divide by zero.
    raster_.spalten = std::max(1, raster.spalten);
    const double platz =
        flaeche.hoehe() - raster.oben - Druckflaeche::kFusshoehe - raster.kopf - raster.unten;
    // The gap follows every entry but the last of a column.
    zeilen_ =
        std::max(1, int((platz + raster.zeilenabstand) / (raster.zeile + raster.zeilenabstand)) -
                        raster.freieZeilen);
    proSeite_ = zeilen_ * raster_.spalten;
    // Rounds up; no entries still give one page.
    seiten_ = std::max(1, (eintraege_ + proSeite_ - 1) / proSeite_);
}

// Example with 10 rows and 3 columns, entry 35: 30 per page, so 5 on its page; spaltenweise gives
// column 0, row 5, otherwise column 2, row 1.
Druckseiten::Platz Druckseiten::platz(int eintrag) const {
    const int aufSeite = eintrag % proSeite_;
    const int spalte = raster_.spaltenweise ? aufSeite / zeilen_ : aufSeite % raster_.spalten;
    const int zeile = raster_.spaltenweise ? aufSeite % zeilen_ : aufSeite / raster_.spalten;
    return {spalte, zeile,
            QPointF(spalte * (raster_.spaltenbreite + raster_.spaltenabstand),
                    raster_.oben + raster_.kopf + zeile * (raster_.zeile + raster_.zeilenabstand))};
}

void Druckseiten::zeichne(Druckflaeche& flaeche, const Seitenrahmen& rahmen,
                          const Seite& seite) const {
    durchlaufe(
        flaeche, [&](int s) { flaeche.seitenrahmen(rahmen, s + 1, seiten_); }, seite);
}

void Druckseiten::zeichneMitFusszeile(Druckflaeche& flaeche, const Seite& seite) const {
    durchlaufe(
        flaeche, [&](int s) { flaeche.fusszeile(QString(), s + 1, seiten_); }, seite);
}

void Druckseiten::durchlaufe(Druckflaeche& flaeche, const std::function<void(int)>& rahmen,
                             const Seite& seite) const {
    for (int s = 0; s < seiten_; ++s) {
        // New pages are opened only between pages, so the device ends without an empty page; the
        // frame is drawn before the page's entries and gets a 1-based page number.
        if (s > 0) flaeche.neueSeite();
        rahmen(s);
        seite(s);
    }
}
