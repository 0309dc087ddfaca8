// SPDX-License-Identifier: GPL-3.0-or-later
// The QR code of the results page on the round documents, read back from the printed pages as a
// phone reads it: on every page of the table list and of the seating by name, on every score slip,
// and only for an http or https address.

#include "support/deutsch.h"
#include "support/turnierbau.h"
#include "ui/druck/druckdokumente.h"
#include "ui/pdftext.h"
#include "ui/qrlesen.h"

#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

const QString kAdresse = QStringLiteral("https://www.verein.de/turniere/2026/sommer.html?runde=3");

using Dokument = std::function<Druckauftrag(const Turnier&, int, const Druckkopf&)>;

// 40 players at ten tables of four: the table list and the slips take several pages.
Turnier turnier() {
    Turnier t;
    QStringList namen;
    for (int id = 1; id <= 40; ++id) namen << QStringLiteral("Spieler%1").arg(id);
    meldeSpieler(t, namen);
    QList<QList<int>> tische;
    for (int tisch = 0; tisch < 10; ++tisch)
        tische << QList<int>{4 * tisch + 1, 4 * tisch + 2, 4 * tisch + 3, 4 * tisch + 4};
    setzeRunde(t, 1, tische);
    return t;
}

}  // namespace

Q_DECLARE_METATYPE(Dokument)

class TestDruckQrCode : public QObject {
    Q_OBJECT

private:
    DeutschesGebietsschema deutsch_;
    QTemporaryDir ordner_;

private slots:
    void initTestCase() {
        if (!qrWerkzeugeDa())
            QSKIP("pdftoppm (poppler-utils) or zbarimg (zbar-tools) is not installed");
    }

    void codeAufJederSeite_data() {
        QTest::addColumn<Dokument>("dokument");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("mitCode");
        const QList<QPair<const char*, Dokument>> dokumente{
            {"Tischliste", tischlisteAuftrag},
            {"Ergebniszettel", ergebniszettelAuftrag},
            {"Sitzplan nach Namen", sitzplanNachNamenAuftrag}};
        for (const auto& [name, dokument] : dokumente) {
            QTest::addRow("%s mit Adresse", name) << dokument << kAdresse << true;
            QTest::addRow("%s ohne Adresse", name) << dokument << QString() << false;
            // No scheme: not an address a phone can open, so no code.
            QTest::addRow("%s ohne http", name)
                << dokument << QStringLiteral("www.verein.de/turnier.html") << false;
        }
    }
    void codeAufJederSeite() {
        QFETCH(Dokument, dokument);
        QFETCH(QString, adresse);
        QFETCH(bool, mitCode);
        const Druckkopf kopf{QStringLiteral("Sommerturnier"), 1, QDateTime(), adresse};
        const Druckauftrag auftrag = dokument(turnier(), 1, kopf);
        const auto codes = qrInhalte(auftrag, ordner_.path());
        QVERIFY(codes);
        const QStringList texte = pdfSeiten(auftrag, ordner_.path());
        QCOMPARE(codes->size(), texte.size());
        for (int seite = 0; seite < texte.size(); ++seite) {
            // One code a page; on the slips one a slip, and every slip heads its signatures.
            const int erwartet = !mitCode ? 0
                                 : auftrag.titel.startsWith(QStringLiteral("Ergebniszettel"))
                                     ? int(texte[seite].count(QStringLiteral("Unterschrift")))
                                     : 1;
            QVERIFY(!mitCode || erwartet > 0);
            QCOMPARE(codes->at(seite), QStringList(QList<QString>(erwartet, kAdresse)));
        }
    }
};

QTEST_MAIN(TestDruckQrCode)
#include "tst_druck_qrcode.moc"
