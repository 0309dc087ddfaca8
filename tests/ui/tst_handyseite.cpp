// SPDX-License-Identifier: GPL-3.0-or-later
// Page "Handy" of the options dialog: it shows the settings, writes only what the director
// chooses, and keeps an address chosen before that this computer no longer has.

#include "files/einstellungsdatei.h"
#include "handy/netzwerkadressen.h"
#include "support/dateihilfen.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"
#include "ui/optionen/form2.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

class TestHandySeite : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch;
    QTemporaryDir ordner;
    Turnier turnier;
    FakeDialoge dialoge;

    std::unique_ptr<Einstellungen> einstellungen() {
        return std::make_unique<Einstellungen>(turnier.einstellungen.punkteTabelle,
                                               Programmordner(ordner.path()), dialoge);
    }
    template <class T>
    static T* finde(const Form2& form, const QString& name) {
        T* w = form.findChild<T*>(name);
        if (!w) qFatal("control %s missing", qPrintable(name));
        return w;
    }

private slots:
    void init() { QFile::remove(ordner.filePath(QStringLiteral("Kabri.ini"))); }

    void vorgabenUndWahl() {
        auto e = einstellungen();
        Form2 form(*e, dialoge);
        e->loadEinstellungen();
        auto* adresse = finde<QComboBox>(form, QStringLiteral("cboHandyAdresse"));
        auto* port = finde<QSpinBox>(form, QStringLiteral("spnHandyPort"));
        const QStringList adressen = lauschadressen();
        QCOMPARE(adresse->count(), adressen.size());
        QCOMPARE(adresse->currentText(), adressen.first());
        QCOMPARE(adresse->itemText(adresse->count() - 1), QStringLiteral("127.0.0.1"));
        QCOMPARE(port->value(), 8765);
        QVERIFY(finde<QRadioButton>(form, QStringLiteral("optHandyRegel(0)"))->isChecked());
        QCOMPARE(finde<QRadioButton>(form, QStringLiteral("optHandyRegel(1)"))->text(),
                 QStringLiteral("Automatisch übernehmen, wenn zwei Geräte übereinstimmen"));
        QVERIFY(e->optionen().handy == HandyOptionen{});

        // The director chooses each value with keys and the mouse.
        finde<QTabWidget>(form, QStringLiteral("tabOptionen"))->setCurrentIndex(3);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        adresse->setFocus();
        QTest::keyClick(adresse, Qt::Key_End);
        port->setFocus();
        port->selectAll();
        QTest::keyClicks(port, QStringLiteral("9000"));
        auto* regel = finde<QRadioButton>(form, QStringLiteral("optHandyRegel(2)"));
        QTest::mouseClick(regel, Qt::LeftButton, {}, QPoint(6, regel->height() / 2));
        QVERIFY(e->optionen().handy == (HandyOptionen{QStringLiteral("127.0.0.1"), 9000, 2}));
    }

    // An address from the settings file that no interface has now (another network): shown and
    // kept as long as the director does not choose another.
    void fremdeAdresseBleibt() {
        schreibeDatei(ordner.filePath(QStringLiteral("Kabri.ini")),
                      "[Handy]\r\nAdresse=10.99.99.99\r\nRegel=1\r\n");
        auto e = einstellungen();
        Form2 form(*e, dialoge);
        e->loadEinstellungen();
        auto* adresse = finde<QComboBox>(form, QStringLiteral("cboHandyAdresse"));
        QCOMPARE(adresse->currentText(), QStringLiteral("10.99.99.99"));
        QVERIFY(finde<QRadioButton>(form, QStringLiteral("optHandyRegel(1)"))->isChecked());
        form.show();  // the list is read again
        QCOMPARE(adresse->currentText(), QStringLiteral("10.99.99.99"));
        QCOMPARE(e->optionen().handy.adresse, QStringLiteral("10.99.99.99"));
    }
};

QTEST_MAIN(TestHandySeite)
#include "tst_handyseite.moc"
