// SPDX-License-Identifier: GPL-3.0-or-later
// The steps that store results: a table's game points, a result text, a typed cell.

#include "sitzung/turniersitzung.h"

namespace {

// Stores each table of a result text as a step of its own; the rest of what the processing tells
// goes to the window.
class TischAlsSchritt : public ErgebnisBeobachter {
public:
    TischAlsSchritt(Turniersitzung& sitzung, ErgebnisBeobachter& fenster)
        : sitzung_(sitzung), fenster_(fenster) {}

    void restTextGeaendert(QStringView rest) override { fenster_.restTextGeaendert(rest); }
    void ereignisseAbarbeiten() override { fenster_.ereignisseAbarbeiten(); }
    void meldungFolgt() override { fenster_.meldungFolgt(); }
    void besetzungAbgelehnt(const QString& hinweis) override { emit sitzung_.hinweis(hinweis); }
    void speichereTisch(Turnier& t, int tisch, const QList<SpielerPunkte>& punkte) override {
        sitzung_.speichereTischergebnis(t.angezeigteRunde, tisch, punkte);
    }

private:
    Turniersitzung& sitzung_;
    ErgebnisBeobachter& fenster_;
};

}  // namespace

EnterTaste Turniersitzung::trageErgebnisseEin(const QString& text, ErgebnisBeobachter& beobachter) {
    TischAlsSchritt tischweise(*this, beobachter);
    return verarbeiteErgebnisString(turnier_, text, dialoge_, tischweise);
}

void Turniersitzung::speichereTischergebnis(int runde, int tisch,
                                            const QList<SpielerPunkte>& punkte,
                                            const QString& schrittName) {
    Schritt schritt(*this, schrittName.isEmpty() ? QStringLiteral("Ergebnis ") + tischName(tisch)
                                                 : schrittName);
    for (int id : speichereSpielpunkte(turnier_, runde, punkte)) emit punkteGeaendert(id);
    emit ergebnisGeaendert(runde, tisch);
}

GridTastenFolge Turniersitzung::tippeErgebnis(GridZelle zelle, const QString& zellText, int taste) {
    Schritt schritt(*this, QStringLiteral("Ergebnis ") + tischName(zelle.zeile),
                    Tippstelle{turnier_.angezeigteRunde, zelle});
    const GridTastenFolge folge = tasteImSpielplan(turnier_, zelle, zellText, taste);
    if (folge.geaenderteSpieler.isEmpty()) schritt.ohneAenderung();
    for (int id : folge.geaenderteSpieler) emit punkteGeaendert(id);
    return folge;
}
