// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/handy/meldungseingang.h"

#include "ui/gemeinsam/steuerelemente.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column order of the tree; SPALTEN is their count, passed to setColumnCount.
enum Spalte { TISCH, STAND, ZEIT, PUNKTE, GERAET, ABSENDER, ADRESSE, SPALTEN };
// Data roles kept on the TISCH column of each row: the table number, and the report number, 0
// meaning the table's own row.
constexpr int ROLLE_TISCH = Qt::UserRole;
constexpr int ROLLE_MELDUNG = Qt::UserRole + 1;
// Enough of a device's id to tell the phones of a table apart.
constexpr int GERAET_ZEICHEN = 6;

QString punkteText(const Punkteliste& punkte) {
    // Numbers joined with "; "; an empty list gives an empty text.
    QStringList texte;
    for (std::int32_t p : punkte) texte << QString::number(p);
    return texte.join(QStringLiteral("; "));
}

// "Anna 61, Bob 40, ...": the numbers with the names of the seats.
QString punkteMitNamen(const Punkteliste& punkte, const QStringList& namen) {
    QStringList texte;
    // namen.value(i) is empty when there are fewer names than numbers. Example: numbers {61, 40}
    // with names {"Anna"} give "Anna 61,  40".
    for (int i = 0; i < punkte.size(); ++i)
        texte << namen.value(i) + QLatin1Char(' ') + QString::number(punkte[i]);
    return texte.join(QStringLiteral(", "));
}

// Abgelehnt, and any value not listed, gives "abgelehnt".
QString artText(Meldungsart art) {
    switch (art) {
        case Meldungsart::Wartend:
            return QStringLiteral("wartet");
        case Meldungsart::Uebernommen:
            return QStringLiteral("übernommen");
        case Meldungsart::Abgelehnt:
            break;
    }
    return QStringLiteral("abgelehnt");
}

// Pointers into t's report list, valid only while t lives; they keep the list's order, so
// zuEntscheiden takes the last one.
QList<const Meldung*> wartende(const Tischstand& t) {
    QList<const Meldung*> liste;
    for (const Meldung& m : t.meldungen.meldungen)
        if (m.art == Meldungsart::Wartend) liste << &m;
    return liste;
}

}  // namespace

