// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hauptfenster/ohneergebnisanzeige.h"

#include "core/zahlen.h"
#include "planning/tischnummer.h"
#include "results/offenetische.h"
#include "ui/hauptfenster/spielplangrid.h"

#include <QLabel>

namespace {

// More labels would make the status bar wider than the window.
constexpr int GENANNTE_TISCHE = 10;

}  // namespace

// Example: twelve labels T1 to T12 give "Ohne Ergebnis: T1, …, T10 und 2 weitere"; ten or fewer
// are all listed.
QString ohneErgebnisText(const QStringList& tische) {
    QString text = QStringLiteral("Ohne Ergebnis: ") +
                   tische.mid(0, GENANNTE_TISCHE).join(QStringLiteral(", "));
    if (tische.size() > GENANNTE_TISCHE)
        text += QStringLiteral(" und %1 weitere").arg(tische.size() - GENANNTE_TISCHE);
    return text;
}

OhneErgebnisAnzeige::OhneErgebnisAnzeige(const Turniersitzung& sitzung, SpielplanGrid& grid,
                                         QLabel* statusfeld, QObject* eltern)
    : QObject(eltern), sitzung_(sitzung), grid_(grid), statusfeld_(statusfeld) {
    const Turniersitzung* s = &sitzung_;
    // Every signal that can change the open tables, the newest round or the table labels
    // recomputes the whole view.
    connect(s, &Turniersitzung::rundeOkGeaendert, this, &OhneErgebnisAnzeige::aktualisiere);
    connect(s, &Turniersitzung::ergebnisGeaendert, this, &OhneErgebnisAnzeige::aktualisiere);
    connect(s, &Turniersitzung::punkteGeaendert, this, &OhneErgebnisAnzeige::aktualisiere);
    connect(s, &Turniersitzung::rundeAusgelost, this, &OhneErgebnisAnzeige::aktualisiere);
    connect(s, &Turniersitzung::rundeGezeigt, this, &OhneErgebnisAnzeige::aktualisiere);
    connect(s, &Turniersitzung::geleert, this, &OhneErgebnisAnzeige::aktualisiere);
    // The labels count from the first table number of the options.
    connect(s, &Turniersitzung::optionenGeaendert, this, &OhneErgebnisAnzeige::aktualisiere);
}

void OhneErgebnisAnzeige::aktualisiere() {
    const Turnier& t = sitzung_.turnier();
    const int runde = t.gespielteRunden;
    // With "Runde Ok?" unticked the list is empty, which clears the grid's marks for the round.
    const QList<int> offen = sitzung_.rundeOk() ? tischeOhneErgebnis(t, runde) : QList<int>();
    grid_.markiereTische(Tischmarke::OhneErgebnis, runde, QSet<int>(offen.begin(), offen.end()));

    QString text;
    if (!offen.isEmpty()) {
        // Table labels count from the first table number derived from the options' offset.
        const int erste = ersteTischnummer(sitzung_.optionen().html.tischnummeroffset);
        QStringList labels;
        for (const int tisch : offen) labels << tischLabel(tisch, erste);
        text = ohneErgebnisText(labels);
    }
    // An unchanged text writes nothing to the status field.
    if (text == gezeigt_) return;
    // Empty text clears the field only while it still shows this view's last text, so a message
    // written there meanwhile stays; gezeigt_ is updated in either case.
    if (!text.isEmpty() || statusfeld_->text() == gezeigt_) statusfeld_->setText(text);
    gezeigt_ = text;
}
