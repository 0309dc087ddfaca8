// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Turniermodus" on its own over the settings: filling the settings gives back the record
// it was filled with, and the page shows the effect of clicking each option.

#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "support/optionentexte.h"
#include "ui/optionen/turniermodusseite.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(TurnierOptionen)

namespace {

// Every field as text, so one comparison names the field that differs.
QStringList felder(const TurnierOptionen& t) {
    return turnierTexte(t) << (t.begegnungenVermeiden ? QStringLiteral("vermeiden")
                                                      : QStringLiteral("zulassen"));
}

}  // namespace

class TestTurniermodusSeite : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;

private slots:
    void hinUndZurueck_data() {
        QTest::addColumn<TurnierOptionen>("werte");
        QTest::addColumn<TurnierOptionen>("erwartet");
        QTest::addColumn<bool>("eliminationFrei");
        QTest::addColumn<QString>("punkteRahmen");  // its title, empty when hidden
        QTest::addColumn<bool>("quotient");         // on a shown point-key frame

        const TurnierOptionen vorgaben;
        QTest::newRow("Vorgaben") << vorgaben << vorgaben << false << QString() << false;
        const TurnierOptionen elimination = {2, 4, 6, 1, "12", "1;2", "2,5", true};
        QTest::newRow("Elimination, Quotienten")
            << elimination << elimination << true << "Punkteschlüssel - Quotienten" << true;
        const TurnierOptionen zufall = {3, 2, 2, 3, "", "", "", true};
        QTest::newRow("Zufall, Bonus, leere Texte")
            << zufall << zufall << false << "Punkteschlüssel - Bonus" << false;
        // A code without a button selects nothing and clicks nothing: the frames stay as built.
        const TurnierOptionen ohneKnopf = {0, 5, 7, 9, "5", "2;2;1", "1", false};
        TurnierOptionen keineAuswahl = ohneKnopf;
        keineAuswahl.modus = keineAuswahl.spielerProTisch = keineAuswahl.unpassendeSpielerzahl = 0;
        QTest::newRow("Codes ohne Knopf")
            << ohneKnopf << keineAuswahl << true << "Punkteschlüssel" << true;
    }

    void hinUndZurueck() {
        QFETCH(TurnierOptionen, werte);
        QFETCH(TurnierOptionen, erwartet);
        QFETCH(QString, punkteRahmen);
        QTemporaryDir ordner;
        PunkteTabelle tabelle{};
        FakeDialoge dialoge;
        Einstellungen einstellungen(
            tabelle, Programmordner(ordner.path(), QStringLiteral(KABRI_DATA)), dialoge);
        TurniermodusSeite seite(einstellungen, dialoge);

        Optionen optionen = einstellungen.optionen();
        optionen.turnier = werte;
        einstellungen.setzeOptionen(optionen);

        QCOMPARE(felder(einstellungen.optionen().turnier), felder(erwartet));
        QTEST(seite.findChild<QLineEdit*>(QStringLiteral("txtEliminationsrunden"))->isEnabled(),
              "eliminationFrei");
        auto* rahmen = seite.findChild<QGroupBox*>(QStringLiteral("frmPunkteschlüssel"));
        QCOMPARE(rahmen->isHidden() ? QString() : rahmen->title(), punkteRahmen);
        if (!rahmen->isHidden())
            QTEST(seite.findChild<QLineEdit*>(QStringLiteral("txtQuotientBonus"))
                      ->isVisibleTo(rahmen),
                  "quotient");
        QVERIFY(dialoge.aufrufe.isEmpty());  // the shipped key of the mode, loaded silently
    }
};

QTEST_MAIN(TestTurniermodusSeite)
#include "tst_turniermodusseite.moc"