MeldungsEingang::MeldungsEingang(HandySitzung& handy, QWidget* eltern)
    : QWidget(eltern, Qt::Window), handy_(handy) {
    setObjectName(QStringLiteral("frmEingegangeneMeldungen"));
    setWindowTitle(QStringLiteral("Eingegangene Meldungen"));
    resize(900, 500);

    liste_ = new QTreeWidget(this);
    liste_->setObjectName(QStringLiteral("lstMeldungen"));
    liste_->setColumnCount(SPALTEN);
    liste_->setHeaderLabels({QStringLiteral("Tisch"), QStringLiteral("Stand"),
                             QStringLiteral("Zeit"), QStringLiteral("Punkte"),
                             QStringLiteral("Gerät"), QStringLiteral("Absender"),
                             QStringLiteral("Adresse")});
    liste_->setRootIsDecorated(true);
    liste_->setUniformRowHeights(true);
    liste_->header()->setStretchLastSection(true);

    auto* uebernehmen = knopf(this, "cbnÜbernehmen", "Übernehmen");
    auto* ablehnen = knopf(this, "cbnAblehnen", "Ablehnen");
    auto* problem = knopf(this, "cbnProblemErledigt", "Problem erledigt");
    connect(uebernehmen, &QPushButton::clicked, this, &MeldungsEingang::uebernimmAuswahl);
    connect(ablehnen, &QPushButton::clicked, this, &MeldungsEingang::lehneAuswahlAb);
    connect(problem, &QPushButton::clicked, this, &MeldungsEingang::erledigeProblemDerAuswahl);
    // Catches Return and Enter before the tree uses them itself.
    liste_->installEventFilter(this);

    hinweis_ = new QLabel(this);
    hinweis_->setObjectName(QStringLiteral("lblMeldungenHinweis"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(uebernehmen);
    knoepfe->addWidget(ablehnen);
    knoepfe->addWidget(problem);
    knoepfe->addWidget(hinweis_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(liste_, 1);
    layout->addLayout(knoepfe);

    // Both signals rebuild the list only while the window is visible; a hidden window is brought
    // up to date by showEvent when it appears.
    connect(&handy_, &HandySitzung::meldungenGeaendert, this, [this] {
        if (isVisible()) zeigeStand();
    });
    connect(&handy_, &HandySitzung::eingeschaltetGeaendert, this, [this] {
        if (isVisible()) zeigeStand();
    });
}

void MeldungsEingang::zeige() {
    show();
    raise();
    activateWindow();
    liste_->setFocus();
}

bool MeldungsEingang::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Only key presses in the list are handled; Return and Enter take the selection and are used
    // up, every other event goes on.
    if (objekt != liste_ || ereignis->type() != QEvent::KeyPress) return false;
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste != Qt::Key_Return && taste != Qt::Key_Enter) return false;
    uebernimmAuswahl();
    return true;
}

void MeldungsEingang::showEvent(QShowEvent* ereignis) {
    // Rebuilt before the base handler, so the window appears with the current state.
    zeigeStand();
    QWidget::showEvent(ereignis);
}

// clear() deletes every item, so the selection is kept as (table, report) numbers and found again
// in the new rows; when it is gone the first table row is chosen, and an empty tree leaves no
// current item.
void MeldungsEingang::zeigeStand() {
    const std::optional<Auswahl> vorher = auswahl();
    const Meldestand stand = handy_.stand();
    // Indexed by table number minus one below: table 3 reads adressen[2]; value() gives an empty
    // text for a missing address.
    const QStringList adressen = handy_.eintragsadressen(stand.runde);
    liste_->clear();
    QTreeWidgetItem* gewaehlt = nullptr;
    for (const Tischstand& t : stand.tische) {
        const TischMeldungen& m = t.meldungen;
        auto* zeile = new QTreeWidgetItem(liste_);
        // `::` is needed because inside its own initializer the name `zustand` already means the
        // local QString being declared, not the free function.
        QString zustand = zustandsText(::zustand(m));
        if (m.problem) zustand += QStringLiteral(" – Problem gemeldet");
        zeile->setText(TISCH, t.bezeichnung);
        zeile->setText(STAND, zustand);
        if (m.gespeichert) {
            zeile->setText(PUNKTE, punkteText(*m.gespeichert));
            zeile->setToolTip(PUNKTE, punkteMitNamen(*m.gespeichert, t.namen));
        }
        zeile->setText(ADRESSE, adressen.value(t.tisch - 1));
        zeile->setData(TISCH, ROLLE_TISCH, t.tisch);
        // Report number 0 marks the table's own row.
        zeile->setData(TISCH, ROLLE_MELDUNG, 0);
        if (vorher && vorher->tisch == t.tisch && vorher->meldung == 0) gewaehlt = zeile;
        for (const Meldung& meldung : m.meldungen) {
            auto* unter = new QTreeWidgetItem(zeile);
            unter->setText(TISCH, QStringLiteral("Meldung %1").arg(meldung.nummer));
            unter->setText(STAND, artText(meldung.art));
            unter->setText(ZEIT, meldung.zeit.toLocalTime().toString(QStringLiteral("HH:mm:ss")));
            unter->setText(PUNKTE, punkteText(meldung.punkte));
            unter->setToolTip(PUNKTE, punkteMitNamen(meldung.punkte, t.namen));
            unter->setText(GERAET, meldung.geraet.left(GERAET_ZEICHEN));
            unter->setToolTip(GERAET, meldung.geraet);
            unter->setText(ABSENDER, meldung.absender);
            unter->setData(TISCH, ROLLE_TISCH, t.tisch);
            unter->setData(TISCH, ROLLE_MELDUNG, meldung.nummer);
            if (vorher && vorher->tisch == t.tisch && vorher->meldung == meldung.nummer)
                gewaehlt = unter;
        }
    }
    liste_->expandAll();
    // The address column is left out; it is the last section, which stretches.
    for (int spalte = 0; spalte < ADRESSE; ++spalte) liste_->resizeColumnToContents(spalte);
    if (!gewaehlt && liste_->topLevelItemCount() > 0) gewaehlt = liste_->topLevelItem(0);
    liste_->setCurrentItem(gewaehlt);
}

// Reads both numbers back from the current row's roles; no current row gives nullopt.
std::optional<MeldungsEingang::Auswahl> MeldungsEingang::auswahl() const {
    const QTreeWidgetItem* zeile = liste_->currentItem();
    if (!zeile) return std::nullopt;
    return Auswahl{zeile->data(TISCH, ROLLE_TISCH).toInt(),
                   zeile->data(TISCH, ROLLE_MELDUNG).toInt()};
}

std::optional<MeldungsEingang::Auswahl> MeldungsEingang::zuEntscheiden() {
    // Clears the hint first, so an old hint does not stay next to a new decision.
    hinweis_->clear();
    std::optional<Auswahl> a = auswahl();
    if (!a) return std::nullopt;
    // A report row is acted on as it is; a table row is resolved below.
    if (a->meldung > 0) return a;
    for (const Tischstand& t : handy_.stand().tische) {
        if (t.tisch != a->tisch) continue;
        const QList<const Meldung*> offen = wartende(t);
        if (offen.isEmpty()) {
            hinweis_->setText(QStringLiteral("An diesem Tisch wartet keine Meldung."));
            return std::nullopt;
        }
        // All waiting reports must have the same numbers. Example: reports 1 and 3 both waiting
        // with 61; 40 resolve to report 3; if report 3 had 60; 41, the hint asks the director to
        // pick one.
        for (const Meldung* m : offen)
            if (m->punkte != offen.first()->punkte) {
                hinweis_->setText(
                    QStringLiteral("Die Meldungen widersprechen sich: bitte eine wählen."));
                return std::nullopt;
            }
        a->meldung = offen.last()->nummer;
        return a;
    }
    // The table is no longer in the session's state; nothing is done and no hint is shown.
    return std::nullopt;
}

void MeldungsEingang::uebernimmAuswahl() {
    // A false result from the session is shown as the report having stopped waiting.
    if (const auto a = zuEntscheiden(); a && !handy_.uebernimm(a->tisch, a->meldung))
        hinweis_->setText(QStringLiteral("Diese Meldung wartet nicht mehr."));
}

void MeldungsEingang::lehneAuswahlAb() {
    if (const auto a = zuEntscheiden(); a && !handy_.lehneAb(a->tisch, a->meldung))
        hinweis_->setText(QStringLiteral("Diese Meldung wartet nicht mehr."));
}

void MeldungsEingang::erledigeProblemDerAuswahl() {
    // Acts on the table of any selected row, a report row included, without the checks of
    // zuEntscheiden.
    if (const auto a = auswahl()) handy_.erledigeProblem(a->tisch);
}
